// "Where to go" for Berlin, the Perseids' night of 2026-08-12, within 150 km
// (about 17 000 sites 2 km apart), without clouds: the whole ranking with
// the population estimate and the shortlist computed night by night.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "catalogue.h"
#include "where.h"

namespace {
const places::Gazetteer& Shipped() {
  static const places::Gazetteer g = places::Gazetteer::Open(SKYVANE_PLACES_BIN);
  return g;
}

ShowerCatalogue Catalogue() {
  std::ifstream in(SKYVANE_SHOWERS_CSV);
  std::stringstream text;
  text << in.rdbuf();
  return ShowerCatalogue::Parse(text.str(), "showers.csv");
}

WhereRequest Berlin(double radiusKm) {
  WhereRequest q;
  q.home.showerCode = "PER";
  q.home.date = {2026, 8, 12};
  q.home.latDeg = 52.52437;
  q.home.lonEastDeg = 13.41053;
  q.home.clock = LocalClock{ClockKind::kNamed, 0.0, "Europe/Berlin"};
  q.radiusKm = radiusKm;
  return q;
}

void BM_WhereBerlin(benchmark::State& state) {
  const ShowerCatalogue catalogue = Catalogue();
  const WhereRequest request = Berlin(static_cast<double>(state.range(0)));
  size_t sites = 0;
  for (auto _ : state) {
    const WhereResult result = FindWhereToGo(request, catalogue, Shipped());
    sites = result.sitesRanked;
    benchmark::DoNotOptimize(result.sites.data());
  }
  state.counters["sites"] = static_cast<double>(sites);
}
BENCHMARK(BM_WhereBerlin)->Arg(50)->Arg(150)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace

BENCHMARK_MAIN();
