#include "greenwich_sidereal.h"

#include <cmath>

namespace {
constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerCentury = 36525.0;
constexpr double kGmstAt2000 = 280.46061837;   // degrees
constexpr double kGmstRate = 360.98564736629;  // degrees per day
constexpr double kGmstT2 = 0.000387933;        // degrees per century squared
constexpr double kGmstT3Divisor = 38710000.0;
}  // namespace

double GreenwichMeanSiderealDeg(double jdUt) {
  const double days = jdUt - kJ2000;
  const double t = days / kDaysPerCentury;
  // The large linear term first, folded on its own, so that the century terms
  // keep their precision.
  double theta = std::fmod(kGmstRate * days, 360.0);
  theta += kGmstAt2000 + kGmstT2 * t * t - t * t * t / kGmstT3Divisor;
  theta = std::fmod(theta, 360.0);
  if (theta < 0.0) theta += 360.0;
  if (theta >= 360.0) theta -= 360.0;
  return theta;
}
