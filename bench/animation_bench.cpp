// Speed of an animated map: 97 frames 10 minutes apart (16 hours of the
// Perseid maximum night), drawn, captioned and encoded as one animated WebP,
// as "skyvane map --shower PER --date 2026-08-12 --from 16:00 --to 08:00
// --every 10 --out FILE.webp" does (file written to the temporary folder).
#include <benchmark/benchmark.h>

#include <QDir>
#include <string>
#include <vector>

#include "map_animation.h"
#include "map_options.h"

namespace {

MapRequest Request(const std::vector<std::string>& extra) {
  static const std::string out =
      QDir::temp().filePath(QStringLiteral("skyvane-bench.webp")).toStdString();
  std::vector<std::string> args = {"--shower", "PER",   "--date",  "2026-08-12", "--from", "16:00",
                                   "--to",     "08:00", "--every", "10",         "--out",  out};
  args.insert(args.end(), extra.begin(), extra.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return ParseMapArguments(static_cast<int>(argv.size()), argv.data());
}

// The lines alone.
void BM_Animation97Frames(benchmark::State& state) {
  const MapRequest request = Request({});
  for (auto _ : state) {
    if (RunMapAnimation(request) != 0) state.SkipWithError("the animation failed");
  }
  state.counters["frames"] =
      static_cast<double>(AnimationInstants({2026, 8, 12}, *request.animation).size());
}
BENCHMARK(BM_Animation97Frames)->Unit(benchmark::kMillisecond)->UseRealTime();

// With the rate shading and the Moon on every frame.
void BM_Animation97FramesRatesMoon(benchmark::State& state) {
  const MapRequest request = Request({"--rates", "--moon"});
  for (auto _ : state) {
    if (RunMapAnimation(request) != 0) state.SkipWithError("the animation failed");
  }
}
BENCHMARK(BM_Animation97FramesRatesMoon)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
