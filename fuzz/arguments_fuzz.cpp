// The argument reading of the commands, in process: "skyvane ephemeris",
// "skyvane map", "skyvane showers", "skyvane rates", and the option reader
// that "skyvane night" and "skyvane report" share. The input is the arguments
// separated by NUL bytes; the first byte picks the command. Acceptable: a
// result (status 0), a failure (status 1) or a usage error (status 2), each
// message one line of a bounded length (values are shortened in messages);
// for map and night, a request or options::UsageError.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ephemeris_command.h"
#include "fuzz_support.h"
#include "map_options.h"
#include "night_options.h"
#include "options.h"
#include "rates_command.h"
#include "showers_command.h"

namespace {

// Longest line a message may have: its own words and a few values, each cut
// to about 80 characters.
constexpr std::size_t kLongestMessageLine = 600;

void CheckMessages(const std::string& err) {
  std::size_t start = 0;
  while (start < err.size()) {
    const std::size_t end = err.find('\n', start);
    if (end == std::string::npos) std::abort();  // every message ends its line
    if (end - start > kLongestMessageLine) std::abort();
    start = end + 1;
  }
}

void CheckUsageError(const std::string& message) {
  if (message.empty() || message.find('\n') != std::string::npos ||
      message.size() > kLongestMessageLine) {
    std::abort();
  }
}

using Command = int (*)(int, char**, std::string&, std::string&);

void CheckCommand(Command command, int argc, char** argv) {
  std::string out;
  std::string err;
  const int status = command(argc, argv, out, err);
  if (status != 0 && status != 1 && status != 2) std::abort();
  if (status == 0 && out.empty()) std::abort();
  if (status == 2 && (!out.empty() || err.empty() || err.find('\n') != err.size() - 1)) {
    std::abort();
  }
  CheckMessages(err);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::vector<std::string> arguments = fuzz::Split(data + 1, size - 1, '\0');
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(arguments.size());
  switch (data[0] % 5) {
    case 0:
      CheckCommand(RunEphemerisCommand, argc, argv.data());
      break;
    case 1:
      try {
        const MapRequest request = ParseMapArguments(argc, argv.data());
        if (request.presses.empty()) std::abort();
      } catch (const options::UsageError& e) {
        CheckUsageError(e.message);
      }
      break;
    case 2:
      CheckCommand(RunShowersCommand, argc, argv.data());
      break;
    case 3:
      CheckCommand(RunRatesCommand, argc, argv.data());
      break;
    default:
      try {
        const NightRequest request =
            NightRequestFromOptions(options::Parse("night", kNightOptions, argc, argv.data()));
        if (!(request.lonEastDeg >= -180.0 && request.lonEastDeg < 180.0)) std::abort();
      } catch (const options::UsageError& e) {
        CheckUsageError(e.message);
      }
      break;
  }
  return 0;
}
