#include "moon.h"

#include <cmath>

#include "ephemeris.h"
#include "greenwich_sidereal.h"
#include "sun.h"

namespace {
constexpr double kMoonPi = 3.141592653589793;
constexpr double kRad = kMoonPi / 180.0;
constexpr double kHoursPerRadian = 12.0 / kMoonPi;
// Astronomical unit over the Earth's equatorial radius (IAU 2012: 149597870.7
// km; IERS 2010: 6378.1366 km).
constexpr double kEarthRadiiPerAu = 149597870.7 / 6378.1366;
// Meeus eq. 15.1 for the Moon: h0 = 0.7275 * parallax - 34 arcminutes.
constexpr double kRiseSetParallaxFactor = 0.7275;
constexpr double kRiseSetRefractionDeg = 34.0 / 60.0;

double FoldLongitude(double deg) {
  double lon = std::fmod(deg, 360.0);
  if (lon <= -180.0) lon += 360.0;
  if (lon > 180.0) lon -= 360.0;
  return lon;
}
}  // namespace

MoonState MoonAt(double jdUt) {
  const SunMoonPlaces places = ComputeSunMoonPlaces(jdUt);
  MoonState moon{};
  const double moonRa = static_cast<double>(places.moonRightAscension);
  const double moonDec = static_cast<double>(places.moonDeclination);
  const double sunRa = static_cast<double>(places.sunRightAscension);
  const double sunDec = static_cast<double>(places.sunDeclination);
  moon.raHours = moonRa * kHoursPerRadian;
  moon.decDeg = moonDec / kRad;
  moon.horizontalParallaxDeg = places.moonParallax / kRad;
  moon.distanceEarthRadii = 1.0 / std::sin(places.moonParallax);
  // Elongation of the Moon from the Sun, then the phase angle.
  const double cosElongation = std::sin(sunDec) * std::sin(moonDec) +
                               std::cos(sunDec) * std::cos(moonDec) * std::cos(sunRa - moonRa);
  const double elongation = std::acos(std::fmax(-1.0, std::fmin(1.0, cosElongation)));
  const double sunDistance = places.sunDistanceAu * kEarthRadiiPerAu;
  const double phaseAngle =
      std::atan2(sunDistance * std::sin(elongation),
                 moon.distanceEarthRadii - sunDistance * std::cos(elongation));
  moon.phaseAngleDeg = phaseAngle / kRad;
  moon.illuminatedFraction = (1.0 + std::cos(phaseAngle)) / 2.0;
  moon.subLunarLatDeg = moon.decDeg;
  moon.subLunarLonEastDeg = FoldLongitude(moon.raHours * 15.0 - GreenwichMeanSiderealDeg(jdUt));
  return moon;
}

double MoonTopocentricAltitudeDeg(const MoonState& moon, double jdUt, double latDeg,
                                  double lonEastDeg, bool refraction) {
  const double geocentric = AltitudeDeg(moon.raHours, moon.decDeg, jdUt, latDeg, lonEastDeg);
  // The observer at the tip of the unit zenith vector, the Moon at distance d
  // along its geocentric direction: sin h' = (d sin h - 1) / |d u - z|.
  const double d = moon.distanceEarthRadii;
  const double s = std::sin(geocentric * kRad);
  const double topo = std::asin((d * s - 1.0) / std::sqrt(d * d - 2.0 * d * s + 1.0)) / kRad;
  if (!refraction || topo < -1.0) return topo;
  // Saemundsson: R (arcminutes) = 1.02 / tan(h + 10.3 / (h + 5.11)), h degrees.
  const double refractionArcmin = 1.02 / std::tan((topo + 10.3 / (topo + 5.11)) * kRad);
  return topo + refractionArcmin / 60.0;
}

double MoonRiseSetAltitudeDeg(const MoonState& moon) {
  return kRiseSetParallaxFactor * moon.horizontalParallaxDeg - kRiseSetRefractionDeg;
}
