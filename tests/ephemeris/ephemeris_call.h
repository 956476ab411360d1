#pragma once
// One call of the ephemeris with the caller's arrays pre-filled with a marker
// that no computation yields, so that tests can tell what a call wrote.

#include <cstdint>

#include "ephemeris.h"
#include "ephemeris_work.h"

namespace ephemeris_test {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kDegPerRad = 180.0 / kPi;
inline double Deg(double rad) { return rad * kDegPerRad; }
inline double Deg(float rad) { return static_cast<double>(rad) * kDegPerRad; }

struct EphemerisCall {
  static constexpr float kMarker = -777.0f;
  ephemeris::EphemerisWork work;
  int32_t selected[BodyCount] = {};
  float rightAscension[BodyCount];
  float declination[BodyCount];
  float altitude[BodyCount];
  float azimuth[BodyCount];
  float magnitude[BodyCount];
  float apparentDiameter[BodyCount];
  float elongation[BodyCount];

  EphemerisCall() { Fill(kMarker); }
  void Fill(float value) {
    for (float* a : {rightAscension, declination, altitude, azimuth, magnitude, apparentDiameter,
                     elongation}) {
      for (int32_t i = 0; i < BodyCount; ++i) a[i] = value;
    }
  }
  void SelectAll() {
    for (int32_t& s : selected) s = 1;
  }
  // Through the public entry point.
  void Compute(double jd, float latitude = 0.0f, float longitude = 0.0f, float zoneHours = 0.0f) {
    ComputeEphemeris(jd, latitude, longitude, zoneHours, selected, rightAscension, declination,
                     altitude, azimuth, magnitude, apparentDiameter, elongation);
  }
  // The same call, keeping the working record for inspection.
  void ComputeKeepingWork(double jd, float latitude = 0.0f, float longitude = 0.0f,
                          float zoneHours = 0.0f) {
    ephemeris::ComputeEphemerisWith(work, jd, latitude, longitude, zoneHours, selected,
                                    rightAscension, declination, altitude, azimuth, magnitude,
                                    apparentDiameter, elongation);
  }
};

}  // namespace ephemeris_test
