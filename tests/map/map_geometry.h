#pragma once
// Test helpers: reading the map's pixels back as places, and parsing a
// recorded press into its parts.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace map_test {

constexpr double kPi = 3.14159265358979323846;

// The longitude (degrees west) and latitude at the middle of a column's and
// a row's span under the projection (columns are 180/264 degrees wide, rows
// 90/168 degrees high); off by at most half a pixel.
inline double LonWestOfColumn(int x) { return (264.0 - x - 0.5) * 180.0 / 264.0; }
inline double LatOfRow(int y) { return (256.0 - y - 0.5) * 90.0 / 168.0; }

// Half a pixel in each direction, as an angle on the sphere, at most.
constexpr double kPixelToleranceDeg = 0.5 * 180.0 / 264.0 + 0.5 * 90.0 / 168.0;

// Great-circle distance in degrees between two places (west longitudes).
inline double ArcDeg(double lonWest1, double lat1, double lonWest2, double lat2) {
  const double d = kPi / 180.0;
  const double s1 = std::sin((lat2 - lat1) * d / 2.0);
  const double s2 = std::sin((lonWest2 - lonWest1) * d / 2.0);
  const double h = s1 * s1 + std::cos(lat1 * d) * std::cos(lat2 * d) * s2 * s2;
  return 2.0 * std::asin(std::sqrt(std::fmin(1.0, h))) / d;
}

struct PenPoint {
  bool line;  // LineTo (true) or MoveTo (false)
  int x;
  int y;
};

// Parses "MoveTo x y" or "LineTo x y"; false for any other line.
inline bool ParsePoint(const std::string& line, PenPoint* point) {
  char op[8] = {};
  if (std::sscanf(line.c_str(), "%7s %d %d", op, &point->x, &point->y) != 3) return false;
  const std::string name = op;
  if (name != "MoveTo" && name != "LineTo") return false;
  point->line = name == "LineTo";
  return true;
}

// The 36 points of a curve starting at lines[first].
inline std::vector<PenPoint> CurvePoints(const std::vector<std::string>& lines, size_t first) {
  std::vector<PenPoint> points;
  for (size_t i = first; i < lines.size() && points.size() < 36; ++i) {
    PenPoint p{};
    if (!ParsePoint(lines[i], &p)) break;
    points.push_back(p);
  }
  return points;
}

}  // namespace map_test
