#include "showers_command.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue.h"
#include "language.h"
#include "number_text.h"
#include "options.h"
#include "output.h"
#include "shower_choice.h"
#include "shower_model.h"
#include "shower_source.h"
#include "showers_calendar.h"
#include "showers_text.h"
#include "solar_longitude.h"
#include "time_zone.h"

namespace {
using showers_text::Ics;
using showers_text::IsoInstant;
using showers_text::Row;
using showers_text::ToUtc;
using text::Fixed;

constexpr std::string_view kUsage =
    "Usage: skyvane showers [--date YYYY-MM-DD] [--time HH:MM] [--zone H] [--all]\n"
    "                       [--shower CODE] [--year YYYY] [--json] [--ics]\n"
    "                       [--remind MINUTES] [--nights LAT LON | --place NAME]\n"
    "                       [--showers FILE]\n"
    "The meteor showers active at an instant (default: now): for each its code, name,\n"
    "days from maximum, radiant on that date (right ascension h m, declination\n"
    "degrees, J2000), ZHR now and at maximum, speed V (km/s) and population index r.\n"
    "\n"
    "Instant (default: now, from the system clock):\n"
    "  --date YYYY-MM-DD   calendar date (Gregorian), Universal Time unless --zone\n"
    "  --time HH:MM        clock time on that date (default 00:00; needs --date)\n"
    "  --zone H            the date and time are local clock time, H hours ahead of\n"
    "                      Universal Time (e.g. 1 for CET, -5 for EST); -14 to 14\n"
    "  --tz ZONE           the date and time are the clock time of an IANA time zone\n"
    "                      (e.g. Europe/Berlin) or of an offset such as UTC+02:00\n"
    "Selection:\n"
    "  --all               every shower of the catalogue, with its period and its\n"
    "                      maximum in the year\n"
    "  --shower CODE       that shower only (IAU code, e.g. PER, any case), active\n"
    "                      or not; out of its period it has no radiant or ZHR\n"
    "  --year YYYY         the year of the maxima (default: the maximum nearest the\n"
    "                      instant; with --all and --ics, the instant's year)\n"
    "Output:\n"
    "  --json              JSON: instant, jd, solarLongitudeDeg and the showers with\n"
    "                      code, iauNumber, name, active, start, end, maximum,\n"
    "                      daysFromMaximum, raHours, decDeg, zhr, zhrMax, vInfKmS, r\n"
    "                      (raHours, decDeg and zhr null when not active)\n"
    "  --ics               an iCalendar file (RFC 5545): one event at each shower's\n"
    "                      maximum in the year\n"
    "  --remind MINUTES    with --ics: a reminder (alarm) that many minutes before\n"
    "                      each event, 0 to 10080\n"
    "  --nights LAT LON    with --ics: also one event per night of each shower's\n"
    "                      activity at that place (latitude, east longitude,\n"
    "                      degrees), from the night's best hour, with the expected\n"
    "                      total as skyvane night gives it (local mean solar time,\n"
    "                      10-minute steps, limiting magnitude 6.5); none where no\n"
    "                      meteor can be seen; not for the Antihelion Source\n"
    "  --place NAME        with --ics: as --nights, at a place of the gazetteer\n"
    "                      (GeoNames, CC BY 4.0): \"Berlin\", \"Paris, FR\"; see\n"
    "                      skyvane night --help for the rule of names\n"
    "  --showers FILE      a shower file that replaces or extends the built-in\n"
    "                      catalogue (default: the user's file, if any, at\n"
    "                      ~/.local/share/skyvane/showers.csv); same form as the\n"
    "                      built-in one\n"
    "  --help              show this help\n"
    "\n"
    "Solar longitudes and radiants refer to the mean equinox of J2000.0. ZHR now\n"
    "follows the activity profile ZHR_max * 10^(-B |l - l_max|) where its constants\n"
    "B are known; \"unknown\" where they are not, \"var\" for a variable shower.\n"
    "Numbers are written and read with a decimal point whatever the locale.\n";

using options::UsageError;

struct Request {
  std::optional<options::IsoDate> date;
  std::optional<options::ClockTime> time;
  std::optional<LocalClock> clock;
  std::optional<int32_t> year;
  std::optional<std::string> code;
  std::optional<std::string> showersFile;
  CalendarOptions calendar;
  bool all = false;
  bool json = false;
  bool ics = false;
  bool help = false;
};

constexpr options::OptionSpec kOwnOptions[] = {
    {"--date", true},  {"--tz", true},     {"--time", true},    {"--zone", true},
    {"--year", true},  {"--shower", true}, {"--showers", true}, {"--all", false},
    {"--json", false}, {"--ics", false},   {"--help", false}};

// The command's options and the calendar's, read in one pass.
std::vector<options::OptionSpec> Specs() {
  std::vector<options::OptionSpec> specs(std::begin(kOwnOptions), std::end(kOwnOptions));
  specs.insert(specs.end(), std::begin(kCalendarOptionSpecs), std::end(kCalendarOptionSpecs));
  return specs;
}

void CheckCombinations(const Request& r) {
  if (r.time && !r.date) throw UsageError{"--time needs --date"};
  if (r.clock && !r.date) {
    throw UsageError{"--zone and --tz apply to --date and --time; they need --date"};
  }
  if (r.json && r.ics) throw UsageError{"--json and --ics cannot be combined"};
  if (r.all && r.code) throw UsageError{"--all and --shower cannot be combined"};
  const CalendarOptions& c = r.calendar;
  if ((c.remindMinutes || c.nights) && !r.ics) {
    throw UsageError{std::string(c.remindMinutes   ? "--remind"
                                 : c.nightsByPlace ? "--place"
                                                   : "--nights") +
                     " needs --ics"};
  }
}

Request ParseArguments(int argc, char** argv) {
  Request r;
  if (options::WantsHelp(argc, argv)) {
    r.help = true;
    return r;
  }
  for (const options::Option& option : options::Parse("showers", Specs(), argc, argv)) {
    if (TakeClockOption(option, &r.clock) || TakeCalendarOption(option, &r.calendar)) continue;
    const std::string& name = option.name;
    if (name == "--all") {
      r.all = true;
    } else if (name == "--json") {
      r.json = true;
    } else if (name == "--ics") {
      r.ics = true;
    } else if (name == "--date") {
      r.date = options::DateValue(option);
    } else if (name == "--time") {
      r.time = options::TimeValue(option);
    } else if (name == "--year") {
      r.year = options::YearValue(option);
    } else if (name == "--shower") {
      if (option.value.empty()) throw UsageError{"invalid value for --shower: the code is empty"};
      r.code = option.value;
    } else if (name == "--showers") {
      if (option.value.empty()) {
        throw UsageError{"invalid value for --showers: the file name is empty"};
      }
      r.showersFile = option.value;
    }
  }
  CheckCombinations(r);
  return r;
}

std::string Usage(const ShowerCatalogue& catalogue) {
  std::string out(kUsage);
  out += "\nBuilt-in catalogue:\n";
  for (const std::string& s : catalogue.Sources()) out += "  " + s + "\n";
  return out;
}

// The showers the request names: one, every one (--all, --ics) or those
// active at jd.
std::vector<const Shower*> ChosenShowers(const Request& request, const Shower* chosen,
                                         const ShowerCatalogue& catalogue, double jd) {
  std::vector<const Shower*> showers;
  if (chosen != nullptr) {
    showers.push_back(chosen);
  } else if (request.all || request.ics) {
    for (const Shower& s : catalogue.All()) showers.push_back(&s);
  } else {
    showers = ActiveShowers(catalogue, jd);
  }
  return showers;
}

// The rows written as the request asks: JSON, a calendar, the year's table or
// the table at the instant.
std::string Output(const Request& request, const showers_text::Instant& instant, double now,
                   const Shower* chosen, const ShowerCatalogue& catalogue, std::string& err) {
  std::optional<int32_t> year = request.year;
  if (!year && (request.all || request.ics)) {
    year = static_cast<int32_t>(int{ToUtc(instant.jd).date.year()});
  }
  std::vector<Row> rows;
  for (const Shower* s : ChosenShowers(request, chosen, catalogue, instant.jd)) {
    rows.push_back(showers_text::MakeRow(*s, instant.jd, year));
  }
  const double lambda = SolarLongitudeDeg(instant.jd);
  if (request.json) return showers_text::Json(IsoInstant(instant.jd), instant.jd, lambda, rows);
  if (request.ics) return Ics(*year, now, rows, catalogue, request.calendar, err);
  if (request.all) return showers_text::AllTable(*year, rows);
  const std::string heading =
      (chosen != nullptr
           ? Translated("ShowersCommand", "Shower at %1 (solar longitude %2°, J2000)")
           : Translated("ShowersCommand", "Showers active at %1 (solar longitude %2°, J2000)"))
          .arg(QString::fromStdString(instant.text), QString::fromStdString(Fixed(lambda, 3)))
          .toStdString();
  return showers_text::Table(heading, rows);
}

}  // namespace

int RunShowersCommand(int argc, char** argv, std::string& out, std::string& err) {
  out.clear();
  err.clear();
  Request request;
  try {
    request = ParseArguments(argc, argv);
  } catch (const UsageError& e) {
    err = "skyvane showers: " + e.message + "\n";
    return 2;
  }
  if (request.help) {
    out = Usage(BuiltInShowerCatalogue());
    return 0;
  }
  std::string message;
  ShowerCatalogue catalogue;
  try {
    catalogue = ProgramShowerCatalogue(request.showersFile, &message);
  } catch (const ShowerCatalogueError& e) {
    err += "skyvane showers: " + OneLineMessage(e.what()) + "\n";
    return 1;
  }
  if (!message.empty()) err += "skyvane showers: " + OneLineMessage(message) + "\n";
  const double now = JulianDayNow();
  const Shower* chosen = nullptr;
  showers_text::Instant instant;
  try {
    if (request.code) chosen = &ChosenShower(catalogue, *request.code);
    instant = showers_text::InstantOf(now, request.date, request.time, request.clock);
  } catch (const UsageError& e) {
    err += "skyvane showers: " + e.message + "\n";
    return 2;
  }
  out = Output(request, instant, now, chosen, catalogue, err);
  return 0;
}

int RunShowersCommand(int argc, char** argv) {
  std::string out;
  std::string err;
  const int status = RunShowersCommand(argc, argv, out, err);
  std::fputs(err.c_str(), stderr);
  if (const std::string error = WriteAndFlush(stdout, out); !error.empty()) {
    std::fprintf(stderr, "skyvane showers: cannot write to standard output: %s\n", error.c_str());
    return 1;
  }
  return status;
}
