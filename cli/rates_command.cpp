#include "rates_command.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "command_instant.h"
#include "hourly_rate.h"
#include "input_limits.h"
#include "language.h"
#include "number_text.h"
#include "observing_conditions.h"
#include "options.h"
#include "output.h"
#include "place_option.h"
#include "rates_text.h"
#include "shower_choice.h"
#include "shower_model.h"
#include "shower_source.h"
#include "sky_atlas_file.h"
#include "sky_brightness.h"
#include "time_zone.h"

namespace {
using text::Fixed;
using text::Significant;

constexpr std::string_view kUsage =
    "Usage: skyvane rates [OPTIONS]\n"
    "The hourly rate of a meteor shower that an observer sees at one place and one\n"
    "instant: HR = ZHR sin(radiant altitude) r^(lm - 6.5), the limiting magnitude lm\n"
    "that of the sky at the point the observer watches (50 degrees high, facing away\n"
    "from the Moon): the dark sky (natural and artificial light) with moonlight\n"
    "(Krisciunas & Schaefer 1991) and twilight (Schaefer 1993) added as light, lm from\n"
    "the total (Schaefer 1990); the rate tapers through twilight to 0 where lm reaches 0.\n"
    "\n"
    "Shower (one of):\n"
    "  --shower CODE       a shower of the catalogue by its code (e.g. PER)\n"
    "  --ra H --dec DEG    a radiant typed by hand: right ascension in hours (0 to 24)\n"
    "                      and declination in degrees (-90 to 90), equinox J2000.0;\n"
    "                      the rate is then a percentage of the ZHR unless --zhr is given\n"
    "  --zhr N             ZHR of the typed radiant (default 100)\n"
    "  --r R               population index of the typed radiant (default 2.5; above 1)\n"
    "Instant:\n"
    "  --date YYYY-MM-DD   calendar date (Gregorian), Universal Time unless --zone\n"
    "  --time HH:MM        clock time on that date (default 00:00)\n"
    "  --zone H            the date and time are local clock time, H hours ahead of\n"
    "                      Universal Time (e.g. 1 for CET, -5 for EST); -14 to 14\n"
    "  --tz ZONE           the date and time are the clock time of an IANA time zone\n"
    "                      (e.g. Europe/Berlin, daylight saving time included) or of\n"
    "                      an offset such as UTC+02:00\n"
    "Observer:\n"
    "  --lat DEG           latitude in degrees, north positive, -90 to 90 (default 0)\n"
    "  --lon DEG           longitude in degrees, east positive, -360 to 360, taken as\n"
    "                      -180 to 180 (default 0)\n"
    "  --place NAME        a place of the gazetteer (GeoNames, CC BY 4.0) instead of\n"
    "                      --lat and --lon, its time zone the clock's unless --zone\n"
    "                      or --tz is given: \"Berlin\", \"Paris, FR\"; see\n"
    "                      skyvane night --help for the rule of names\n"
    "  --lm M              dark-sky limiting magnitude, 1 up to, not including, 7.93\n"
    "                      (default 6.5)\n"
    "  --sqm MAG           instead, the zenith's dark sky as a sky-quality meter reads\n"
    "                      it, mag/arcsec^2 (16 to 22.5)\n"
    "  --bortle N          instead, the sky's Bortle class (1 to 9). Without any of the\n"
    "                      three, the sky at the place from an imported atlas (skyvane\n"
    "                      sky import), else 6.5\n"
    "  --showers FILE      a shower file that replaces or extends the built-in catalogue\n"
    "Output:\n"
    "  --json              JSON: radiantAltitudeDeg, sunAltitudeDeg, moonAltitudeDeg,\n"
    "                      moonIlluminatedFraction, limitingMagnitude, zhr, r, hourlyRate,\n"
    "                      skyBrightness (the zenith's dark sky, mag/arcsec^2) and\n"
    "                      skySource (default, lm, sqm, bortle, atlas)\n"
    "                      (and jd, lowRadiant)\n"
    "  --help              show this help\n"
    "\n"
    "Altitudes are geometric (no refraction), in degrees; the Moon's is topocentric.\n"
    "Numbers are written and read with a decimal point whatever the locale.\n";

using options::Quoted;
using options::UsageError;

struct Request {
  std::optional<std::string> shower;
  std::optional<double> raHours, decDeg, zhr, r;
  std::optional<options::IsoDate> date;
  std::optional<options::ClockTime> time;
  std::optional<LocalClock> clock;
  std::optional<std::string> showersFile;
  double latDeg = 0.0;
  double lonEastDeg = 0.0;
  double lm = kDefaultDarkSkyLm;
  std::optional<options::Option> lmOption, sqmOption, bortleOption;
  DarkSky sky = DarkSkyFromLimit(kDefaultDarkSkyLm, SkySource::kDefault);
  bool json = false;
  bool help = false;
};

constexpr options::OptionSpec kOptions[] = {
    {"--shower", true},  {"--sqm", true},   {"--bortle", true}, {"--place", true}, {"--tz", true},
    {"--showers", true}, {"--ra", true},    {"--dec", true},    {"--zhr", true},   {"--r", true},
    {"--date", true},    {"--time", true},  {"--zone", true},   {"--lat", true},   {"--lon", true},
    {"--lm", true},      {"--json", false}, {"--help", false}};

Request ParseArguments(int argc, char** argv) {
  Request q;
  if (options::WantsHelp(argc, argv)) {
    q.help = true;
    return q;
  }
  const std::vector<options::Option> given = options::Parse("rates", kOptions, argc, argv);
  for (const options::Option& option : given) {
    if (TakeClockOption(option, &q.clock)) continue;
    const std::string& name = option.name;
    if (name == "--json") {
      q.json = true;
    } else if (name == "--shower") {
      if (option.value.empty()) {
        throw UsageError{"invalid value for --shower: '' (expected a code)"};
      }
      q.shower = option.value;
    } else if (name == "--ra") {
      q.raHours = limits::Value(option, limits::kRaHours);
    } else if (name == "--dec") {
      q.decDeg = limits::Value(option, limits::kDecDeg);
    } else if (name == "--zhr") {
      q.zhr = limits::Value(option, limits::kZhr);
    } else if (name == "--r") {
      q.r = limits::Value(option, limits::kPopulationIndex);
    } else if (name == "--date") {
      q.date = options::DateValue(option);
    } else if (name == "--time") {
      q.time = options::TimeValue(option);
    } else if (name == "--lat") {
      q.latDeg = limits::Value(option, limits::kLatitude);
    } else if (name == "--lon") {
      q.lonEastDeg = limits::FoldLongitude(limits::Value(option, limits::kLongitude));
    } else if (name == "--lm") {
      q.lmOption = option;
    } else if (name == "--sqm") {
      q.sqmOption = option;
    } else if (name == "--bortle") {
      q.bortleOption = option;
    } else if (name == "--showers") {
      if (option.value.empty()) throw UsageError{"invalid value for --showers: the file name is empty"};
      q.showersFile = option.value;
    }
  }
  if (q.shower && (q.raHours || q.decDeg)) {
    throw UsageError{"--shower cannot be combined with --ra or --dec"};
  }
  if (q.shower && (q.zhr || q.r)) {
    throw UsageError{"--zhr and --r apply to a radiant typed with --ra and --dec"};
  }
  if (!q.shower && !(q.raHours && q.decDeg)) {
    throw UsageError{"give a shower: --shower CODE, or --ra and --dec"};
  }
  if (!q.date) throw UsageError{"--date is required"};
  if (const std::optional<PlaceSite> site = PlaceOption(given)) {
    q.latDeg = site->latDeg;
    q.lonEastDeg = site->lonEastDeg;
    if (!q.clock) q.clock = PlaceClock(*site);
  }
  std::optional<DarkSky> sky = limits::DarkSkyOptions(q.lmOption, q.sqmOption, q.bortleOption);
  if (!sky) sky = AtlasDarkSkyAt("rates", q.latDeg, q.lonEastDeg);
  if (sky) {
    q.sky = *sky;
    q.lm = sky->limitingMagnitude;
  }
  return q;
}

}  // namespace

int RunRatesCommand(int argc, char** argv, std::string& out, std::string& err) {
  Request q;
  try {
    q = ParseArguments(argc, argv);
  } catch (const UsageError& e) {
    err = "skyvane rates: " + e.message + "\n";
    return 2;
  }
  if (q.help) {
    out = std::string(kUsage);
    return 0;
  }

  double jd = 0.0;
  std::string when;
  try {
    const CommandInstant instant = InstantOnClock(*q.date, q.time, q.clock, q.lonEastDeg, 6);
    jd = instant.jdUt;
    when = instant.text;
  } catch (const UsageError& e) {
    err = "skyvane rates: " + e.message + "\n";
    return 2;
  }

  ShowerRateInputs shower{};
  std::string showerName;
  bool percentOfZhr = !q.shower && !q.zhr;
  if (q.shower) {
    try {
      std::string message;
      const ShowerCatalogue catalogue = ProgramShowerCatalogue(q.showersFile, &message);
      if (!message.empty()) err += "skyvane rates: " + OneLineMessage(message) + "\n";
      const Shower& s = ChosenShower(catalogue, *q.shower);
      RequireActive(s, jd, when);
      const RadiantPlace place = RadiantAt(s, jd);
      const std::optional<double> zhr = ZhrAt(s, jd);
      // A variable shower, or one without an activity profile, has no ZHR
      // to give: its rate reads as % of ZHR, as in the night's plan.
      percentOfZhr = !zhr.has_value();
      shower = ShowerRateInputs{place.raHours, place.decDeg, zhr.value_or(100.0), s.r};
      showerName = s.name + " (" + s.code + ")";
    } catch (const UsageError& e) {
      err += "skyvane rates: " + e.message + "\n";
      return 2;
    } catch (const ShowerCatalogueError& e) {
      err += "skyvane rates: " + OneLineMessage(e.what()) + "\n";
      return 1;
    } catch (const ShowerNotActiveError& e) {
      err += "skyvane rates: " + OneLineMessage(e.what()) + "\n";
      return 1;
    }
  } else {
    shower = ShowerRateInputs{*q.raHours, *q.decDeg, q.zhr.value_or(100.0), q.r.value_or(2.5)};
    showerName =
        TranslatedUtf8("RatesCommand", "radiant") + " " + Significant(*q.raHours, 8) + " h " + Significant(*q.decDeg, 8) + "\u00B0";
  }
  ObservingConditions c{};
  try {
    c = ObserveAt(jd, q.latDeg, q.lonEastDeg, shower, q.lm);
  } catch (const std::invalid_argument& e) {
    // The catalogue gave numbers out of range: a failure, not bad usage.
    err = "skyvane rates: " + OneLineMessage(e.what()) + "\n";
    return 1;
  }

  const RatesAtInstant result{when, jd, q.latDeg, q.lonEastDeg, showerName, percentOfZhr, q.sky, c};
  out = q.json ? RatesJson(result) : RatesTable(result);
  return 0;
}

int RunRatesCommand(int argc, char** argv) {
  std::string out, err;
  const int status = RunRatesCommand(argc, argv, out, err);
  std::fputs(err.c_str(), stderr);
  if (const std::string error = WriteAndFlush(stdout, out); !error.empty()) {
    std::fprintf(stderr, "skyvane rates: cannot write to standard output: %s\n", error.c_str());
    return 1;
  }
  return status;
}
