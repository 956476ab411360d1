#include "shading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "sky_quality.h"

namespace {

// matplotlib's viridis at t = 0, 1/8, 2/8, ..., 1, as 0xRRGGBB.
constexpr std::array<Color, 9> kViridisStops = {
    0x440154, 0x472D7B, 0x3B528B, 0x2C728E, 0x21918C, 0x28AE80, 0x5EC962, 0xADDC30, 0xFDE725,
};

constexpr int32_t kRampSteps = 64;
// Levels of the shading's ramp table: finer than the eye tells apart.
constexpr int32_t kShadeLevels = 1024;
constexpr int32_t kHatchPeriod = 6;
constexpr uint32_t kHatchColour = 0xB0FFFFFFu;  // white at 69 % opacity

uint32_t Channel(Color c, int shift) { return (c >> shift) & 0xFFu; }

// The picture of a shading, transparent, as large as the placement's.
ShadingPicture EmptyPicture(const GridPlacement& placement) {
  ShadingPicture picture;
  picture.width = placement.pictureWidth;
  picture.height = placement.pictureHeight;
  picture.argb.assign(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height), 0u);
  return picture;
}

// Calls shade(k, x, y, pixel) for every cell of the placed grid that falls on
// the picture, row by row: k the cell's index in the grid (row-major), (x, y)
// its pixel and pixel that pixel's colour (ARGB) to set or leave. The
// columns on the picture are found once per row, so the per-pixel work is
// the caller's alone.
template <typename Shade>
void ForEachPlacedCell(const GridPlacement& placement, ShadingPicture& picture, Shade shade) {
  const int32_t firstC = std::max(0, -placement.firstColumn);
  const int32_t endC = std::min(placement.cols, picture.width - placement.firstColumn);
  for (int32_t r = 0; r < placement.rows; ++r) {
    const int32_t y = placement.firstRow + r;
    if (y < 0 || y >= picture.height) continue;
    const size_t rowStart = static_cast<size_t>(r) * static_cast<size_t>(placement.cols);
    uint32_t* line =
        picture.argb.data() + static_cast<size_t>(y) * static_cast<size_t>(picture.width);
    for (int32_t c = firstC; c < endC; ++c) {
      const int32_t x = placement.firstColumn + c;
      shade(rowStart + static_cast<size_t>(c), x, y, line[x]);
    }
  }
}

}  // namespace

Color ViridisColour(double t) {
  if (!(t > 0.0)) t = 0.0;
  if (t > 1.0) t = 1.0;
  const double position = t * 8.0;
  const auto index = static_cast<size_t>(std::floor(position));
  if (index >= 8) return kViridisStops[8];
  const double f = position - static_cast<double>(index);
  const Color a = kViridisStops[index];
  const Color b = kViridisStops[index + 1];
  Color result = 0;
  for (const int shift : {16, 8, 0}) {
    const double v = static_cast<double>(Channel(a, shift)) * (1.0 - f) +
                     static_cast<double>(Channel(b, shift)) * f;
    result |= static_cast<Color>(std::lround(v)) << shift;
  }
  return result;
}

double NiceScaleMax(double maxValue) {
  if (!(maxValue > 0.0) || !std::isfinite(maxValue)) return 1.0;
  double power = std::pow(10.0, std::floor(std::log10(maxValue)));
  for (;;) {
    for (const double m : {1.0, 2.0, 2.5, 5.0}) {
      if (m * power >= maxValue) return m * power;
    }
    power *= 10.0;
  }
}

Shading ShadeGrid(const float* values, const uint8_t* lowRadiant, const GridPlacement& placement,
                  double scaleMax, const std::string& title) {
  if (!(scaleMax > 0.0)) throw std::invalid_argument("the shading's scale must be positive");
  Shading shading;
  shading.picture = EmptyPicture(placement);
  const double levelsPerValue = static_cast<double>(kShadeLevels - 1) / scaleMax;
  // The colours of the levels, opaque and pale: constants, made once (the
  // time slider shades a frame at a time).
  struct LevelColours {
    std::array<uint32_t, kShadeLevels> opaque{}, pale{};
  };
  static const LevelColours levels = [] {
    LevelColours l;
    for (int32_t i = 0; i < kShadeLevels; ++i) {
      const Color colour = ViridisColour(static_cast<double>(i) / (kShadeLevels - 1));
      l.opaque[static_cast<size_t>(i)] = (kShadingAlpha << 24) | colour;
      l.pale[static_cast<size_t>(i)] = ((kShadingAlpha / 2) << 24) | colour;
    }
    return l;
  }();
  const std::array<uint32_t, kShadeLevels>& opaque = levels.opaque;
  const std::array<uint32_t, kShadeLevels>& pale = levels.pale;
  ForEachPlacedCell(placement, shading.picture,
                    [&](size_t k, int32_t x, int32_t y, uint32_t& pixel) {
                      const double v = static_cast<double>(values[k]);
                      if (!(v > 0.0)) return;
                      const bool low = lowRadiant != nullptr && lowRadiant[k] != 0;
                      if (low && (x + y) % kHatchPeriod == 0) {
                        pixel = kHatchColour;
                        return;
                      }
                      const double level =
                          std::min(v * levelsPerValue + 0.5, static_cast<double>(kShadeLevels - 1));
                      const auto index = static_cast<size_t>(level);
                      pixel = low ? pale[index] : opaque[index];
                    });
  ColourBarLegend& legend = shading.legend;
  legend.title = title;
  legend.maxValue = scaleMax;
  for (int i = 0; i <= 4; ++i) legend.ticks.push_back(scaleMax * i / 4.0);
  for (int32_t i = 0; i < kRampSteps; ++i) {
    legend.ramp.push_back(ViridisColour((static_cast<double>(i) + 0.5) / kRampSteps));
  }
  legend.hatchedLowRadiant = lowRadiant != nullptr;
  return shading;
}

Shading ShadeZenithSky(const float* magArcsec2, const GridPlacement& placement,
                       const std::string& title) {
  constexpr double kRange = kZenithSkyDark - kZenithSkyBright;
  // The colours of the levels from the dark end (0) to the bright end.
  static const std::array<uint32_t, kShadeLevels> levels = [] {
    std::array<uint32_t, kShadeLevels> l{};
    for (int32_t i = 0; i < kShadeLevels; ++i) {
      l[static_cast<size_t>(i)] =
          (kShadingAlpha << 24) | ViridisColour(static_cast<double>(i) / (kShadeLevels - 1));
    }
    return l;
  }();
  Shading shading;
  shading.picture = EmptyPicture(placement);
  ForEachPlacedCell(placement, shading.picture,
                    [&](size_t k, int32_t /*x*/, int32_t /*y*/, uint32_t& pixel) {
                      const double v = static_cast<double>(magArcsec2[k]);
                      if (!std::isfinite(v)) return;
                      const double t = std::clamp((kZenithSkyDark - v) / kRange, 0.0, 1.0);
                      pixel = levels[static_cast<size_t>(t * (kShadeLevels - 1) + 0.5)];
                    });
  ColourBarLegend& legend = shading.legend;
  legend.title = title;
  legend.minValue = kZenithSkyBright;
  legend.maxValue = kZenithSkyDark;
  for (double v = kZenithSkyBright; v <= kZenithSkyDark; v += 1.0) legend.ticks.push_back(v);
  for (int32_t i = 0; i < kRampSteps; ++i) {
    legend.ramp.push_back(ViridisColour(1.0 - (static_cast<double>(i) + 0.5) / kRampSteps));
  }
  // Class n spans from the reading of class n + 1's upper bound to its own.
  double from = kZenithSkyBright;
  for (int cls = kBortleClasses; cls >= 1; --cls) {
    const double to = cls == 1 ? kZenithSkyDark : BortleClassLowerBound(cls - 1);
    legend.bands.push_back({from, to, std::to_string(cls)});
    from = to;
  }
  return shading;
}
