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
#include <memory>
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
  // The moonlight at the look point over the dark sky's brightness, at the
  // same nodes: for the places where twilight adds to it.
  std::vector<float> moonBrightening;
};

// Twilight over a grid, as a function of the sine s of the Sun's geocentric
// altitude: dark (factor 1) up to sunFrom (the Sun at
// kTwilightEndSunAltitudeDeg seen from the ground; the Sun's parallax, 0.0024
// degrees, on a spherical Earth), no meteor seen from sunTo up (the limit 0,
// MeteorsSeenFraction, without the Moon: moonlight only lowers it), and
// between them two tables at `nodes` + 1 equal steps of s plus one guard
// copy: the factor r^(lm - darkSkyLm) MeteorsSeenFraction(lm) without the
// Moon, and the twilight over the dark sky's brightness (for places with
// the Moon up as well), linear between nodes. For those places, the same
// factor as a function of the square root u of the sky's brightness over the
// dark sky's (LimitDropForBrightening: smooth in u), at equal steps of u from
// 1 (the dark sky) to where the limit reaches 0.
struct TwilightTable {
  float sunFrom = 0.0f;
  float sunTo = 0.0f;
  float scale = 0.0f;  // nodes / (sunTo - sunFrom)
  float lastIndex = 0.0f;
  double r = 0.0;          // the population index of the factors
  double darkSkyLm = 0.0;  // the dark-sky limit of the factors
  std::vector<float> factor;
  std::vector<float> brightening;
  float rootScale = 0.0f;  // root nodes / (u at the limit 0 - 1)
  float rootLastIndex = 0.0f;
  std::vector<float> factorByRoot;
};
TwilightTable MakeTwilightTable(double darkSkyLm, double r, double sunDistanceEarthRadii,
                                int32_t nodes);

// The table of kTwilightTableNodes nodes for the Sun at its mean distance
// (over the year its parallax changes by under 5e-5 degrees), kept for the
// last few (darkSkyLm, r) asked for: the table takes about a millisecond to
// make, as long as a whole rate layer. Safe to call from several threads.
inline constexpr int32_t kTwilightTableNodes = 1024;
std::shared_ptr<const TwilightTable> SharedTwilightTable(double darkSkyLm, double r);

// Linear between the table's nodes at s (sunFrom < s < sunTo).
inline float TwilightAt(const TwilightTable& t, const std::vector<float>& values, float s) {
  float x = (s - t.sunFrom) * t.scale;
  x = x < 0.0f ? 0.0f : (x > t.lastIndex ? t.lastIndex : x);
  const auto i = static_cast<int32_t>(x);
  const float frac = x - static_cast<float>(i);
  const float* node = values.data() + i;
  return node[0] + (node[1] - node[0]) * frac;
}

// The factor r^(lm - darkSkyLm) MeteorsSeenFraction(lm) where the Moon's
// light (moonBrightening) and twilight's (twilightBrightening), both over the
// dark sky's brightness, add to it.
inline float CombinedFactor(const TwilightTable& t, float moonBrightening,
                            float twilightBrightening) {
  float x = (std::sqrt(1.0f + moonBrightening + twilightBrightening) - 1.0f) * t.rootScale;
  x = x < 0.0f ? 0.0f : (x > t.rootLastIndex ? t.rootLastIndex : x);
  const auto i = static_cast<int32_t>(x);
  const float frac = x - static_cast<float>(i);
  const float* node = t.factorByRoot.data() + i;
  return node[0] + (node[1] - node[0]) * frac;
}

// The moonlight over the dark sky's brightness at s = sin(geocentric
// altitude), as MoonFactorAt.
inline float MoonBrighteningAt(const InstantSky& sky, float s) {
  const float fromZenith = 1.0f - s;
  float x = std::sqrt((fromZenith > 0.0f ? fromZenith : 0.0f) * sky.moonTableScale);
  x = x > sky.moonTableLastIndex ? sky.moonTableLastIndex : x;
  const auto i = static_cast<int32_t>(x);
  const float frac = x - static_cast<float>(i);
  const float* node = sky.moonBrightening.data() + i;
  return node[0] + (node[1] - node[0]) * frac;
}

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

// Dims n rates of a row chunk by the Moon and twilight where they light the
// sky and meteors are seen, as one light added to the dark sky
// (sky_brightness.h): moonSine and sunSine are the sines of the Moon's
// (raised as for moonUpSine) and the Sun's altitudes at each place; the Moon
// counts from moonUpSine up, twilight from twilight.sunFrom up. Rates of 0
// stay 0. The one loop of the rate and night-total layers.
inline void DimByMoonAndTwilight(float* rate, const float* moonSine, const float* sunSine, size_t n,
                                 const InstantSky& sky, const TwilightTable& twilight,
                                 float moonUpSine) {
  // The tables' numbers in locals: a store through rate (a float) could
  // otherwise change any float member of sky or twilight as far as the
  // compiler knows, and each would be read again after every store.
  // The arithmetic is that of MoonFactorAt, MoonBrighteningAt, TwilightAt
  // and CombinedFactor.
  const float twilightFrom = twilight.sunFrom;
  const float moonScale = sky.moonTableScale, moonLast = sky.moonTableLastIndex;
  const float* moonFactor = sky.moonFactor.data();
  const float* moonBrightening = sky.moonBrightening.data();
  const float sunScale = twilight.scale, sunLast = twilight.lastIndex;
  const float* sunFactor = twilight.factor.data();
  const float* sunBrightening = twilight.brightening.data();
  const float rootScale = twilight.rootScale, rootLast = twilight.rootLastIndex;
  const float* byRoot = twilight.factorByRoot.data();
  const auto lerp = [](const float* nodes, float x) {
    const auto i = static_cast<int32_t>(x);
    const float frac = x - static_cast<float>(i);
    const float* node = nodes + i;
    return node[0] + (node[1] - node[0]) * frac;
  };
  const auto moonIndex = [&](float s) {
    const float fromZenith = 1.0f - s;
    const float x = std::sqrt((fromZenith > 0.0f ? fromZenith : 0.0f) * moonScale);
    return x > moonLast ? moonLast : x;
  };
  const auto sunIndex = [&](float s) {
    const float x = (s - twilightFrom) * sunScale;
    return x < 0.0f ? 0.0f : (x > sunLast ? sunLast : x);
  };
  for (size_t c = 0; c < n; ++c) {
    if (!(rate[c] > 0.0f)) continue;
    const bool moonLit = moonSine[c] >= moonUpSine;
    if (sunSine[c] <= twilightFrom) {
      if (moonLit) rate[c] *= lerp(moonFactor, moonIndex(moonSine[c]));
    } else if (!moonLit) {
      rate[c] *= lerp(sunFactor, sunIndex(sunSine[c]));
    } else {
      const float moonLight = lerp(moonBrightening, moonIndex(moonSine[c]));
      const float twilightLight = lerp(sunBrightening, sunIndex(sunSine[c]));
      float x = (std::sqrt(1.0f + moonLight + twilightLight) - 1.0f) * rootScale;
      x = x < 0.0f ? 0.0f : (x > rootLast ? rootLast : x);
      rate[c] *= lerp(byRoot, x);
    }
  }
}

// DimByMoonAndTwilight where twilight surely does not reach (every sunSine
// at most twilight.sunFrom): the Moon's factor alone, the same results.
inline void DimByMoon(float* rate, const float* moonSine, size_t n, const InstantSky& sky,
                      float moonUpSine) {
  const float moonScale = sky.moonTableScale, moonLast = sky.moonTableLastIndex;
  const float* moonFactor = sky.moonFactor.data();
  for (size_t c = 0; c < n; ++c) {
    if (!(rate[c] > 0.0f) || !(moonSine[c] >= moonUpSine)) continue;
    const float fromZenith = 1.0f - moonSine[c];
    float x = std::sqrt((fromZenith > 0.0f ? fromZenith : 0.0f) * moonScale);
    x = x > moonLast ? moonLast : x;
    const auto i = static_cast<int32_t>(x);
    const float frac = x - static_cast<float>(i);
    const float* node = moonFactor + i;
    rate[c] *= node[0] + (node[1] - node[0]) * frac;
  }
}

// DimByMoonAndTwilight where the Moon is surely down (every moonSine below
// moonUpSine): twilight's factor alone, the same results.
inline void DimByTwilight(float* rate, const float* sunSine, size_t n,
                          const TwilightTable& twilight) {
  const float twilightFrom = twilight.sunFrom;
  const float sunScale = twilight.scale, sunLast = twilight.lastIndex;
  const float* sunFactor = twilight.factor.data();
  for (size_t c = 0; c < n; ++c) {
    if (!(rate[c] > 0.0f) || !(sunSine[c] > twilightFrom)) continue;
    float x = (sunSine[c] - twilightFrom) * sunScale;
    x = x < 0.0f ? 0.0f : (x > sunLast ? sunLast : x);
    const auto i = static_cast<int32_t>(x);
    const float frac = x - static_cast<float>(i);
    const float* node = sunFactor + i;
    rate[c] *= node[0] + (node[1] - node[0]) * frac;
  }
}

// Sine of the Moon's topocentric altitude from the sine of its geocentric
// altitude, the Moon distanceEarthRadii away, for an observer one radius from
// the centre along the zenith: (d s - 1) / sqrt(d^2 - 2 d s + 1). For the
// ellipsoid's c = ZenithHeightEarthRadii, (d s - c) / |d u - o| differs from
// it at s + (1 - c) / d by under 6e-5 of the sine.
double TopocentricSine(double geocentricSine, double distanceEarthRadii);

// The Sun's distance of the instant, Earth equatorial radii.
double SunDistanceEarthRadii(const ApparentSunMoon& sunMoon);

// Exact moonlight factor r^(lm - darkSkyLm) for the Moon at geocentric
// altitude sine s (at least moonUpSine), lookPoint prepared for darkSkyLm and
// the Moon's phase.
double MoonFactorExact(const MoonlitLookPoint& lookPoint, double distanceEarthRadii, double s,
                       double darkSkyLm, double r);

}  // namespace sky_detail
