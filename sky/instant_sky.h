#pragma once
// Private to sky/: what the grid layers need of one instant, prepared once
// and then applied to every place.
//
// Directions are unit vectors in the Earth-fixed frame (x toward longitude 0
// on the equator, y toward 90 degrees east, z toward the north pole), so that
// the sine of a body's geocentric altitude at a place is the dot product of
// its vector with the place's (cos lat cos lon, cos lat sin lon, sin lat).

#include <cmath>
#include <cstdint>
#include <vector>

#include "apparent_sun_moon.h"
#include "moon.h"
#include "shower_rate_inputs.h"
#include "sky_brightness.h"

namespace sky_detail {

struct InstantSky {
  double radiant[3] = {};  // the radiant, turned from J2000.0 to the true equator of date
  double sun[3] = {};      // the Sun's geocentric direction
  double moon[3] = {};     // the Moon's geocentric direction
  MoonState moonState{};
  // Meteors are counted where the Sun's geocentric altitude's sine is at
  // most this: its topocentric altitude is then at most kDarkSunAltitudeDeg
  // (the Sun's parallax, 0.0024 degrees, on a spherical Earth; the
  // ellipsoid changes the sine by under 2e-7).
  double sunDarkSine = 0.0;
  // The Moon counts as up where its geocentric altitude's sine, raised by
  // (1 - ZenithHeightEarthRadii(lat)) * moonShiftPerHeight, is at least this
  // (MoonRiseSetAltitudeDeg): the observer on the ellipsoid, as MoonIsUp.
  double moonUpSine = 0.0;
  double moonShiftPerHeight = 0.0;  // 1 / the Moon's distance in equatorial radii
  // Rate at the zenith with the Moon down: zhr * r^(darkSkyLm - 6.5).
  double zenithRate = 0.0;
  // r^(lm - darkSkyLm) with the Moon up, as a function of the sine s of its
  // geocentric altitude, tabulated at nodes + 1 equal steps of
  // x = nodes * sqrt((1 - s) / (1 - moonUpSine)) (x = 0 with the Moon at the
  // zenith, x = nodes at its rising altitude: equal steps of about the zenith
  // distance, where the brightness is smooth), plus one guard copy of the
  // last node; linear between nodes.
  std::vector<float> moonFactor;
  float moonTableScale = 0.0f;  // nodes^2 / (1 - moonUpSine)
  float moonTableLastIndex = 0.0f;
};

// Prepares the instant of sunMoon for a shower (checked by the caller) and a
// dark-sky limit (checked by the caller), with a moonlight table of `nodes`
// intervals.
InstantSky PrepareInstantSky(const ApparentSunMoon& sunMoon, const ShowerRateInputs& shower,
                             double darkSkyLm, int32_t nodes);

// The moonlight factor of the table at s = sin(geocentric altitude) (raised
// for the row as for moonUpSine), for s at least moonUpSine (below, the
// caller uses 1).
inline float MoonFactorAt(const InstantSky& sky, float s) {
  const float fromZenith = 1.0f - s;
  float x = std::sqrt((fromZenith > 0.0f ? fromZenith : 0.0f) * sky.moonTableScale);
  x = x > sky.moonTableLastIndex ? sky.moonTableLastIndex : x;
  const auto i = static_cast<int32_t>(x);
  const float frac = x - static_cast<float>(i);
  const float* node = sky.moonFactor.data() + i;
  return node[0] + (node[1] - node[0]) * frac;
}

// Sine of the Moon's topocentric altitude from the sine of its geocentric
// altitude, the Moon distanceEarthRadii away, for an observer one radius from
// the centre along the zenith: (d s - 1) / sqrt(d^2 - 2 d s + 1). For the
// ellipsoid's c = ZenithHeightEarthRadii, (d s - c) / |d u - o| differs from
// it at s + (1 - c) / d by under 6e-5 of the sine.
double TopocentricSine(double geocentricSine, double distanceEarthRadii);

// Exact moonlight factor r^(lm - darkSkyLm) for the Moon at geocentric
// altitude sine s (at least moonUpSine), lookPoint prepared for darkSkyLm and
// the Moon's phase.
double MoonFactorExact(const MoonlitLookPoint& lookPoint, double distanceEarthRadii, double s,
                       double darkSkyLm, double r);

}  // namespace sky_detail
