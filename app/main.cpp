// Skyvane: entry point. Without arguments it opens the windows; sub-commands
// give the same engine to scripts.
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "ephemeris_command.h"
#include "map_command.h"
#include "night_command.h"
#include "output.h"
#include "rates_command.h"
#include "season_command.h"
#include "shower_picker.h"
#include "showers_command.h"
#include "skyvane_version.h"
#include "windows_main.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: skyvane [COMMAND] [OPTIONS]\n"
    "Meteor shower visibility maps. Without a command, opens the windows.\n\n"
    "Commands:\n"
    "  ephemeris   places of the Sun, the Moon and the planets for one instant\n"
    "              and observer (skyvane ephemeris --help)\n"
    "  map         the visibility map of a Calculate press, drawn to a PNG, BMP\n"
    "              or SVG file (skyvane map --help)\n"
    "  night       the night at one place: rise, set and twilight times, the\n"
    "              radiant, the Moon and the rate step by step, as a chart, a\n"
    "              table or JSON (skyvane night --help)\n"
    "  report      the night at one place on one PDF page, with the map\n"
    "              (skyvane report --help)\n"
    "  season      every night of a shower at one place: totals, best hour, the\n"
    "              Moon and the dark hours, the best night (skyvane season --help)\n"
    "  showers     the meteor showers active at an instant, the maxima of a year,\n"
    "              an iCalendar file of them (skyvane showers --help)\n"
    "  rates       the hourly rate of a meteor shower at one place and instant,\n"
    "              with the Sun, the Moon and the limiting magnitude\n"
    "              (skyvane rates --help)\n"
    "  --showers FILE  (before any command) open the windows with the showers of\n"
    "              FILE replacing or extending the built-in catalogue\n"
    "  --help      show this help\n"
    "  --version   show the version\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    if (const std::string error = WriteAndFlush(stdout, kUsage); !error.empty()) {
      std::fprintf(stderr, "skyvane: cannot write the help: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  if (argc >= 2 && std::strcmp(argv[1], "--version") == 0) {
    if (const std::string error = WriteAndFlush(stdout, "skyvane " SKYVANE_VERSION "\n"); !error.empty()) {
      std::fprintf(stderr, "skyvane: cannot write the version: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  if (argc >= 2 && std::strcmp(argv[1], "ephemeris") == 0) {
    return RunEphemerisCommand(argc - 2, argv + 2);
  }
  if (argc >= 2 && std::strcmp(argv[1], "map") == 0) return RunMapCommand(argc - 2, argv + 2);
  if (argc >= 2 && std::strcmp(argv[1], "night") == 0) return RunNightCommand(argc - 2, argv + 2);
  if (argc >= 2 && std::strcmp(argv[1], "report") == 0) return RunReportCommand(argc - 2, argv + 2);
  if (argc >= 2 && std::strcmp(argv[1], "showers") == 0) {
    return RunShowersCommand(argc - 2, argv + 2);
  }
  if (argc >= 2 && std::strcmp(argv[1], "rates") == 0) return RunRatesCommand(argc - 2, argv + 2);
  if (argc >= 2 && std::strcmp(argv[1], "season") == 0) return RunSeasonCommand(argc - 2, argv + 2);
  if (argc >= 2 && std::strcmp(argv[1], "--showers") == 0) {
    if (argc != 3) {
      std::fprintf(stderr, "skyvane: --showers takes one file and opens the windows\n");
      return 2;
    }
    SetWindowsShowerFile(std::string(argv[2]));
    argv[2] = argv[0];
    return RunWindows(1, argv + 2);
  }
  if (argc >= 2) {
    std::fprintf(stderr, "skyvane: unknown command '%s' (see skyvane --help)\n", argv[1]);
    return 2;
  }
  return RunWindows(argc, argv);
}
