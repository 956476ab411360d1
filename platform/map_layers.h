#pragma once
// The layers of the map picture, bottom to top: the world picture; one
// shading (a translucent raster of the latest press, with its colour bar);
// the lines and texts, which accumulate press after press. A press replaces
// the shading, then draws its lines. The window, "Print", the PNG, BMP and
// SVG files all show the same composition.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "canvas.h"

// A translucent picture as large as the map picture: one 0xAARRGGBB value
// per pixel, row-major, not premultiplied; alpha 0 leaves the world picture
// as it is.
struct ShadingPicture {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> argb;
};

// A named stretch of a colour bar's scale (a Bortle class), marked on the bar
// by lines at its ends and its name between them.
struct ColourBarBand {
  double from = 0.0;
  double to = 0.0;
  std::string name;
};

// The colour bar of a shading: the ramp from minValue (left) to maxValue
// (right), numbered at each tick, under a title ("Meteors per hour now").
struct ColourBarLegend {
  std::string title;
  double maxValue = 0.0;
  std::vector<double> ticks;       // values in [minValue, maxValue], each printed under the bar
  std::vector<Color> ramp;         // opaque colours from minValue to maxValue, evenly spaced
  bool hatchedLowRadiant = false;  // the shading hatches places with the radiant under 20 deg
  std::string hatchNote =
      "hatched: radiant under 20\u00B0";  // said beside the title, in its language
  double minValue = 0.0;
  std::vector<ColourBarBand> bands;  // marked on the bar, within [minValue, maxValue]
  // Where value lies along the bar: 0 at minValue, 1 at maxValue.
  double Fraction(double value) const { return (value - minValue) / (maxValue - minValue); }
};

struct Shading {
  ShadingPicture picture;
  ColourBarLegend legend;
};

class MapLayers {
 public:
  virtual ~MapLayers() = default;
  // The lines-and-texts layer, kept between presses.
  virtual Canvas& Lines() = 0;
  // Replaces the shading layer with shading, which it takes over; none
  // leaves none. A floating-point checkpoint first: a pending fault throws
  // with nothing changed.
  virtual void ReplaceShading(std::optional<Shading> shading) = 0;
};
