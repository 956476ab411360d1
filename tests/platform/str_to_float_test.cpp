/*
 * Tests StrToFloat, which converts text to a double using a decimal separator given by the caller,
 * and reports every rejected text as an EConvertError that quotes the text. The test tables fix
 * which texts are accepted and which are refused, and a last test checks that the process's
 * numeric locale has no effect on the result.
 */
#include "str_to_float.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "exceptions.h"

namespace {

// One accepted case: the text, the separator it is read with, and the exact double it must give.
struct Accepted {
  const char* text;
  char separator;
  double expected;
};

// Surrounding spaces and tabs, a sign, a missing integer or fraction part, and an exponent are all
// accepted. An underflow such as 1e-400 gives 0.0.
TEST(StrToFloat, AcceptsDecimalNumbersWithTheGivenSeparator) {
  const Accepted cases[] = {
      {"3,0", ',', 3.0},      {"57", ',', 57.0},         {"0,0", ',', 0.0},
      {"-1,5", ',', -1.5},    {"+2,25", ',', 2.25},      {"  23,99 ", ',', 23.99},
      {"\t7\t", '.', 7.0},    {"3.0", '.', 3.0},         {",5", ',', 0.5},
      {"5,", ',', 5.0},       {"1,5e2", ',', 150.0},     {"1E-2", '.', 0.01},
      {"2e+3", '.', 2000.0},  {"1e-400", '.', 0.0},      {"0,1", ',', 0.1},
      {"1.7976931348623157e308", '.', 1.7976931348623157e308},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StrToFloat(c.text, c.separator), c.expected) << '"' << c.text << '"';
  }
}

// The other separator, grouping marks, nan, inf, hex floats, trailing junk, inner blanks and
// overflow such as 1e400 are all refused.
TEST(StrToFloat, RejectsEverythingElseNamingTheText) {
  const struct {
    const char* text;
    char separator;
  } cases[] = {
      {"", ','},         {"   ", ','},   {"3.0", ','},     {"3,0", '.'},  {"1,000.5", '.'},
      {"1.000,5", ','},  {"nan", '.'},   {"inf", '.'},     {"-inf", '.'}, {"0x1p3", '.'},
      {"12abc", '.'},    {"abc", '.'},   {"1e", '.'},      {"1e+", '.'},  {"+", '.'},
      {",", ','},        {"1,,5", ','},  {"1 5", '.'},     {"--1", '.'},  {"1e400", '.'},
      {"-1e400", '.'},   {"3,0x", ','},  {"e5", '.'},
  };
  for (const auto& c : cases) {
    try {
      StrToFloat(c.text, c.separator);
      ADD_FAILURE() << "accepted \"" << c.text << '"';
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), std::string("'") + c.text + "' is not a valid floating point value");
    }
  }
}

TEST(StrToFloat, IgnoresTheProcessLocale) {
  // setlocale returns static storage that the next call may overwrite, so the name is copied into
  // a string before the locale is changed.
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = previous ? previous : "C";
  // If the German locale, whose separator is a comma, is missing, the test falls back to C.UTF-8
  // and runs without a comma locale.
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
    std::setlocale(LC_NUMERIC, "C.UTF-8");
  }
  EXPECT_EQ(StrToFloat("2.5", '.'), 2.5);
  EXPECT_EQ(StrToFloat("2,5", ','), 2.5);
  std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
