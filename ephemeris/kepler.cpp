#include "kepler.h"

#include <cmath>

namespace {
// This routine's pi, used only to raise a negative true anomaly by one turn.
constexpr double kSolveKeplerPi = 3.1415926535;
constexpr double kTolerance = 1e-6;  // radians of eccentric anomaly
}  // namespace

void SolveKepler(double eccentricity, double meanAnomaly, double semiMajorAxis,
                 double* trueAnomaly, double* radius) {
  const long double e = eccentricity;
  double eccentricAnomaly = meanAnomaly;
  double change = 1.0;
  // The change is measured as the square root of its square.
  while (std::sqrt(static_cast<double>(static_cast<long double>(change) * change)) > kTolerance) {
    const double next =
        static_cast<double>(meanAnomaly + e * std::sin(eccentricAnomaly));
    change = static_cast<double>(static_cast<long double>(next) - eccentricAnomaly);
    eccentricAnomaly = next;
  }

  const double halfAngleFactor = std::sqrt(static_cast<double>((1.0L + e) / (1.0L - e)));
  const long double t =
      std::tan(static_cast<double>(eccentricAnomaly * 0.5L)) * static_cast<long double>(halfAngleFactor);
  long double nu = 2.0L * std::atan(static_cast<double>(t));
  if (nu < 0.0L) nu += 2.0L * static_cast<long double>(kSolveKeplerPi);

  *trueAnomaly = static_cast<double>(nu);
  *radius = static_cast<double>((1.0L - e * std::cos(eccentricAnomaly)) * semiMajorAxis);
}
