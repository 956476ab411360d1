// Every output of ComputeEphemeris, and the working values in double that its
// phases hand on, pinned to the bit over a table of
// instants, observers and selections: the printed examples, exact zeros,
// the poles, longitude and zone wraps, the Sun's right ascension wrapping at
// the equinox, both ends of the calendar range, and 60 instants of 1800 to
// 2200. The table is golden_table.inc, written by
// tools/golden/make_ephemeris_golden.cpp, which first reviews the results
// against the values printed for JD 2451545.0 (the values the other tests of
// this folder hold to their printed digits).
//
// Regenerate it only for an intended change of results:
//   cmake --build build --target make_ephemeris_golden
//   build/tests/ephemeris/make_ephemeris_golden tests/ephemeris/golden_table.inc
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "ephemeris.h"
#include "ephemeris_work.h"

namespace {

struct GoldenRow {
  const char* why;
  double jd;
  float latitude, longitude, zoneHours;
  uint32_t selected;  // bit i: selected[i]
  float outputs[7][BodyCount];
  double work[4 * BodyCount + 3];  // see golden_table.inc
};

const GoldenRow kGolden[] = {
#include "golden_table.inc"
};

constexpr const char* kOutputNames[7] = {"rightAscension", "declination", "altitude", "azimuth",
                                         "magnitude", "apparentDiameter", "elongation"};

TEST(EphemerisGolden, EveryOutputEqualsTheTableToTheBit) {
  int rowsWithDifferences = 0;
  for (const GoldenRow& row : kGolden) {
    float outputs[7][BodyCount];
    for (auto& a : outputs) {
      for (float& v : a) v = -777.0f;
    }
    int32_t selected[BodyCount];
    for (int32_t i = 0; i < BodyCount; ++i) selected[i] = (row.selected >> i) & 1;
    // ComputeEphemeris is this call with a working record of its own.
    ephemeris::EphemerisWork w;
    ephemeris::ComputeEphemerisWith(w, row.jd, row.latitude, row.longitude, row.zoneHours,
                                    selected, outputs[0], outputs[1], outputs[2], outputs[3],
                                    outputs[4], outputs[5], outputs[6]);
    bool same = true;
    double work[4 * BodyCount + 3];
    for (int32_t i = 0; i < BodyCount; ++i) {
      work[i] = w.eclipticLongitude[i];
      work[BodyCount + i] = w.eclipticLatitude[i];
      work[2 * BodyCount + i] = w.heliocentricDistance[i];
      work[3 * BodyCount + i] = w.geocentricDistance[i];
    }
    work[4 * BodyCount] = w.t1900;
    work[4 * BodyCount + 1] = w.obliquity;
    work[4 * BodyCount + 2] = w.moonParallax;
    for (int k = 0; k < 4 * BodyCount + 3; ++k) {
      if (std::bit_cast<uint64_t>(work[k]) != std::bit_cast<uint64_t>(row.work[k])) {
        same = false;
        ADD_FAILURE() << row.why << " (jd " << row.jd << "): working value " << k << " is "
                      << std::hexfloat << work[k] << ", the table has " << row.work[k]
                      << std::defaultfloat;
      }
    }
    for (int a = 0; a < 7; ++a) {
      for (int32_t i = 0; i < BodyCount; ++i) {
        // Bit patterns: tells 0 from -0 and never passes by a tolerance.
        const uint32_t got = std::bit_cast<uint32_t>(outputs[a][i]);
        const uint32_t want = std::bit_cast<uint32_t>(row.outputs[a][i]);
        if (got != want) {
          same = false;
          ADD_FAILURE() << row.why << " (jd " << row.jd << "): " << kOutputNames[a] << "[" << i
                        << "] is " << outputs[a][i] << ", the table has " << row.outputs[a][i]
                        << std::hexfloat << " (" << outputs[a][i] << " vs " << row.outputs[a][i]
                        << ")" << std::defaultfloat;
        }
      }
    }
    rowsWithDifferences += same ? 0 : 1;
  }
  EXPECT_EQ(rowsWithDifferences, 0);
}

}  // namespace
