// The coastline reader on any bytes. Acceptable: coastlines whose every line
// has at least two points within the globe, or the reader's Exception.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "coastlines.h"
#include "exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  try {
    const Coastlines coastlines =
        ParseCoastlines(std::string_view(reinterpret_cast<const char*>(data), size));
    if (coastlines.levels.empty()) std::abort();
    for (const CoastlineLevel& level : coastlines.levels) {
      for (const auto& line : level.lines) {
        if (line.size() < 2) std::abort();
        for (const CoastPoint& point : line) {
          if (point.lonEastDeg < -180.0f || point.lonEastDeg > 180.0f || point.latDeg < -90.0f ||
              point.latDeg > 90.0f)
            std::abort();
        }
      }
    }
  } catch (const Exception& e) {
    if (e.Message().rfind("coastlines: ", 0) != 0) std::abort();
  }
  return 0;
}
