// The ephemeris with arbitrary instants, places, zones and selections, under
// the fault policy. The input gives, byte for byte, jd (8 bytes), latitude,
// longitude and zoneHours (4 bytes each) and the ten selection flags.
// Acceptable: a result, or a floating-point fault (EInvalidOp, EZeroDivide,
// EOverflow) at the checkpoint that ends the computation; always a return.
#include <cstdint>
#include <cstring>

#include "ephemeris.h"
#include "exceptions.h"
#include "fp_guard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  double jd = 2451545.0;
  float place[3] = {};
  int32_t selected[BodyCount] = {};
  std::size_t at = 0;
  const auto take = [&](void* target, std::size_t bytes) {
    const std::size_t n = size - at < bytes ? size - at : bytes;
    std::memcpy(target, data + at, n);
    at += n;
  };
  take(&jd, sizeof jd);
  take(place, sizeof place);
  for (int32_t& flag : selected) {
    uint8_t byte = 0;
    take(&byte, 1);
    flag = byte & 1;
  }
  try {
    FpGuard guard;
    EphemerisResults results;
    ComputeEphemeris(jd, place[0], place[1], place[2], selected, results);
    FpCheckpoint();
  } catch (const EMathError&) {
  }
  return 0;
}
