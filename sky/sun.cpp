#include "sun.h"

#include <cmath>

#include "ephemeris.h"
#include "greenwich_sidereal.h"

namespace {
constexpr double kSunPi = 3.141592653589793;
constexpr double kRad = kSunPi / 180.0;
constexpr double kHoursPerRadian = 12.0 / kSunPi;

// Longitude folded into (-180, 180].
double FoldLongitude(double deg) {
  double lon = std::fmod(deg, 360.0);
  if (lon <= -180.0) lon += 360.0;
  if (lon > 180.0) lon -= 360.0;
  return lon;
}
}  // namespace

SunState SunAt(double jdUt) {
  const SunMoonPlaces places = ComputeSunMoonPlaces(jdUt);
  SunState sun{};
  sun.raHours = static_cast<double>(places.sunRightAscension) * kHoursPerRadian;
  sun.decDeg = static_cast<double>(places.sunDeclination) / kRad;
  sun.distanceAu = places.sunDistanceAu;
  sun.subSolarLatDeg = sun.decDeg;
  sun.subSolarLonEastDeg = FoldLongitude(sun.raHours * 15.0 - GreenwichMeanSiderealDeg(jdUt));
  return sun;
}

double AltitudeDeg(double raHours, double decDeg, double jdUt, double latDeg, double lonEastDeg) {
  const double hourAngle = (GreenwichMeanSiderealDeg(jdUt) + lonEastDeg - raHours * 15.0) * kRad;
  const double lat = latDeg * kRad;
  const double dec = decDeg * kRad;
  const double s = std::sin(lat) * std::sin(dec) + std::cos(lat) * std::cos(dec) * std::cos(hourAngle);
  return std::asin(std::fmax(-1.0, std::fmin(1.0, s))) / kRad;
}
