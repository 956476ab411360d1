#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris_call.h"

namespace {

using ephemeris_test::Deg;
using ephemeris_test::EphemerisCall;
// NormDegToRad's own pi, to turn a stored latitude back into the degrees of
// the series.
constexpr double kNormPi = 3.141592653589;

EphemerisCall MoonAt(double jd) {
  EphemerisCall call;
  call.selected[Moon] = 1;
  call.ComputeKeepingWork(jd);
  return call;
}

TEST(LunarPosition, AtJ2000) {
  const EphemerisCall c = MoonAt(2451545.0);
  const ephemeris::EphemerisWork& w = c.work;
  struct Case {
    const char* name;
    double actual, expected, tolerance;
  } cases[] = {
      {"longitude, deg", Deg(w.eclipticLongitude[Moon]), 223.324166, 5e-7},
      {"longitude, rad", w.eclipticLongitude[Moon], 3.8977420, 5e-8},
      {"latitude sum, deg", w.eclipticLatitude[Moon] * 180.0 / kNormPi, 5.177618, 5e-7},
      {"latitude, rad", w.eclipticLatitude[Moon], 0.0903665, 5e-8},
      {"right ascension, rad", c.rightAscension[Moon], 3.8825619, 5e-8},
      {"declination, rad", c.declination[Moon], -0.1901584, 5e-8},
      {"parallax, deg", Deg(w.moonParallax), 0.9079078, 5e-8},
      {"parallax, rad", w.moonParallax, 0.0158460, 5e-8},
  };
  for (const Case& k : cases) EXPECT_NEAR(k.actual, k.expected, k.tolerance) << k.name;
}

TEST(LunarPosition, SouthernLatitudeIsHeldAsTheFullTurnLessItsSize) {
  const EphemerisCall c = MoonAt(2451555.0);
  const ephemeris::EphemerisWork& w = c.work;
  EXPECT_NEAR(w.eclipticLatitude[Moon], 6.2239940, 5e-8);
  EXPECT_NEAR(w.eclipticLatitude[Moon] * 180.0 / kNormPi - 360.0, -3.391414, 5e-7);

  // Right ascension and declination are those of the negative latitude.
  const double beta = w.eclipticLatitude[Moon] - 2.0 * ephemeris_test::kPi;
  const double lambda = w.eclipticLongitude[Moon];
  const double eps = w.obliquity;
  const double dec =
      std::asin(std::sin(beta) * std::cos(eps) + std::cos(beta) * std::sin(eps) * std::sin(lambda));
  double ra = std::atan2(std::sin(lambda) * std::cos(eps) - std::tan(beta) * std::sin(eps),
                         std::cos(lambda));
  if (ra < 0.0) ra += 2.0 * ephemeris_test::kPi;
  EXPECT_LT(beta, 0.0);
  EXPECT_NEAR(c.declination[Moon], dec, 1e-6);
  EXPECT_NEAR(c.rightAscension[Moon], ra, 1e-6);
}

TEST(LunarPosition, RightAscensionFollowsTheSignsThroughEveryQuadrant) {
  // A month at 3-hour steps takes the Moon through all four quadrants.
  for (double jd = 2451545.0; jd < 2451545.0 + 28.0; jd += 0.125) {
    const EphemerisCall c = MoonAt(jd);
    const ephemeris::EphemerisWork& w = c.work;
    const double lambda = w.eclipticLongitude[Moon];
    const double beta = w.eclipticLatitude[Moon];
    const double eps = w.obliquity;
    double ra = std::atan2(std::sin(lambda) * std::cos(eps) - std::tan(beta) * std::sin(eps),
                           std::cos(lambda));
    if (ra < 0.0) ra += 2.0 * ephemeris_test::kPi;
    EXPECT_NEAR(c.rightAscension[Moon], ra, 1e-6) << "jd " << jd;
  }
}

}  // namespace
