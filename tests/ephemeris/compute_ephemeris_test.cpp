// What one call of ComputeEphemeris writes and what it leaves alone.
#include <gtest/gtest.h>

#include <cstdint>

#include "ephemeris.h"

namespace {

// The caller's arrays, pre-filled with a marker that no computation yields.
struct Arrays {
  static constexpr float kMarker = -777.0f;
  int32_t selected[BodyCount] = {};
  float rightAscension[BodyCount];
  float declination[BodyCount];
  float altitude[BodyCount];
  float azimuth[BodyCount];
  float magnitude[BodyCount];
  float apparentDiameter[BodyCount];
  float elongation[BodyCount];

  Arrays() {
    for (float* a : {rightAscension, declination, altitude, azimuth, magnitude, apparentDiameter,
                     elongation}) {
      for (int32_t i = 0; i < BodyCount; ++i) a[i] = kMarker;
    }
  }
  void Compute(double jd, float latitude = 0.0f, float longitude = 0.0f, float zoneHours = 0.0f) {
    ComputeEphemeris(jd, latitude, longitude, zoneHours, selected, rightAscension, declination,
                     altitude, azimuth, magnitude, apparentDiameter, elongation);
  }
};

TEST(ComputeEphemeris, NothingSelectedWritesOnlyTheSunsPlaceAndTheDiameters) {
  Arrays a;
  a.Compute(2451545.0);
  for (int32_t i = 0; i < BodyCount; ++i) {
    EXPECT_EQ(a.apparentDiameter[i], 0.0f) << i;
    EXPECT_EQ(a.altitude[i], Arrays::kMarker) << i;
    EXPECT_EQ(a.azimuth[i], Arrays::kMarker) << i;
    EXPECT_EQ(a.magnitude[i], Arrays::kMarker) << i;
    if (i == Sun) continue;
    EXPECT_EQ(a.rightAscension[i], Arrays::kMarker) << i;
    EXPECT_EQ(a.declination[i], Arrays::kMarker) << i;
    EXPECT_EQ(a.elongation[i], Arrays::kMarker) << i;
  }
  EXPECT_NEAR(a.rightAscension[Sun], 4.9094739, 5e-8);
  EXPECT_NEAR(a.declination[Sun], -0.4020061, 5e-8);
  EXPECT_EQ(a.elongation[Sun], 0.0f);
}

}  // namespace
