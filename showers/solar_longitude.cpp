#include "solar_longitude.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "angles.h"
#include "julian_day.h"
#include "time_scales.h"

namespace {

// Julian Day of J2000.0 (2000 January 1, 12h TT).
constexpr double kJ2000 = 2451545.0;
// The Sun's mean motion in solar longitude, degrees per day (360 degrees in a
// tropical year of 365.2422 days). The true rate lies within 0.95 to 1.02.
constexpr double kMeanRateDegPerDay = 0.9856;

}  // namespace

double SolarLongitudeDeg(double jdUt) {
  // The Earth's heliocentric place at the instant in TT (ICRS, au); the Sun
  // seen from the Earth is its opposite. Both dates in the two-part form
  // keep the fraction of the day exact.
  const double ttSinceJ2000 = (jdUt - kJ2000) + DeltaTSeconds(jdUt) / time_scales::kSecondsPerDay;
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
  return FoldDegrees(std::atan2(ecliptic[1], ecliptic[0]) * angles::kDegPerRad);
}

double InstantNearSolarLongitude(double lambdaDeg, double jdUtGuess) {
  // Secant steps: the first at the mean rate, each later one at the rate seen
  // over the step before (kept within 0.9 to 1.1 degrees a day, about the
  // true range 0.95 to 1.02). Four or five longitudes reach 1e-9 degrees.
  double jd = jdUtGuess;
  double lambdaAtJd = SolarLongitudeDeg(jd);
  double rate = kMeanRateDegPerDay;
  for (int step = 0; step < 40; ++step) {
    const double error = WrapDegrees(lambdaDeg - lambdaAtJd);
    if (std::fabs(error) < 1e-9) break;
    const double next = jd + error / rate;
    const double lambdaAtNext = SolarLongitudeDeg(next);
    const double moved = WrapDegrees(lambdaAtNext - lambdaAtJd);
    if (next != jd) rate = std::fmin(1.1, std::fmax(0.9, moved / (next - jd)));
    jd = next;
    lambdaAtJd = lambdaAtNext;
  }
  return jd;
}

double InstantOfSolarLongitude(double lambdaDeg, int32_t year) {
  double newYear = 0.0;
  JulianDay(year, 1, 1, 0, 0, &newYear);
  const double ahead = FoldDegrees(lambdaDeg - SolarLongitudeDeg(newYear));
  // From the mean rate, the guess lies within two days of the answer, which
  // is far closer than the neighbouring solutions half a year away either
  // side.
  return InstantNearSolarLongitude(lambdaDeg, newYear + ahead / kMeanRateDegPerDay);
}
