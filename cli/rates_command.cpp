#include "rates_command.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "command_instant.h"
#include "hourly_rate.h"
#include "language.h"
#include "number_text.h"
#include "observing_conditions.h"
#include "options.h"
#include "output.h"
#include "rates_options.h"
#include "rates_text.h"
#include "shower_choice.h"
#include "shower_model.h"
#include "shower_source.h"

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

using options::UsageError;
}  // namespace

int RunRatesCommand(int argc, char** argv, std::string& out, std::string& err) {
  if (options::WantsHelp(argc, argv)) {
    out = std::string(kUsage);
    return 0;
  }
  RatesRequest q;
  try {
    q = ReadRatesRequest(argc, argv);
  } catch (const UsageError& e) {
    err = "skyvane rates: " + e.message + "\n";
    return 2;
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
