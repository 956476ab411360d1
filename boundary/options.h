#pragma once
// Command-line options of every skyvane command, read one way: long options
// written --name VALUE or --name=VALUE, numbers with a decimal point whatever
// the locale, dates written YYYY-MM-DD. No Qt, no locale, no global state.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace options {

// A bad command line: the one line (without the command's name and without a
// newline) that the command writes to stderr before it exits with status 2.
struct UsageError {
  std::string message;
};

// How often an option may be given.
enum class Repeat {
  kOnce,            // at most once on the command line
  kOncePerGroup,    // at most once between two group separators
  kGroupSeparator,  // starts a new group ("--then" of skyvane map)
  kMany,            // any number of times, each value kept ("--session ID" of skyvane log)
};

// One option that a command accepts: its name with the leading "--", whether
// it takes a value, and how often it may be given. An option may take more
// than one value ("--nights LAT LON": valueCount 2), each a separate
// argument; `valueNames` ("LAT LON") names them in the messages.
struct OptionSpec {
  std::string_view name;
  bool takesValue;
  Repeat repeat = Repeat::kOnce;
  int32_t valueCount = 1;
  std::string_view valueNames = {};
};

// One option as given, in command-line order. `value` is empty for an option
// that takes none; an option of several values has its first in `value` and
// the others in `more`.
struct Option {
  std::string name;
  std::string value;
  std::vector<std::string> more = {};
};

// The text in single quotes for a message, its control characters written
// as escapes (\n, \t, \r, \xHH) so that the message stays one line, and
// shortened as QuotedValue (output.h) shortens it: at most about 80 bytes.
std::string Quoted(std::string_view text);

// True when an argument is "--help" or "-h": the command then shows its help
// whatever else it is given.
bool WantsHelp(int argc, const char* const* argv);

// Reads argv[0] .. argv[argc - 1] as options of the command `command` (its
// name, such as "map", for the messages). Every argument must be one of
// `specs`: --name, --name VALUE or --name=VALUE. A separate VALUE that looks
// like an option (it starts with '-' and is not a negative number, such as
// "--out") is refused rather than taken: "--dec --out x.png" is an error, not
// a declination of "--out". A VALUE given with '=' is taken as it stands.
// Throws UsageError naming the argument: unknown argument, missing value,
// value of an option that takes none, an option given more often than its
// Repeat allows.
std::vector<Option> Parse(std::string_view command, std::span<const OptionSpec> specs, int argc,
                          const char* const* argv);

// Parse for a command that also takes operands (the files of "log import"):
// an argument that does not start with '-', the single "-", and every
// argument after "--" is an operand, appended to `operands` in order; the
// rest are options as Parse reads them.
std::vector<Option> Parse(std::string_view command, std::span<const OptionSpec> specs, int argc,
                          const char* const* argv, std::vector<std::string>* operands);

// A finite decimal number: optional sign, digits with at most one decimal
// point (never a comma), optional exponent; nothing before or after it. The
// reading is the correctly rounded double, whatever the locale. Infinities,
// NaN and hexadecimal forms are refused.
std::optional<double> ParseDecimal(std::string_view text);

// The one reader of a number typed into a window's field: white space around
// it ignored, a decimal comma taken as the point (whatever the locale), then
// read as ParseDecimal reads it.
std::optional<double> TypedDecimal(std::string_view typed);

// The value of `option` as a decimal number within [low, high]. Throws
// UsageError naming the option, with `range` (such as "-90 to 90") in the
// message when the number lies outside.
double DecimalInRange(const Option& option, double low, double high, std::string_view range);

// A date of the proleptic Gregorian calendar.
struct IsoDate {
  int32_t year;   // 1 to 9999
  int32_t month;  // 1 to 12
  int32_t day;    // 1 to the month's length
};

// The one definition of a date on the command line: exactly YYYY-MM-DD, a
// day that exists in the Gregorian calendar, years 0001 to 9999 (year 0 and
// negative years are refused).
std::optional<IsoDate> ParseIsoDate(std::string_view text);

// The value of `option` as a date. Throws UsageError naming the option.
IsoDate DateValue(const Option& option);

// The one way a date is written: YYYY-MM-DD (the year with at least four
// digits).
std::string IsoDateText(const IsoDate& date);

// The value of `option` as a year of maxima: exactly four digits, 0001 to
// 9999 (the years a date takes). Throws UsageError naming the option.
int32_t YearValue(const Option& option);

// A clock time of day, to the minute.
struct ClockTime {
  int32_t hour;    // 0 to 23
  int32_t minute;  // 0 to 59
};

// A clock time on the command line: exactly HH:MM with two digits each,
// 00:00 to 23:59 (no seconds, no 24:00).
std::optional<ClockTime> ParseClockTime(std::string_view text);

// The value of `option` as a clock time. Throws UsageError naming the option.
ClockTime TimeValue(const Option& option);

}  // namespace options
