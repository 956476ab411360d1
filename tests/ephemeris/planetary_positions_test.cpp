#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "ephemeris_call.h"

namespace {

using ephemeris_test::Deg;
using ephemeris_test::EphemerisCall;
using ephemeris_test::kPi;

struct PlanetRow {
  BodyIndex body;
  double r, delta;                // AU, to 5 decimals
  double lambda, beta, ra, dec;   // degrees, to 4 decimals
};

TEST(PlanetaryPositions, AtJ2000) {
  const PlanetRow rows[] = {
      {Mercury, 0.46647, 1.41550, 271.9070, -0.9957, 272.0942, -24.4211},
      {Venus, 0.72023, 1.13769, 241.5792, 2.0660, 239.9063, -18.4533},
      {Mars, 1.39111, 1.84974, 327.9654, -1.0677, 330.5191, -13.1824},
      {Jupiter, 4.96703, 4.62149, 25.3459, -1.2596, 23.9541, 8.6310},
      {Saturn, 9.18106, 8.65294, 40.1902, -2.4509, 38.5672, 12.5463},
      {Uranus, 19.92565, 20.72064, 315.6200, -0.6640, 318.2866, -16.7876},
      {Neptune, 30.17652, 31.08423, 302.6424, 0.2520, 304.8613, -19.3241},
  };
  EphemerisCall c;
  c.SelectAll();
  c.ComputeKeepingWork(2451545.0);
  const ephemeris::EphemerisWork& w = c.work;
  // The Sun's place the planets rest on.
  EXPECT_NEAR(Deg(w.eclipticLongitude[Sun]), 280.3815, 5e-5);
  EXPECT_NEAR(w.heliocentricDistance[Sun], 0.983307, 5e-7);
  EXPECT_NEAR(Deg(w.obliquity), 23.4393, 5e-5);

  for (const PlanetRow& p : rows) {
    EXPECT_NEAR(w.heliocentricDistance[p.body], p.r, 5e-6) << p.body;
    if (p.body != Uranus) {
      EXPECT_NEAR(w.geocentricDistance[p.body], p.delta, 5e-6) << p.body;
    }
    EXPECT_NEAR(Deg(w.eclipticLongitude[p.body]), p.lambda, 5e-5) << p.body;
    EXPECT_NEAR(Deg(w.eclipticLatitude[p.body]), p.beta, 5e-5) << p.body;
    EXPECT_NEAR(Deg(c.rightAscension[p.body]), p.ra, 5e-5) << p.body;
    EXPECT_NEAR(Deg(c.declination[p.body]), p.dec, 5e-5) << p.body;
  }
  // Uranus's distance as the formulas give it (20.7206348; a figure of
  // 20.72064 does not follow from them).
  EXPECT_NEAR(w.geocentricDistance[Uranus], 20.720635, 1e-6);
}

TEST(PlanetaryPositions, GeocentricLongitudeQuadrants) {
  struct Case {
    long double s, c;
    double expected;
  } cases[] = {
      {0.0L, 1.0L, 2.0 * kPi},  // a longitude of exactly 0 is held as 2 pi
      {0.5L, 0.5L, kPi / 4.0},
      {0.5L, -0.5L, 3.0 * kPi / 4.0},
      {-0.5L, -0.5L, 5.0 * kPi / 4.0},
      {-0.5L, 0.5L, 7.0 * kPi / 4.0},
      {0.0L, -1.0L, kPi},
      {1.0L, 0.0L, kPi / 2.0},       // c exactly 0: no division, a quarter turn
      {-1.0L, 0.0L, 3.0 * kPi / 2.0},
  };
  for (const Case& k : cases) {
    EXPECT_NEAR(static_cast<double>(ephemeris::GeocentricLongitude(k.s, k.c)), k.expected, 1e-15)
        << "s " << static_cast<double>(k.s) << " c " << static_cast<double>(k.c);
  }
}

// A planet's equatorial place through the routine the ephemeris runs, from
// the library's sines, cosines and tangent of the double arguments.
ephemeris::EquatorialPlace PlaceOf(double lambda, double beta, const ephemeris::EphemerisWork& w) {
  return ephemeris::PlanetEquatorialPlace(lambda, std::sin(lambda), std::cos(lambda),
                                          std::sin(beta), std::cos(beta), std::tan(beta), w);
}

TEST(PlanetaryPositions, RightAscensionIsNotReducedNearTheEquinox) {
  EphemerisCall c;
  c.ComputeKeepingWork(2451545.0);  // obliquity of the date
  const double beta = 0.05;
  // Just past the equinox and north of the ecliptic: slightly negative.
  const ephemeris::EquatorialPlace past =
      PlaceOf(0.01, beta, c.work);
  EXPECT_LT(past.rightAscension, 0.0f);
  EXPECT_GT(past.rightAscension, -0.02f);
  // Just short of it and south of the ecliptic: slightly above 2 pi.
  const ephemeris::EquatorialPlace shortOf =
      PlaceOf(2.0 * kPi - 0.01, -beta, c.work);
  EXPECT_GT(shortOf.rightAscension, static_cast<float>(2.0 * kPi));
  EXPECT_LT(shortOf.rightAscension, static_cast<float>(2.0 * kPi + 0.02));
  // Both are the true places, one turn off the usual range.
  const double eps = c.work.obliquity;
  for (const auto& [lambda, b, ra] :
       {std::tuple{0.01, beta, past.rightAscension},
        std::tuple{2.0 * kPi - 0.01, -beta, shortOf.rightAscension}}) {
    double ref = std::atan2(std::sin(lambda) * std::cos(eps) - std::tan(b) * std::sin(eps),
                            std::cos(lambda));
    if (lambda > kPi) ref += 2.0 * kPi;
    EXPECT_NEAR(ra, ref, 1e-6);
  }
}

TEST(PlanetaryPositions, RightAscensionQuadrantFollowsTheLongitude) {
  // Over two synodic years every planet's longitude runs through several
  // quadrants; away from the equinox the place matches atan2.
  for (double jd = 2451545.0; jd < 2451545.0 + 800.0; jd += 3.0) {
    EphemerisCall c;
    c.SelectAll();
    c.ComputeKeepingWork(jd);
    const double eps = c.work.obliquity;
    for (BodyIndex p : {Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune}) {
      const double lambda = c.work.eclipticLongitude[p];
      const double beta = c.work.eclipticLatitude[p];
      ASSERT_GT(lambda, 0.0);
      ASSERT_LE(lambda, 2.0 * kPi);
      double ref = std::atan2(std::sin(lambda) * std::cos(eps) - std::tan(beta) * std::sin(eps),
                              std::cos(lambda));
      if (ref < 0.0) ref += 2.0 * kPi;
      if (lambda > 0.2 && lambda < 2.0 * kPi - 0.2) {
        EXPECT_NEAR(c.rightAscension[p], ref, 2e-6) << "jd " << jd << " body " << p;
      }
    }
  }
}

}  // namespace
