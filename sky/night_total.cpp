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

#include "grid_check.h"
#include "hourly_rate.h"
#include "instant_sky.h"
#include "julian_day.h"
#include "parallel_rows.h"
#include "rate_layer.h"

namespace {
constexpr double kNightPi = 3.141592653589793;
constexpr double kRad = kNightPi / 180.0;
constexpr int32_t kMoonTableNodes = 256;

struct InstantCoefficients {
  float radiant[3], sun[3], moon[3];
  float moonUp, zenithRate;
};
}  // namespace

NightTotalLayer ComputeNightTotalLayer(const GridAxes& axes, int32_t year, int32_t month,
                                       int32_t day, double stepMinutes, double darkSkyLm,
                                       const std::function<ShowerRateInputs(double jdUt)>& showerAt) {
  CheckDarkSkyLm(darkSkyLm);
  sky_detail::CheckGridAxes(axes);
  if (!(stepMinutes > 0.0 && stepMinutes <= 10.0)) {
    throw std::invalid_argument("the step must be more than 0 and at most 10 minutes");
  }
  if (!showerAt) throw std::invalid_argument("no shower given");

  NightTotalLayer layer;
  layer.rows = static_cast<int32_t>(axes.latDeg.size());
  layer.cols = static_cast<int32_t>(axes.lonEastDeg.size());
  const size_t cols = axes.lonEastDeg.size();
  const size_t cells = axes.latDeg.size() * cols;
  layer.expectedTotal.assign(cells, 0.0f);
  layer.bestHourLocal.assign(cells, std::numeric_limits<float>::quiet_NaN());
  if (cells == 0) return layer;

  // N steps per night; instant j (0 .. 2N-1) at 00 h UT + (j + 0.5) / N days.
  const auto steps = static_cast<int32_t>(std::ceil(1440.0 / stepMinutes - 1e-9));
  double midnight = 0.0;
  JulianDay(year, month, day, 0, 0, &midnight);
  const int32_t instants = 2 * steps;
  // The caller's function runs on this thread only, in order of time.
  std::vector<double> jds(static_cast<size_t>(instants));
  std::vector<ShowerRateInputs> showers(static_cast<size_t>(instants));
  for (int32_t j = 0; j < instants; ++j) {
    jds[static_cast<size_t>(j)] = midnight + (j + 0.5) / steps;
    showers[static_cast<size_t>(j)] = showerAt(jds[static_cast<size_t>(j)]);
    CheckShowerRateInputs(showers[static_cast<size_t>(j)]);
  }
  std::vector<sky_detail::InstantSky> skies(static_cast<size_t>(instants));
  std::vector<InstantCoefficients> coefficients(static_cast<size_t>(instants));
  sky_detail::ForRowBlocks(instants, static_cast<double>(instants) * 60000.0,
                           [&](int32_t begin, int32_t end) {
    for (int32_t j = begin; j < end; ++j) {
      const auto i = static_cast<size_t>(j);
      skies[i] = sky_detail::PrepareInstantSky(jds[i], showers[i], darkSkyLm, kMoonTableNodes);
    }
  });
  for (size_t j = 0; j < skies.size(); ++j) {
    InstantCoefficients& k = coefficients[j];
    for (int32_t i = 0; i < 3; ++i) {
      k.radiant[i] = static_cast<float>(skies[j].radiant[i]);
      k.sun[i] = static_cast<float>(skies[j].sun[i]);
      k.moon[i] = static_cast<float>(skies[j].moon[i]);
    }
    k.moonUp = static_cast<float>(skies[j].moonUpSine);
    k.zenithRate = static_cast<float>(skies[j].zenithRate);
  }

  // Each column's first instant: local mean noon of the date is 12 h UT less
  // lon / 15 h, lon folded into [-180, 180); the night's instants are those
  // with (j + 0.5) / N days after 00 h UT in [0.5 - lon / 360, 1.5 - lon / 360).
  std::vector<int32_t> firstInstant(cols);
  std::vector<float> weight(static_cast<size_t>(instants) * cols, 0.0f);
  std::vector<int32_t> colBegin(static_cast<size_t>(instants), static_cast<int32_t>(cols));
  std::vector<int32_t> colEnd(static_cast<size_t>(instants), 0);
  std::vector<double> noonOffset(cols);  // local noon after 00 h UT, steps
  for (size_t c = 0; c < cols; ++c) {
    double lon = std::fmod(axes.lonEastDeg[c], 360.0);
    if (lon >= 180.0) lon -= 360.0;
    if (lon < -180.0) lon += 360.0;
    noonOffset[c] = (0.5 - lon / 360.0) * steps;
    const auto first = static_cast<int32_t>(std::ceil(noonOffset[c] - 0.5));
    firstInstant[c] = first;
    for (int32_t j = std::max(0, first); j < std::min(instants, first + steps); ++j) {
      weight[static_cast<size_t>(j) * cols + c] = 1.0f;
      colBegin[static_cast<size_t>(j)] = std::min(colBegin[static_cast<size_t>(j)], static_cast<int32_t>(c));
      colEnd[static_cast<size_t>(j)] = std::max(colEnd[static_cast<size_t>(j)], static_cast<int32_t>(c) + 1);
    }
  }

  const sky_detail::GridFactors grid = sky_detail::MakeGridFactors(axes);
  const float sinDark = static_cast<float>(std::sin(kDarkSunAltitudeDeg * kRad));
  const float stepHours = static_cast<float>(24.0 / steps);
  sky_detail::ForRowBlocks(layer.rows, static_cast<double>(cells) * steps * 4.0,
                           [&](int32_t rowBegin, int32_t rowEnd) {
    std::vector<float> best(cols);
    std::vector<int32_t> bestInstant(cols);
    for (int32_t row = rowBegin; row < rowEnd; ++row) {
      if (grid.rowIsPlace[static_cast<size_t>(row)] == 0) continue;
      float* total = layer.expectedTotal.data() + static_cast<size_t>(row) * cols;
      std::fill(best.begin(), best.end(), 0.0f);
      std::fill(bestInstant.begin(), bestInstant.end(), -1);
      const auto r = static_cast<size_t>(row);
      const float sinLat = static_cast<float>(grid.sinLat[r]);
      const float cosLat = static_cast<float>(grid.cosLat[r]);
      for (int32_t j = 0; j < instants; ++j) {
        const InstantCoefficients& k = coefficients[static_cast<size_t>(j)];
        const sky_detail::InstantSky& sky = skies[static_cast<size_t>(j)];
        const float rz = sinLat * k.radiant[2], rx = cosLat * k.radiant[0], ry = cosLat * k.radiant[1];
        const float sz = sinLat * k.sun[2], sx = cosLat * k.sun[0], sy = cosLat * k.sun[1];
        const float mz = sinLat * k.moon[2], mx = cosLat * k.moon[0], my = cosLat * k.moon[1];
        const float* w = weight.data() + static_cast<size_t>(j) * cols;
        const float* cosLon = grid.cosLon.data();
        const float* sinLon = grid.sinLon.data();
        const int32_t end = colEnd[static_cast<size_t>(j)];
        for (int32_t ci = colBegin[static_cast<size_t>(j)]; ci < end; ++ci) {
          const auto c = static_cast<size_t>(ci);
          const float sR = rz + rx * cosLon[c] + ry * sinLon[c];
          const float sS = sz + sx * cosLon[c] + sy * sinLon[c];
          const float sM = mz + mx * cosLon[c] + my * sinLon[c];
          const float up = sR > 0.0f ? sR : 0.0f;
          const float dark = sS <= sinDark ? k.zenithRate * w[c] : 0.0f;
          const float moonFactor = sM >= k.moonUp ? sky_detail::MoonFactorAt(sky, sM) : 1.0f;
          const float rate = up * dark * moonFactor;
          total[c] += rate;
          if (rate > best[c]) {
            best[c] = rate;
            bestInstant[c] = j;
          }
        }
      }
      float* bestHour = layer.bestHourLocal.data() + r * cols;
      for (size_t c = 0; c < cols; ++c) {
        total[c] *= stepHours;
        if (bestInstant[c] >= 0) {
          // Local mean time: 12 h at the night's start (noonOffset steps).
          double hours = 12.0 + (bestInstant[c] + 0.5 - noonOffset[c]) * (24.0 / steps);
          hours = std::fmod(hours, 24.0);
          if (hours < 0.0) hours += 24.0;
          float h = static_cast<float>(hours);
          if (h >= 24.0f) h = 0.0f;
          bestHour[c] = h;
        }
      }
    }
  });
  return layer;
}
