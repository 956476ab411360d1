// libFuzzer target: the sky-quality meter's data file reader on arbitrary
// bytes. Nothing may escape but SqmDataError; what it accepts holds a
// position in range and readings in range, and the median of all of them is
// one of the readings' range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "sqm_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  SqmDataFile file;
  try {
    file = ReadSqmDataFile(text);
  } catch (const SqmDataError&) {
    return 0;
  }
  if (file.readings.empty() || !(file.latitudeDeg >= -90.0 && file.latitudeDeg <= 90.0) ||
      !(file.longitudeDeg >= -180.0 && file.longitudeDeg <= 180.0)) {
    std::abort();
  }
  for (const SqmReading& r : file.readings) {
    if (!(r.magArcsec2 > 0.0 && r.magArcsec2 <= kMaxSqmReading)) std::abort();
  }
  const std::optional<double> median = MedianSqmReading(
      file.readings, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
  if (!median || !(*median > 0.0 && *median <= kMaxSqmReading)) std::abort();
  return 0;
}
