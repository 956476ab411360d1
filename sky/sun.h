#pragma once
// The Sun's place at an instant and its altitude for one observer, from the
// one model of apparent_sun_moon.h.

#include "apparent_sun_moon.h"

struct SunState {
  double raHours;             // right ascension, hours in [0, 24), true equator and equinox of date
  double decDeg;              // declination, degrees
  double distanceAu;          // Earth-Sun distance, astronomical units
  double subSolarLatDeg;      // geocentric latitude where the Sun stands at the zenith, degrees
  double subSolarLonEastDeg;  // its longitude, degrees east, [-180, 180)
};

// The Sun of the prepared instant.
SunState SunAt(const ApparentSunMoon& sky);
// The same at jdUt (Julian Day, UT; finite).
SunState SunAt(double jdUt);

// Geometric topocentric altitude of the Sun's centre, degrees, for the
// observer at latDeg (geodetic, north positive, [-90, 90]) and lonEastDeg.
double SunTopocentricAltitudeDeg(const ApparentSunMoon& sky, double latDeg, double lonEastDeg);
