#pragma once
// Precession of a fixed direction from the mean equinox of J2000.0 to the mean
// equinox of date.

struct EquatorialDeg {
  double raDeg;   // right ascension, degrees in [0, 360)
  double decDeg;  // declination, degrees in [-90, 90]
};

// Precesses (raDeg, decDeg), equinox J2000.0, to the mean equinox of jd (the
// instant, Universal Time; the difference from Terrestrial Time is a minute
// and changes nothing here). Meeus, Astronomical Algorithms (2nd ed.), eqs.
// 21.3 and 21.4, the IAU 1976 angles zeta, z and theta in Julian centuries
// from J2000.0. Meteor shower radiants are published for J2000.0 (IMO).
EquatorialDeg PrecessFromJ2000(double raDeg, double decDeg, double jd);
