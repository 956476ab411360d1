#include <gtest/gtest.h>

#include "angles.h"
#include "ephemeris_work.h"

namespace {

using ephemeris::EphemerisWork;
constexpr double kPi = 3.141592653589793;
constexpr double kDeg = 180.0 / kPi;

struct ValueCase {
  const char* name;
  double actual;
  double expected;
  double tolerance;
};

// The Sun's place as ComputeEphemeris forms it: the elements, Kepler's
// equation for them, then PlaceSun.
void ComputeSolarPosition(EphemerisWork& work, float rightAscension[], float declination[]) {
  const ephemeris::SolarElements elements = ephemeris::ComputeSolarElements(work.t1900);
  const double a = ephemeris::kEarthSemiMajorAxis;
  double trueAnomaly = 0.0;
  double radius = 0.0;
  ephemeris::SolveKeplerOrbits(1, &elements.eccentricity, &elements.meanAnomaly, &a, &trueAnomaly,
                               &radius);
  ephemeris::PlaceSun(elements, trueAnomaly, radius, work, rightAscension, declination);
}

void ExpectAll(const ValueCase* begin, const ValueCase* end) {
  for (const ValueCase* c = begin; c != end; ++c) {
    EXPECT_NEAR(c->actual, c->expected, c->tolerance) << c->name;
  }
}

TEST(SolarPosition, AtJ2000) {
  EphemerisWork work;
  float diameter[BodyCount];
  ephemeris::SetUpEphemeris(2451545.0, work, diameter);
  EXPECT_EQ(work.t1900, 1.0);

  float ra[BodyCount] = {};
  float dec[BodyCount] = {};
  ComputeSolarPosition(work, ra, dec);
  const ephemeris::SolarElements el = ephemeris::ComputeSolarElements(work.t1900);

  const ValueCase cases[] = {
      {"mean longitude L", el.meanLongitude, 4.8950534, 5e-8},
      {"mean anomaly M", el.meanAnomaly, 6.2399959, 5e-8},
      {"eccentricity e", el.eccentricity, 0.016709114, 5e-10},
      {"radius vector R", work.heliocentricDistance[Sun], 0.9833072, 5e-8},
      {"true longitude, rad", work.eclipticLongitude[Sun], 4.8935799, 5e-8},
      {"true longitude, deg", work.eclipticLongitude[Sun] * kDeg, 280.38147, 5e-6},
      {"obliquity, rad", work.obliquity, 0.4090926, 5e-8},
      {"obliquity, deg", work.obliquity * kDeg, 23.439280, 5e-7},
      {"right ascension, rad", ra[Sun], 4.9094739, 5e-8},
      {"right ascension, h", static_cast<double>(ra[Sun]) * kDeg / 15.0, 18.752809, 5e-7},
      {"declination, rad", dec[Sun], -0.4020061, 5e-8},
      {"declination, deg", static_cast<double>(dec[Sun]) * kDeg, -23.033252, 5e-6},
  };
  ExpectAll(std::begin(cases), std::end(cases));
  EXPECT_EQ(work.eclipticLatitude[Sun], 0.0);
}

TEST(SolarPosition, AtTheEpochOf1900) {
  EphemerisWork work;
  float diameter[BodyCount];
  ephemeris::SetUpEphemeris(2415020.0, work, diameter);
  EXPECT_EQ(work.t1900, 0.0);
  float ra[BodyCount] = {};
  float dec[BodyCount] = {};
  ComputeSolarPosition(work, ra, dec);
  EXPECT_EQ(work.obliquity, NormDegToRad(23.452294));
  EXPECT_NEAR(work.eclipticLongitude[Sun] * kDeg, 279.64453, 5e-6);
}

TEST(SolarPosition, RightAscensionIsContinuousThroughTheQuarters) {
  // Over a year the Sun's longitude passes pi/2, 3pi/2 and 2pi; its right
  // ascension must follow without a jump of pi.
  double previousLongitude = -1.0;
  float previousRa = -1.0f;
  for (double jd = 2451545.0; jd < 2451545.0 + 366.0; jd += 0.25) {
    EphemerisWork work;
    float diameter[BodyCount];
    ephemeris::SetUpEphemeris(jd, work, diameter);
    float ra[BodyCount] = {};
    float dec[BodyCount] = {};
    ComputeSolarPosition(work, ra, dec);
    const double lambda = work.eclipticLongitude[Sun];
    ASSERT_GE(lambda, 0.0);
    ASSERT_LE(lambda, 2.0 * kPi);
    ASSERT_GE(ra[Sun], 0.0f);
    ASSERT_LE(ra[Sun], static_cast<float>(2.0 * kPi));
    // Right ascension and longitude differ by at most 2.5 degrees.
    double diff = static_cast<double>(ra[Sun]) - lambda;
    if (diff > kPi) diff -= 2.0 * kPi;
    if (diff < -kPi) diff += 2.0 * kPi;
    EXPECT_LT(std::fabs(diff), 2.5 / kDeg) << "jd " << jd;
    if (previousLongitude >= 0.0 && lambda > previousLongitude) {
      EXPECT_GT(ra[Sun], previousRa) << "jd " << jd;
    }
    previousLongitude = lambda;
    previousRa = ra[Sun];
  }
}

}  // namespace
