// Speed of the sky layers on the map's whole 550 x 500 picture grid (its
// margins beyond the poles included, as the map hands them over).
#include <benchmark/benchmark.h>

#include "julian_day.h"
#include "rate_layer.h"

namespace {

// Pixel centres of the map picture through its projection: 1.8667 pixels per
// degree of latitude from row 256, 1.4667 per degree of longitude from
// column 264.
GridAxes MapGrid() {
  GridAxes axes;
  for (int32_t y = 0; y < 500; ++y) axes.latDeg.push_back((256.0 - (y + 0.5)) * 90.0 / 168.0);
  for (int32_t x = 0; x < 550; ++x) axes.lonEastDeg.push_back(((x + 0.5) - 264.0) * 180.0 / 264.0);
  return axes;
}

const ShowerRateInputs kPerseids{48.0 / 15.0, 58.0, 100.0, 2.2};

// The Perseid maximum of 2014 under a nearly full Moon (the Moon up over a
// large part of the night side).
void BM_RateLayer(benchmark::State& state) {
  const GridAxes axes = MapGrid();
  double jd = 0.0;
  JulianDay(2014, 8, 13, 0, 0, &jd);
  for (auto _ : state) {
    RateLayer layer = ComputeRateLayer(axes, jd, kPerseids, 6.5);
    benchmark::DoNotOptimize(layer.hourlyRate.data());
  }
}
BENCHMARK(BM_RateLayer)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole night of 2014-08-12 in 10-minute steps, the ZHR and radiant
// changing with the instant.
void BM_NightTotal(benchmark::State& state) {
  const GridAxes axes = MapGrid();
  const auto showerAt = [](double jd) {
    ShowerRateInputs s = kPerseids;
    s.raHours += (jd - 2456882.5) * 1.36 / 15.0;
    s.zhr = 100.0 - 20.0 * (jd - 2456882.5) * (jd - 2456882.5);
    return s;
  };
  for (auto _ : state) {
    NightTotalLayer layer = ComputeNightTotalLayer(axes, 2014, 8, 12, 10.0, 6.5, showerAt);
    benchmark::DoNotOptimize(layer.expectedTotal.data());
  }
}
BENCHMARK(BM_NightTotal)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
