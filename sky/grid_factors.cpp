#include "grid_factors.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <stdexcept>

#include "angles.h"
#include "apparent_sun_moon.h"

namespace sky_detail {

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
    // isfinite first: an ordered comparison with NaN raises the invalid flag.
    const bool place = std::isfinite(lat) && lat >= -90.0 && lat <= 90.0;
    f.rowIsPlace.push_back(place ? 1 : 0);
    f.sinLat.push_back(place ? std::sin(lat * angles::kRadPerDeg) : 0.0);
    f.cosLat.push_back(place ? std::cos(lat * angles::kRadPerDeg) : 0.0);
    f.zenithHeight.push_back(place ? ZenithHeightEarthRadii(lat) : 0.0);
  }
  for (double lon : axes.lonEastDeg) {
    f.cosLon.push_back(static_cast<float>(std::cos(lon * angles::kRadPerDeg)));
    f.sinLon.push_back(static_cast<float>(std::sin(lon * angles::kRadPerDeg)));
  }
  const size_t cols = axes.lonEastDeg.size();
  for (size_t begin = 0; begin < cols; begin += kColumnBlock) {
    const size_t end = std::min(cols, begin + kColumnBlock);
    const double centre = axes.lonEastDeg[(begin + end - 1) / 2];
    double halfWidth = 0.0;
    for (size_t c = begin; c < end; ++c) {
      // Angular distance, [0, 180] degrees.
      const double d = std::fabs(WrapDegrees(axes.lonEastDeg[c] - centre));
      halfWidth = std::fmax(halfWidth, d);
    }
    f.blockCos.push_back(static_cast<float>(std::cos(centre * angles::kRadPerDeg)));
    f.blockSin.push_back(static_cast<float>(std::sin(centre * angles::kRadPerDeg)));
    f.blockHalfWidth.push_back(static_cast<float>(halfWidth * angles::kRadPerDeg));
  }
  return f;
}

namespace {
// Bit for bit, so that a NaN row (no place) matches itself.
bool SameValues(const std::vector<double>& a, const std::vector<double>& b) {
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}
}  // namespace

std::shared_ptr<const GridFactors> SharedGridFactors(const GridAxes& axes) {
  struct Kept {
    GridAxes axes;
    std::shared_ptr<const GridFactors> factors;
  };
  static std::mutex mutex;
  static std::vector<Kept> kept;
  constexpr size_t kKept = 4;
  {
    const std::lock_guard<std::mutex> lock(mutex);
    for (const Kept& k : kept) {
      if (SameValues(k.axes.latDeg, axes.latDeg) &&
          SameValues(k.axes.lonEastDeg, axes.lonEastDeg)) {
        return k.factors;
      }
    }
  }
  // Made outside the lock: two threads may make the same grid's factors,
  // which then are equal.
  auto made = std::make_shared<const GridFactors>(MakeGridFactors(axes));
  const std::lock_guard<std::mutex> lock(mutex);
  if (kept.size() == kKept) kept.erase(kept.begin());
  kept.push_back(Kept{axes, made});
  return made;
}

void CheckInstant(double jdUt) {
  if (!std::isfinite(jdUt)) throw std::invalid_argument("the instant must be a finite Julian Day");
}

void CheckNightStep(double stepMinutes) {
  if (!std::isfinite(stepMinutes) || stepMinutes < 1.0 || stepMinutes > 10.0) {
    throw std::invalid_argument("the step must be 1 to 10 minutes");
  }
}

}  // namespace sky_detail
