#include "ephemeris_work.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

// One orbit through the routine the ephemeris runs.
void SolveKepler(double e, double m, double a, double* nu, double* r) {
  ephemeris::SolveKeplerOrbits(1, &e, &m, &a, nu, r);
}

struct KeplerCase {
  double e, m, a;
  double trueAnomaly, radius, tolerance;
};

TEST(SolveKepler, ReproducesReferenceOrbits) {
  const KeplerCase cases[] = {
      // Earth-like orbit and Mercury-like orbit, to the printed digits.
      {0.01675104, 1.0, 1.0, 1.0285096, 0.9911508, 5e-8},
      {0.2056, 5.0, 1.0, 4.5869548, 0.9830134, 5e-8},
  };
  for (const auto& c : cases) {
    double nu = 0.0, r = 0.0;
    SolveKepler(c.e, c.m, c.a, &nu, &r);
    EXPECT_NEAR(nu, c.trueAnomaly, c.tolerance) << "e " << c.e << " M " << c.m;
    EXPECT_NEAR(r, c.radius, c.tolerance) << "e " << c.e << " M " << c.m;
  }
}

TEST(SolveKepler, EccentricAnomalyFollowsFromTheRadius) {
  // r = (1 - e cos E) a, so the eccentric anomaly can be read back from r.
  struct Case {
    double e, m, eccentricAnomaly;
    bool beyondHalfTurn;
  };
  const Case cases[] = {{0.01675104, 1.0, 1.0142228, false}, {0.2056, 5.0, 4.7951029, true}};
  for (const auto& c : cases) {
    double nu = 0.0, r = 0.0;
    SolveKepler(c.e, c.m, 1.0, &nu, &r);
    double e = std::acos((1.0 - r) / c.e);
    if (c.beyondHalfTurn) e = 2.0 * kPi - e;
    EXPECT_NEAR(e, c.eccentricAnomaly, 5e-8) << "M " << c.m;
  }
}

TEST(SolveKepler, CircularOrbitKeepsTheMeanAnomalyUpToItsOwnPi) {
  double nu = 0.0, r = 0.0;
  SolveKepler(0.0, 1.0, 2.5, &nu, &r);
  EXPECT_NEAR(nu, 1.0, 1e-15);
  EXPECT_EQ(r, 2.5);

  // Beyond half a turn the negative arc tangent is raised by 2 * 3.1415926535,
  // which lies about 1.8e-10 below 2 pi.
  SolveKepler(0.0, 4.0, 1.0, &nu, &r);
  EXPECT_NEAR(nu, 4.0 - 2.0 * kPi + 6.283185307, 1e-14);
  EXPECT_NEAR(4.0 - nu, 1.8e-10, 1e-11);
  EXPECT_EQ(r, 1.0);
}

TEST(SolveKepler, PerihelionAndAphelion) {
  const double e = 0.0933129;
  double nu = 1.0, r = 0.0;
  SolveKepler(e, 0.0, 1.5236883, &nu, &r);
  EXPECT_EQ(nu, 0.0);
  EXPECT_DOUBLE_EQ(r, (1.0 - e) * 1.5236883);

  SolveKepler(e, kPi, 1.5236883, &nu, &r);
  EXPECT_NEAR(nu, kPi, 1e-12);
  EXPECT_DOUBLE_EQ(r, (1.0 + e) * 1.5236883);
}

TEST(SolveKepler, MeanAnomalyOutsideOneTurnGivesTheReducedTrueAnomaly) {
  double nuRef = 0.0, rRef = 0.0;
  SolveKepler(0.2056, 1.0, 1.0, &nuRef, &rRef);
  for (double m : {1.0 + 2.0 * kPi, 1.0 - 2.0 * kPi, 1.0 + 20.0 * kPi, 1.0 - 6.0 * kPi}) {
    double nu = -1.0, r = 0.0;
    SolveKepler(0.2056, m, 1.0, &nu, &r);
    EXPECT_NEAR(nu, nuRef, 1e-9) << "M " << m;  // the iteration stops at a change of 1e-6
    EXPECT_NEAR(r, rRef, 1e-9) << "M " << m;
    EXPECT_GE(nu, 0.0);
    EXPECT_LT(nu, 2.0 * kPi);
  }
}

TEST(SolveKepler, OrbitsSolvedTogetherMatchEachSolvedAlone) {
  // The planets' orbits are iterated in lockstep; each must come out exactly
  // as from its own call, however many iterations the others need.
  const double e[] = {0.2056, 0.0068, 0.0934, 0.0484, 0.0557, 0.0463, 0.009, 0.01675104};
  const double m[] = {5.0, 0.1, 3.14, 1.0, 6.2, 2.5, 4.4, 0.0};
  const double a[] = {0.387, 0.723, 1.524, 5.203, 9.555, 19.218, 30.11, 1.0000002};
  double nu[8], r[8];
  ephemeris::SolveKeplerOrbits(8, e, m, a, nu, r);
  for (int k = 0; k < 8; ++k) {
    double nuAlone = 0.0, rAlone = 0.0;
    SolveKepler(e[k], m[k], a[k], &nuAlone, &rAlone);
    EXPECT_EQ(nu[k], nuAlone) << k;
    EXPECT_EQ(r[k], rAlone) << k;
  }
}

}  // namespace

namespace {

TEST(SolveKepler, ToleranceSquareBoundIsTheLastSquareWithinTheTolerance) {
  const double bound = ephemeris::kKeplerToleranceSquareBound;
  EXPECT_LE(std::sqrt(bound), ephemeris::kKeplerTolerance);
  EXPECT_GT(std::sqrt(std::nextafter(bound, 1.0)), ephemeris::kKeplerTolerance);
}

// The iteration as its description reads, one orbit at a time, measuring the
// change by the square root of its square.
void SolveKeplerAsDescribed(double e, double m, double a, double* nu, double* r) {
  double eccentricAnomaly = m;
  double change = 1.0;
  while (std::sqrt(static_cast<double>(static_cast<long double>(change) * change)) >
         ephemeris::kKeplerTolerance) {
    const double next = static_cast<double>(m + static_cast<long double>(e) * std::sin(eccentricAnomaly));
    change = static_cast<double>(static_cast<long double>(next) - eccentricAnomaly);
    eccentricAnomaly = next;
  }
  const long double el = e;
  const double halfAngleFactor = std::sqrt(static_cast<double>((1.0L + el) / (1.0L - el)));
  const long double t = std::tan(static_cast<double>(eccentricAnomaly * 0.5L)) *
                        static_cast<long double>(halfAngleFactor);
  long double trueAnomaly = 2.0L * std::atan(static_cast<double>(t));
  if (trueAnomaly < 0.0L) trueAnomaly += 2.0L * static_cast<long double>(3.1415926535);
  *nu = static_cast<double>(trueAnomaly);
  *r = static_cast<double>((1.0L - el * std::cos(eccentricAnomaly)) * a);
}

TEST(SolveKepler, OrbitsSolvedTogetherMatchTheIterationAsDescribed) {
  // Eccentricities from nearly circular to Mercury's and beyond, mean
  // anomalies across the turn and just outside it, every orbit of a batch
  // stopping after its own number of steps.
  const double eccentricities[] = {0.0, 0.0068, 0.009, 0.01675104, 0.0484, 0.0934, 0.2056, 0.3};
  constexpr int kOrbits = 8;
  int compared = 0;
  for (int step = 0; step < 400; ++step) {
    double e[kOrbits], m[kOrbits], a[kOrbits], nu[kOrbits], r[kOrbits];
    for (int k = 0; k < kOrbits; ++k) {
      e[k] = eccentricities[(k + step) % kOrbits];
      m[k] = -0.05 + (2.0 * kPi + 0.1) * static_cast<double>((step * 7 + k * 53) % 400) / 399.0;
      a[k] = 0.387 + 3.7 * k;
    }
    ephemeris::SolveKeplerOrbits(kOrbits, e, m, a, nu, r);
    for (int k = 0; k < kOrbits; ++k) {
      double nuRef = 0.0, rRef = 0.0;
      SolveKeplerAsDescribed(e[k], m[k], a[k], &nuRef, &rRef);
      ASSERT_EQ(nu[k], nuRef) << "e " << e[k] << " M " << m[k];
      ASSERT_EQ(r[k], rRef) << "e " << e[k] << " M " << m[k];
      ++compared;
    }
  }
  EXPECT_EQ(compared, 400 * kOrbits);
}

}  // namespace

namespace {

TEST(SolveKepler, AnOrbitThatIsNoEllipseFailsWithTheInvalidFault) {
  // Each fails on its own; the ellipse solved beside them is unaffected.
  const double failing[] = {1.0, 1.5, -1.0, 50.0, std::nan(""), 1e300};
  for (const double bad : failing) {
    const double e[] = {0.2056, bad};
    const double m[] = {5.0, 2.0};
    const double a[] = {1.0, 1.0};
    double nu[2] = {}, r[2] = {};
    std::feclearexcept(FE_ALL_EXCEPT);
    ephemeris::SolveKeplerOrbits(2, e, m, a, nu, r);
    EXPECT_TRUE(std::fetestexcept(FE_INVALID)) << "e " << bad;
    EXPECT_TRUE(std::isnan(nu[1])) << "e " << bad;
    EXPECT_TRUE(std::isnan(r[1])) << "e " << bad;
    double nuRef = 0.0, rRef = 0.0;
    SolveKeplerAsDescribed(e[0], m[0], a[0], &nuRef, &rRef);
    EXPECT_EQ(nu[0], nuRef) << "e " << bad;
    EXPECT_EQ(r[0], rRef) << "e " << bad;
  }
  // Close to 1 an ellipse still settles within the step bound, without a
  // fault, also at the small mean anomalies where it settles slowest (some
  // thousand steps).
  const struct {
    double e, m;
  } settling[] = {{0.998, 0.3}, {0.9999999, 2e-5}, {0.9999999, 4.5e-6}, {0.99999999, 1e-5}};
  for (const auto& c : settling) {
    const double a = 1.0;
    double nu = 0.0, r = 0.0, nuRef = 0.0, rRef = 0.0;
    std::feclearexcept(FE_ALL_EXCEPT);
    ephemeris::SolveKeplerOrbits(1, &c.e, &c.m, &a, &nu, &r);
    EXPECT_FALSE(std::fetestexcept(FE_INVALID)) << "e " << c.e << " M " << c.m;
    SolveKeplerAsDescribed(c.e, c.m, a, &nuRef, &rRef);
    EXPECT_EQ(nu, nuRef) << "e " << c.e << " M " << c.m;
    EXPECT_EQ(r, rRef) << "e " << c.e << " M " << c.m;
  }
}

}  // namespace
