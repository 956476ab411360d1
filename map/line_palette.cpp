#include "line_palette.h"

Color SafeLineColour(Color c) {
  for (const auto& [first, safe] : kSafeLineColours) {
    if (c == first) return safe;
  }
  return c;
}

Color SafeLabelColour(Color c) { return c == clGreen ? 0xBBBBBB : SafeLineColour(c); }

namespace {
// The Moon's and the darkness line's colours (moon_overlay.cpp,
// astronomical_darkness_overlay.cpp).
constexpr Color kMoonColour = 0x56B4E9;
constexpr Color kDarknessColour = 0x0072B2;
}  // namespace

std::array<Color, 5> SafeLinePalette() {
  return {SafeLineColour(clRed), SafeLineColour(clGreen), SafeLineColour(clFuchsia), kMoonColour,
          kDarknessColour};
}

PenStyle SafeLineStyle(Color c) {
  if (c == kDarknessColour) return PenStyle::kDash;
  if (c == clFuchsia) return PenStyle::kDot;
  return PenStyle::kSolid;
}

std::array<PenStyle, 5> SafeLineStyles() {
  return {SafeLineStyle(clRed), SafeLineStyle(clGreen), SafeLineStyle(clFuchsia),
          SafeLineStyle(kMoonColour), SafeLineStyle(kDarknessColour)};
}
