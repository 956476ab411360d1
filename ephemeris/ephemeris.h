#pragma once
// Compact ephemeris of the Sun, the Moon and the planets Mercury to Neptune
// after the classical series of epoch 1900 (mean elements as polynomials in
// Julian centuries from JD 2415020.0, Kepler's equation, a short lunar series,
// the mean obliquity of the ecliptic). No nutation, aberration or light time.

#include <cstdint>

enum BodyIndex : int32_t {
  Moon = 0,
  Mercury = 1,
  Venus = 2,
  Sun = 3,
  Mars = 4,
  Jupiter = 5,
  Saturn = 6,
  Uranus = 7,
  Neptune = 8,
  Spare = 9,
};
inline constexpr int32_t BodyCount = 10;

// Computes, for the instant jd and one observer, the places of the selected
// bodies. All arrays are the caller's and have BodyCount elements.
//   jd          Julian Day (Universal Time when zoneHours is 0).
//   latitude    observer's latitude, radians, north positive.
//   longitude   observer's longitude, radians, east positive.
//   zoneHours   hours by which the clock time that jd expresses is ahead of UT.
//   selected    nonzero: compute this body.
// Outputs (single precision):
//   rightAscension, declination  radians; the Sun's on every call, others when
//                                selected; Spare never (read from the caller).
//   altitude, azimuth            radians, selected bodies (azimuth from north
//                                through east, 0..2*pi).
//   magnitude                    visual magnitude, selected bodies.
//   apparentDiameter             arcseconds; all ten written on every call.
//   elongation                   degrees, signed (east of the Sun positive);
//                                the Sun's (0) on every call.
// Elements that are not written keep the caller's values. No state is kept
// between calls; calls with distinct arrays may run concurrently.
void ComputeEphemeris(double jd, float latitude, float longitude, float zoneHours,
                      const int32_t selected[], float rightAscension[], float declination[],
                      float altitude[], float azimuth[], float magnitude[],
                      float apparentDiameter[], float elongation[]);

// The seven result arrays of one call, kept together.
struct EphemerisResults {
  float rightAscension[BodyCount] = {};
  float declination[BodyCount] = {};
  float altitude[BodyCount] = {};
  float azimuth[BodyCount] = {};
  float magnitude[BodyCount] = {};
  float apparentDiameter[BodyCount] = {};
  float elongation[BodyCount] = {};
};

// ComputeEphemeris writing into one EphemerisResults.
inline void ComputeEphemeris(double jd, float latitude, float longitude, float zoneHours,
                             const int32_t selected[], EphemerisResults& results) {
  ComputeEphemeris(jd, latitude, longitude, zoneHours, selected, results.rightAscension,
                   results.declination, results.altitude, results.azimuth, results.magnitude,
                   results.apparentDiameter, results.elongation);
}
