#include "kepler.h"

#include <cmath>
#include <cstdint>

#include "ephemeris_work.h"

namespace {
// This routine's pi, used only to raise a negative true anomaly by one turn.
constexpr double kSolveKeplerPi = 3.1415926535;
}  // namespace

namespace ephemeris {

// Several orbits in lockstep: every orbit goes through exactly the steps of
// SolveKepler, and stops iterating on its own test; only the order in which
// the orbits' independent steps are interleaved differs, which lets the
// processor overlap their library calls.
void SolveKeplerOrbits(int32_t count, const double eccentricity[], const double meanAnomaly[],
                       const double semiMajorAxis[], double trueAnomaly[], double radius[]) {
  constexpr int32_t kMaxOrbits = 16;
  double eccentricAnomaly[kMaxOrbits];
  // The orbits still iterating, in their order; each round keeps those whose
  // change was above the tolerance, without a branch on the test.
  int32_t active[kMaxOrbits];
  for (int32_t k = 0; k < count; ++k) {
    eccentricAnomaly[k] = meanAnomaly[k];
    active[k] = k;  // the change starts at 1.0, above the tolerance
  }
  int32_t remaining = count;
  while (remaining > 0) {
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

void SolveKepler(double eccentricity, double meanAnomaly, double semiMajorAxis,
                 double* trueAnomaly, double* radius) {
  ephemeris::SolveKeplerOrbits(1, &eccentricity, &meanAnomaly, &semiMajorAxis, trueAnomaly,
                               radius);
}
