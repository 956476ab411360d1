// ComputeNightTotalLayer: the expected count over each place's night.
//
// All places share one set of UT instants (two days of steps from the date's
// 00 h UT: every place's night, noon to noon in local mean time, lies within
// it). Per instant the shower, the Sun and the Moon are prepared once (see
// rate_layer.cpp for the per-row and per-column factors); per place only the
// instants within its own night count.
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "angles.h"
#include "apparent_sun_moon.h"
#include "grid_factors.h"
#include "hourly_rate.h"
#include "instant_sky.h"
#include "julian_day.h"
#include "parallel_rows.h"
#include "rate_layer.h"

namespace {
constexpr int32_t kMoonTableNodes = 128;
// Added to the bounds of a block's altitudes: far above the rounding of the
// single-precision sines, far below any change that matters.
constexpr float kBoundMargin = 1e-5f;

struct InstantCoefficients {
  float radiant[3], sun[3], moon[3];
  float moonUp, moonShiftPerHeight, zenithRate;
  size_t twilight;  // index of the instant's twilight table (one per population index)
};

// The instants every place's night is made of, prepared once: N steps per
// night; instant j (0 .. 2N-1) at 00 h UT + (j + 0.5) / N days.
struct NightInstants {
  int32_t steps = 0;
  int32_t count = 0;
  std::vector<sky_detail::InstantSky> skies;
  std::vector<InstantCoefficients> coefficients;
  std::vector<std::shared_ptr<const sky_detail::TwilightTable>> twilights;
};

NightInstants PrepareInstants(int32_t year, int32_t month, int32_t day, double stepMinutes,
                              double darkSkyLm,
                              const std::function<ShowerRateInputs(double jdUt)>& showerAt) {
  NightInstants night;
  night.steps = static_cast<int32_t>(std::ceil(1440.0 / stepMinutes - 1e-9));
  night.count = 2 * night.steps;
  const auto instants = static_cast<size_t>(night.count);
  double midnight = 0.0;
  JulianDay(year, month, day, 0, 0, &midnight);
  // The caller's function runs on this thread only, in order of time.
  std::vector<double> jds(instants);
  std::vector<ShowerRateInputs> showers(instants);
  for (size_t j = 0; j < instants; ++j) {
    jds[j] = midnight + (static_cast<double>(j) + 0.5) / night.steps;
    showers[j] = showerAt(jds[j]);
    CheckShowerRateInputs(showers[j]);
  }
  const std::vector<ApparentSunMoon> sunMoon = ApparentSunMoonSeries(jds);
  night.skies.resize(instants);
  night.coefficients.resize(instants);
  sky_detail::ForRowBlocks(
      night.count, static_cast<double>(night.count) * 60000.0, [&](int32_t begin, int32_t end) {
        for (int32_t j = begin; j < end; ++j) {
          const auto i = static_cast<size_t>(j);
          night.skies[i] =
              sky_detail::PrepareInstantSky(sunMoon[i], showers[i], darkSkyLm, kMoonTableNodes);
        }
      });
  // Twilight depends on the instant only through the Sun's altitude: one
  // table per population index (a shower keeps one), the Sun's distance of
  // the first instant (over two days its parallax changes by 1e-7 degrees).
  for (size_t j = 0; j < instants; ++j) {
    InstantCoefficients& k = night.coefficients[j];
    const sky_detail::InstantSky& sky = night.skies[j];
    k.twilight = night.twilights.size();
    for (size_t t = 0; t < night.twilights.size(); ++t) {
      if (night.twilights[t]->r == showers[j].r) k.twilight = t;
    }
    if (k.twilight == night.twilights.size()) {
      night.twilights.push_back(sky_detail::SharedTwilightTable(darkSkyLm, showers[j].r));
    }
    for (int32_t i = 0; i < 3; ++i) {
      k.radiant[i] = static_cast<float>(sky.radiant[i]);
      k.sun[i] = static_cast<float>(sky.sun[i]);
      k.moon[i] = static_cast<float>(sky.moon[i]);
    }
    k.moonUp = static_cast<float>(sky.moonUpSine);
    k.moonShiftPerHeight = static_cast<float>(sky.moonShiftPerHeight);
    k.zenithRate = static_cast<float>(sky.zenithRate);
  }
  return night;
}

// Which instants count where: each column's night. Local mean noon of the
// date is 12 h UT less lon / 15 h, lon folded into [-180, 180); the night's
// instants are those with (j + 0.5) / N days after 00 h UT in
// [0.5 - lon / 360, 1.5 - lon / 360).
struct NightColumns {
  std::vector<float> weight;              // instants x cols: 1 in the column's night
  std::vector<int32_t> colBegin, colEnd;  // per instant: the columns it counts at
  std::vector<double> noonOffset;         // per column: local noon after 00 h UT, steps
};

NightColumns MakeNightColumns(const GridAxes& axes, int32_t steps, int32_t instants) {
  const size_t cols = axes.lonEastDeg.size();
  NightColumns n;
  n.weight.assign(static_cast<size_t>(instants) * cols, 0.0f);
  n.colBegin.assign(static_cast<size_t>(instants), static_cast<int32_t>(cols));
  n.colEnd.assign(static_cast<size_t>(instants), 0);
  n.noonOffset.resize(cols);
  for (size_t c = 0; c < cols; ++c) {
    const double lon = WrapDegrees(axes.lonEastDeg[c]);
    n.noonOffset[c] = (0.5 - lon / 360.0) * steps;
    const auto first = static_cast<int32_t>(std::ceil(n.noonOffset[c] - 0.5));
    for (int32_t j = std::max(0, first); j < std::min(instants, first + steps); ++j) {
      const auto i = static_cast<size_t>(j);
      n.weight[i * cols + c] = 1.0f;
      n.colBegin[i] = std::min(n.colBegin[i], static_cast<int32_t>(c));
      n.colEnd[i] = std::max(n.colEnd[i], static_cast<int32_t>(c) + 1);
    }
  }
  return n;
}

// One row's sums and a worker's scratch.
struct RowWork {
  explicit RowWork(size_t cols, size_t blocks)
      : best(cols), bestInstant(cols), blockActive(blocks) {}
  std::vector<float> best;
  std::vector<float> bestInstant;  // instant index, exact in float
  std::vector<float> blockActive;  // 1: the block may see meteors
  float rate[sky_detail::kColumnChunk];
  float moonSine[sky_detail::kColumnChunk];
  float sunSine[sky_detail::kColumnChunk];
};

// A row at one instant: sin(altitude) = z + x cos(lon) + y sin(lon) of the
// radiant, the Sun and the Moon (raised for the row as for moonUpSine).
struct RowInstant {
  float rz, rx, ry, sz, sx, sy, mz, mx, my;
  float sinDark;  // nothing is seen with the Sun's sine from here up (the limit at 0)
};

// Adds instant j's rates at columns [first, last) of a row (all of them
// within one run of active blocks) to total, and keeps the best.
void AddColumns(const RowInstant& k, const InstantCoefficients& coefficients,
                const sky_detail::InstantSky& sky, const sky_detail::TwilightTable& twilight,
                const sky_detail::GridFactors& grid, const float* weight, int32_t j, size_t first,
                size_t last, float* total, RowWork& work) {
  float* rate = work.rate;
  float* moonSine = work.moonSine;
  float* sunSine = work.sunSine;
  // Local copies: the stores through the chunk's pointers cannot change them.
  const float zenithRate = coefficients.zenithRate;
  const float sinDark = k.sinDark;
  const float rz = k.rz, rx = k.rx, ry = k.ry, sz = k.sz, sx = k.sx, sy = k.sy;
  const float mz = k.mz, mx = k.mx, my = k.my;
  for (size_t start = first; start < last; start += sky_detail::kColumnChunk) {
    const size_t n = std::min(sky_detail::kColumnChunk, last - start);
    const float* w = weight + start;
    const float* cosLon = grid.cosLon.data() + start;
    const float* sinLon = grid.sinLon.data() + start;
    // Without the Moon: branch-free, vectorisable.
    for (size_t c = 0; c < n; ++c) {
      const float sR = rz + rx * cosLon[c] + ry * sinLon[c];
      const float sS = sz + sx * cosLon[c] + sy * sinLon[c];
      moonSine[c] = mz + mx * cosLon[c] + my * sinLon[c];
      const float up = sR > 0.0f ? sR : 0.0f;
      const float counted = zenithRate * w[c];
      const float seen = sS < sinDark ? counted : 0.0f;
      sunSine[c] = sS;
      rate[c] = up * seen;
    }
    // The Moon and twilight where they light the sky and meteors are seen,
    // as in ComputeRateLayer.
    sky_detail::DimByMoonAndTwilight(rate, moonSine, sunSine, n, sky, twilight,
                                     coefficients.moonUp);
    float* totalChunk = total + start;
    float* bestChunk = work.best.data() + start;
    float* bestInstantChunk = work.bestInstant.data() + start;
    const auto instant = static_cast<float>(j);
    for (size_t c = 0; c < n; ++c) {
      const float value = rate[c];
      const float before = bestChunk[c];
      const float beforeInstant = bestInstantChunk[c];
      totalChunk[c] += value;
      bestChunk[c] = value > before ? value : before;
      bestInstantChunk[c] = value > before ? instant : beforeInstant;
    }
  }
}

// Adds instant j to a row: passed over where the radiant never rises or the
// Sun never sets far enough, else over the runs of blocks where meteors may
// be seen (the radiant may be up and the Sun below the limit somewhere in
// each: bounds from the block's centre and half-width, with a margin for
// single-precision rounding).
void AddInstantToRow(const NightInstants& night, const NightColumns& columns,
                     const sky_detail::GridFactors& grid, size_t row, int32_t j, float* total,
                     RowWork& work) {
  const auto i = static_cast<size_t>(j);
  const InstantCoefficients& c = night.coefficients[i];
  const sky_detail::TwilightTable& twilight = *night.twilights[c.twilight];
  const auto sinLat = static_cast<float>(grid.sinLat[row]);
  const auto cosLat = static_cast<float>(grid.cosLat[row]);
  // The observer on the ellipsoid (see InstantSky::moonUpSine).
  const auto moonRowShift = static_cast<float>(1.0 - grid.zenithHeight[row]);
  const RowInstant k{sinLat * c.radiant[2],
                     cosLat * c.radiant[0],
                     cosLat * c.radiant[1],
                     sinLat * c.sun[2],
                     cosLat * c.sun[0],
                     cosLat * c.sun[1],
                     sinLat * c.moon[2] + moonRowShift * c.moonShiftPerHeight,
                     cosLat * c.moon[0],
                     cosLat * c.moon[1],
                     twilight.sunTo};
  const float radiantSwing = std::sqrt(k.rx * k.rx + k.ry * k.ry);
  const float sunSwing = std::sqrt(k.sx * k.sx + k.sy * k.sy);
  if (k.rz + radiantSwing <= 0.0f) return;
  if (k.sz - sunSwing > k.sinDark) return;
  const auto colBegin = static_cast<size_t>(columns.colBegin[i]);
  const auto colEnd = static_cast<size_t>(columns.colEnd[i]);
  const size_t blockBegin = colBegin / sky_detail::kColumnBlock;
  const size_t blockEnd = (colEnd + sky_detail::kColumnBlock - 1) / sky_detail::kColumnBlock;
  const float* blockCos = grid.blockCos.data();
  const float* blockSin = grid.blockSin.data();
  const float* blockHalfWidth = grid.blockHalfWidth.data();
  float* blockActive = work.blockActive.data();
  for (size_t b = blockBegin; b < blockEnd; ++b) {
    const float radiantHigh = k.rz + k.rx * blockCos[b] + k.ry * blockSin[b] +
                              radiantSwing * blockHalfWidth[b] + kBoundMargin;
    const float sunLow = k.sz + k.sx * blockCos[b] + k.sy * blockSin[b] -
                         sunSwing * blockHalfWidth[b] - kBoundMargin;
    const float radiantMaybeUp = radiantHigh > 0.0f ? 1.0f : 0.0f;
    const float sunMaybeDark = sunLow < k.sinDark ? 1.0f : 0.0f;
    blockActive[b] = radiantMaybeUp * sunMaybeDark;
  }
  const size_t cols = grid.cosLon.size();
  const float* weight = columns.weight.data() + i * cols;
  size_t block = blockBegin;
  while (block < blockEnd) {
    while (block < blockEnd && blockActive[block] == 0.0f) ++block;
    if (block == blockEnd) break;
    const size_t runBegin = block;
    while (block < blockEnd && blockActive[block] != 0.0f) ++block;
    const size_t first = std::max(colBegin, runBegin * sky_detail::kColumnBlock);
    const size_t last = std::min(colEnd, block * sky_detail::kColumnBlock);
    AddColumns(k, c, night.skies[i], twilight, grid, weight, j, first, last, total, work);
  }
}

// A row's totals in meteors (the sums of rates times the step) and its best
// instants as local mean time, hours in [0, 24).
void FinishRow(const RowWork& work, const NightColumns& columns, int32_t steps, float* total,
               float* bestHour) {
  const float stepHours = static_cast<float>(24.0 / steps);
  for (size_t c = 0; c < columns.noonOffset.size(); ++c) {
    total[c] *= stepHours;
    if (work.bestInstant[c] >= 0.0f) {
      // Local mean time: 12 h at the night's start (noonOffset steps).
      double hours =
          12.0 +
          (static_cast<double>(work.bestInstant[c]) + 0.5 - columns.noonOffset[c]) * (24.0 / steps);
      hours = FoldTurn(hours, 24.0);
      auto h = static_cast<float>(hours);
      if (h >= 24.0f) h = 0.0f;
      bestHour[c] = h;
    }
  }
}

// Every instant of its night at one row of the layer.
void TotalRow(const NightInstants& night, const NightColumns& columns,
              const sky_detail::GridFactors& grid, size_t row, NightTotalLayer* layer,
              RowWork& work) {
  if (grid.rowIsPlace[row] == 0) return;
  const size_t cols = grid.cosLon.size();
  float* total = layer->expectedTotal.data() + row * cols;
  std::fill(work.best.begin(), work.best.end(), 0.0f);
  std::fill(work.bestInstant.begin(), work.bestInstant.end(), -1.0f);
  for (int32_t j = 0; j < night.count; ++j)
    AddInstantToRow(night, columns, grid, row, j, total, work);
  FinishRow(work, columns, night.steps, total, layer->bestHourLocal.data() + row * cols);
}
}  // namespace

NightTotalLayer ComputeNightTotalLayer(
    const GridAxes& axes, int32_t year, int32_t month, int32_t day, double stepMinutes,
    double darkSkyLm, const std::function<ShowerRateInputs(double jdUt)>& showerAt) {
  CheckDarkSkyLm(darkSkyLm);
  sky_detail::CheckGridAxes(axes);
  sky_detail::CheckNightStep(stepMinutes);
  if (!showerAt) throw std::invalid_argument("no shower given");

  NightTotalLayer layer;
  layer.rows = static_cast<int32_t>(axes.latDeg.size());
  layer.cols = static_cast<int32_t>(axes.lonEastDeg.size());
  const size_t cols = axes.lonEastDeg.size();
  const size_t cells = axes.latDeg.size() * cols;
  layer.expectedTotal.assign(cells, 0.0f);
  layer.bestHourLocal.assign(cells, std::numeric_limits<float>::quiet_NaN());
  if (cells == 0) return layer;

  const NightInstants night = PrepareInstants(year, month, day, stepMinutes, darkSkyLm, showerAt);
  const NightColumns columns = MakeNightColumns(axes, night.steps, night.count);
  const std::shared_ptr<const sky_detail::GridFactors> sharedGrid =
      sky_detail::SharedGridFactors(axes);
  const sky_detail::GridFactors& grid = *sharedGrid;
  sky_detail::ForRowBlocks(layer.rows, static_cast<double>(cells) * night.steps * 1.5,
                           [&](int32_t rowBegin, int32_t rowEnd) {
                             RowWork work(cols, grid.blockCos.size());
                             for (int32_t row = rowBegin; row < rowEnd; ++row) {
                               TotalRow(night, columns, grid, static_cast<size_t>(row), &layer,
                                        work);
                             }
                           });
  return layer;
}
