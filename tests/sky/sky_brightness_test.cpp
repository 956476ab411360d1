#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "sky_brightness.h"

namespace {

TEST(SkyBrightness, LimitingMagnitudeFollowsSchaefer1990) {
  // Figures of the relation as published with sky-quality meters.
  EXPECT_NEAR(LimitingMagnitudeFromSky(21.6), 6.4, 0.05);
  EXPECT_NEAR(LimitingMagnitudeFromSky(19.0), 4.8, 0.1);
  EXPECT_NEAR(SkyFromLimitingMagnitude(6.5), 21.7, 0.05);
  for (double lm : {-1.0, 3.0, 5.5, 6.5, 7.2, 7.9}) {
    EXPECT_NEAR(LimitingMagnitudeFromSky(SkyFromLimitingMagnitude(lm)), lm, 1e-9) << lm;
  }
  EXPECT_LT(LimitingMagnitudeFromSky(30.0), 7.93);
  EXPECT_THROW(SkyFromLimitingMagnitude(7.93), std::invalid_argument);
  EXPECT_THROW(SkyFromLimitingMagnitude(7.93 - 1e-17), std::invalid_argument);
  EXPECT_THROW(SkyFromLimitingMagnitude(std::nan("")), std::invalid_argument);
}

TEST(SkyBrightness, KrisciunasSchaeferTermsHaveTheirPublishedForm) {
  EXPECT_NEAR(OpticalPathLength(0.0), 1.0, 1e-15);
  EXPECT_NEAR(OpticalPathLength(90.0), 5.0, 1e-12);
  EXPECT_NEAR(OpticalPathLength(60.0), 1.0 / std::sqrt(1.0 - 0.96 * 0.75), 1e-12);
  // 10^5.36 times (1.06 + cos^2), not 10 raised to the product.
  EXPECT_NEAR(MoonScattering(90.0), std::pow(10.0, 5.36) * 1.06 + std::pow(10.0, 6.15 - 2.25), 1e-6);
  EXPECT_NEAR(MoonScattering(0.0), std::pow(10.0, 5.36) * 2.06 + std::pow(10.0, 6.15), 1e-4);
  EXPECT_NEAR(MoonIlluminance(0.0), std::pow(10.0, -0.4 * 3.84), 1e-15);
  EXPECT_NEAR(MoonIlluminance(-90.0), MoonIlluminance(90.0), 1e-18);
  EXPECT_NEAR(MoonIlluminance(90.0), std::pow(10.0, -0.4 * (3.84 + 2.34 + 4e-9 * 65610000.0)), 1e-15);
  // Surface brightness: 21.7 mag/arcsec^2 is about 70 nL; the two ways invert.
  EXPECT_NEAR(NanolambertsFromMagArcsec2(21.7), 71.2, 0.5);
  for (double v : {17.0, 19.0, 21.7, 23.0}) {
    EXPECT_NEAR(MagArcsec2FromNanolamberts(NanolambertsFromMagArcsec2(v)), v, 1e-12);
  }
  // Moonlight grows with the Moon's altitude and falls with its phase angle.
  EXPECT_GT(MoonlightNanolamberts(10.0, 30.0, 40.0, 100.0, 0.2),
            MoonlightNanolamberts(10.0, 80.0, 40.0, 100.0, 0.2));
  EXPECT_GT(MoonlightNanolamberts(10.0, 30.0, 40.0, 100.0, 0.2),
            MoonlightNanolamberts(90.0, 30.0, 40.0, 100.0, 0.2));
}

TEST(SkyBrightness, MoonlitLimitFallsWithPhaseAndAltitude) {
  // A full Moon high in the sky: only bright meteors remain (about 4.7 at a
  // dark site); a thin crescent near the horizon changes little.
  const double full = MoonlitLimitingMagnitude(6.5, 40.0, 8.0);
  EXPECT_GT(full, 4.2);
  EXPECT_LT(full, 5.2);
  const double crescent = MoonlitLimitingMagnitude(6.5, 5.0, 140.0);
  EXPECT_GT(crescent, 6.3);
  EXPECT_LT(crescent, 6.5);
  EXPECT_LT(MoonlitLimitingMagnitude(6.5, 60.0, 8.0), MoonlitLimitingMagnitude(6.5, 20.0, 8.0));
  EXPECT_LT(MoonlitLimitingMagnitude(6.5, 30.0, 0.0), MoonlitLimitingMagnitude(6.5, 30.0, 60.0));
  // Below the horizon the altitude is taken as 0, never extrapolated.
  EXPECT_EQ(MoonlitLimitingMagnitude(6.5, -0.5, 20.0), MoonlitLimitingMagnitude(6.5, 0.0, 20.0));
}

}  // namespace
