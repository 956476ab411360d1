// Costs of the shower model for one instant: the Sun's solar longitude (one
// ERFA Earth position and a rotation), a radiant, a ZHR, the instant of a
// solar longitude (a dozen solar longitudes), and the active showers of the
// whole catalogue. The rate and night layers call these per instant, not per
// map pixel.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "shower_model.h"
#include "solar_longitude.h"

namespace {

const ShowerCatalogue& Catalogue() {
  static const ShowerCatalogue catalogue = [] {
    std::ifstream in(SKYVANE_SHOWERS_CSV);
    std::ostringstream text;
    text << in.rdbuf();
    return ShowerCatalogue::Parse(text.str(), "showers.csv");
  }();
  return catalogue;
}

// 2026-08-12 22:00 UT, stepped by a prime number of minutes per iteration so
// that no result is reused.
double NextInstant(double* jd) {
  *jd += 7.0 / 1440.0;
  return *jd;
}

void BM_SolarLongitude(benchmark::State& state) {
  double jd = 2461265.416667;
  for (auto _ : state) benchmark::DoNotOptimize(SolarLongitudeDeg(NextInstant(&jd)));
}
BENCHMARK(BM_SolarLongitude);

void BM_InstantOfSolarLongitude(benchmark::State& state) {
  double lambda = 0.0;
  for (auto _ : state) {
    lambda = lambda >= 359.0 ? 0.0 : lambda + 1.0;
    benchmark::DoNotOptimize(InstantOfSolarLongitude(lambda, 2026));
  }
}
BENCHMARK(BM_InstantOfSolarLongitude);

void BM_PerseidRadiantAndZhr(benchmark::State& state) {
  const Shower& perseids = *Catalogue().Find("PER");
  double jd = 2461265.416667;
  for (auto _ : state) {
    const double at = NextInstant(&jd);
    benchmark::DoNotOptimize(RadiantAt(perseids, at));
    benchmark::DoNotOptimize(ZhrAt(perseids, at));
  }
}
BENCHMARK(BM_PerseidRadiantAndZhr);

void BM_ActiveShowers(benchmark::State& state) {
  double jd = 2461265.416667;
  for (auto _ : state) benchmark::DoNotOptimize(ActiveShowers(Catalogue(), NextInstant(&jd)));
}
BENCHMARK(BM_ActiveShowers);

}  // namespace

BENCHMARK_MAIN();
