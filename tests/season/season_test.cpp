// The season's pieces that are its own: the dark hours and the Moon's share
// of them from a night's rows, and the activity period in a year.
#include "season.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Row {
  double hours, sunDeg, moonDeg;
};

std::vector<NightStep> Steps(const std::vector<Row>& rows) {
  std::vector<NightStep> steps;
  for (const Row& r : rows) {
    NightStep s;
    s.jdUt = 2461000.5 + r.hours / 24.0;
    s.sunAltitudeDeg = r.sunDeg;
    s.moonAltitudeDeg = r.moonDeg;
    steps.push_back(s);
  }
  return steps;
}

struct DarkCase {
  const char* what;
  std::vector<Row> rows;
  double dark, moonUpDark;  // hours
};

TEST(SeasonDarkHours, LinearBetweenRowsAtTheSunsAndTheMoonsThresholds) {
  const DarkCase cases[] = {
      {"no rows", {}, 0.0, 0.0},
      {"one row", {{0, -30, 10}}, 0.0, 0.0},
      {"daylight all along", {{0, 5, 20}, {1, 2, 20}, {2, 1, 20}}, 0.0, 0.0},
      {"the Sun reaches -12 halfway through the first hour; the Moon sets there",
       {{0, -10, 2}, {1, -14, -2}, {2, -14, -2}},
       1.5,
       0.0},
      {"dark all along; the Moon rises a quarter into the first hour",
       {{0, -20, -1}, {1, -20, 3}, {2, -25, 5}},
       2.0,
       1.75},
      {"at -12 exactly counts as dark", {{0, -12, -5}, {1, -12, -5}}, 1.0, 0.0},
      {"the Moon up only in twilight", {{0, -8, 4}, {1, -11, 1}, {2, -16, -4}}, 0.8, 0.0},
      {"the Moon up in the dark, down in twilight at both ends",
       {{0, -10, -1}, {2, -14, 1}, {4, -14, 1}, {6, -10, -1}},
       4.0,
       4.0},
      {"dusk and dawn within one 10-minute row pair",
       {{0, -11, 0}, {1.0 / 6.0, -13, 0}, {2.0 / 6.0, -11, 0}},
       1.0 / 6.0,
       0.0},
  };
  for (const DarkCase& c : cases) {
    SCOPED_TRACE(c.what);
    const DarkHours h = DarkHoursOf(Steps(c.rows));
    // The rows' instants are Julian Days, exact to about 1e-8 hours.
    EXPECT_NEAR(h.dark, c.dark, 1e-7);
    EXPECT_NEAR(h.moonUpDark, c.moonUpDark, 1e-7);
  }
}

// The catalogue's lines of four showers (resources/showers.csv).
constexpr const char* kCatalogue =
    "shower,QUA,10,Quadrantids,12-28,01-12,283.15,230,49,0.66,-0.18,41,2.1,80\n"
    "shower,GEM,4,Geminids,12-04,12-20,262.2,112,33,0.97,-0.06,35,2.6,150\n"
    "shower,COM,20,Comae Berenicids,12-04,01-30,271.0,164,29,0.9,-0.35,65,3.0,3\n"
    "shower,ANT,,Antihelion Source,12-10,09-10,,,,,,30,3.0,4\n";

struct PeriodCase {
  const char* code;
  int year;
  options::IsoDate first, last;
};

TEST(SeasonPeriod, TheYearsPeriodAcrossTheNewYearIsTheOneHoldingItsMaximum) {
  const ShowerCatalogue catalogue = ShowerCatalogue::Parse(kCatalogue, "test");
  const PeriodCase cases[] = {
      {"GEM", 2026, {2026, 12, 4}, {2026, 12, 20}},
      // Maximum on 3 January: the period began in the December before.
      {"QUA", 2026, {2025, 12, 28}, {2026, 1, 12}},
      {"QUA", 2027, {2026, 12, 28}, {2027, 1, 12}},
      // Maximum on 22 December: the period runs into the next year.
      {"COM", 2026, {2026, 12, 4}, {2027, 1, 30}},
      // No maximum: the period that ends in the year.
      {"ANT", 2026, {2025, 12, 10}, {2026, 9, 10}},
  };
  for (const PeriodCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " " << c.year);
    options::IsoDate first{}, last{};
    SeasonPeriod(*catalogue.Find(c.code), c.year, &first, &last);
    EXPECT_EQ(first.year, c.first.year);
    EXPECT_EQ(first.month, c.first.month);
    EXPECT_EQ(first.day, c.first.day);
    EXPECT_EQ(last.year, c.last.year);
    EXPECT_EQ(last.month, c.last.month);
    EXPECT_EQ(last.day, c.last.day);
  }
}

TEST(SeasonPeriod, AFebruary29thIsRefusedInACommonYear) {
  const ShowerCatalogue catalogue =
      ShowerCatalogue::Parse("shower,XLP,,Leap test,02-20,02-29,335.0,150,20,,,40,3.0,2\n", "test");
  options::IsoDate first{}, last{};
  EXPECT_THROW(SeasonPeriod(*catalogue.Find("XLP"), 2026, &first, &last), NightInputError);
  SeasonPeriod(*catalogue.Find("XLP"), 2028, &first, &last);
  EXPECT_EQ(last.day, 29);
}

}  // namespace
