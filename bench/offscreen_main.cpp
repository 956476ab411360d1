// main() of the benchmarks that draw: texts need a QGuiApplication, and the
// offscreen platform needs no display.
#include <QGuiApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
  static char programName[] = "skyvane_bench";
  static char platformOption[] = "-platform";
  static char platformName[] = "offscreen";
  static char* qtArgv[] = {programName, platformOption, platformName, nullptr};
  int qtArgc = 3;
  const QGuiApplication application(qtArgc, qtArgv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
