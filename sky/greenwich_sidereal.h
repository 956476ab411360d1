#pragma once
// Greenwich mean sidereal time as a continuous function of the instant.

// Greenwich mean sidereal angle at jdUt (Julian Day, Universal Time), degrees
// in [0, 360). Meeus, Astronomical Algorithms (2nd ed.), eq. 12.4 (the IAU
// 1982 expression in days and centuries from J2000.0):
//   280.46061837 + 360.98564736629 d + 0.000387933 T^2 - T^3 / 38710000.
// Referred to the mean equinox of date, like the places of ComputeEphemeris.
double GreenwichMeanSiderealDeg(double jdUt);
