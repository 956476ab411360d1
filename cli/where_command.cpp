// "skyvane where": the sites within a radius of home ranked by the meteors
// expected over the night.
#include "where_command.h"

#include <cstdio>
#include <optional>
#include <string>

#include "night_options.h"
#include "offscreen.h"
#include "output.h"
#include "place_option.h"
#include "where.h"
#include "where_map.h"
#include "where_options.h"
#include "where_output.h"

namespace {
using options::UsageError;

std::string WhereUsage() {
  return std::string(
      "Usage: skyvane where (--shower CODE | --ra HOURS --dec DEGREES) --date YYYY-MM-DD\n"
      "                     (--place NAME | --lat DEGREES --lon DEGREES)\n"
      "                     [--radius KM] [--zone HOURS | --tz NAME]\n"
      "                     [--lm MAG | --sqm MAG | --bortle N] [--step MINUTES]\n"
      "                     [--clouds FILE] [--json] [--out FILE]\n"
      "Where to go for the night that begins on the date: every site within the\n"
      "radius of home, on a grid 2 km apart, ranked by the meteors expected over the\n"
      "night (the radiant, twilight, the Moon and the sky's brightness at the site),\n"
      "and the best ten, one per nearest place: its name, distance and direction from\n"
      "home, the sky and where it came from, the expected total and the best hour.\n"
      "A site's total is what skyvane night gives there with the same inputs.\n\n"
      "Options: those of skyvane night (see skyvane night --help) but --out and\n"
      "--table, and\n"
      "  --radius KM      how far from home to look (1 to 500; 150)\n" +
      std::string(kCloudsOptionHelp) +
      "  --json           print home and the sites as JSON\n"
      "  --out FILE       also draw the sites on a map around home: .png, .svg or .pdf\n"
      "  --help           show this help\n\n"
      "The sky at each site: --lm, --sqm or --bortle where given (the same at every\n"
      "site), else the imported atlas (skyvane sky import), else an estimate from\n"
      "the population of the places around (Walker's law, Walker 1977, PASP 89, 405),\n"
      "labelled \"estimate\". Places: GeoNames, CC BY 4.0.\n\n"
      "Example: skyvane where --shower PER --date 2026-08-12 --place Berlin --radius 150\n\n"
      "Exit status: 0 done, 1 the night could not be computed or written, 2 bad usage.\n");
}
}  // namespace

int RunWhereCommand(int argc, char** argv) {
  if (options::WantsHelp(argc, argv)) {
    const std::string error = WriteAndFlush(stdout, WhereUsage());
    return error.empty() ? 0 : 1;
  }
  WhereOptions given;
  try {
    given = ReadWhereOptions(argc, argv);
  } catch (const UsageError& e) {
    std::fprintf(stderr, "skyvane where: %s\n", e.message.c_str());
    return 2;
  }
  WhereRequest& request = given.request;

  ShowerCatalogue catalogue;
  if (!LoadCatalogue("where", given.showersFile, &catalogue)) return 1;
  if (!LoadClouds("where", given.cloudsFile, &request.home)) return 1;
  std::string text;
  try {
    const WhereResult result = FindWhereToGo(request, catalogue, ProgramGazetteer());
    if (!result.homeNight.cloudNote.empty()) {
      std::fprintf(stderr, "skyvane where: %s\n", result.homeNight.cloudNote.c_str());
    }
    text = given.json ? WhereJson(result, request.radiusKm) : WhereTable(result, request.radiusKm);
    if (given.out) {
      const OffscreenApplication application;
      const QString error =
          SaveWhereMap(QString::fromStdString(*given.out), result, request.radiusKm);
      if (!error.isEmpty()) throw std::runtime_error(error.toStdString());
    }
  } catch (const NightInputError& e) {
    std::fprintf(stderr, "skyvane where: %s\n", OneLineMessage(e.what()).c_str());
    return e.kind() == NightInputError::Kind::kUsage ? 2 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "skyvane where: %s\n", OneLineMessage(e.what()).c_str());
    return 1;
  }
  if (const std::string error = WriteAndFlush(stdout, text); !error.empty()) {
    std::fprintf(stderr, "skyvane where: cannot write to standard output: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
