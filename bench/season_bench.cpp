// Speed of the season at one place: every night of the Perseids' activity
// period (39 nights, 07-17 to 08-24), and one night more (08-25) for the
// 40 nights of the goal, each as "skyvane night" computes it.
#include <benchmark/benchmark.h>

#include "night_setup.h"
#include "season.h"
#include "shower_source.h"

namespace {

SeasonRequest Berlin() {
  SeasonRequest q;
  q.showerCode = "PER";
  q.year = 2026;
  q.latDeg = 52.5;
  q.lonEastDeg = 13.4;
  q.clock = LocalClock{ClockKind::kNamed, 0.0, "Europe/Berlin"};
  return q;
}

// The season of the catalogue's Perseids: 39 nights.
void BM_SeasonPerseids(benchmark::State& state) {
  const ShowerCatalogue catalogue = BuiltInShowerCatalogue();
  const SeasonRequest q = Berlin();
  for (auto _ : state) {
    Season s = ComputeSeason(q, catalogue);
    benchmark::DoNotOptimize(s.nights.data());
  }
  state.counters["nights"] = static_cast<double>(ComputeSeason(q, catalogue).nights.size());
}
BENCHMARK(BM_SeasonPerseids)->Unit(benchmark::kMillisecond)->UseRealTime();

// 40 nights: the Perseids' period stretched by a day through a user entry.
void BM_Season40Nights(benchmark::State& state) {
  ShowerCatalogue catalogue = BuiltInShowerCatalogue();
  // The catalogue's Perseids line with the period ending a day later (the
  // radiant then drifts linearly, as the cost of a night is the same).
  catalogue.MergeFrom(ShowerCatalogue::Parse(
      "shower,PER,7,Perseids,07-17,08-25,140.0,48,58,1.46,0.21,59,2.2,100\n", "bench"));
  const SeasonRequest q = Berlin();
  for (auto _ : state) {
    Season s = ComputeSeason(q, catalogue);
    benchmark::DoNotOptimize(s.nights.data());
  }
  state.counters["nights"] = static_cast<double>(ComputeSeason(q, catalogue).nights.size());
}
BENCHMARK(BM_Season40Nights)->Unit(benchmark::kMillisecond)->UseRealTime();

// One night, the unit of the season's work.
void BM_OneNight(benchmark::State& state) {
  const ShowerCatalogue catalogue = BuiltInShowerCatalogue();
  NightRequest r;
  r.showerCode = "PER";
  r.date = {2026, 8, 12};
  r.latDeg = 52.5;
  r.lonEastDeg = 13.4;
  r.clock = LocalClock{ClockKind::kNamed, 0.0, "Europe/Berlin"};
  for (auto _ : state) {
    NightSetup n = ComputeNight(r, catalogue);
    benchmark::DoNotOptimize(n.chart.plan.steps.data());
  }
}
BENCHMARK(BM_OneNight)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
