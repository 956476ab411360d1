// Skyvane: entry point. Without arguments it opens the windows; sub-commands
// give the same engine to scripts.
#include <cstdio>
#include <cstring>

#include "ephemeris_command.h"
#include "map_command.h"
#include "skyvane_version.h"
#include "windows_main.h"

namespace {

void PrintUsage(std::FILE* out) {
  std::fputs(
      "Usage: skyvane [COMMAND] [OPTIONS]\n"
      "Meteor shower visibility maps. Without a command, opens the windows.\n\n"
      "Commands:\n"
      "  ephemeris   places of the Sun, the Moon and the planets for one instant\n"
      "              and observer (skyvane ephemeris --help)\n"
      "  map         the visibility map of a Calculate press, drawn to a PNG, BMP\n"
      "              or SVG file (skyvane map --help)\n"
      "  --help      show this help\n"
      "  --version   show the version\n",
      out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    PrintUsage(stdout);
    return 0;
  }
  if (argc >= 2 && std::strcmp(argv[1], "--version") == 0) {
    std::fputs("skyvane " SKYVANE_VERSION "\n", stdout);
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
