#pragma once
// Shading of a quantity over the map: a translucent colour ramp under the
// lines, with its colour bar.

#include <cstdint>
#include <string>

#include "map_layers.h"

// The viridis ramp at t in [0, 1] (t outside is clamped, NaN gives the
// colour of 0): perceptually uniform, readable with the common colour-vision
// deficiencies and in grey. Linear interpolation between the nine colours of
// matplotlib's viridis at t = 0, 1/8, ..., 1 (van der Walt & Smith, "A better
// default colormap for Matplotlib", SciPy 2015; matplotlib _cm_listed.py).
Color ViridisColour(double t);

// The top of a colour bar's scale for values up to maxValue: the least of
// 1, 2, 2.5 and 5 times a power of ten that is at least maxValue; 1 for a
// maxValue that is not positive or not finite.
double NiceScaleMax(double maxValue);

// Where a grid of values lies on the picture: its first row and column and
// its size, and the picture's size.
struct GridPlacement {
  int32_t firstRow = 0;
  int32_t firstColumn = 0;
  int32_t rows = 0;
  int32_t cols = 0;
  int32_t pictureWidth = 0;
  int32_t pictureHeight = 0;
};

// Opacity of the shading (alpha of 255): translucent enough that the
// coastlines and the graticule stay visible through the darkest colour.
inline constexpr uint32_t kShadingAlpha = 150;

// The shading of values (rows * cols, row-major) on the picture: a pixel of
// value v > 0 takes ViridisColour(n / 1023) at kShadingAlpha, n = v / scaleMax
// * 1023 rounded to nearest (at most 1023, values beyond the scale take its
// top colour); a value of
// 0, below, or NaN (nothing seen) and every pixel outside the grid stay
// transparent. Where lowRadiant (rows * cols, or nullptr) is 1 the colour is
// paler (half the opacity) and hatched with a translucent white diagonal
// every sixth pixel: the rate there is unreliable. scaleMax > 0. The legend
// carries the title, the scale 0 to scaleMax with five ticks and the ramp.
Shading ShadeGrid(const float* values, const uint8_t* lowRadiant, const GridPlacement& placement,
                  double scaleMax, const std::string& title);

// The scale of the zenith sky's shading, mag/arcsec^2: from 16.0, a sky
// brighter than Bortle class 9's lower end (17) and near the brightest
// sky-quality readings taken in cities, to 22.5, the darkest --sqm and beyond
// the natural sky of 22.0 (Bortle class 1).
inline constexpr double kZenithSkyBright = 16.0;
inline constexpr double kZenithSkyDark = 22.5;

// The shading of the zenith sky's brightness (rows * cols, row-major,
// mag/arcsec^2): a pixel of value V takes ViridisColour((kZenithSkyDark - V)
// / (kZenithSkyDark - kZenithSkyBright)) at kShadingAlpha, the bright sky
// yellow and the dark sky deep blue (values beyond the scale take its end's
// colour); NaN (daylight) and every pixel outside the grid stay transparent.
// The legend runs from kZenithSkyBright (left) to kZenithSkyDark, numbered
// at every whole magnitude, with the Bortle classes (sky_quality.h) marked
// as bands named 9 to 1.
Shading ShadeZenithSky(const float* magArcsec2, const GridPlacement& placement,
                       const std::string& title);
