#pragma once
// The Moon at an instant: its place, distance, phase and sub-lunar point, and
// its topocentric altitude for one observer.

struct MoonState {
  double raHours;             // geocentric right ascension, hours, mean equinox of date
  double decDeg;              // geocentric declination, degrees
  double distanceEarthRadii;  // Earth's centre to the Moon's, equatorial Earth radii
  double illuminatedFraction; // 0 (new) to 1 (full)
  double subLunarLatDeg;      // where the Moon stands at the geocentric zenith, degrees
  double subLunarLonEastDeg;  // its longitude, degrees east, (-180, 180]
  double phaseAngleDeg;       // Sun-Moon-Earth angle, degrees in [0, 180]; 0 at full Moon
  double horizontalParallaxDeg;  // equatorial horizontal parallax, degrees (about 0.9 to 1.0)
};

// The Moon at jdUt (Julian Day, Universal Time), from ComputeSunMoonPlaces:
// its place and parallax (distance = 1 / sin parallax), the Sun's place and
// distance for the phase. Phase angle from the elongation psi (Meeus,
// Astronomical Algorithms, 2nd ed., eq. 48.3): tan i = R sin psi / (D - R
// cos psi), R and D the Sun's and the Moon's distances; illuminated fraction
// (1 + cos i) / 2 (eq. 48.1).
MoonState MoonAt(double jdUt);

// The Moon's topocentric altitude, degrees, for the observer at latDeg (north
// positive) and lonEastDeg at jdUt: the geocentric altitude corrected for
// parallax on a spherical Earth of equatorial radius (the observer one Earth
// radius from the centre; flattening changes the result by under 0.01
// degrees). With refraction, the standard refraction of Saemundsson (Meeus eq.
// 16.4, 10 degrees C, 1010 hPa) is added to the geometric altitude above -1
// degree.
double MoonTopocentricAltitudeDeg(const MoonState& moon, double jdUt, double latDeg,
                                  double lonEastDeg, bool refraction = false);

// Geocentric altitude, degrees, of the Moon's centre at which it rises or
// sets (its upper limb on the refracted horizon): 0.7275 * parallax - 0.5667
// (Meeus eq. 15.1 and ch. 15: +0.125 degrees on average). The Moon counts as
// down below it; the Moon's horizon line on a map is where the geocentric
// altitude equals it.
double MoonRiseSetAltitudeDeg(const MoonState& moon);
