#pragma once
// The sky's brightness at the zenith, mag/arcsec^2 (what a sky-quality meter
// pointed up reads), at one place and instant and over a grid of places: the
// sum, as light, of the natural night sky, artificial light, the Moon and
// twilight, each as sky_brightness.h has it.
//
// - The natural sky: 22.0 mag/arcsec^2 (NaturalZenithSky: the 174 ucd/m^2 of
//   Falchi et al. 2016, Sci. Adv. 2, e1600377).
// - Artificial light: the caller's (the imported atlas's, light_atlas.h), in
//   nanolamberts through NanolambertsFromMagArcsec2.
// - The Moon: Krisciunas & Schaefer 1991, eq. 15 (MoonlightNanolamberts) at
//   the zenith, the Moon's zenith distance its separation from it, its
//   altitude clamped to at least 0 (as the look point's, sky_brightness.h),
//   with kExtinctionMagPerAirmass; nothing while the Moon is down.
// - Twilight: Schaefer's term (TwilightNanolamberts) at the zenith, 90 - h
//   degrees from the Sun at altitude h, less its value with the Sun at
//   kTwilightEndSunAltitudeDeg, so that it rises from 0 there without a step
//   (the look point's twilight is taken the same way).
// With the Sun above the horizon there is no night sky to speak of: the
// brightness is then not a number.

#include <cstdint>
#include <vector>

#include "rate_layer.h"

// Twilight at the zenith, nanolamberts (0 with the Sun at or below -18
// degrees).
double ZenithTwilightNanolamberts(double sunAltitudeDeg);

// Moonlight at the zenith, nanolamberts, with the Moon up at topocentric
// altitude moonAltitudeDeg (clamped to [0, 90]) and phase angle
// phaseAngleDeg (0 at full Moon).
double ZenithMoonlightNanolamberts(double moonAltitudeDeg, double phaseAngleDeg);

// What lights the zenith at one place and instant.
struct ZenithSkyInputs {
  double sunAltitudeDeg = -90.0;        // the Sun's geometric altitude, degrees
  bool moonUp = false;                  // the Moon's upper limb at or above -34'
  double moonAltitudeDeg = 0.0;         // its topocentric altitude, degrees
  double moonPhaseAngleDeg = 180.0;     // degrees, 0 at full Moon
  double artificialNanolamberts = 0.0;  // artificial light at the zenith, at least 0
};

// The zenith's brightness, mag/arcsec^2: below 22.0 with any light added to
// the natural sky; NaN with the Sun above the horizon (0 degrees).
double ZenithSkyMagArcsec2(const ZenithSkyInputs& inputs);

struct ZenithSkyLayer {
  int32_t rows = 0, cols = 0;
  // rows * cols, row-major: ZenithSkyMagArcsec2 of each place; NaN in
  // daylight and on rows that are no place (GridAxes).
  std::vector<float> magArcsec2;
};

// The zenith's brightness at every place of the grid at jdUt (Julian Day,
// UT): the Sun and the Moon of apparent_sun_moon.h (the Moon topocentric, up
// as the rate layer has it), the artificial light of artificialCandelas
// (rows * cols values of cd/m^2, NaN or 0 where there is none; empty: none
// anywhere). Throws std::invalid_argument for a jdUt or a longitude that is
// not finite, or an artificialCandelas of another size.
ZenithSkyLayer ComputeZenithSkyLayer(const GridAxes& axes, double jdUt,
                                     const std::vector<float>& artificialCandelas);
