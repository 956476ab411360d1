// "skyvane season": which night of a shower to go out.
#include "season_command.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "input_limits.h"
#include "language.h"
#include "night_options.h"
#include "offscreen.h"
#include "options.h"
#include "output.h"
#include "place_option.h"
#include "season.h"
#include "season_text.h"
#include "shower_source.h"
#include "sky_atlas_file.h"
#include "time_zone.h"

namespace {
using options::UsageError;

const std::string kUsage =
    std::string(
        "Usage: skyvane season --shower CODE (--lat DEGREES --lon DEGREES | --place NAME)\n"
        "                      [--zone HOURS | --tz NAME] [--year YYYY]\n"
        "                      [--lm MAG | --sqm MAG | --bortle N] [--json] [--out FILE]\n"
        "Every night of a shower's activity period at one place, each computed as\n"
        "skyvane night computes it: the expected total, the best hour and its rate, the\n"
        "Moon's illuminated fraction and its hours above the horizon while the sky is\n"
        "dark, and the dark hours (the Sun at or below -12 degrees: the rates and totals\n"
        "taper through twilight, the dark hours stay defined by the Sun); the best night.\n\n"
        "Options:\n"
        "  --shower CODE    a shower of the catalogue (see skyvane showers)\n"
        "  --lat DEGREES    latitude, north positive (-90 to 90)\n"
        "  --lon DEGREES    longitude, east positive (-360 to 360, taken as -180 to 180)\n") +
    kPlaceOptionHelp +
    "  --zone HOURS     local time as hours ahead of UT (-14 to 14), e.g. 2 or -5.5\n"
    "  --tz NAME        local time of an IANA time zone, e.g. Europe/Berlin;\n"
    "                   without --zone or --tz, the place's local mean solar time\n"
    "  --year YYYY      the year of the shower's maximum (0001 to 9999; default:\n"
    "                   this year); a period across the new year is the one that\n"
    "                   holds that maximum\n"
    "  --lm MAG         the observer's dark-sky limiting magnitude (1 up to 7.93;\n"
    "                   6.5)\n"
    "  --sqm MAG        instead, the zenith's dark sky as a sky-quality meter reads\n"
    "                   it, mag/arcsec^2 (16 to 22.5)\n"
    "  --bortle N       instead, the sky's Bortle class (1 to 9). Without any of the\n"
    "                   three, the sky at the place from an imported atlas (skyvane\n"
    "                   sky import), else 6.5\n"
    "  --showers FILE   a shower file that replaces or extends the built-in catalogue\n"
    "  --json           print the nights and the best night as JSON\n"
    "  --out FILE       write the season's chart: .png, .svg or .pdf by extension\n"
    "  --help           show this help\n\n"
    "Without --json or --out, a table of the nights is printed.\n\n"
    "Example: skyvane season --shower GEM --lat 45 --lon 10 --year 2026 --out gem.png\n\n"
    "Exit status: 0 done, 1 the season could not be computed or written, 2 bad usage.\n";

constexpr options::OptionSpec kSpecs[] = {
    {"--shower", true},  {"--lat", true}, {"--lon", true},    {"--zone", true}, {"--tz", true},
    {"--year", true},    {"--lm", true},  {"--json", false},  {"--out", true},  {"--help", false},
    {"--showers", true}, {"--sqm", true}, {"--bortle", true}, {"--place", true}};

struct SeasonArguments {
  SeasonRequest request;
  bool json = false;
  std::optional<std::string> out;
  std::optional<std::string> showersFile;
};

SeasonArguments ReadArguments(int argc, char** argv) {
  SeasonArguments a;
  const std::vector<options::Option> given = options::Parse("season", kSpecs, argc, argv);
  std::optional<double> lat, lon;
  std::optional<int32_t> year;
  bool showerGiven = false;
  std::optional<LocalClock> clock;
  std::optional<options::Option> lm, sqm, bortle;
  for (auto o = given.begin(); o != given.end(); ++o) {
    if (TakeClockOption(*o, &clock)) continue;
    if (o->name == "--shower") {
      if (o->value.empty()) throw UsageError{"invalid value for --shower: the code is empty"};
      a.request.showerCode = o->value;
      showerGiven = true;
    } else if (o->name == "--lat") {
      lat = limits::Value(*o, limits::kLatitude);
    } else if (o->name == "--lon") {
      lon = limits::FoldLongitude(limits::Value(*o, limits::kLongitude));
    } else if (o->name == "--showers") {
      if (o->value.empty()) throw UsageError{"invalid value for --showers: the file name is empty"};
      a.showersFile = o->value;
    } else if (o->name == "--year") {
      year = options::YearValue(*o);
    } else if (o->name == "--lm") {
      lm = *o;
    } else if (o->name == "--sqm") {
      sqm = *o;
    } else if (o->name == "--bortle") {
      bortle = *o;
    } else if (o->name == "--json") {
      a.json = true;
    } else if (o->name == "--out") {
      const std::string suffix =
          o->value.find('.') == std::string::npos ? "" : o->value.substr(o->value.rfind('.') + 1);
      std::string lower = suffix;
      for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      }
      if (lower != "png" && lower != "svg" && lower != "pdf") {
        throw UsageError{"invalid value for --out: " + options::Quoted(o->value) +
                         " (the file name must end in .png, .svg or .pdf)"};
      }
      a.out = o->value;
    }
  }
  if (!showerGiven) throw UsageError{"the option --shower is missing"};
  if (const std::optional<PlaceSite> site = PlaceOption(given)) {
    lat = site->latDeg;
    lon = site->lonEastDeg;
    if (!clock) a.request.clock = PlaceClock(*site);
  }
  if (clock) a.request.clock = *clock;
  if (!lat) throw UsageError{"the option --lat is missing"};
  if (!lon) throw UsageError{"the option --lon is missing"};
  a.request.latDeg = *lat;
  a.request.lonEastDeg = *lon;
  std::optional<DarkSky> sky = limits::DarkSkyOptions(lm, sqm, bortle);
  if (!sky) sky = AtlasDarkSkyAt("season", *lat, *lon);
  if (sky) {
    a.request.darkSkyLm = sky->limitingMagnitude;
    a.request.skySource = sky->source;
    a.request.skyZenithMagArcsec2 = sky->zenithMagArcsec2;
  }
  if (year) {
    a.request.year = *year;
  } else {
    // This year (UTC) when none is given.
    const std::chrono::year_month_day today{
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    a.request.year = int{today.year()};
  }
  return a;
}

}  // namespace

int RunSeasonCommand(int argc, char** argv) {
  if (options::WantsHelp(argc, argv)) {
    if (const std::string error = WriteAndFlush(stdout, kUsage); !error.empty()) {
      std::fprintf(stderr, "skyvane season: cannot write the help: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  SeasonArguments a;
  try {
    a = ReadArguments(argc, argv);
  } catch (const UsageError& e) {
    std::fprintf(stderr, "skyvane season: %s\n", e.message.c_str());
    return 2;
  }
  // Fonts for the chart, no display.
  const OffscreenApplication application;
  ShowerCatalogue catalogue;
  if (!LoadCatalogue("season", a.showersFile, &catalogue)) return 1;
  Season season;
  try {
    season = ComputeSeason(a.request, catalogue);
  } catch (const NightInputError& e) {
    std::fprintf(stderr, "skyvane season: %s\n", OneLineMessage(e.what()).c_str());
    return e.kind() == NightInputError::Kind::kUsage ? 2 : 1;
  }
  if (a.out) {
    const QString error = SaveSeasonChart(QString::fromStdString(*a.out), SeasonChartOf(season));
    if (!error.isEmpty()) {
      std::fprintf(stderr, "skyvane season: %s\n", OneLineMessage(error.toStdString()).c_str());
      return 1;
    }
  }
  if (a.json || !a.out) {
    const std::string text =
        a.json ? SeasonJson(season, a.request) : SeasonTable(season, a.request);
    if (const std::string error = WriteAndFlush(stdout, text); !error.empty()) {
      std::fprintf(stderr, "skyvane season: cannot write the result: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
