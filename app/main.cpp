// Skyvane: entry point. Without arguments it opens the windows; a command of
// the command line's table (cli/command_registry.cpp) gives the same engine
// to scripts.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "command_registry.h"
#include "shower_picker.h"
#include "windows_main.h"

int main(int argc, char** argv) {
  // A file-size limit (ulimit -f) makes a write fail with EFBIG, reported as
  // any other failed write, instead of ending the program with SIGXFSZ and
  // leaving a partial temporary file behind.
  std::signal(SIGXFSZ, SIG_IGN);
  if (argc >= 2 && std::strcmp(argv[1], "--showers") == 0) {
    if (argc != 3) {
      std::fprintf(stderr, "skyvane: --showers takes one file and opens the windows\n");
      return 2;
    }
    SetWindowsShowerFile(std::string(argv[2]));
    argv[2] = argv[0];
    return RunWindows(1, argv + 2);
  }
  if (argc >= 2) return RunCommandLine(argc, argv);
  return RunWindows(argc, argv);
}
