// Skyvane: entry point. Without arguments it opens the windows; sub-commands
// give the same engine to scripts.
#include <cstdio>
#include <cstring>

#include "map_command.h"
#include "windows_main.h"

namespace {

void PrintUsage(std::FILE* out) {
  std::fputs(
      "Usage: skyvane [COMMAND] [OPTIONS]\n"
      "Meteor shower visibility maps. Without a command, opens the windows.\n\n"
      "Commands:\n"
      "  map         draw the visibility map of a Calculate press to a file\n"
      "  --help      show this help\n",
      out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    PrintUsage(stdout);
    return 0;
  }
  if (argc >= 2 && std::strcmp(argv[1], "map") == 0) return RunMapCommand(argc - 1, argv + 1);
  if (argc >= 2) {
    std::fprintf(stderr, "skyvane: unknown command '%s' (see skyvane --help)\n", argv[1]);
    return 2;
  }
  return RunWindows(argc, argv);
}
