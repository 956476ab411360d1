// Prints the map's line colours, one "name first safe style" row per line
// (hex 0xRRGGBB without the prefix; the safe palette's pen style, solid, dash
// or dot), for tools/cvd_palette.py.
#include <array>
#include <cstdio>

#include "line_palette.h"

int main() {
  const char* names[] = {"radiant", "twilight", "earth_grazers", "moon", "astronomical_darkness"};
  const Color first[] = {clRed, clGreen, clFuchsia, 0x56B4E9, 0x0072B2};
  const std::array<Color, 5> safe = SafeLinePalette();
  const std::array<PenStyle, 5> styles = SafeLineStyles();
  for (std::size_t i = 0; i < safe.size(); ++i) {
    const char* style = styles[i] == PenStyle::kDash  ? "dash"
                        : styles[i] == PenStyle::kDot ? "dot"
                                                      : "solid";
    std::printf("%s %06X %06X %s\n", names[i], static_cast<unsigned>(first[i]),
                static_cast<unsigned>(safe[i]), style);
  }
  return 0;
}
