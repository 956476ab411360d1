#include "precession.h"

#include <cmath>

namespace {
constexpr double kPrecessionPi = 3.141592653589793;
constexpr double kRad = kPrecessionPi / 180.0;
constexpr double kArcsecToRad = kRad / 3600.0;
constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerCentury = 36525.0;
// Meeus eq. 21.3, arcseconds, t in Julian centuries from J2000.0.
constexpr double kZeta[3] = {2306.2181, 0.30188, 0.017998};
constexpr double kZ[3] = {2306.2181, 1.09468, 0.018203};
constexpr double kTheta[3] = {2004.3109, -0.42665, -0.041833};

double Cubic(const double (&c)[3], double t) { return ((c[2] * t + c[1]) * t + c[0]) * t; }
}  // namespace

EquatorialDeg PrecessFromJ2000(double raDeg, double decDeg, double jd) {
  const double t = (jd - kJ2000) / kDaysPerCentury;
  const double zeta = Cubic(kZeta, t) * kArcsecToRad;
  const double z = Cubic(kZ, t) * kArcsecToRad;
  const double theta = Cubic(kTheta, t) * kArcsecToRad;
  const double ra0 = raDeg * kRad;
  const double dec0 = decDeg * kRad;
  const double a = std::cos(dec0) * std::sin(ra0 + zeta);
  const double b = std::cos(theta) * std::cos(dec0) * std::cos(ra0 + zeta) -
                   std::sin(theta) * std::sin(dec0);
  const double c = std::sin(theta) * std::cos(dec0) * std::cos(ra0 + zeta) +
                   std::cos(theta) * std::sin(dec0);
  double ra = (std::atan2(a, b) + z) / kRad;
  ra = std::fmod(ra, 360.0);
  if (ra < 0.0) ra += 360.0;
  if (ra >= 360.0) ra -= 360.0;
  const double dec = std::asin(std::fmax(-1.0, std::fmin(1.0, c))) / kRad;
  return EquatorialDeg{ra, dec};
}
