#include "options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "iso_date.h"
#include "output.h"

namespace options {
namespace {

// A separate argument that stands for an option rather than a value: it
// starts with '-', is more than the single "-", and is no negative number.
bool LooksLikeOption(std::string_view text) {
  return text.size() > 1 && text.front() == '-' && !ParseDecimal(text).has_value();
}

// Exactly `count` decimal digits.
std::optional<int32_t> Digits(std::string_view text, std::size_t count) {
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

}  // namespace

std::string Quoted(std::string_view text) { return QuotedValue(text); }

bool WantsHelp(int argc, const char* const* argv) {
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") return true;
  }
  return false;
}

namespace {

const OptionSpec& SpecOf(std::string_view command, std::span<const OptionSpec> specs,
                         std::string_view arg, std::string_view name) {
  const OptionSpec* spec = nullptr;
  for (const OptionSpec& s : specs) {
    if (s.name == name) spec = &s;
  }
  if (spec == nullptr) {
    throw UsageError{"unknown argument " + Quoted(arg) + " (see skyvane " + std::string(command) +
                     " --help)"};
  }
  return *spec;
}

// Refuses an option given again where its Repeat forbids it; moves the start of
// the group at a separator.
void CheckRepeat(const OptionSpec& spec, const std::vector<Option>& given,
                 std::size_t* groupStart) {
  if (spec.repeat == Repeat::kGroupSeparator) {
    *groupStart = given.size() + 1;
    return;
  }
  if (spec.repeat == Repeat::kMany) return;
  const std::size_t from = spec.repeat == Repeat::kOnce ? 0 : *groupStart;
  for (std::size_t k = from; k < given.size(); ++k) {
    if (given[k].name == spec.name) {
      throw UsageError{"the option " + std::string(spec.name) + " is given twice" +
                       (spec.repeat == Repeat::kOncePerGroup ? " for one press (use --then)" : "")};
    }
  }
}

// "two values (LAT LON)", "a value (MINUTES)", "a value".
std::string ValuesWanted(const OptionSpec& spec) {
  const std::string count = spec.valueCount == 1   ? "a value"
                            : spec.valueCount == 2 ? "two values"
                                                   : std::to_string(spec.valueCount) + " values";
  return spec.valueNames.empty() ? count : count + " (" + std::string(spec.valueNames) + ")";
}

// The separate value argv[i] of the option `name`, refused when it looks
// like an option.
std::string_view SeparateValue(std::string_view name, int i, int argc, const char* const* argv,
                               const OptionSpec& spec) {
  if (i >= argc)
    throw UsageError{"the option " + std::string(name) + " needs " + ValuesWanted(spec)};
  const std::string_view next = argv[i];
  if (LooksLikeOption(next)) {
    const std::string quoted = QuotedValue(next);
    throw UsageError{"the option " + std::string(name) + " needs a value, not " + Quoted(next) +
                     " (write " + std::string(name) + "=" + quoted.substr(1, quoted.size() - 2) +
                     " if that is meant)"};
  }
  return next;
}

}  // namespace

std::vector<Option> Parse(std::string_view command, std::span<const OptionSpec> specs, int argc,
                          const char* const* argv, std::vector<std::string>* operands) {
  std::vector<Option> given;
  std::size_t groupStart = 0;
  bool operandsOnly = false;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (operands != nullptr && (operandsOnly || !arg.starts_with('-') || arg == "-")) {
      operands->emplace_back(arg);
      continue;
    }
    if (operands != nullptr && arg == "--") {
      operandsOnly = true;
      continue;
    }
    std::string_view name = arg;
    std::optional<std::string_view> value;
    if (const std::size_t equals = arg.find('=');
        arg.starts_with("--") && equals != std::string_view::npos) {
      name = arg.substr(0, equals);
      value = arg.substr(equals + 1);
    }
    const OptionSpec& spec = SpecOf(command, specs, arg, name);
    CheckRepeat(spec, given, &groupStart);
    Option option{std::string(name), std::string()};
    if (!spec.takesValue) {
      if (value) throw UsageError{"the option " + std::string(name) + " takes no value"};
    } else if (spec.valueCount > 1 && value) {
      throw UsageError{"the option " + std::string(name) + " takes " + ValuesWanted(spec) +
                       ", each a separate argument"};
    } else if (value) {
      option.value = std::string(*value);
    } else {
      option.value = std::string(SeparateValue(name, ++i, argc, argv, spec));
      for (int32_t k = 1; k < spec.valueCount; ++k) {
        option.more.emplace_back(SeparateValue(name, ++i, argc, argv, spec));
      }
    }
    given.push_back(std::move(option));
  }
  return given;
}

std::vector<Option> Parse(std::string_view command, std::span<const OptionSpec> specs, int argc,
                          const char* const* argv) {
  return Parse(command, specs, argc, argv, nullptr);
}

std::optional<double> ParseDecimal(std::string_view text) {
  // One optional sign; from_chars takes a '-' but no '+', so a '+' is
  // dropped before it reads.
  const bool plus = !text.empty() && text.front() == '+';
  const std::string_view number = plus ? text.substr(1) : text;
  const std::size_t sign = !plus && !number.empty() && number.front() == '-' ? 1 : 0;
  // Only a digit or the point may follow the sign: refuses "inf", "nan",
  // a second sign and white space before from_chars reads them.
  if (number.size() <= sign) return std::nullopt;
  const char lead = number[sign];
  if (!(lead == '.' || (lead >= '0' && lead <= '9'))) return std::nullopt;
  double value = 0.0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                         std::chars_format::general);
  if (ec != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<double> TypedDecimal(std::string_view typed) {
  const std::size_t first = typed.find_first_not_of(" \t\r\n\v\f");
  if (first == std::string_view::npos) return std::nullopt;
  std::string text(typed.substr(first, typed.find_last_not_of(" \t\r\n\v\f") - first + 1));
  std::replace(text.begin(), text.end(), ',', '.');
  return ParseDecimal(text);
}

double DecimalInRange(const Option& option, double low, double high, std::string_view range) {
  const std::optional<double> value = ParseDecimal(option.value);
  if (!value) {
    throw UsageError{"invalid value for " + option.name + ": " + Quoted(option.value) +
                     " is not a number written with a decimal point"};
  }
  if (!(*value >= low && *value <= high)) {
    throw UsageError{"invalid value for " + option.name + ": " + Quoted(option.value) +
                     " (it must lie within " + std::string(range) + ")"};
  }
  return *value;
}

std::optional<IsoDate> ParseIsoDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const std::optional<int32_t> year = Digits(text.substr(0, 4), 4);
  const std::optional<int32_t> month = Digits(text.substr(5, 2), 2);
  const std::optional<int32_t> day = Digits(text.substr(8, 2), 2);
  if (!year || !month || !day) return std::nullopt;
  if (*year < 1 || *month < 1 || *month > 12) return std::nullopt;
  if (*day < 1 || *day > DaysInMonth(*year, *month)) return std::nullopt;
  return IsoDate{*year, *month, *day};
}

IsoDate DateValue(const Option& option) {
  const std::optional<IsoDate> date = ParseIsoDate(option.value);
  if (!date) {
    throw UsageError{"invalid value for " + option.name + ": " + Quoted(option.value) +
                     " (not a calendar date written YYYY-MM-DD, years 0001 to 9999)"};
  }
  return *date;
}

std::string IsoDateText(const IsoDate& date) {
  return calendar::IsoDateText(date.year, date.month, date.day);
}

int32_t YearValue(const Option& option) {
  const std::string& text = option.value;
  int32_t year = 0;
  bool digits = text.size() == 4;
  for (const char c : text) {
    digits = digits && c >= '0' && c <= '9';
    if (digits) year = year * 10 + (c - '0');
  }
  if (!digits || year < 1) {
    throw UsageError{"invalid value for " + option.name + ": " + Quoted(text) +
                     " (expected YYYY, 0001 to 9999, the years a date takes)"};
  }
  return year;
}

std::optional<ClockTime> ParseClockTime(std::string_view text) {
  if (text.size() != 5 || text[2] != ':') return std::nullopt;
  const std::optional<int32_t> hour = Digits(text.substr(0, 2), 2);
  const std::optional<int32_t> minute = Digits(text.substr(3, 2), 2);
  if (!hour || !minute || *hour > 23 || *minute > 59) return std::nullopt;
  return ClockTime{*hour, *minute};
}

ClockTime TimeValue(const Option& option) {
  const std::optional<ClockTime> time = ParseClockTime(option.value);
  if (!time) {
    throw UsageError{"invalid value for " + option.name + ": " + Quoted(option.value) +
                     " (expected HH:MM, 00:00 to 23:59)"};
  }
  return *time;
}

}  // namespace options
