#include "rates_command.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <system_error>

#include "hourly_rate.h"
#include "julian_day.h"
#include "observing_conditions.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: skyvane rates [OPTIONS]\n"
    "The hourly rate of a meteor shower that an observer sees at one place and one\n"
    "instant: HR = ZHR sin(radiant altitude) r^(lm - 6.5), none while the Sun is above\n"
    "-12 degrees, the limiting magnitude lm lowered by moonlight (Krisciunas & Schaefer\n"
    "1991, Schaefer 1990) at the point the observer watches: 50 degrees high, facing\n"
    "away from the Moon.\n"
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
    "                      Universal Time (e.g. 1 for CET, -5 for EST); -24 to 24\n"
    "Observer:\n"
    "  --lat DEG           latitude in degrees, north positive, -90 to 90 (default 0)\n"
    "  --lon DEG           longitude in degrees, east positive, -360 to 360 (default 0)\n"
    "  --lm M              dark-sky limiting magnitude, below 7.93 (default 6.5)\n"
    "Output:\n"
    "  --json              JSON: radiantAltitudeDeg, sunAltitudeDeg, moonAltitudeDeg,\n"
    "                      moonIlluminatedFraction, limitingMagnitude, zhr, r, hourlyRate\n"
    "                      (and jd, lowRadiant)\n"
    "  --help              show this help\n"
    "\n"
    "Altitudes are geometric (no refraction), in degrees; the Moon's is topocentric.\n"
    "Numbers are written and read with a decimal point whatever the locale.\n";

struct UsageError {
  std::string message;
};

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::optional<double> ParseNumber(std::string_view text) {
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty() || digits.front() == '+') return std::nullopt;
  double value = 0.0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                         std::chars_format::general);
  if (ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// A number within [low, high]; `what` says the range when it is not.
double Number(std::string_view option, std::string_view text, double low, double high,
              std::string_view what, bool highOpen = false) {
  const std::optional<double> value = ParseNumber(text);
  if (!value) {
    throw UsageError{"invalid value for " + std::string(option) + ": " + Quoted(text) +
                     " is not a number"};
  }
  const bool inside = *value >= low && (highOpen ? *value < high : *value <= high);
  if (!inside) {
    throw UsageError{"invalid value for " + std::string(option) + ": " + Quoted(text) + " (" +
                     std::string(what) + ")"};
  }
  return *value;
}

std::optional<int32_t> Digits(std::string_view text, size_t count) {
  if (text.size() != count) return std::nullopt;
  int32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool IsLeapYear(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int32_t DaysInMonth(int32_t year, int32_t month) {
  constexpr int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return (month == 2 && IsLeapYear(year)) ? 29 : kDays[month - 1];
}

struct Date {
  int32_t year, month, day;
};
struct ClockTime {
  int32_t hour, minute;
};

Date ParseDate(std::string_view text) {
  const auto bad = [&text](std::string_view why) {
    return UsageError{"invalid value for --date: " + Quoted(text) + " (" + std::string(why) + ")"};
  };
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') throw bad("expected YYYY-MM-DD");
  const std::optional<int32_t> year = Digits(text.substr(0, 4), 4);
  const std::optional<int32_t> month = Digits(text.substr(5, 2), 2);
  const std::optional<int32_t> day = Digits(text.substr(8, 2), 2);
  if (!year || !month || !day) throw bad("expected YYYY-MM-DD");
  if (*year < 1 || *month < 1 || *month > 12) throw bad("no such date");
  if (*day < 1 || *day > DaysInMonth(*year, *month)) throw bad("no such date");
  return Date{*year, *month, *day};
}

ClockTime ParseTime(std::string_view text) {
  const auto bad = [&text]() {
    return UsageError{"invalid value for --time: " + Quoted(text) +
                      " (expected HH:MM, 00:00 to 23:59)"};
  };
  if (text.size() != 5 || text[2] != ':') throw bad();
  const std::optional<int32_t> hour = Digits(text.substr(0, 2), 2);
  const std::optional<int32_t> minute = Digits(text.substr(3, 2), 2);
  if (!hour || !minute || *hour > 23 || *minute > 59) throw bad();
  return ClockTime{*hour, *minute};
}

struct Request {
  std::optional<std::string> shower;
  std::optional<double> raHours, decDeg, zhr, r;
  std::optional<Date> date;
  std::optional<ClockTime> time;
  std::optional<double> zoneHours;
  double latDeg = 0.0;
  double lonEastDeg = 0.0;
  double lm = kDefaultDarkSkyLm;
  bool json = false;
  bool help = false;
};

Request ParseArguments(int argc, char** argv) {
  Request q;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      q.help = true;
      continue;
    }
    if (arg == "--json") {
      q.json = true;
      continue;
    }
    std::string_view option = arg;
    std::optional<std::string_view> value;
    if (const size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      option = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    }
    constexpr std::array<std::string_view, 11> kValued = {
        "--shower", "--ra", "--dec", "--zhr", "--r", "--date", "--time", "--zone", "--lat", "--lon", "--lm"};
    bool known = false;
    for (std::string_view k : kValued) known = known || option == k;
    if (!known) throw UsageError{"unknown option " + Quoted(arg) + " (see skyvane rates --help)"};
    if (!value) {
      if (i + 1 >= argc) throw UsageError{"missing value for " + std::string(option)};
      value = argv[++i];
    }
    if (option == "--shower") {
      if (value->empty()) throw UsageError{"invalid value for --shower: '' (expected a code)"};
      q.shower = std::string(*value);
    } else if (option == "--ra") {
      q.raHours = Number(option, *value, 0.0, 24.0, "hours must lie within 0 to 24");
    } else if (option == "--dec") {
      q.decDeg = Number(option, *value, -90.0, 90.0, "declination must lie within -90 to 90");
    } else if (option == "--zhr") {
      q.zhr = Number(option, *value, 0.0, 1e6, "ZHR must lie within 0 to 1000000");
    } else if (option == "--r") {
      q.r = Number(option, *value, 1.0, 10.0, "population index must lie above 1, at most 10");
      if (!(*q.r > 1.0)) {
        throw UsageError{"invalid value for --r: " + Quoted(*value) +
                         " (population index must lie above 1, at most 10)"};
      }
    } else if (option == "--date") {
      q.date = ParseDate(*value);
    } else if (option == "--time") {
      q.time = ParseTime(*value);
    } else if (option == "--zone") {
      q.zoneHours = Number(option, *value, -24.0, 24.0, "hours must lie within -24 to 24");
    } else if (option == "--lat") {
      q.latDeg = Number(option, *value, -90.0, 90.0, "latitude must lie within -90 to 90");
    } else if (option == "--lon") {
      q.lonEastDeg = Number(option, *value, -360.0, 360.0, "longitude must lie within -360 to 360");
    } else {
      q.lm = Number(option, *value, -30.0, 7.93, "limiting magnitude must lie below 7.93", true);
    }
  }
  if (q.help) return q;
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
  return q;
}

std::string Fixed(double value, int decimals) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, result.ptr);
}

std::string Significant(double value, int digits) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
  return std::string(buffer, result.ptr);
}

std::string TwoDigits(int32_t v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

int RunRatesCommand(int argc, char** argv, std::string& out, std::string& err,
                    const ShowerLookup& showers) {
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

  const ClockTime t = q.time.value_or(ClockTime{0, 0});
  double jd = 0.0;
  JulianDay(q.date->year, q.date->month, q.date->day, t.hour, t.minute, &jd);
  std::string when = std::to_string(q.date->year) + "-" + TwoDigits(q.date->month) + "-" +
                     TwoDigits(q.date->day) + " " + TwoDigits(t.hour) + ":" + TwoDigits(t.minute);
  if (q.zoneHours) {
    jd -= *q.zoneHours / 24.0;
    when += " (UT" + std::string(*q.zoneHours < 0.0 ? "" : "+") + Significant(*q.zoneHours, 6) + ")";
  } else {
    when += " UT";
  }

  ShowerRateInputs shower{};
  std::string showerName;
  if (q.shower) {
    std::optional<ShowerRateInputs> found;
    if (showers) found = showers(*q.shower, jd);
    if (!found) {
      err = "skyvane rates: invalid value for --shower: " + Quoted(*q.shower) + " (unknown shower)\n";
      return 2;
    }
    shower = *found;
    showerName = *q.shower;
  } else {
    shower = ShowerRateInputs{*q.raHours, *q.decDeg, q.zhr.value_or(100.0), q.r.value_or(2.5)};
    showerName = "radiant " + Significant(*q.raHours, 8) + " h " + Significant(*q.decDeg, 8) + "\u00B0";
  }

  ObservingConditions c{};
  try {
    c = ObserveAt(jd, q.latDeg, q.lonEastDeg, shower, q.lm);
  } catch (const std::invalid_argument& e) {
    // The catalogue gave numbers out of range: a failure, not bad usage.
    err = std::string("skyvane rates: ") + e.what() + "\n";
    return 1;
  }

  if (q.json) {
    out = "{\n  \"jd\": " + Significant(jd, 17) +
          ",\n  \"radiantAltitudeDeg\": " + Significant(c.radiantAltitudeDeg, 10) +
          ",\n  \"sunAltitudeDeg\": " + Significant(c.sunAltitudeDeg, 10) +
          ",\n  \"moonAltitudeDeg\": " + Significant(c.moonAltitudeDeg, 10) +
          ",\n  \"moonIlluminatedFraction\": " + Significant(c.moonIlluminatedFraction, 10) +
          ",\n  \"limitingMagnitude\": " + Significant(c.limitingMagnitude, 10) +
          ",\n  \"zhr\": " + Significant(c.zhr, 10) + ",\n  \"r\": " + Significant(c.r, 10) +
          ",\n  \"hourlyRate\": " + Significant(c.hourlyRate, 10) +
          ",\n  \"lowRadiant\": " + (c.lowRadiant ? "true" : "false") + "\n}\n";
    return 0;
  }
  const bool handTyped = !q.shower && !q.zhr;
  out = when + "  JD " + Fixed(jd, 6) + "  latitude " + Fixed(q.latDeg, 4) + "\u00B0  longitude " +
        Fixed(q.lonEastDeg, 4) + "\u00B0 (east positive)\n";
  out += "Shower: " + showerName + "  ZHR " + Significant(c.zhr, 6) + "  r " + Fixed(c.r, 2) + "\n\n";
  out += "Radiant altitude     " + Fixed(c.radiantAltitudeDeg, 2) + "\u00B0" +
         (c.lowRadiant ? "  (under 20\u00B0: the rate is unreliable)" : "") + "\n";
  out += "Sun altitude         " + Fixed(c.sunAltitudeDeg, 2) + "\u00B0" +
         (c.sunAltitudeDeg > kDarkSunAltitudeDeg ? "  (above -12\u00B0: no observing)" : "") + "\n";
  out += "Moon altitude        " + Fixed(c.moonAltitudeDeg, 2) + "\u00B0  " +
         Fixed(100.0 * c.moonIlluminatedFraction, 1) + " % illuminated" +
         (c.moonUp ? "" : "  (down)") + "\n";
  out += "Limiting magnitude   " + Fixed(c.limitingMagnitude, 2) + "\n";
  out += "Hourly rate          " + Fixed(c.hourlyRate, 1) + (handTyped ? " % of ZHR" : "") + "\n";
  return 0;
}

int RunRatesCommand(int argc, char** argv, const ShowerLookup& showers) {
  std::string out, err;
  const int status = RunRatesCommand(argc, argv, out, err, showers);
  std::fputs(out.c_str(), stdout);
  std::fputs(err.c_str(), stderr);
  return status;
}
