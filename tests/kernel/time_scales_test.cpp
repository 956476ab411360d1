#include "time_scales.h"

#include <gtest/gtest.h>

#include <cmath>

#include "julian_day.h"

namespace {

double Jd(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute) {
  double jd = 0.0;
  JulianDay(year, month, day, hour, minute, &jd);
  return jd;
}

TEST(DeltaT, FollowsTheObservedValues) {
  // Observed Delta T (Espenak & Meeus 2006, table of historical values;
  // IERS for 2000 and later), seconds, with the polynomials' known error.
  struct Case {
    int32_t year;
    double seconds;
    double tolerance;
  };
  const Case cases[] = {{1900, -2.7, 0.5}, {1920, 21.2, 0.5}, {1950, 29.1, 0.5},
                        {1980, 50.5, 0.5}, {2000, 63.8, 0.5}, {2020, 69.4, 5.0}};
  for (const Case& c : cases) {
    EXPECT_NEAR(DeltaTSeconds(Jd(c.year, 1, 1, 0, 0)), c.seconds, c.tolerance) << c.year;
  }
}

TEST(DeltaT, JoinsItsPiecesWithoutJumps) {
  // Each polynomial hands over to the next within a fraction of a second;
  // a mistyped coefficient makes a jump of seconds at the joint. (At 1860 the
  // long-term parabola meets the first polynomial 22.5 s apart, as the
  // contract says.)
  for (double year : {1900.0, 1920.0, 1941.0, 1961.0, 1986.0, 2005.0, 2050.0, 2150.0}) {
    const double jd = 2451545.0 + (year - 2000.0) * 365.25;
    EXPECT_NEAR(DeltaTSeconds(jd - 1e-6), DeltaTSeconds(jd + 1e-6), 1.0) << year;
  }
}

TEST(TwoPartInstant, SplitsUtAtTheIntegerAndAddsDeltaTToTt) {
  const double jd = Jd(2026, 8, 12, 23, 0);
  const TwoPartInstant t = TwoPartInstantAt(jd);
  EXPECT_EQ(t.ut1, std::floor(jd));
  EXPECT_EQ(t.ut1 + t.ut2, jd);
  EXPECT_GE(t.ut2, 0.0);
  EXPECT_LT(t.ut2, 1.0);
  EXPECT_EQ(t.tt1, t.ut1);
  EXPECT_NEAR((t.tt2 - t.ut2) * 86400.0, DeltaTSeconds(jd), 1e-6);
  EXPECT_GT((t.tt2 - t.ut2) * 86400.0, 60.0);
}

TEST(UnixSeconds, MatchTheCalendar) {
  struct Case {
    int32_t year, month, day, hour, minute;
    double unixSeconds;  // from `date -u -d ... +%s`
  };
  const Case cases[] = {{1970, 1, 1, 0, 0, 0.0},
                        {2000, 1, 1, 12, 0, 946728000.0},
                        {2026, 8, 12, 23, 0, 1786575600.0},
                        {1969, 12, 31, 0, 0, -86400.0}};
  for (const Case& c : cases) {
    const double jd = Jd(c.year, c.month, c.day, c.hour, c.minute);
    EXPECT_NEAR(UnixSecondsFromJulianDay(jd), c.unixSeconds, 1e-4) << c.year;
    EXPECT_NEAR(JulianDayFromUnixSeconds(c.unixSeconds), jd, 1e-9) << c.year;
  }
}

}  // namespace
