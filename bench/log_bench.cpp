// Whole-process speed of "skyvane log" over a whole made-up VMDB year
// (tools/make_vmdb_sample.py --year: 100 000 rate rows, 30 000 magnitude
// rows): importing the three files into a new database (goal: at most 3 s)
// and "log zhr --bin 0.25" over it (goal: at most 0.5 s).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const std::string& Folder() {
  static const std::string folder = [] {
    const std::string dir = (std::filesystem::temp_directory_path() / "skyvane_log_bench").string();
    const std::string command = "python3 " SKYVANE_SOURCE_DIR "/tools/make_vmdb_sample.py --year 2025 --no-lm --out-dir " +
                                dir + " > /dev/null";
    if (std::system(command.c_str()) != 0) std::abort();
    return dir;
  }();
  return folder;
}

std::string Files() {
  const std::string& d = Folder();
  return d + "/Session-IMO-VMDB-Year-2025.csv " + d + "/Rate-IMO-VMDB-Year-2025.csv " + d +
         "/Magnitude-IMO-VMDB-Year-2025.csv";
}

void RemoveDatabase(const std::string& db) {
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db + suffix);
}

void BM_ImportYear(benchmark::State& state) {
  const std::string db = Folder() + "/import.sqlite";
  const std::string command = SKYVANE_EXECUTABLE " log import --db " + db + " " + Files() + " > /dev/null";
  for (auto _ : state) {
    state.PauseTiming();
    RemoveDatabase(db);
    state.ResumeTiming();
    if (std::system(command.c_str()) != 0) state.SkipWithError("import failed");
  }
}
BENCHMARK(BM_ImportYear)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_ZhrBinsOfYear(benchmark::State& state) {
  const std::string db = Folder() + "/zhr.sqlite";
  RemoveDatabase(db);
  if (std::system((SKYVANE_EXECUTABLE " log import --db " + db + " " + Files() + " > /dev/null").c_str()) != 0) {
    state.SkipWithError("import failed");
    return;
  }
  const std::string command =
      SKYVANE_EXECUTABLE " log zhr --db " + db + " --shower PER --bin 0.25 --json > /dev/null";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("zhr failed");
  }
}
BENCHMARK(BM_ZhrBinsOfYear)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
