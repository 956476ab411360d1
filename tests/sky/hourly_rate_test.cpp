#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "hourly_rate.h"

namespace {

TEST(HourlyRate, FollowsTheImoPlanningTableAndWorkedCheck) {
  struct Case {
    double zhr, r, altitudeDeg, lm, expected, tolerance;
  };
  const Case cases[] = {
      // The IMO planning table for ZHR 100 (rounded to whole meteors).
      {100.0, 2.5, 70.0, 6.5, 94.0, 0.5},
      {100.0, 2.5, 50.0, 6.5, 77.0, 0.5},
      {100.0, 2.5, 40.0, 6.5, 64.0, 0.5},
      {100.0, 2.5, 30.0, 6.5, 50.0, 1e-9},  // ZHR / 2 at 30 degrees
      {100.0, 2.5, 20.0, 6.5, 34.0, 0.5},
      {100.0, 2.5, 10.0, 6.5, 17.0, 0.5},
      // The Perseid worked check: ZHR 100, r 2.2, h 45, lm 5.8 give 40.7.
      {100.0, 2.2, 45.0, 5.8, 40.7, 0.05},
      // A brighter sky by one magnitude divides by r.
      {120.0, 2.0, 90.0, 5.5, 60.0, 1e-9},
      // The radiant at or below the horizon: nothing.
      {100.0, 2.5, 0.0, 6.5, 0.0, 0.0},
      {100.0, 2.5, -10.0, 6.5, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "h " << c.altitudeDeg << " lm " << c.lm);
    EXPECT_NEAR(ObservedHourlyRate(c.zhr, c.r, c.altitudeDeg, c.lm), c.expected, c.tolerance);
  }
}

TEST(HourlyRate, RefusesNumbersOutOfRange) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double lm : {7.93, 8.0, nan, std::numeric_limits<double>::infinity()}) {
    EXPECT_THROW(CheckDarkSkyLm(lm), std::invalid_argument) << lm;
  }
  EXPECT_NO_THROW(CheckDarkSkyLm(7.9));
  EXPECT_NO_THROW(CheckDarkSkyLm(-2.0));
  const ShowerRateInputs good{3.2, 58.0, 100.0, 2.2};
  EXPECT_NO_THROW(CheckShowerRateInputs(good));
  const ShowerRateInputs bad[] = {
      {-0.1, 58.0, 100.0, 2.2}, {24.1, 58.0, 100.0, 2.2}, {nan, 58.0, 100.0, 2.2},
      {3.2, 91.0, 100.0, 2.2},  {3.2, nan, 100.0, 2.2},   {3.2, 58.0, -1.0, 2.2},
      {3.2, 58.0, nan, 2.2},    {3.2, 58.0, 100.0, 1.0},  {3.2, 58.0, 100.0, nan},
  };
  for (const ShowerRateInputs& s : bad) {
    EXPECT_THROW(CheckShowerRateInputs(s), std::invalid_argument)
        << s.raHours << " " << s.decDeg << " " << s.zhr << " " << s.r;
  }
}

}  // namespace
