#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "ephemeris_work.h"

namespace {
// This routine's pi, used only to raise a negative true anomaly by one turn.
constexpr double kSolveKeplerPi = 3.1415926535;

// The most fixed-point steps one orbit may take. For 0 <= e < 1 the first
// change is at most e and each step shrinks it by at least the factor e, so
// e = 0.998 settles within about 6900 steps; the ephemeris's orbits (e below
// 0.21 for many millennia around 1900) take about ten.
constexpr int32_t kKeplerMaxSteps = 10000;

// An orbit that has no elliptic solution: the invalid-operation fault, and a
// NaN for each result, so that the fault policy ends the command.
void FailOrbit(double* trueAnomaly, double* radius) {
  *trueAnomaly = std::numeric_limits<double>::quiet_NaN();
  *radius = std::numeric_limits<double>::quiet_NaN();
  std::feraiseexcept(FE_INVALID);
}
}  // namespace

namespace ephemeris {

// Several orbits in lockstep: every orbit goes through exactly the steps of
// the iteration described in ephemeris_work.h, and stops on its own test; only the order in which
// the orbits' independent steps are interleaved differs, which lets the
// processor overlap their library calls.
void SolveKeplerOrbits(int32_t count, const double eccentricity[], const double meanAnomaly[],
                       const double semiMajorAxis[], double trueAnomaly[], double radius[]) {
  constexpr int32_t kMaxOrbits = 16;
  double eccentricAnomaly[kMaxOrbits];
  // The orbits still iterating, in their order; each round keeps those whose
  // change was above the tolerance, without a branch on the test.
  int32_t active[kMaxOrbits];
  // An orbit that is no ellipse (|e| >= 1, or NaN) is not iterated: above
  // e = 1 the iteration need not settle, and the half-angle factor has no
  // real value.
  bool elliptic[kMaxOrbits];
  int32_t remaining = 0;
  for (int32_t k = 0; k < count; ++k) {
    eccentricAnomaly[k] = meanAnomaly[k];
    elliptic[k] = std::fabs(eccentricity[k]) < 1.0;
    active[remaining] = k;  // the change starts at 1.0, above the tolerance
    remaining += elliptic[k] ? 1 : 0;
  }
  for (int32_t step = 0; remaining > 0; ++step) {
    if (step == kKeplerMaxSteps) {
      // Not settled within the bound: these orbits fail.
      for (int32_t j = 0; j < remaining; ++j) elliptic[active[j]] = false;
      break;
    }
    int32_t kept = 0;
    for (int32_t j = 0; j < remaining; ++j) {
      const int32_t k = active[j];
      const double next = static_cast<double>(
          meanAnomaly[k] + static_cast<long double>(eccentricity[k]) * std::sin(eccentricAnomaly[k]));
      const double change = static_cast<double>(static_cast<long double>(next) - eccentricAnomaly[k]);
      eccentricAnomaly[k] = next;
      // The change is measured as the square root of its square, compared
      // with the tolerance through the square (kKeplerToleranceSquareBound).
      const bool again = static_cast<double>(static_cast<long double>(change) * change) >
                         kKeplerToleranceSquareBound;
      active[kept] = k;
      kept += again ? 1 : 0;
    }
    remaining = kept;
  }
  for (int32_t k = 0; k < count; ++k) {
    if (!elliptic[k]) {
      FailOrbit(&trueAnomaly[k], &radius[k]);
      continue;
    }
    const long double e = eccentricity[k];
    const double halfAngleFactor = std::sqrt(static_cast<double>((1.0L + e) / (1.0L - e)));
    const long double t = std::tan(static_cast<double>(eccentricAnomaly[k] * 0.5L)) *
                          static_cast<long double>(halfAngleFactor);
    long double nu = 2.0L * std::atan(static_cast<double>(t));
    if (nu < 0.0L) nu += 2.0L * static_cast<long double>(kSolveKeplerPi);
    trueAnomaly[k] = static_cast<double>(nu);
    radius[k] = static_cast<double>((1.0L - e * std::cos(eccentricAnomaly[k])) * semiMajorAxis[k]);
  }
}

}  // namespace ephemeris
