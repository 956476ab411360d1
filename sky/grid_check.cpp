#include "grid_check.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sky_detail {

namespace {
constexpr double kGridPi = 3.141592653589793;
constexpr double kRad = kGridPi / 180.0;
}  // namespace

void CheckGridAxes(const GridAxes& axes) {
  for (double lon : axes.lonEastDeg) {
    if (!std::isfinite(lon)) throw std::invalid_argument("a grid longitude is not a number");
  }
  if (static_cast<double>(axes.latDeg.size()) * static_cast<double>(axes.lonEastDeg.size()) >=
      2147483648.0) {
    throw std::invalid_argument("the grid is too large");
  }
}

GridFactors MakeGridFactors(const GridAxes& axes) {
  GridFactors f;
  for (double lat : axes.latDeg) {
    const bool place = lat >= -90.0 && lat <= 90.0;
    f.rowIsPlace.push_back(place ? 1 : 0);
    f.sinLat.push_back(place ? std::sin(lat * kRad) : 0.0);
    f.cosLat.push_back(place ? std::cos(lat * kRad) : 0.0);
  }
  for (double lon : axes.lonEastDeg) {
    f.cosLon.push_back(static_cast<float>(std::cos(lon * kRad)));
    f.sinLon.push_back(static_cast<float>(std::sin(lon * kRad)));
  }
  const size_t cols = axes.lonEastDeg.size();
  for (size_t begin = 0; begin < cols; begin += kColumnBlock) {
    const size_t end = std::min(cols, begin + kColumnBlock);
    const double centre = axes.lonEastDeg[(begin + end - 1) / 2];
    double halfWidth = 0.0;
    for (size_t c = begin; c < end; ++c) {
      // Angular distance folded into [0, 180] degrees.
      double d = std::fabs(std::fmod(axes.lonEastDeg[c] - centre, 360.0));
      if (d > 180.0) d = 360.0 - d;
      halfWidth = std::fmax(halfWidth, d);
    }
    f.blockCos.push_back(static_cast<float>(std::cos(centre * kRad)));
    f.blockSin.push_back(static_cast<float>(std::sin(centre * kRad)));
    f.blockHalfWidth.push_back(static_cast<float>(halfWidth * kRad));
  }
  return f;
}

}  // namespace sky_detail
