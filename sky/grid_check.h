#pragma once
// Private to sky/: checks of a grid's axes and the per-row and per-column
// factors of the altitude of a direction over the grid.

#include <cstdint>
#include <vector>

#include "rate_layer.h"

namespace sky_detail {

// Throws std::invalid_argument unless every longitude is finite and the grid
// has under 2^31 cells. Latitudes outside [-90, 90] (the margins of a map
// beyond the poles) or NaN are no place: their rows stay empty.
void CheckGridAxes(const GridAxes& axes);

// sin(altitude) = z + x cos(lon) + y sin(lon) along one row.
struct RowCoefficients {
  float x, y, z;
};

struct GridFactors {
  std::vector<double> sinLat, cosLat;  // per row
  std::vector<uint8_t> rowIsPlace;     // per row: 1 where the latitude is in [-90, 90]
  std::vector<float> cosLon, sinLon;   // per column
  // The row's coefficients for the Earth-fixed unit vector u.
  RowCoefficients Row(int32_t row, const double u[3]) const {
    const auto r = static_cast<size_t>(row);
    return RowCoefficients{static_cast<float>(cosLat[r] * u[0]),
                           static_cast<float>(cosLat[r] * u[1]),
                           static_cast<float>(sinLat[r] * u[2])};
  }
};
GridFactors MakeGridFactors(const GridAxes& axes);

}  // namespace sky_detail
