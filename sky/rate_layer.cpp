// ComputeRateLayer: the hourly rate over a grid at one instant.
//
// The sine of a body's altitude at latitude phi and east longitude lambda is
// sin(phi) z + cos(phi) (cos(lambda) x + sin(lambda) y) for its Earth-fixed
// unit vector (x, y, z): per row three products, per column the two
// longitude factors, per pixel two multiply-adds for each of the radiant,
// the Sun and the Moon. The moonlight factor depends on the place only
// through the Moon's altitude and comes from a per-instant table.
#include "rate_layer.h"

#include <cmath>
#include <stdexcept>

#include "grid_check.h"
#include "hourly_rate.h"
#include "instant_sky.h"
#include "parallel_rows.h"

namespace {
constexpr double kLayerPi = 3.141592653589793;
constexpr double kRad = kLayerPi / 180.0;
constexpr int32_t kMoonTableNodes = 1024;
}  // namespace

RateLayer ComputeRateLayer(const GridAxes& axes, double jdUt, const ShowerRateInputs& shower,
                           double darkSkyLm) {
  CheckDarkSkyLm(darkSkyLm);
  CheckShowerRateInputs(shower);
  sky_detail::CheckGridAxes(axes);
  if (!std::isfinite(jdUt)) throw std::invalid_argument("the instant must be a finite Julian Day");

  RateLayer layer;
  layer.rows = static_cast<int32_t>(axes.latDeg.size());
  layer.cols = static_cast<int32_t>(axes.lonEastDeg.size());
  const size_t cols = axes.lonEastDeg.size();
  const size_t cells = axes.latDeg.size() * cols;
  layer.hourlyRate.assign(cells, 0.0f);
  layer.lowRadiant.assign(cells, 0);
  if (cells == 0) return layer;

  const sky_detail::InstantSky sky =
      sky_detail::PrepareInstantSky(jdUt, shower, darkSkyLm, kMoonTableNodes);
  const sky_detail::GridFactors grid = sky_detail::MakeGridFactors(axes);
  const float sinDark = static_cast<float>(std::sin(kDarkSunAltitudeDeg * kRad));
  const float sinLow = static_cast<float>(std::sin(kLowRadiantAltitudeDeg * kRad));
  const float moonUp = static_cast<float>(sky.moonUpSine);
  const float zenithRate = static_cast<float>(sky.zenithRate);

  sky_detail::ForRowBlocks(layer.rows, static_cast<double>(cells) * 6.0,
                           [&](int32_t rowBegin, int32_t rowEnd) {
    for (int32_t row = rowBegin; row < rowEnd; ++row) {
      if (grid.rowIsPlace[static_cast<size_t>(row)] == 0) continue;
      const sky_detail::RowCoefficients radiant = grid.Row(row, sky.radiant);
      const sky_detail::RowCoefficients sun = grid.Row(row, sky.sun);
      const sky_detail::RowCoefficients moon = grid.Row(row, sky.moon);
      float* rate = layer.hourlyRate.data() + static_cast<size_t>(row) * cols;
      uint8_t* low = layer.lowRadiant.data() + static_cast<size_t>(row) * cols;
      const float* cosLon = grid.cosLon.data();
      const float* sinLon = grid.sinLon.data();
      for (size_t c = 0; c < cols; ++c) {
        const float sR = radiant.z + radiant.x * cosLon[c] + radiant.y * sinLon[c];
        const float sS = sun.z + sun.x * cosLon[c] + sun.y * sinLon[c];
        const float sM = moon.z + moon.x * cosLon[c] + moon.y * sinLon[c];
        const float up = sR > 0.0f ? sR : 0.0f;
        const float dark = sS <= sinDark ? zenithRate : 0.0f;
        const float moonFactor = sM >= moonUp ? sky_detail::MoonFactorAt(sky, sM) : 1.0f;
        rate[c] = up * dark * moonFactor;
        low[c] = static_cast<uint8_t>(sR > 0.0f && sR < sinLow);
      }
    }
  });
  return layer;
}
