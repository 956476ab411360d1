#include "sun.h"

#include <cmath>

#include "angles.h"

namespace {
// Right ascension (hours, [0, 24)) and declination (degrees) of a vector.
void RaDec(const double v[3], double* raHours, double* decDeg) {
  *raHours = FoldTurn(std::atan2(v[1], v[0]) * angles::kDegPerRad / 15.0, 24.0);
  const double r = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  *decDeg = std::asin(v[2] / r) * angles::kDegPerRad;
}
}  // namespace

SunState SunAt(const ApparentSunMoon& sky) {
  SunState sun{};
  RaDec(sky.sunAu, &sun.raHours, &sun.decDeg);
  sun.distanceAu = std::sqrt(sky.sunAu[0] * sky.sunAu[0] + sky.sunAu[1] * sky.sunAu[1] +
                             sky.sunAu[2] * sky.sunAu[2]);
  sun.subSolarLatDeg = sun.decDeg;
  sun.subSolarLonEastDeg = WrapDegrees(sun.raHours * 15.0 - sky.gastRad * angles::kDegPerRad);
  return sun;
}

SunState SunAt(double jdUt) { return SunAt(ApparentSunMoonAt(jdUt)); }

double SunTopocentricAltitudeDeg(const ApparentSunMoon& sky, double latDeg, double lonEastDeg) {
  return TopocentricOf(ObserverAt(sky, latDeg, lonEastDeg), sky.sunAu).altitudeDeg;
}
