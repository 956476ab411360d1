#include "julian_day.h"

#include <gtest/gtest.h>

namespace {

struct JulianDayCase {
  int32_t year, month, day, hour, minute;
  double expected;
  double tolerance;
};

TEST(JulianDay, ReproducesReferenceInstants) {
  const JulianDayCase cases[] = {
      {2000, 1, 1, 12, 0, 2451545.0, 0.0},
      {1899, 12, 30, 12, 0, 2415019.0, 0.0},
      {1899, 12, 31, 12, 0, 2415020.0, 0.0},
      {2002, 1, 1, 0, 0, 2452275.5, 0.0},
      {2002, 8, 12, 22, 30, 2452499.4375, 0.0},
      {2002, 2, 28, 23, 59, 2452334.4993055556, 5e-11},
      {2002, 3, 1, 0, 0, 2452334.5, 0.0},
      {2002, 1, 1, 0, 1, 2452275.5006944444, 5e-11},
      {1582, 10, 4, 12, 0, 2299150.0, 0.0},  // taken as a Gregorian date
      // Out-of-range fields fold.
      {2002, 1, 1, 24, 0, 2452276.5, 0.0},
      {2002, 1, 2, 0, 0, 2452276.5, 0.0},
      {2002, 13, 1, 0, 0, 2452640.5, 0.0},
      {2003, 1, 1, 0, 0, 2452640.5, 0.0},
      {2002, 0, 1, 0, 0, 2452244.5, 0.0},
      {2002, 1, 0, 0, 0, 2452274.5, 0.0},
  };
  for (const auto& c : cases) {
    double jd = -1.0;
    JulianDay(c.year, c.month, c.day, c.hour, c.minute, &jd);
    EXPECT_NEAR(jd, c.expected, c.tolerance)
        << c.year << '-' << c.month << '-' << c.day << ' ' << c.hour << ':' << c.minute;
  }
}

struct CalendarCase {
  double jd;
  int32_t year, month, day, hour, minute;
};

TEST(CalendarDate, ReproducesReferenceDates) {
  double oneMinutePast = 0.0;
  JulianDay(2002, 1, 1, 0, 1, &oneMinutePast);
  const CalendarCase cases[] = {
      {2451545.0, 2000, 1, 1, 12, 0},
      {2299161.0, 1582, 10, 15, 12, 0},
      {2299160.0, 1582, 10, 4, 12, 0},  // Julian calendar before the reform
      {2299160.5, 1582, 10, 15, 0, 0},
      {2299150.0, 1582, 9, 24, 12, 0},
      {2452499.4375, 2002, 8, 12, 22, 30},
      {oneMinutePast, 2002, 1, 1, 0, 0},  // the stored fraction lies just below 0:01
  };
  for (const auto& c : cases) {
    int32_t y = 0, mo = 0, d = 0, h = 0, mi = 0;
    CalendarDate(c.jd, &y, &mo, &d, &h, &mi);
    EXPECT_EQ(y, c.year) << c.jd;
    EXPECT_EQ(mo, c.month) << c.jd;
    EXPECT_EQ(d, c.day) << c.jd;
    EXPECT_EQ(h, c.hour) << c.jd;
    EXPECT_EQ(mi, c.minute) << c.jd;
  }
}

TEST(CalendarDate, RoundTripLosesAMinuteForAboutHalfOfTheDay) {
  int early = 0;
  for (int32_t minuteOfDay = 0; minuteOfDay < 1440; ++minuteOfDay) {
    double jd = 0.0;
    JulianDay(2002, 1, 1, minuteOfDay / 60, minuteOfDay % 60, &jd);
    int32_t y = 0, mo = 0, d = 0, h = 0, mi = 0;
    CalendarDate(jd, &y, &mo, &d, &h, &mi);
    const int32_t back = (d - 1) * 1440 + h * 60 + mi;
    ASSERT_TRUE(back == minuteOfDay || back == minuteOfDay - 1 ||
                (minuteOfDay == 0 && y == 2001))
        << minuteOfDay;
    if (back != minuteOfDay) ++early;
  }
  EXPECT_GT(early, 400);
  EXPECT_LT(early, 1040);
}

}  // namespace
