// Skyvane: entry point. Without arguments it opens the windows; sub-commands
// give the same engine to scripts.
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "ephemeris_command.h"
#include "map_command.h"
#include "output.h"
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
    "  --help      show this help\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    if (const std::string error = WriteAndFlush(stdout, kUsage); !error.empty()) {
      std::fprintf(stderr, "skyvane: cannot write the help: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  if (argc >= 2 && std::strcmp(argv[1], "ephemeris") == 0) {
    return RunEphemerisCommand(argc - 2, argv + 2);
  }
  if (argc >= 2 && std::strcmp(argv[1], "map") == 0) return RunMapCommand(argc - 2, argv + 2);
  if (argc >= 2) {
    std::fprintf(stderr, "skyvane: unknown command '%s' (see skyvane --help)\n", argv[1]);
    return 2;
  }
  return RunWindows(argc, argv);
}
