// The option reading shared by every command.
#include "options.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::array<options::OptionSpec, 4> kSpecs = {
    {{"--dec", true, options::Repeat::kOncePerGroup},
     {"--out", true},
     {"--then", false, options::Repeat::kGroupSeparator},
     {"--help", false}}};

std::vector<options::Option> ParseArgs(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return options::Parse("map", kSpecs, static_cast<int>(argv.size()), argv.data());
}

std::string UsageMessage(std::vector<std::string> args) {
  try {
    ParseArgs(std::move(args));
  } catch (const options::UsageError& e) {
    return e.message;
  }
  return "(accepted)";
}

TEST(Options, TakesLongOptionsWithSeparateOrJoinedValuesInOrder) {
  const std::vector<options::Option> given =
      ParseArgs({"--dec", "57", "--then", "--dec=-40", "--out", "a.png", "--then", "--dec", "-0.5e1"});
  ASSERT_EQ(given.size(), 6u);
  const std::pair<const char*, const char*> expected[] = {
      {"--dec", "57"},      {"--then", ""}, {"--dec", "-40"},
      {"--out", "a.png"}, {"--then", ""}, {"--dec", "-0.5e1"}};
  for (std::size_t i = 0; i < given.size(); ++i) {
    EXPECT_EQ(given[i].name, expected[i].first) << i;
    EXPECT_EQ(given[i].value, expected[i].second) << i;
  }
  // A joined value is taken as it stands, even when it starts with '-'.
  EXPECT_EQ(ParseArgs({"--out=--x.png"})[0].value, "--x.png");
  // The single "-" is a value, not an option.
  EXPECT_EQ(ParseArgs({"--out", "-"})[0].value, "-");
}

TEST(Options, RefusesWhatItCannotTakeNamingTheArgument) {
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--colour", "red"}, "unknown argument '--colour' (see skyvane map --help)"},
      {{"57"}, "unknown argument '57' (see skyvane map --help)"},
      {{"-dec", "57"}, "unknown argument '-dec' (see skyvane map --help)"},
      {{"--dec"}, "the option --dec needs a value"},
      {{"--dec", "--out", "x.png"},
       "the option --dec needs a value, not '--out' (write --dec=--out if that is meant)"},
      {{"--dec", "-x"}, "the option --dec needs a value, not '-x' (write --dec=-x if that is meant)"},
      {{"--dec", "-inf"},
       "the option --dec needs a value, not '-inf' (write --dec=-inf if that is meant)"},
      {{"--dec", "-1,5"},
       "the option --dec needs a value, not '-1,5' (write --dec=-1,5 if that is meant)"},
      {{"--then=yes"}, "the option --then takes no value"},
      {{"--then="}, "the option --then takes no value"},
      // Control characters are written as escapes: the message stays one line.
      {{"--de\nc", "1"}, "unknown argument '--de\\nc' (see skyvane map --help)"},
      {{"\t\x01\x7f\r"}, "unknown argument '\\t\\x01\\x7f\\r' (see skyvane map --help)"},
      {{"--dec", "-\n"},
       "the option --dec needs a value, not '-\\n' (write --dec=-\\n if that is meant)"},
      // An option given twice is refused, once per group where groups apply.
      {{"--out", "a.png", "--then", "--out", "b.png"}, "the option --out is given twice"},
      {{"--dec", "1", "--dec", "2"}, "the option --dec is given twice for one press (use --then)"},
      {{"--help", "--help"}, "the option --help is given twice"},
      // A long value is cut to about 80 characters in the message.
      {{std::string(200, 'x')},
       "unknown argument '" + std::string(77, 'x') + "...' (see skyvane map --help)"},
      // Escapes count toward the length: 19 of them fill the 77 bytes.
      {{std::string(100, '\x01')}, [] {
         std::string shown;
         for (int i = 0; i < 19; ++i) shown += "\\x01";
         return "unknown argument '" + shown + "...' (see skyvane map --help)";
       }()},
  };
  for (const auto& c : cases) EXPECT_EQ(UsageMessage(c.args), c.message);
}

// A command with files besides its options, an option of two values and one
// that may be given any number of times, as "log import", "showers --nights"
// and "log export --session" read them.
constexpr std::array<options::OptionSpec, 4> kOperandSpecs = {
    {{"--db", true},
     {"--nights", true, options::Repeat::kOnce, 2, "LAT LON"},
     {"--session", true, options::Repeat::kMany},
     {"--json", false}}};

struct Read {
  std::vector<options::Option> given;
  std::vector<std::string> operands;
  std::string message;  // the usage error, if any
};

Read ParseWithOperands(std::vector<std::string> args, bool operands = true) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  Read read;
  try {
    read.given = options::Parse("log import", kOperandSpecs, static_cast<int>(argv.size()),
                                argv.data(), operands ? &read.operands : nullptr);
  } catch (const options::UsageError& e) {
    read.message = e.message;
  }
  return read;
}

TEST(Options, OperandsSeveralValuesAndRepeatedOptions) {
  const Read read =
      ParseWithOperands({"a.csv", "--db", "x.sqlite", "-", "--nights", "-33.9", "18.4", "--session",
                         "2", "b.csv", "--session=5", "--", "--json", "-c.csv"});
  ASSERT_EQ(read.message, "");
  EXPECT_EQ(read.operands, (std::vector<std::string>{"a.csv", "-", "b.csv", "--json", "-c.csv"}));
  ASSERT_EQ(read.given.size(), 4u);
  EXPECT_EQ(read.given[0].value, "x.sqlite");
  EXPECT_EQ(read.given[1].name, "--nights");
  EXPECT_EQ(read.given[1].value, "-33.9");
  EXPECT_EQ(read.given[1].more, std::vector<std::string>{"18.4"});
  EXPECT_EQ(read.given[2].value, "2");
  EXPECT_EQ(read.given[3].value, "5");

  const struct {
    std::vector<std::string> args;
    bool operands;
    std::string message;
  } refused[] = {
      // Without operands, a file is an unknown argument as before.
      {{"a.csv"}, false, "unknown argument 'a.csv' (see skyvane log import --help)"},
      {{"--nights", "10"}, true, "the option --nights needs two values (LAT LON)"},
      {{"--nights", "10", "--json"},
       true,
       "the option --nights needs a value, not '--json' (write --nights=--json if that is meant)"},
      {{"--nights=10", "20"},
       true,
       "the option --nights takes two values (LAT LON), each a separate argument"},
      {{"--nights", "1", "2", "--nights", "3", "4"}, true, "the option --nights is given twice"},
      {{"--db", "a", "--db", "b"}, true, "the option --db is given twice"},
      {{"--json=1"}, true, "the option --json takes no value"},
  };
  for (const auto& c : refused) {
    EXPECT_EQ(ParseWithOperands(c.args, c.operands).message, c.message) << c.args.front();
  }
}

TEST(Options, HelpIsFoundAnywhere) {
  const char* withHelp[] = {"--dec", "--help"};
  const char* shortHelp[] = {"-h"};
  const char* without[] = {"--dec", "--helpful"};
  EXPECT_TRUE(options::WantsHelp(2, withHelp));
  EXPECT_TRUE(options::WantsHelp(1, shortHelp));
  EXPECT_FALSE(options::WantsHelp(2, without));
  EXPECT_FALSE(options::WantsHelp(0, nullptr));
}

TEST(Options, DecimalsAreReadWithAPointWhateverTheLocale) {
  const struct {
    const char* text;
    bool valid;
    double value;
  } cases[] = {
      {"57", true, 57.0},        {"-0.5", true, -0.5},   {"+2.25", true, 2.25},
      {".5", true, 0.5},         {"-.5", true, -0.5},    {"1e3", true, 1000.0},
      {"0.1", true, 0.1},        {"-0", true, -0.0},     {"1,5", false, 0.0},
      {"", false, 0.0},          {"+", false, 0.0},      {"-", false, 0.0},
      {"++1", false, 0.0},       {"+-1", false, 0.0},    {" 1", false, 0.0},
      {"1 ", false, 0.0},        {"nan", false, 0.0},    {"-nan", false, 0.0},
      {"inf", false, 0.0},       {"-infinity", false, 0.0}, {"1e400", false, 0.0},
      {"0x10", false, 0.0},      {"1.2.3", false, 0.0},  {"12x", false, 0.0},
  };
  // A locale with a decimal comma changes nothing, where the system has one.
  const char* const locales[] = {"C", "de_DE.UTF-8"};
  for (const char* locale : locales) {
    const bool set = std::setlocale(LC_ALL, locale) != nullptr;
    for (const auto& c : cases) {
      const std::optional<double> read = options::ParseDecimal(c.text);
      ASSERT_EQ(read.has_value(), c.valid) << "'" << c.text << "' in " << locale << " " << set;
      if (c.valid) {
        EXPECT_EQ(*read, c.value) << c.text;
      }
    }
  }
  std::setlocale(LC_ALL, "C");
  EXPECT_TRUE(std::signbit(*options::ParseDecimal("-0")));
}

TEST(Options, DecimalInRangeNamesTheOptionAndTheRange) {
  const options::Option inside{"--lat", "-90"};
  EXPECT_EQ(options::DecimalInRange(inside, -90.0, 90.0, "-90 to 90"), -90.0);
  const struct {
    const char* value;
    const char* message;
  } cases[] = {
      {"90.5", "invalid value for --lat: '90.5' (it must lie within -90 to 90)"},
      {"abc", "invalid value for --lat: 'abc' is not a number written with a decimal point"},
      {"1,5", "invalid value for --lat: '1,5' is not a number written with a decimal point"},
  };
  for (const auto& c : cases) {
    try {
      options::DecimalInRange(options::Option{"--lat", c.value}, -90.0, 90.0, "-90 to 90");
      ADD_FAILURE() << c.value << " accepted";
    } catch (const options::UsageError& e) {
      EXPECT_EQ(e.message, c.message);
    }
  }
}

TEST(Options, OneDefinitionOfADate) {
  const struct {
    const char* text;
    bool valid;
  } cases[] = {
      {"2002-08-12", true},  {"0001-01-01", true},  {"9999-12-31", true},  {"2000-02-29", true},
      {"2004-02-29", true},  {"0000-01-01", false}, {"1900-02-29", false}, {"2001-02-29", false},
      {"2002-13-01", false}, {"2002-00-10", false}, {"2002-04-31", false}, {"2002-04-00", false},
      {"2002-8-12", false},  {"12.08.2002", false}, {"2002/08/12", false}, {"-002-08-12", false},
      {"+002-08-12", false}, {"2002-08-12 ", false}, {"", false},          {"10000-01-01", false},
  };
  for (const auto& c : cases) {
    const std::optional<options::IsoDate> date = options::ParseIsoDate(c.text);
    EXPECT_EQ(date.has_value(), c.valid) << c.text;
  }
  const options::IsoDate d = *options::ParseIsoDate("2002-08-12");
  EXPECT_EQ(d.year, 2002);
  EXPECT_EQ(d.month, 8);
  EXPECT_EQ(d.day, 12);
  try {
    options::DateValue(options::Option{"--date", "0000-01-01"});
    ADD_FAILURE() << "year 0 accepted";
  } catch (const options::UsageError& e) {
    EXPECT_EQ(e.message,
              "invalid value for --date: '0000-01-01' (not a calendar date written YYYY-MM-DD, "
              "years 0001 to 9999)");
  }
}

TEST(Options, OneDefinitionOfAClockTime) {
  const struct {
    const char* text;
    bool valid;
    int32_t hour;
    int32_t minute;
  } cases[] = {
      {"00:00", true, 0, 0},    {"23:59", true, 23, 59},  {"09:05", true, 9, 5},
      {"24:00", false, 0, 0},   {"12:60", false, 0, 0},   {"9:05", false, 0, 0},
      {"09:5", false, 0, 0},    {"0905", false, 0, 0},    {"09.05", false, 0, 0},
      {"09:05:00", false, 0, 0}, {"-1:00", false, 0, 0},  {"+9:05", false, 0, 0},
      {" 9:05", false, 0, 0},   {"", false, 0, 0},
  };
  for (const auto& c : cases) {
    const std::optional<options::ClockTime> time = options::ParseClockTime(c.text);
    ASSERT_EQ(time.has_value(), c.valid) << c.text;
    if (c.valid) {
      EXPECT_EQ(time->hour, c.hour) << c.text;
      EXPECT_EQ(time->minute, c.minute) << c.text;
    }
  }
  try {
    options::TimeValue(options::Option{"--time", "24:00"});
    ADD_FAILURE() << "24:00 accepted";
  } catch (const options::UsageError& e) {
    EXPECT_EQ(e.message, "invalid value for --time: '24:00' (expected HH:MM, 00:00 to 23:59)");
  }
}

}  // namespace

TEST(Options, ATypedNumberTakesAPointOrACommaAndNothingElse) {
  const struct {
    const char* typed;
    std::optional<double> value;
  } cases[] = {{" 12,5 ", 12.5},       {"12.5", 12.5},
               {"-0,25", -0.25},       {"+3", 3.0},
               {"1e3", 1000.0},        {"", std::nullopt},
               {"  ", std::nullopt},   {"1,000.5", std::nullopt},
               {"12 5", std::nullopt}, {"inf", std::nullopt},
               {"nan", std::nullopt},  {"0x10", std::nullopt},
               {"5°", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(options::TypedDecimal(c.typed), c.value) << c.typed;
}
