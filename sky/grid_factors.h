#pragma once
// Private to sky/: checks of a grid's axes and the per-row and per-column
// factors of the altitude of a direction over the grid.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "rate_layer.h"

namespace sky_detail {

// Columns are processed in chunks of this many, with scratch arrays on the
// stack.
inline constexpr size_t kColumnChunk = 256;

// Throws std::invalid_argument unless every longitude is finite and the grid
// has under 2^31 cells. Latitudes outside [-90, 90] (the margins of a map
// beyond the poles) or NaN are no place: their rows stay empty.
void CheckGridAxes(const GridAxes& axes);

// sin(altitude) = z + x cos(lon) + y sin(lon) along one row.
struct RowCoefficients {
  float x, y, z;
};

// Columns are also grouped in blocks of this many, each with a centre and a
// half-width, so that a whole block can be passed over when a body's altitude
// keeps one side of a limit all along it.
inline constexpr size_t kColumnBlock = 16;

struct GridFactors {
  std::vector<double> sinLat, cosLat;  // per row
  std::vector<uint8_t> rowIsPlace;     // per row: 1 where the latitude is in [-90, 90]
  // per row: ZenithHeightEarthRadii of the latitude (0 where no place)
  std::vector<double> zenithHeight;
  std::vector<float> cosLon, sinLon;  // per column
  // Per block: cos and sin of its centre's longitude, and the largest angular
  // distance (radians) of one of its columns from that centre. Along a row
  // z + x cos(lon) + y sin(lon) changes by at most sqrt(x^2 + y^2) per radian.
  std::vector<float> blockCos, blockSin, blockHalfWidth;
  // The row's coefficients for the Earth-fixed unit vector u.
  RowCoefficients Row(int32_t row, const double u[3]) const {
    const auto r = static_cast<size_t>(row);
    return RowCoefficients{static_cast<float>(cosLat[r] * u[0]),
                           static_cast<float>(cosLat[r] * u[1]),
                           static_cast<float>(sinLat[r] * u[2])};
  }
};
GridFactors MakeGridFactors(const GridAxes& axes);

// MakeGridFactors of axes, kept for the last few grids asked for (compared
// value by value, bit for bit): the map's grid is the same from layer to
// layer, and its factors (a sine and a cosine per row and per column) cost
// about a sixteenth of a rate layer. Safe to call from several threads.
std::shared_ptr<const GridFactors> SharedGridFactors(const GridAxes& axes);

// Throws std::invalid_argument unless jdUt is finite.
void CheckInstant(double jdUt);
// Throws std::invalid_argument unless stepMinutes is in [1, 10].
void CheckNightStep(double stepMinutes);

}  // namespace sky_detail
