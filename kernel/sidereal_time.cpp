#include "sidereal_time.h"

#include <cmath>

#include "julian_day.h"
#include "numeric.h"

namespace {
constexpr double kSiderealTimePi = 3.14159265358979;
constexpr long double kSiderealTimeInvPi = 1.0L / static_cast<long double>(kSiderealTimePi);
constexpr double kGmst0Hours = 6.697374558;           // hours at JD 2451545.0, 0 h UT
constexpr double kGmst0HoursPerCentury = 2400.051337;  // hours per Julian century
constexpr double kSiderealPerSolar = 1.002738;         // ratio of sidereal to solar time
}  // namespace

float SiderealTime(double jd, float westLongitude) {
  const float lonHours = static_cast<float>(westLongitude * kSiderealTimeInvPi * 12.0L);

  int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0;
  CalendarDate(jd, &year, &month, &day, &hour, &minute);
  double midnight = 0.0;
  JulianDay(year, month, day, 0, 0, &midnight);

  const double t = static_cast<double>((midnight - 2451545.0L) * numeric::kInv36525);
  const float s0 = static_cast<float>(static_cast<long double>(kGmst0HoursPerCentury) * t +
                                      static_cast<long double>(kGmst0Hours));
  float s = static_cast<float>(
      (static_cast<long double>(s0) - lonHours) +
      (static_cast<long double>(hour) + minute * numeric::kInv60) * kSiderealPerSolar);

  // Fold into 0..24 h. Stepping by 24 in single precision is exact below 2^26,
  // so the step-by-step result is the exact remainder; 24 itself stays 24 and
  // the last upward step is one rounded single-precision addition.
  if (s > 24.0f) {
    const float r = std::fmod(s, 24.0f);
    s = (r == 0.0f) ? 24.0f : r;
  } else if (s < 0.0f) {
    const float r = std::fmod(s, 24.0f);
    s = (r == 0.0f) ? 0.0f : r + 24.0f;
  }
  return static_cast<float>(s * numeric::kInv12 * static_cast<long double>(kSiderealTimePi));
}
