// FindBestPlaces: the highest local maxima of a night total, kept apart.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "angles.h"
#include "rate_layer.h"

namespace {

// Great-circle distance, degrees (the haversine form, good at small angles).
double SeparationDeg(double lat1, double lon1, double lat2, double lon2) {
  const double dLat = (lat2 - lat1) * angles::kRadPerDeg;
  const double dLon = (lon2 - lon1) * angles::kRadPerDeg;
  const double a = std::sin(dLat / 2.0) * std::sin(dLat / 2.0) +
                   std::cos(lat1 * angles::kRadPerDeg) * std::cos(lat2 * angles::kRadPerDeg) *
                       std::sin(dLon / 2.0) * std::sin(dLon / 2.0);
  return 2.0 * std::asin(std::sqrt(std::fmin(1.0, a))) * angles::kDegPerRad;
}
}  // namespace

std::vector<BestPlace> FindBestPlaces(const GridAxes& axes, const NightTotalLayer& layer,
                                      int32_t count, double minSeparationDeg) {
  const auto rows = static_cast<int32_t>(axes.latDeg.size());
  const auto cols = static_cast<int32_t>(axes.lonEastDeg.size());
  const size_t cells = axes.latDeg.size() * axes.lonEastDeg.size();
  if (layer.rows != rows || layer.cols != cols || layer.expectedTotal.size() != cells ||
      layer.bestHourLocal.size() != cells) {
    throw std::invalid_argument("the night total does not match the grid");
  }
  std::vector<BestPlace> candidates;
  const auto at = [&](int32_t r, int32_t c) {
    return layer
        .expectedTotal[static_cast<size_t>(r) * static_cast<size_t>(cols) + static_cast<size_t>(c)];
  };
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < cols; ++c) {
      const float v = at(r, c);
      if (!(v > 0.0f)) continue;
      bool highest = true;
      for (int32_t dr = -1; dr <= 1 && highest; ++dr) {
        for (int32_t dc = -1; dc <= 1; ++dc) {
          const int32_t rr = r + dr, cc = c + dc;
          if ((dr == 0 && dc == 0) || rr < 0 || rr >= rows || cc < 0 || cc >= cols) continue;
          if (at(rr, cc) > v) {
            highest = false;
            break;
          }
        }
      }
      if (!highest) continue;
      const size_t i = static_cast<size_t>(r) * static_cast<size_t>(cols) + static_cast<size_t>(c);
      candidates.push_back(BestPlace{axes.latDeg[static_cast<size_t>(r)],
                                     axes.lonEastDeg[static_cast<size_t>(c)],
                                     layer.expectedTotal[i], layer.bestHourLocal[i]});
    }
  }
  // Highest first; ties in grid order (stable).
  std::stable_sort(
      candidates.begin(), candidates.end(),
      [](const BestPlace& a, const BestPlace& b) { return a.expectedTotal > b.expectedTotal; });
  std::vector<BestPlace> chosen;
  for (const BestPlace& p : candidates) {
    if (static_cast<int32_t>(chosen.size()) >= count) break;
    bool apart = true;
    for (const BestPlace& q : chosen) {
      if (SeparationDeg(p.latDeg, p.lonEastDeg, q.latDeg, q.lonEastDeg) < minSeparationDeg) {
        apart = false;
        break;
      }
    }
    if (apart) chosen.push_back(p);
  }
  return chosen;
}
