#include "time_scales.h"

#include <cmath>

namespace {
// Julian Day of J2000.0 (2000 January 1, 12h) and the Julian year in days.
constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerJulianYear = 365.25;
}  // namespace

double DeltaTSeconds(double jdUt) {
  // Decimal year as Espenak & Meeus use it (y = year + (month - 0.5)/12),
  // from the Julian Day: the two agree to a few days, far below the scale on
  // which Delta T changes.
  const double y = 2000.0 + (jdUt - kJ2000) / kDaysPerJulianYear;
  const auto longTerm = [](double year) {
    const double u = (year - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u;
  };
  if (y < 1860.0) return longTerm(y);
  if (y < 1900.0) {
    const double t = y - 1860.0;
    return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * t * t * t -
           0.0004473624 * t * t * t * t + t * t * t * t * t / 233174.0;
  }
  if (y < 1920.0) {
    const double t = y - 1900.0;
    return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t -
           0.000197 * t * t * t * t;
  }
  if (y < 1941.0) {
    const double t = y - 1920.0;
    return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
  }
  if (y < 1961.0) {
    const double t = y - 1950.0;
    return 29.07 + 0.407 * t - t * t / 233.0 + t * t * t / 2547.0;
  }
  if (y < 1986.0) {
    const double t = y - 1975.0;
    return 45.45 + 1.067 * t - t * t / 260.0 - t * t * t / 718.0;
  }
  if (y < 2005.0) {
    const double t = y - 2000.0;
    return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t +
           0.000651814 * t * t * t * t + 0.00002373599 * t * t * t * t * t;
  }
  if (y < 2050.0) {
    const double t = y - 2000.0;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
  }
  if (y < 2150.0) return longTerm(y) - 0.5628 * (2150.0 - y);
  return longTerm(y);
}

TwoPartInstant TwoPartInstantAt(double jdUt) {
  TwoPartInstant t;
  t.ut1 = std::floor(jdUt);
  t.ut2 = jdUt - t.ut1;
  t.tt1 = t.ut1;
  t.tt2 = t.ut2 + DeltaTSeconds(jdUt) / time_scales::kSecondsPerDay;
  return t;
}

double JulianDayFromUnixSeconds(double unixSeconds) {
  return time_scales::kUnixEpochJd + unixSeconds / time_scales::kSecondsPerDay;
}

double UnixSecondsFromJulianDay(double jdUt) {
  return (jdUt - time_scales::kUnixEpochJd) * time_scales::kSecondsPerDay;
}
