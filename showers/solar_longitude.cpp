#include "solar_longitude.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "julian_day.h"

namespace {

// Julian Day of J2000.0 (2000 January 1, 12h TT) and the length of a day.
constexpr double kJ2000 = 2451545.0;
constexpr double kSecondsPerDay = 86400.0;
constexpr double kSolarLongitudePi = 3.14159265358979323846;
constexpr double kDegPerRad = 180.0 / kSolarLongitudePi;

// The Sun's mean motion in solar longitude, degrees per day (360 degrees in a
// tropical year of 365.2422 days). The true rate lies within 0.95 to 1.02.
constexpr double kMeanRateDegPerDay = 0.9856;

// Folds degrees into [0, 360).
double FoldDeg(double deg) {
  double folded = std::fmod(deg, 360.0);
  if (folded < 0.0) folded += 360.0;
  if (folded >= 360.0) folded = 0.0;  // -1e-17 + 360 rounds to 360
  return folded;
}

// Folds degrees into [-180, 180).
double WrapDeg(double deg) { return FoldDeg(deg + 180.0) - 180.0; }

}  // namespace

double DeltaTSeconds(double jdUt) {
  // Decimal year as Espenak & Meeus use it (y = year + (month - 0.5)/12),
  // from the Julian Day: the two agree to a few days, far below the scale on
  // which Delta T changes.
  const double y = 2000.0 + (jdUt - kJ2000) / 365.25;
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

double SolarLongitudeDeg(double jdUt) {
  // The Earth's heliocentric place at the instant in TT (ICRS, au); the Sun
  // seen from the Earth is its opposite. Both dates in the two-part form
  // keep the fraction of the day exact.
  const double ttSinceJ2000 = (jdUt - kJ2000) + DeltaTSeconds(jdUt) / kSecondsPerDay;
  double heliocentric[2][3];
  double barycentric[2][3];
  // The status only says whether the date lies within 1900 to 2100, where the
  // series is best; it gives a place everywhere.
  static_cast<void>(eraEpv00(kJ2000, ttSinceJ2000, heliocentric, barycentric));
  double sun[3] = {-heliocentric[0][0], -heliocentric[0][1], -heliocentric[0][2]};

  // ICRS to the mean ecliptic and equinox of J2000.0.
  double toEcliptic[3][3];
  eraEcm06(ERFA_DJ00, 0.0, toEcliptic);
  double ecliptic[3];
  eraRxp(toEcliptic, sun, ecliptic);
  return FoldDeg(std::atan2(ecliptic[1], ecliptic[0]) * kDegPerRad);
}

double InstantNearSolarLongitude(double lambdaDeg, double jdUtGuess) {
  // Steps by the mean rate; the true rate differs by at most 4 %, so each
  // step leaves at most 4 % of the error and 12 steps reach 1e-9 degrees.
  double jd = jdUtGuess;
  for (int step = 0; step < 40; ++step) {
    const double error = WrapDeg(lambdaDeg - SolarLongitudeDeg(jd));
    jd += error / kMeanRateDegPerDay;
    if (std::fabs(error) < 1e-9) break;
  }
  return jd;
}

double InstantOfSolarLongitude(double lambdaDeg, int32_t year) {
  double newYear = 0.0;
  JulianDay(year, 1, 1, 0, 0, &newYear);
  const double ahead = FoldDeg(lambdaDeg - SolarLongitudeDeg(newYear));
  // From the mean rate, the guess lies within two days of the answer, which
  // is far closer than the neighbouring solutions half a year away either
  // side.
  return InstantNearSolarLongitude(lambdaDeg, newYear + ahead / kMeanRateDegPerDay);
}
