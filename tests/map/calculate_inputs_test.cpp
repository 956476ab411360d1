#include "calculate_inputs.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdio>
#include <string>

#include "exceptions.h"
#include "fp_guard.h"

namespace {

TEST(AdjustDeclination, SouthOfMinus29Point5MovesNorthBy0Point7) {
  const struct {
    float entered;
    float used;
  } cases[] = {
      {-29.5f, -29.5f}, {-29.6f, -28.9f}, {-60.0f, -59.3f}, {-40.0f, -39.3f},
      {-90.0f, -89.3f}, {57.0f, 57.0f},   {0.0f, 0.0f},     {-29.4f, -29.4f},
  };
  for (const auto& c : cases) EXPECT_EQ(AdjustDeclination(c.entered), c.used) << c.entered;
}

TEST(HourAndMinute, TextsOfTheHoursField) {
  const struct {
    const char* text;
    char separator;
    int32_t hour;
    int32_t minute;
  } cases[] = {
      {"0,5", ',', 0, 30},      {"23,99", ',', 23, 59},  {"-1,5", ',', -1, -30},
      {"24", ',', 24, 0},       {"0,0", ',', 0, 0},      {"22.5", '.', 22, 30},
      {"1,30", ',', 1, 18},     {"-0,5", ',', 0, -30},   {" 2,25 ", ',', 2, 15},
      {"+3,75", ',', 3, 45},    {"1,5e1", ',', 15, 0},   {"25e-1", ',', 2, 30},
      {"1e-5", ',', 0, 0},      {"0,0166666", ',', 0, 0}, {"0,016666666666666666667", ',', 0, 1},
      {"7", '.', 7, 0},         {"12,", ',', 12, 0},     {",5", ',', 0, 30},
      {"0e999999999999", ',', 0, 0}, {"2147483647,99", ',', 2147483647, 59},
      {"-2147483648,5", ',', -2147483647 - 1, -30},
  };
  for (const auto& c : cases) {
    FpClear();
    const HourMinute result = HourAndMinute(c.text, c.separator);
    EXPECT_EQ(result.hour, c.hour) << c.text;
    EXPECT_EQ(result.minute, c.minute) << c.text;
    EXPECT_EQ(std::fetestexcept(FE_INVALID), 0) << c.text;
  }
}

TEST(HourAndMinute, EveryHundredthOfTheDayKeepsItsWholeMinute) {
  // "h,mm" is h hours and mm/100 of an hour: mm * 60 / 100 whole minutes.
  // Through binary doubles about one text in thirteen would lose a minute
  // ("1,30" would give 1 h 17 min).
  for (int hour = 0; hour <= 23; ++hour) {
    for (int hundredths = 0; hundredths <= 99; ++hundredths) {
      char text[16];
      std::snprintf(text, sizeof text, "%d,%02d", hour, hundredths);
      const HourMinute result = HourAndMinute(text, ',');
      EXPECT_EQ(result.hour, hour) << text;
      EXPECT_EQ(result.minute, hundredths * 60 / 100) << text;
    }
  }
}

TEST(HourAndMinute, HoursBeyondThe32BitRangeAreAnInvalidOperation) {
  for (const char* text : {"2147483648", "-2147483649", "1e10", "123456789012345678901234"}) {
    FpClear();
    const HourMinute result = HourAndMinute(text, ',');
    EXPECT_EQ(result.hour, 0) << text;
    EXPECT_EQ(result.minute, 0) << text;
    EXPECT_NE(std::fetestexcept(FE_INVALID), 0) << text;
  }
  FpClear();
}

TEST(HourAndMinute, UnreadableTextsAreConversionErrors) {
  const struct {
    const char* text;
    char separator;
  } cases[] = {{"", ','}, {"abc", ','}, {"0.5", ','}, {"0,5", '.'}, {"1,2,3", ','}, {"1e", ','}};
  for (const auto& c : cases) {
    try {
      HourAndMinute(c.text, c.separator);
      ADD_FAILURE() << c.text << ": no error";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), std::string("'") + c.text + "' is not a valid floating point value");
    }
  }
}

TEST(ScanDateText, YearMonthDayTexts) {
  const struct {
    const char* text;
    int32_t year;
    int32_t month;
    int32_t day;
  } cases[] = {
      {"2002-01-01", 2002, 1, 1},
      {"2002-08-12", 2002, 8, 12},
      {"2002/12/31", 2002, 12, 31},
      {"2002.06.21", 2002, 6, 21},
      {"1999-09-09 extra", 1999, 9, 9},
      // Day, month, year: read wrongly, without an error.
      {"12.08.2002", 12, 0, 0},
      {"12-08-2002", 12, 0, -2},
      // A single-digit month shifts the blanks.
      {"2002-8-12", 2002, 8, 0},
      {"", 0, 0, 0},
      {"abcd-ef-gh", 0, 0, 0},
      {"2002", 2002, 0, 0},
      // Seven characters: the blank at position 7 overwrites the end of the
      // text; the scan stops at the zeros behind it.
      {"2002-01", 2002, 1, 0},
      {"-002-01-01", -2, 1, 1},
      // The blanks cut every run of digits to at most four.
      {"9999999999", 9999, 99, 99},
  };
  for (const auto& c : cases) {
    const DateFields date = ScanDateText(c.text);
    EXPECT_EQ(date.year, c.year) << c.text;
    EXPECT_EQ(date.month, c.month) << c.text;
    EXPECT_EQ(date.day, c.day) << c.text;
  }
}

}  // namespace
