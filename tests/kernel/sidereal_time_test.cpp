#include "sidereal_time.h"

#include <gtest/gtest.h>

#include "julian_day.h"

namespace {

struct SiderealCase {
  double jd;
  float westLongitude;
  float expected;
};

TEST(SiderealTime, ReproducesReferenceInstants) {
  double oneMinutePast = 0.0;
  JulianDay(2002, 1, 1, 0, 1, &oneMinutePast);
  const float quarter = static_cast<float>(3.14159265358979 / 2);
  const SiderealCase cases[] = {
      {2451545.0, 0.0f, 4.89496183f},
      {2451544.5, 0.0f, 1.74476719f},
      {2452499.4375, 0.0f, 5.21328974f},
      {2452275.5, 0.0f, 1.75363767f},
      {oneMinutePast, 0.0f, 1.75363767f},  // converts back to 0:00
      {2451545.0, quarter, 3.32416534f},
      {2451545.0, -quarter, 0.182572678f},  // 24.697 h reduced to 0.697 h
      {2451545.0 + 59.0 / 86400.0, 0.0f, 4.89496183f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(SiderealTime(c.jd, c.westLongitude), c.expected, 5e-8f)
        << c.jd << " lon " << c.westLongitude;
  }
}

TEST(SiderealTime, FarArgumentsReturnAtOnce) {
  const float farFuture = SiderealTime(1e12, 0.0f);
  EXPECT_GE(farFuture, 0.0f);
  EXPECT_LE(farFuture, 6.3f);
  const float farWest = SiderealTime(2451545.0, 1e9f);
  EXPECT_GE(farWest, 0.0f);
  EXPECT_LE(farWest, 6.3f);
}

}  // namespace
