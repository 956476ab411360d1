/*
 * Reads the options of "skyvane ephemeris" into an instant and an observer, has the ephemeris
 * routines compute the chosen bodies, and renders them as a table or as JSON. ParseArguments takes
 * the options in any order and checks their combinations afterwards, so --place or a clock option
 * can fill in what the others left open. The four-argument RunEphemerisCommand returns its text in
 * strings for a caller to capture. The two-argument one writes that text to standard output and
 * standard error.
 */
#include "ephemeris_command.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ephemeris_text.h"
#include "input_limits.h"
#include "number_text.h"
#include "options.h"
#include "output.h"
#include "place_option.h"
#include "time_zone.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: skyvane ephemeris [OPTIONS]\n"
    "Places of the Sun, the Moon and the planets Mercury to Neptune for one instant\n"
    "and one observer (classical mean elements of epoch 1900; geometric places, mean\n"
    "equinox of date, no refraction).\n"
    "\n"
    "Instant (default: now, from the system clock):\n"
    "  --date YYYY-MM-DD   calendar date (Gregorian), Universal Time unless --zone\n"
    "  --time HH:MM        clock time on that date (default 00:00; needs --date)\n"
    "  --zone H            the date and time are local clock time, H hours ahead of\n"
    "                      Universal Time (e.g. 1 for CET, -5 for EST); -14 to 14\n"
    "  --tz ZONE           the date and time are the clock time of an IANA time zone\n"
    "                      (e.g. Europe/Berlin: its offset on that date and time) or\n"
    "                      of an offset such as UTC+02:00\n"
    "  --jd JD             Julian Day in Universal Time, instead of --date/--time\n"
    "Observer:\n"
    "  --lat DEG           latitude in degrees, north positive, -90 to 90 (default 0)\n"
    "  --lon DEG           longitude in degrees, east positive, -360 to 360, taken as\n"
    "                      -180 to 180 (default 0)\n"
    "  --place NAME        a place of the gazetteer (GeoNames, CC BY 4.0) instead of\n"
    "                      --lat and --lon; with --date and without --zone or --tz,\n"
    "                      its time zone reads the date and time; see skyvane night\n"
    "                      --help for the rule of names\n"
    "Output:\n"
    "  --bodies LIST       comma-separated subset of: sun, moon, mercury, venus, mars,\n"
    "                      jupiter, saturn, uranus, neptune (default: all)\n"
    "  --json              JSON in the routine's own units: radians for angles,\n"
    "                      degrees for elongation, arcseconds for the diameter\n"
    "  --help              show this help\n"
    "\n"
    "Table columns: right ascension (h m s), declination (deg ' \"), altitude and\n"
    "azimuth (degrees; azimuth from north through east), visual magnitude, apparent\n"
    "diameter (arcseconds), elongation from the Sun (degrees, east positive).\n"
    "Numbers are written and read with a decimal point whatever the locale.\n";

using options::UsageError;

// The parsed command; when `help` is set, nothing else was read.
struct Request {
  EphemerisInstant when;
  EphemerisPlace place;
  bool json = false;
  bool help = false;
};

// The options ephemeris accepts. The flag tells whether an option takes a value, as --date does
// and --json does not.
constexpr options::OptionSpec kOptions[] = {
    {"--date", true},   {"--place", true}, {"--tz", true},   {"--time", true},
    {"--zone", true},   {"--jd", true},    {"--lat", true},  {"--lon", true},
    {"--bodies", true}, {"--json", false}, {"--help", false}};

Request ParseArguments(int argc, char** argv) {
  Request r;
  // Help is checked before parsing, so the other options are neither read nor checked.
  if (options::WantsHelp(argc, argv)) {
    r.help = true;
    return r;
  }
  std::optional<LocalClock> clock;
  const std::vector<options::Option> given = options::Parse("ephemeris", kOptions, argc, argv);
  for (const options::Option& option : given) {
    // Options that TakeClockOption recognises go into `clock` and are not examined again below.
    if (TakeClockOption(option, &clock)) continue;
    const std::string& name = option.name;
    if (name == "--json") {
      r.json = true;
    } else if (name == "--date") {
      r.when.date = options::DateValue(option);
    } else if (name == "--time") {
      r.when.time = options::TimeValue(option);
    } else if (name == "--jd") {
      // Julian Days of the years -4712 to 9999; the ephemeris's series are
      // meant for a few centuries around 1900.
      r.when.jd = options::DecimalInRange(option, 0.0, 5373484.5, "0 to 5373484.5");
    } else if (name == "--lat") {
      r.place.latitudeDeg = limits::Value(option, limits::kLatitude);
    } else if (name == "--lon") {
      // Longitudes from -360 to 360 are folded into -180 to 180, so 200 becomes -160.
      r.place.longitudeDeg = limits::FoldLongitude(limits::Value(option, limits::kLongitude));
    } else if (name == "--bodies") {
      r.place.bodies = EphemerisBodiesNamed(option.value);
    }
  }
  // Combinations are checked after the loop, so the order of the options does not matter.
  if (r.when.jd && (r.when.date || r.when.time))
    throw UsageError{"--jd cannot be combined with --date or --time"};
  // --place is read from all the options after the loop and overrides --lat and --lon wherever
  // they stood. Its time zone reads the date only when a date is given and neither --zone nor --tz
  // was.
  if (const std::optional<PlaceSite> site = PlaceOption(given)) {
    r.place.latitudeDeg = site->latDeg;
    r.place.longitudeDeg = site->lonEastDeg;
    if (!clock && r.when.date) clock = PlaceClock(*site);
  }
  if (r.when.time && !r.when.date) throw UsageError{"--time needs --date"};
  // An explicit --zone or --tz without --date is refused.
  if (clock && !r.when.date) {
    throw UsageError{"--zone and --tz apply to --date and --time; they need --date"};
  }
  // The offset is stored in hours. A fixed clock gives its hours directly. For a named zone, the
  // same date and time are converted twice, once in the zone and once at a zero offset; the
  // difference in days times 1440 is rounded to whole minutes, then divided by 60. For
  // Europe/Berlin in August, 22:00 local is 20:00 UT, a difference of 120 minutes, so the offset
  // is 2.0 hours.
  if (clock) {
    // A zone's offset on that date and time: the hours its clock is ahead.
    const options::ClockTime t = r.when.time.value_or(options::ClockTime{0, 0});
    const double utJd = ClockTimeToJdUt(*clock, 0.0, *r.when.date, t);
    const double clockJd =
        ClockTimeToJdUt(LocalClock{ClockKind::kFixed, 0.0, ""}, 0.0, *r.when.date, t);
    r.when.zoneHours = clock->kind == ClockKind::kFixed
                           ? clock->hours
                           : std::round((clockJd - utJd) * 1440.0) / 60.0;
  }
  return r;
}

}  // namespace

// Returns the text instead of writing it: usage errors go to `err` with status 2, and help and
// results go to `out` with status 0.
int RunEphemerisCommand(int argc, char** argv, std::string& out, std::string& err) {
  Request request;
  try {
    request = ParseArguments(argc, argv);
  } catch (const UsageError& e) {
    err = "skyvane ephemeris: " + e.message + "\n";
    return 2;
  }
  if (request.help) {
    out = std::string(kUsage);
    return 0;
  }

  const EphemerisAtInstant r = EphemerisAt(request.when, request.place);
  out = request.json ? EphemerisJson(request.place, r) : EphemerisTable(request.place, r);
  return 0;
}

int RunEphemerisCommand(int argc, char** argv) {
  std::string out;
  std::string err;
  int status = RunEphemerisCommand(argc, argv, out, err);
  // Standard output is written first. If that fails, a message is added to the error text and the
  // status becomes 1; the error text then goes to standard error.
  if (const std::string error = WriteAndFlush(stdout, out); !error.empty()) {
    err += "skyvane ephemeris: cannot write the output: " + error + "\n";
    status = 1;
  }
  WriteAndFlush(stderr, err);
  return status;
}
