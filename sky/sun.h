#pragma once
// The Sun's geocentric place at an instant, from the project's ephemeris.

struct SunState {
  double raHours;            // right ascension, hours in [0, 24], mean equinox of date
  double decDeg;             // declination, degrees
  double distanceAu;         // Earth-Sun distance, astronomical units
  double subSolarLatDeg;     // latitude where the Sun stands at the zenith, degrees
  double subSolarLonEastDeg; // its longitude, degrees east, (-180, 180]
};

// The Sun at jdUt (Julian Day, Universal Time): ComputeSunMoonPlaces's place
// (geometric, no aberration: about 0.006 degrees) and Greenwich mean
// sidereal time.
SunState SunAt(double jdUt);

// Geometric altitude, degrees, of the direction (raHours, decDeg) for the
// observer at latDeg (north positive) and lonEastDeg at jdUt; no parallax and
// no refraction. The direction is referred to the mean equinox of date.
double AltitudeDeg(double raHours, double decDeg, double jdUt, double latDeg, double lonEastDeg);
