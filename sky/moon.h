#pragma once
// The Moon at an instant: its place, distance, phase and sub-lunar point, and
// its topocentric altitude for one observer, from the one model of
// apparent_sun_moon.h.

#include "apparent_sun_moon.h"

struct MoonState {
  double raHours;             // geocentric right ascension, hours, true equator and equinox of date
  double decDeg;              // geocentric declination, degrees
  double distanceEarthRadii;  // Earth's centre to the Moon's, WGS84 equatorial radii
  double illuminatedFraction;    // 0 (new) to 1 (full)
  double subLunarLatDeg;         // where the Moon stands at the geocentric zenith, degrees
  double subLunarLonEastDeg;     // its longitude, degrees east, [-180, 180)
  double phaseAngleDeg;          // Sun-Moon-Earth angle, degrees in [0, 180]; 0 at full Moon
  double horizontalParallaxDeg;  // equatorial horizontal parallax asin(1 / distance), degrees
};

// The Moon of the prepared instant. The phase angle i is the angle at the
// Moon between the directions to the Sun and to the Earth, the illuminated
// fraction (1 + cos i) / 2 (Meeus, Astronomical Algorithms, 2nd ed., eq. 48.1).
MoonState MoonAt(const ApparentSunMoon& sky);
// The same at jdUt (Julian Day, UT; finite).
MoonState MoonAt(double jdUt);

// The Moon seen from the observer at latDeg (geodetic, north positive,
// [-90, 90]) and lonEastDeg: the geometric topocentric altitude of its centre
// and its topocentric semidiameter (mean radius 1737.4 km), degrees.
struct TopocentricMoon {
  double altitudeDeg = 0.0;
  double semidiameterDeg = 0.0;
};
TopocentricMoon MoonSeenFrom(const ApparentSunMoon& sky, double latDeg, double lonEastDeg);

// The Moon rises and sets when its topocentric upper limb stands at this
// altitude, degrees: the standard refraction at the horizon, 34' (the almanac
// convention). It counts as up when the limb is at or above it.
inline constexpr double kMoonriseLimbAltitudeDeg = -34.0 / 60.0;
inline bool MoonIsUp(const TopocentricMoon& moon) {
  return moon.altitudeDeg + moon.semidiameterDeg >= kMoonriseLimbAltitudeDeg;
}

// The topocentric altitude of the centre, degrees, plus with refraction the
// standard refraction of Saemundsson (Meeus eq. 16.4, 10 degrees C, 1010 hPa)
// above -1 degree.
double MoonTopocentricAltitudeDeg(const ApparentSunMoon& sky, double latDeg, double lonEastDeg,
                                  bool refraction = false);

// Geocentric altitude, degrees, of the Moon's centre at which it rises or
// sets (kMoonriseLimbAltitudeDeg) for an observer one equatorial radius from
// the Earth's centre: about 0.7275 * parallax - 0.5667 (Meeus ch. 15: +0.125
// degrees on average), here solved exactly for the Moon's distance
// (GeocentricSineForTopocentric). The Moon's horizon line on a map is where
// the geocentric altitude equals it. On the ellipsoid the observer stands
// c = ZenithHeightEarthRadii(lat) from the centre's plane: there the same
// rising holds at geocentric sine s + (1 - c) / distance.
double MoonRiseSetAltitudeDeg(const MoonState& moon);
