#include "instant_sky.h"

#include <cmath>

#include "greenwich_sidereal.h"
#include "hourly_rate.h"
#include "precession.h"
#include "sky_brightness.h"
#include "sun.h"

namespace sky_detail {

namespace {
constexpr double kInstantPi = 3.141592653589793;
constexpr double kRad = kInstantPi / 180.0;

// Earth-fixed unit vector of (raDeg, decDeg) with Greenwich sidereal angle
// gmstDeg: the body stands over longitude ra - gmst.
void EarthFixed(double raDeg, double decDeg, double gmstDeg, double out[3]) {
  const double lon = (raDeg - gmstDeg) * kRad;
  const double dec = decDeg * kRad;
  out[0] = std::cos(dec) * std::cos(lon);
  out[1] = std::cos(dec) * std::sin(lon);
  out[2] = std::sin(dec);
}
}  // namespace

double TopocentricSine(double geocentricSine, double distanceEarthRadii) {
  const double d = distanceEarthRadii;
  const double s = geocentricSine;
  return (d * s - 1.0) / std::sqrt(d * d - 2.0 * d * s + 1.0);
}

double MoonFactorExact(const MoonState& moon, double s, double darkSkyLm, double r) {
  const double topoSine = TopocentricSine(s, moon.distanceEarthRadii);
  const double altitudeDeg = std::asin(std::fmax(-1.0, std::fmin(1.0, topoSine))) / kRad;
  const double lm = MoonlitLimitingMagnitude(darkSkyLm, altitudeDeg, moon.phaseAngleDeg);
  return std::pow(r, lm - darkSkyLm);
}

InstantSky PrepareInstantSky(double jdUt, const ShowerRateInputs& shower, double darkSkyLm,
                             int32_t nodes) {
  InstantSky sky;
  const double gmst = GreenwichMeanSiderealDeg(jdUt);
  const EquatorialDeg radiant = PrecessFromJ2000(shower.raHours * 15.0, shower.decDeg, jdUt);
  EarthFixed(radiant.raDeg, radiant.decDeg, gmst, sky.radiant);
  const SunState sun = SunAt(jdUt);
  EarthFixed(sun.raHours * 15.0, sun.decDeg, gmst, sky.sun);
  sky.moonState = MoonAt(jdUt);
  EarthFixed(sky.moonState.raHours * 15.0, sky.moonState.decDeg, gmst, sky.moon);
  sky.moonUpSine = std::sin(MoonRiseSetAltitudeDeg(sky.moonState) * kRad);
  sky.zenithRate = shower.zhr * std::pow(shower.r, darkSkyLm - kZhrLimitingMagnitude);

  const double range = 1.0 - sky.moonUpSine;
  sky.moonFactor.resize(static_cast<size_t>(nodes) + 2);
  for (int32_t i = 0; i <= nodes; ++i) {
    const double u = static_cast<double>(i) / nodes;
    const double s = i == nodes ? sky.moonUpSine : 1.0 - u * u * range;
    sky.moonFactor[static_cast<size_t>(i)] =
        static_cast<float>(MoonFactorExact(sky.moonState, s, darkSkyLm, shower.r));
  }
  sky.moonFactor[static_cast<size_t>(nodes) + 1] = sky.moonFactor[static_cast<size_t>(nodes)];
  sky.moonTableScale = static_cast<float>(static_cast<double>(nodes) * nodes / range);
  sky.moonTableLastIndex = static_cast<float>(nodes);
  return sky;
}

}  // namespace sky_detail
