#include "instant_sky.h"

#include <cmath>

#include "angles.h"
#include "hourly_rate.h"
#include "sky_brightness.h"

namespace sky_detail {

double TopocentricSine(double geocentricSine, double distanceEarthRadii) {
  const double d = distanceEarthRadii;
  const double s = geocentricSine;
  return (d * s - 1.0) / std::sqrt(d * d - 2.0 * d * s + 1.0);
}

double MoonFactorExact(const MoonlitLookPoint& lookPoint, double distanceEarthRadii, double s,
                       double darkSkyLm, double r) {
  const double topoSine = TopocentricSine(s, distanceEarthRadii);
  const double altitudeDeg =
      std::asin(std::fmax(-1.0, std::fmin(1.0, topoSine))) * angles::kDegPerRad;
  const double lm = lookPoint.LimitingMagnitude(altitudeDeg);
  return std::pow(r, lm - darkSkyLm);
}

InstantSky PrepareInstantSky(const ApparentSunMoon& sunMoon, const ShowerRateInputs& shower,
                             double darkSkyLm, int32_t nodes) {
  InstantSky sky;
  double radiant[3];
  DirectionOfDate(sunMoon, shower.raHours, shower.decDeg, radiant);
  EarthFixedUnit(sunMoon, radiant, sky.radiant);
  EarthFixedUnit(sunMoon, sunMoon.sunAu, sky.sun);
  EarthFixedUnit(sunMoon, sunMoon.moonAu, sky.moon);
  sky.moonState = MoonAt(sunMoon);
  const double sunDistanceEarthRadii =
      std::sqrt(sunMoon.sunAu[0] * sunMoon.sunAu[0] + sunMoon.sunAu[1] * sunMoon.sunAu[1] +
                sunMoon.sunAu[2] * sunMoon.sunAu[2]) *
      kAuKm / kEquatorialRadiusKm;
  sky.sunDarkSine = GeocentricSineForTopocentric(std::sin(kDarkSunAltitudeDeg * angles::kRadPerDeg),
                                                 sunDistanceEarthRadii);
  sky.moonUpSine = std::sin(MoonRiseSetAltitudeDeg(sky.moonState) * angles::kRadPerDeg);
  sky.moonShiftPerHeight = 1.0 / sky.moonState.distanceEarthRadii;
  sky.zenithRate = shower.zhr * std::pow(shower.r, darkSkyLm - kZhrLimitingMagnitude);

  const double range = 1.0 - sky.moonUpSine;
  const MoonlitLookPoint lookPoint(darkSkyLm, sky.moonState.phaseAngleDeg);
  sky.moonFactor.resize(static_cast<size_t>(nodes) + 2);
  for (int32_t i = 0; i <= nodes; ++i) {
    const double u = static_cast<double>(i) / nodes;
    const double s = i == nodes ? sky.moonUpSine : 1.0 - u * u * range;
    sky.moonFactor[static_cast<size_t>(i)] = static_cast<float>(
        MoonFactorExact(lookPoint, sky.moonState.distanceEarthRadii, s, darkSkyLm, shower.r));
  }
  sky.moonFactor[static_cast<size_t>(nodes) + 1] = sky.moonFactor[static_cast<size_t>(nodes)];
  sky.moonTableScale = static_cast<float>(static_cast<double>(nodes) * nodes / range);
  sky.moonTableLastIndex = static_cast<float>(nodes);
  return sky;
}

}  // namespace sky_detail
