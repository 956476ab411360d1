#include "grid_check.h"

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
  return f;
}

}  // namespace sky_detail
