// "skyvane night": the night at one place.
#include "night_command.h"

#include <cstdio>
#include <optional>
#include <string>

#include "input_limits.h"
#include "language.h"
#include "night_options.h"
#include "night_report.h"
#include "night_text.h"
#include "offscreen.h"
#include "output.h"
#include "place_option.h"
#include "shower_source.h"
#include "sky_atlas_file.h"

namespace {
using options::UsageError;

std::string NightUsage() {
  return std::string(
      "Usage: skyvane night (--shower CODE | --ra HOURS --dec DEGREES) --date YYYY-MM-DD\n"
      "                     (--lat DEGREES --lon DEGREES | --place NAME)\n"
      "                     [--zone HOURS | --tz NAME]\n"
      "                     [--lm MAG | --sqm MAG | --bortle N] [--step MINUTES]\n"
      "                     [--clouds FILE] [--out FILE] [--table | --json]\n"
      "The night that begins on the date at one place, from local noon to the next:\n"
      "sunset and sunrise, the twilights, moonrise and moonset, the radiant's transit,\n"
      "and step by step the radiant's altitude and azimuth, the Sun's and the Moon's\n"
      "altitude, the limiting magnitude and the hourly rate; the best hour and the\n"
      "expected number of meteors. The sky at the observer's field is the dark sky\n"
      "(natural and artificial light) with the Moon's light and twilight's added;\n"
      "the rate tapers through twilight to 0 where no meteor is left to see.\n\n"
      "Options:\n"
      "  --shower CODE    a shower of the catalogue (see skyvane showers): its radiant\n"
      "                   and ZHR through the night\n"
      "  --ra HOURS       a radiant typed by hand (J2000), with --dec DEGREES; rates are\n"
      "                   then % of ZHR (ZHR 100, r 2.5)\n"
      "  --date DATE      the civil date on which the night begins\n"
      "  --lat DEGREES    latitude, north positive (-90 to 90)\n"
      "  --lon DEGREES    longitude, east positive (-360 to 360, taken as -180 to 180)\n" +
      std::string(kPlaceOptionHelp) +
      "  --zone HOURS     local time as hours ahead of UT (-14 to 14), e.g. 2 or -5.5\n"
      "  --tz ZONE        local time of an IANA time zone, e.g. Europe/Berlin\n"
      "                   (daylight saving time included), or an offset such as\n"
      "                   UTC+02:00; the night is the one whose evening falls on the\n"
      "                   date in that zone. Without --zone or --tz, the place's\n"
      "                   local mean solar time\n"
      "  --lm MAG         the observer's dark-sky limiting magnitude (1 up to 7.93;\n"
      "                   6.5)\n"
      "  --sqm MAG        instead, the zenith's dark sky as a sky-quality meter reads\n"
      "                   it, mag/arcsec^2 (16 to 22.5)\n"
      "  --bortle N       instead, the sky's Bortle class (1 to 9), taken as the\n"
      "                   middle of its readings. Without any of the three, the sky at\n"
      "                   the place from an imported atlas (skyvane sky import), else 6.5\n"
      "  --step MINUTES   minutes between rows (1 to 60; 10)\n"
      "  --showers FILE   a shower file that replaces or extends the built-in catalogue\n" +
      std::string(kCloudsOptionHelp) +
      "  --out FILE       write the chart: .png, .svg or .pdf by extension\n"
      "  --table          print one row per step (the default without --out or --json)\n"
      "  --json           print the events, best hour, total and steps as JSON, times\n"
      "                   as ISO-8601 UTC (null: the event does not happen that night)\n"
      "  --help           show this help\n\n"
      "Numbers are written with a decimal point. Options also take the form\n"
      "--name=value.\n\n"
      "The heading names the place nearest the site (GeoNames, CC BY 4.0).\n\n"
      "Example: skyvane night --shower PER --date 2026-08-12 --lat 52.5 --lon 13.4 \\\n"
      "           --tz Europe/Berlin --out night.svg\n"
      "         skyvane night --shower PER --date 2026-08-12 --place Berlin\n\n"
      "Exit status: 0 done, 1 the night could not be computed or written, 2 bad usage.\n");
}

struct NightOutputs {
  std::optional<std::string> out;
  bool table = false;
  bool json = false;
};

}  // namespace

int RunNightCommand(int argc, char** argv) {
  if (options::WantsHelp(argc, argv)) {
    const std::string error = WriteAndFlush(stdout, NightUsage());
    return error.empty() ? 0 : 1;
  }
  NightRequest request;
  NightOutputs outputs;
  std::optional<std::string> showersFile, cloudsFile;
  try {
    std::vector<options::OptionSpec> specs = kNightOptions;
    specs.push_back({"--out", true});
    specs.push_back({"--clouds", true});
    specs.push_back({"--table", false});
    specs.push_back({"--json", false});
    specs.push_back({"--help", false});
    const std::vector<options::Option> given = options::Parse("night", specs, argc, argv);
    request = NightRequestFromOptions(given);
    TakeAtlasSky("night", &request);
    showersFile = ShowersFileOption(given);
    cloudsFile = CloudsFileOption(given);
    for (const options::Option& o : given) {
      if (o.name == "--out") {
        const std::string extension = Extension(o.value);
        if (extension != "png" && extension != "svg" && extension != "pdf") {
          throw UsageError{"invalid value for --out: " + options::Quoted(o.value) +
                           " (the file name must end in .png, .svg or .pdf)"};
        }
        outputs.out = o.value;
      }
      if (o.name == "--table") outputs.table = true;
      if (o.name == "--json") outputs.json = true;
    }
    if (outputs.table && outputs.json) {
      throw UsageError{"--table and --json both print to stdout: give one of them"};
    }
    if (!outputs.out && !outputs.json) outputs.table = true;
  } catch (const UsageError& e) {
    std::fprintf(stderr, "skyvane night: %s\n", e.message.c_str());
    return 2;
  }

  // Fonts for the chart, no display.
  const OffscreenApplication application;
  ShowerCatalogue catalogue;
  if (!LoadCatalogue("night", showersFile, &catalogue)) return 1;
  if (!LoadClouds("night", cloudsFile, &request)) return 1;
  int status = 0;
  const std::optional<NightSetup> night = Night("night", request, catalogue, &status);
  if (!night) return status;
  if (!night->cloudNote.empty())
    std::fprintf(stderr, "skyvane night: %s\n", night->cloudNote.c_str());
  if (outputs.out) {
    const QString error = SaveNightChart(QString::fromStdString(*outputs.out), night->chart);
    if (!error.isEmpty()) {
      std::fprintf(stderr, "skyvane night: %s\n", OneLineMessage(error.toStdString()).c_str());
      return 1;
    }
  }
  const std::string text = outputs.json    ? NightJson(*night, request)
                           : outputs.table ? NightTable(*night, request)
                                           : std::string();
  if (const std::string error = WriteAndFlush(stdout, text); !error.empty()) {
    std::fprintf(stderr, "skyvane night: cannot write to standard output: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
