// The argument reading of "skyvane ephemeris" and "skyvane map", in process.
// The input is the arguments separated by NUL bytes; the first byte picks the
// command. Acceptable: the ephemeris's result (status 0, also when it ends in
// the ephemeris) or a usage error (status 2, one line on stderr); for map, a
// request or options::UsageError.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ephemeris_command.h"
#include "map_options.h"
#include "options.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::vector<std::string> arguments = fuzz::Split(data + 1, size - 1, '\0');
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(arguments.size());
  if ((data[0] & 1) == 0) {
    std::string out;
    std::string err;
    const int status = RunEphemerisCommand(argc, argv.data(), out, err);
    if (status == 0 && (out.empty() || !err.empty())) std::abort();
    if (status == 2 && (!out.empty() || err.empty() || err.find('\n') != err.size() - 1)) {
      std::abort();
    }
    if (status != 0 && status != 2) std::abort();
  } else {
    try {
      const MapRequest request = ParseMapArguments(argc, argv.data());
      if (request.presses.empty()) std::abort();
    } catch (const options::UsageError& e) {
      if (e.message.empty() || e.message.find('\n') != std::string::npos) std::abort();
    }
  }
  return 0;
}
