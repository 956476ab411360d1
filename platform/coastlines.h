#pragma once
// The world's coastlines as lines of longitude and latitude, for drawing the
// map as vectors at sizes other than the first program's 550 x 500 (where the
// world picture, Skyvane.bmp, stays).
//
// The data (resources/coastlines.bin, made by tools/mapgen/outline.mjs from
// Natural Earth's land at 1:110m and 1:50m, public domain) holds one set of
// lines per level of detail, the coarsest first. No Qt.

#include <cstdint>
#include <string_view>
#include <vector>

struct CoastPoint {
  float lonEastDeg;  // -180..180, east positive
  float latDeg;      // -90..90
};

// One level of detail: open polylines, each of at least two points, none
// crossing the antimeridian (a crossing line is cut into pieces ending on
// +-180 degrees).
struct CoastlineLevel {
  std::vector<std::vector<CoastPoint>> lines;
  std::size_t pointCount = 0;
};

struct Coastlines {
  std::vector<CoastlineLevel> levels;  // the coarsest first
};

// Reads the coastline format (little-endian): "SKYCOAST", a uint32 number of
// levels (1 to 8), then per level a uint32 number of lines and per line a
// uint32 number of points (at least 2) followed by the points, each an int16
// east longitude (-18000..18000) and an int16 latitude (-9000..9000) in
// hundredths of a degree. Throws Exception ("coastlines: ...") naming the
// first fault: a wrong signature, a count beyond what the bytes hold, a value
// out of range, bytes left over. Takes no memory beyond what the bytes hold.
Coastlines ParseCoastlines(std::string_view bytes);
