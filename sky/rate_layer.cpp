// ComputeRateLayer: the hourly rate over a grid at one instant.
//
// The sine of a body's altitude at latitude phi and east longitude lambda is
// sin(phi) z + cos(phi) (cos(lambda) x + sin(lambda) y) for its Earth-fixed
// unit vector (x, y, z): per row three products, per column the two
// longitude factors, per pixel two products and two sums for each of the radiant,
// the Sun and the Moon. The moonlight factor depends on the place only
// through the Moon's altitude and comes from a per-instant table; the
// twilight factor only through the Sun's, from a table per layer; where both
// light the sky, their light adds (CombinedFactor).
#include "rate_layer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "angles.h"
#include "apparent_sun_moon.h"
#include "grid_factors.h"
#include "hourly_rate.h"
#include "instant_sky.h"
#include "parallel_rows.h"

namespace {
constexpr int32_t kMoonTableNodes = 256;
// Added to the bounds of a block's altitudes: far above the rounding of the
// single-precision sines, far below any change that matters.
constexpr float kBoundMargin = 1e-5f;

// What may light the sky somewhere in a block of columns besides the dark
// sky: bit 0 the Moon (its sine may reach moonUpSine), bit 1 twilight (the
// Sun's sine may exceed twilight.sunFrom).
constexpr uint8_t kMoonMayLight = 1;
constexpr uint8_t kTwilightMayLight = 2;

// What every row of the layer shares.
struct LayerInstant {
  const sky_detail::InstantSky& sky;
  const sky_detail::TwilightTable& twilight;
  const sky_detail::GridFactors& grid;
  float sinLow;      // the sine of kLowRadiantAltitudeDeg
  float moonUp;      // InstantSky::moonUpSine
  float zenithRate;  // InstantSky::zenithRate
};

// Per-row scratch of a worker.
struct RowScratch {
  float moonSine[sky_detail::kColumnChunk];
  float sunSine[sky_detail::kColumnChunk];
  float radiantSine[sky_detail::kColumnChunk];
  std::vector<uint8_t> light;  // per block: kMoonMayLight | kTwilightMayLight
  // Per block: what the radiant's altitude may be along it (kRadiantDown,
  // kRadiantUp, kRadiantMayBeLow).
  std::vector<uint8_t> radiant;
};

// The radiant along a block: surely down (its rates and marks are 0), surely
// up and none of its places under kLowRadiantAltitudeDeg, or up somewhere
// and maybe low.
constexpr uint8_t kRadiantDown = 0;
constexpr uint8_t kRadiantUp = 1;
constexpr uint8_t kRadiantMayBeLow = 2;

// Marks each block of a row with what may light its sky where meteors may
// be seen, and with where its radiant may be: bounds from the block's centre
// and half-width (grid_factors.h), with a margin for single-precision
// rounding, so that a block left unmarked surely needs no dimming (its rates
// are 0 where the radiant is surely down or the Sun surely too high, and the
// dark sky's elsewhere), and a block marked kRadiantDown surely has the
// radiant at or under the horizon all along it.
void MarkBlocks(const LayerInstant& at, const sky_detail::RowCoefficients& radiant,
                const sky_detail::RowCoefficients& sun, const sky_detail::RowCoefficients& moon,
                uint8_t* light, uint8_t* radiantMark) {
  const sky_detail::GridFactors& grid = at.grid;
  const float radiantSwing = std::sqrt(radiant.x * radiant.x + radiant.y * radiant.y);
  const float sunSwing = std::sqrt(sun.x * sun.x + sun.y * sun.y);
  const float moonSwing = std::sqrt(moon.x * moon.x + moon.y * moon.y);
  const float twilightFrom = at.twilight.sunFrom;
  const float nothingSeenFrom = at.twilight.sunTo;
  for (size_t b = 0; b < grid.blockCos.size(); ++b) {
    const float cosB = grid.blockCos[b], sinB = grid.blockSin[b], half = grid.blockHalfWidth[b];
    const float radiantCentre = radiant.z + radiant.x * cosB + radiant.y * sinB;
    const float radiantHigh = radiantCentre + radiantSwing * half + kBoundMargin;
    const float radiantLow = radiantCentre - radiantSwing * half - kBoundMargin;
    const float sunCentre = sun.z + sun.x * cosB + sun.y * sinB;
    const float sunHigh = sunCentre + sunSwing * half + kBoundMargin;
    const float sunLow = sunCentre - sunSwing * half - kBoundMargin;
    const float moonHigh = moon.z + moon.x * cosB + moon.y * sinB + moonSwing * half + kBoundMargin;
    const bool seen = radiantHigh > 0.0f && sunLow < nothingSeenFrom;
    light[b] = !seen ? uint8_t{0}
                     : static_cast<uint8_t>((moonHigh >= at.moonUp ? kMoonMayLight : 0) |
                                            (sunHigh > twilightFrom ? kTwilightMayLight : 0));
    radiantMark[b] = !(radiantHigh > 0.0f)     ? kRadiantDown
                     : radiantLow >= at.sinLow ? kRadiantUp
                                               : kRadiantMayBeLow;
  }
}

// Dims n rates by what lights the sky there (DimByMoonAndTwilight), each
// loop doing only what light may do: where the Moon cannot be up, only
// twilight's factor; where twilight cannot be, only the Moon's. The results
// are those of DimByMoonAndTwilight.
void DimBy(uint8_t light, float* rate, const float* moonSine, const float* sunSine, size_t n,
           const LayerInstant& at) {
  if (light == kMoonMayLight) {
    sky_detail::DimByMoon(rate, moonSine, n, at.sky, at.moonUp);
  } else if (light == kTwilightMayLight) {
    sky_detail::DimByTwilight(rate, sunSine, n, at.twilight);
  } else if (light != 0) {
    sky_detail::DimByMoonAndTwilight(rate, moonSine, sunSine, n, at.sky, at.twilight, at.moonUp);
  }
}

// The dark sky's rates and the low radiant's marks of the columns
// [0, n) of a chunk where the radiant may be up, with the sines of the Sun
// and the Moon kept for the dimming: branch-free, vectorisable.
void DarkSkyColumns(const LayerInstant& at, const sky_detail::RowCoefficients radiant,
                    const sky_detail::RowCoefficients sun, const sky_detail::RowCoefficients moon,
                    const float* cosLon, const float* sinLon, size_t n, float* rate,
                    float* moonSine, float* sunSine, float* radiantSine) {
  // Local copies: the stores through rate cannot change them.
  const float nothingSeenFrom = at.twilight.sunTo;
  const float rateAtZenith = at.zenithRate;
  for (size_t c = 0; c < n; ++c) {
    const float sR = radiant.z + radiant.x * cosLon[c] + radiant.y * sinLon[c];
    const float sS = sun.z + sun.x * cosLon[c] + sun.y * sinLon[c];
    moonSine[c] = moon.z + moon.x * cosLon[c] + moon.y * sinLon[c];
    sunSine[c] = sS;
    const float up = sR > 0.0f ? sR : 0.0f;
    const float seen = sS < nothingSeenFrom ? rateAtZenith : 0.0f;
    rate[c] = up * seen;
    radiantSine[c] = sR;
  }
}

// The columns [start, start + n) of a row (start a multiple of kColumnBlock).
// The coefficients come by value: the stores through rate cannot change them.
void RateChunk(const LayerInstant& at, const sky_detail::RowCoefficients radiant,
               const sky_detail::RowCoefficients sun, const sky_detail::RowCoefficients moon,
               size_t start, size_t n, float* rate, uint8_t* low, RowScratch& scratch) {
  const float* cosLon = at.grid.cosLon.data() + start;
  const float* sinLon = at.grid.sinLon.data() + start;
  float* moonSine = scratch.moonSine;
  float* sunSine = scratch.sunSine;
  float* radiantSine = scratch.radiantSine;
  const float lowLimit = at.sinLow;
  const uint8_t* radiantMark = scratch.radiant.data() + start / sky_detail::kColumnBlock;
  // Over runs of blocks with the radiant surely down (rate 0, no mark) or
  // maybe up; the marks of a low radiant only where it may be low.
  for (size_t first = 0; first < n;) {
    const size_t block = first / sky_detail::kColumnBlock;
    const bool down = radiantMark[block] == kRadiantDown;
    size_t last = std::min(n, first + sky_detail::kColumnBlock);
    while (last < n && (radiantMark[last / sky_detail::kColumnBlock] == kRadiantDown) == down) {
      last = std::min(n, last + sky_detail::kColumnBlock);
    }
    if (down) {
      std::fill(rate + first, rate + last, 0.0f);
      std::fill(low + first, low + last, uint8_t{0});
    } else {
      DarkSkyColumns(at, radiant, sun, moon, cosLon + first, sinLon + first, last - first,
                     rate + first, moonSine + first, sunSine + first, radiantSine + first);
      for (size_t b = first; b < last; b += sky_detail::kColumnBlock) {
        const size_t end = std::min(last, b + sky_detail::kColumnBlock);
        if (radiantMark[b / sky_detail::kColumnBlock] == kRadiantMayBeLow) {
          for (size_t c = b; c < end; ++c) {
            const float sR = radiantSine[c];
            low[c] = (sR > 0.0f && sR < lowLimit) ? uint8_t{1} : uint8_t{0};
          }
        } else {
          std::fill(low + b, low + end, uint8_t{0});
        }
      }
    }
    first = last;
  }
  // The Moon and twilight where they light the sky and meteors are seen:
  // one light added to the dark sky (sky_brightness.h), over runs of blocks
  // lit alike. A lit block has the radiant maybe up: its sines are set.
  const uint8_t* light = scratch.light.data();
  for (size_t first = 0; first < n;) {
    const uint8_t kind = light[(start + first) / sky_detail::kColumnBlock];
    size_t last = first;
    while (last < n && light[(start + last) / sky_detail::kColumnBlock] == kind) {
      last = std::min(n, last + sky_detail::kColumnBlock);
    }
    DimBy(kind, rate + first, moonSine + first, sunSine + first, last - first, at);
    first = last;
  }
}

// One row of the layer.
void RateRow(const LayerInstant& at, size_t row, size_t cols, float* rateRow, uint8_t* lowRow,
             RowScratch& scratch) {
  const sky_detail::GridFactors& grid = at.grid;
  const auto r = static_cast<int32_t>(row);
  const sky_detail::RowCoefficients radiant = grid.Row(r, at.sky.radiant);
  // No place, or the radiant never rises along this row: nothing seen.
  if (grid.rowIsPlace[row] == 0 ||
      radiant.z + std::sqrt(radiant.x * radiant.x + radiant.y * radiant.y) <= 0.0f) {
    std::fill_n(rateRow, cols, 0.0f);
    std::fill_n(lowRow, cols, uint8_t{0});
    return;
  }
  const sky_detail::RowCoefficients sun = grid.Row(r, at.sky.sun);
  sky_detail::RowCoefficients moon = grid.Row(r, at.sky.moon);
  // The observer on the ellipsoid (see InstantSky::moonUpSine).
  moon.z += static_cast<float>((1.0 - grid.zenithHeight[row]) * at.sky.moonShiftPerHeight);
  MarkBlocks(at, radiant, sun, moon, scratch.light.data(), scratch.radiant.data());
  for (size_t start = 0; start < cols; start += sky_detail::kColumnChunk) {
    const size_t n = std::min(sky_detail::kColumnChunk, cols - start);
    RateChunk(at, radiant, sun, moon, start, n, rateRow + start, lowRow + start, scratch);
  }
}
}  // namespace

RateLayer ComputeRateLayer(const GridAxes& axes, double jdUt, const ShowerRateInputs& shower,
                           double darkSkyLm) {
  CheckDarkSkyLm(darkSkyLm);
  CheckShowerRateInputs(shower);
  sky_detail::CheckGridAxes(axes);
  sky_detail::CheckInstant(jdUt);

  RateLayer layer;
  layer.rows = static_cast<int32_t>(axes.latDeg.size());
  layer.cols = static_cast<int32_t>(axes.lonEastDeg.size());
  const size_t cols = axes.lonEastDeg.size();
  const size_t cells = axes.latDeg.size() * cols;
  // Left unset here: every row below writes each of its cells once.
  layer.hourlyRate.resize(cells);
  layer.lowRadiant.resize(cells);
  if (cells == 0) return layer;

  const ApparentSunMoon sunMoon = ApparentSunMoonAt(jdUt);
  const sky_detail::InstantSky sky =
      sky_detail::PrepareInstantSky(sunMoon, shower, darkSkyLm, kMoonTableNodes);
  const std::shared_ptr<const sky_detail::TwilightTable> twilight =
      sky_detail::SharedTwilightTable(darkSkyLm, shower.r);
  const std::shared_ptr<const sky_detail::GridFactors> sharedGrid =
      sky_detail::SharedGridFactors(axes);
  const sky_detail::GridFactors& grid = *sharedGrid;
  const LayerInstant at{sky,
                        *twilight,
                        grid,
                        static_cast<float>(std::sin(kLowRadiantAltitudeDeg * angles::kRadPerDeg)),
                        static_cast<float>(sky.moonUpSine),
                        static_cast<float>(sky.zenithRate)};
  sky_detail::ForRowBlocks(
      layer.rows, static_cast<double>(cells) * 3.0, [&](int32_t rowBegin, int32_t rowEnd) {
        RowScratch scratch;
        scratch.light.resize(grid.blockCos.size());
        scratch.radiant.resize(grid.blockCos.size());
        for (int32_t row = rowBegin; row < rowEnd; ++row) {
          const size_t offset = static_cast<size_t>(row) * cols;
          RateRow(at, static_cast<size_t>(row), cols, layer.hourlyRate.data() + offset,
                  layer.lowRadiant.data() + offset, scratch);
        }
      });
  return layer;
}
