// "skyvane sky": importing a light-pollution atlas into the local grid.
#include "sky_command.h"

#include <QDir>
#include <QString>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "atlas_geotiff.h"
#include "light_atlas.h"
#include "options.h"
#include "output.h"
#include "sky_atlas_file.h"

namespace {
using options::UsageError;

constexpr std::string_view kUsage =
    "Usage: skyvane sky import FILE [--units mcd|mag]\n"
    "Reads a light-pollution atlas, a GeoTIFF of artificial zenith sky brightness in\n"
    "degrees of longitude and latitude (the World Atlas of artificial sky brightness\n"
    "2015, Falchi et al. 2016, in mcd/m^2), and keeps it as a grid of 0.05-degree\n"
    "cells in the user's data folder (~/.local/share/skyvane/sky-atlas.grid). The\n"
    "commands night, season, report and rates then take the sky at their place from\n"
    "it unless --lm, --sqm or --bortle is given. Skyvane does not ship the atlas: its\n"
    "licence (CC BY-NC 4.0) does not allow it; download it once from GFZ Data\n"
    "Services.\n"
    "\n"
    "Options:\n"
    "  --units mcd     the raster holds artificial brightness in mcd/m^2 (default)\n"
    "  --units mag     the raster holds artificial brightness in mag/arcsec^2\n"
    "  --help          show this help\n"
    "\n"
    "A file that is no such raster is refused with one line naming what is wrong;\n"
    "the earlier grid is then kept.\n"
    "\n"
    "Exit status: 0 done, 1 the file could not be read or the grid not written,\n"
    "2 bad usage.\n";

}  // namespace

int RunSkyCommand(int argc, char** argv) {
  if (options::WantsHelp(argc, argv)) {
    const std::string error = WriteAndFlush(stdout, std::string(kUsage));
    return error.empty() ? 0 : 1;
  }
  std::string file;
  AtlasUnits units = AtlasUnits::kMilliCandelas;
  try {
    if (argc < 1 || std::string_view(argv[0]) != "import") {
      throw UsageError{argc < 1 ? "say what to do: skyvane sky import FILE"
                                : "unknown action " + options::Quoted(argv[0]) +
                                      " (the action is import: skyvane sky import FILE)"};
    }
    bool unitsGiven = false;
    for (int i = 1; i < argc; ++i) {
      const std::string_view arg = argv[i];
      if (arg == "--units" || arg.rfind("--units=", 0) == 0) {
        std::string value;
        if (arg == "--units") {
          if (i + 1 >= argc) throw UsageError{"the option --units needs a value (mcd or mag)"};
          value = argv[++i];
        } else {
          value = std::string(arg.substr(8));
        }
        if (unitsGiven) throw UsageError{"the option --units is given twice"};
        unitsGiven = true;
        if (value == "mcd") {
          units = AtlasUnits::kMilliCandelas;
        } else if (value == "mag") {
          units = AtlasUnits::kMagArcsec2;
        } else {
          throw UsageError{"invalid value for --units: " + options::Quoted(value) +
                           " (mcd or mag)"};
        }
      } else if (arg.size() > 1 && arg[0] == '-' && file.empty()) {
        throw UsageError{"unknown option " + options::Quoted(std::string(arg))};
      } else if (file.empty()) {
        file = std::string(arg);
        if (file.empty()) throw UsageError{"the file name is empty"};
      } else {
        throw UsageError{"give one file to import, not " + options::Quoted(std::string(arg))};
      }
    }
    if (file.empty()) throw UsageError{"the file to import is missing: skyvane sky import FILE"};
  } catch (const UsageError& e) {
    std::fprintf(stderr, "skyvane sky: %s\n", OneLineMessage(e.message).c_str());
    return 2;
  }

  std::string grid;
  try {
    grid = ReduceAtlasGeoTiff(file, units);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "skyvane sky: %s\n", OneLineMessage(e.what()).c_str());
    return 1;
  }
  const std::string path = SkyAtlasPath();
  QDir().mkpath(QString::fromStdString(path).section(QLatin1Char('/'), 0, -2));
  if (const std::string error = ReplaceFile(path, grid); !error.empty()) {
    std::fprintf(stderr, "skyvane sky: cannot write %s: %s\n", path.c_str(),
                 OneLineMessage(error).c_str());
    return 1;
  }
  const std::string done = "imported " + file + " into " + path + "\n";
  if (const std::string error = WriteAndFlush(stdout, done); !error.empty()) return 1;
  return 0;
}
