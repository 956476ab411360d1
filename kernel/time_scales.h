#pragma once
// Time scales: Universal Time, Terrestrial Time and the system clock's Unix
// seconds, all as Julian Days.
//
// Instants are Julian Days of Universal Time (UT1, taken equal to UTC: the
// difference stays under 0.9 s, far below what the observing conditions
// resolve). The ephemerides of liberfa take Terrestrial Time: TT = UT + Delta T.

namespace time_scales {
// Julian Day of 1970-01-01 00:00 UT, the Unix epoch of the system clock.
inline constexpr double kUnixEpochJd = 2440587.5;
inline constexpr double kSecondsPerDay = 86400.0;
}  // namespace time_scales

// Delta T = TT - UT in seconds at the instant jdUt (Julian Day, UT). From the
// polynomial expressions of Espenak & Meeus (NASA Five Millennium Canon of
// Solar Eclipses, 2006, NASA/TP-2006-214141) for 1860 to 2150, and their
// long-term parabola -20 + 32 u^2 (u = (y - 1820)/100 years) outside (which
// meets the 1860 polynomial with a step of 22.5 s: their own tables use more
// polynomials before 1860; the step is worth 0.0003 degrees of the Sun's
// longitude and 0.003 of the Moon's). Beyond
// 2005 it is a prediction: the real value in 2026 is about 69 s, the formula
// gives 75 s, a difference worth 0.0001 degrees of solar longitude and 3
// arcseconds of the Moon's place.
double DeltaTSeconds(double jdUt);

// An instant as ERFA's two-part Julian Days, split at the integer so that the
// fraction of the day keeps its precision: ut1 + ut2 is the UT Julian Day,
// tt1 + tt2 the TT one (tt1 == ut1, tt2 = ut2 + Delta T in days).
struct TwoPartInstant {
  double ut1 = 0.0, ut2 = 0.0;
  double tt1 = 0.0, tt2 = 0.0;
};
// jdUt: Julian Day, UT, finite.
TwoPartInstant TwoPartInstantAt(double jdUt);

// Julian Day (UT) of unixSeconds seconds after the Unix epoch, and back
// (seconds, unrounded). The clock's leap seconds are not counted, as POSIX time
// does not count them.
double JulianDayFromUnixSeconds(double unixSeconds);
double UnixSecondsFromJulianDay(double jdUt);
