#pragma once
// The night at one place: the instants of sunset and sunrise, the three
// twilights, moonrise and moonset, and the radiant's transit.
//
// The night that begins on a civil date runs from the place's local mean solar
// noon on that date (12:00 UT minus east longitude / 15 hours) to the next such
// noon, so that one evening and the following morning always fall into it
// whatever the time zone; a caller may give another window (the zone's 12:00).
//
// Which sunset and sunrise make the night. Near the polar circles, and where
// the window's start is not apparent noon (the equation of time moves apparent
// noon up to 16 minutes against mean noon; a zone's noon is often an hour or
// more from it), the Sun may be below the horizon when the window starts, rise
// minutes later and set again, or set, rise and set again before the window
// ends. The window then holds more than one stretch of darkness, and the night
// is the LONGEST of them (the earlier of two equal ones):
//   - sunset is the setting that begins that stretch; it is absent when the
//     Sun is already down at the window's start (the night starts there);
//   - sunrise is the first rising after that sunset (after the window's start
//     when sunset is absent); it is absent when the Sun is still down at the
//     window's end (the night runs to the end);
//   - so sunrise, when both are given, always comes after sunset; a short dip
//     below the horizon or a brief day near the window's ends is not the night.
// Polar night (the Sun never up) and midnight sun (never down) give neither.
// Each twilight pair (dusk, dawn) follows the same rule for its own altitude,
// with the Sun below -6, -12 or -18 degrees as "dark". Moonrise, moonset and
// the radiant's transit are the first of their kind in the window, or absent.
// Events are found on samples 5 minutes apart: a day or a night shorter than
// that (the Sun grazing the horizon) is not seen.
//
// The Sun and the Moon come from the one model of sky/ (apparent_sun_moon.h:
// liberfa's eraEpv00, eraMoon98, IAU 2000B precession-nutation and apparent
// sidereal time, the observer on the WGS84 ellipsoid), the same as the rows
// of the night, the rate layers and the -12 degree gate. Against PyEphem the
// events agree to 8 s (2 s at the places of the tests, polar ones included).

#include <cstdint>
#include <optional>

// Julian Days (UT) of the night's window: [startJdUt, endJdUt), one day long.
struct NightWindow {
  double startJdUt = 0.0;
  double endJdUt = 0.0;
};

// The window of the night that begins on year-month-day (Gregorian) at the east
// longitude lonEastDeg (degrees, -180..360). Throws std::invalid_argument for a
// date that does not exist or a longitude out of range or not finite.
NightWindow NightWindowAt(int32_t year, int32_t month, int32_t day, double lonEastDeg);

// Instants of the night's events, Julian Days (UT); empty when the event does
// not happen in the window.
struct NightEvents {
  NightWindow window;
  // The Sun's centre at -0.833 deg: its upper limb (semidiameter 16') on the
  // horizon with standard refraction (34'), the almanac convention.
  std::optional<double> sunset, sunrise;
  // The Sun's centre at -6, -12 and -18 deg (no refraction).
  std::optional<double> civilDusk, civilDawn;
  std::optional<double> nauticalDusk, nauticalDawn;
  std::optional<double> astronomicalDusk, astronomicalDawn;
  // The Moon's topocentric upper limb at -34' (standard refraction at the horizon).
  std::optional<double> moonrise, moonset;
  // The radiant on the local meridian above the pole (upper transit).
  std::optional<double> radiantTransit;
};

// The events of the night that begins on year-month-day at latitude latDeg
// (degrees, -90..90, north positive) and east longitude lonEastDeg (degrees,
// -180..360). The radiant is radiantRaHours (hours, J2000), radiantDecDeg
// (degrees, J2000). Events are found by stepping 5 minutes through the window
// and bisecting each change of sign to below a second. Throws
// std::invalid_argument for arguments out of range or not finite.
NightEvents ComputeNightEvents(int32_t year, int32_t month, int32_t day, double latDeg,
                               double lonEastDeg, double radiantRaHours, double radiantDecDeg);

// The same events in a window given by the caller: the night of a civil date
// in a time zone starts at 12:00 of that zone's clock, not at mean solar noon.
// window: about one day long (it must end after it starts and within two days;
// both ends finite). Throws std::invalid_argument for a window outside that
// and as above.
NightEvents ComputeNightEvents(const NightWindow& window, double latDeg, double lonEastDeg,
                               double radiantRaHours, double radiantDecDeg);

// Airless altitude of the Sun's apparent centre (aberration included),
// degrees, seen from the place at jdUt. Topocentric, for the same observer as the events.
double SunAltitudeDeg(double jdUt, double latDeg, double lonEastDeg);

// Altitude of the Moon's topocentric upper limb, degrees, without refraction:
// the centre's topocentric altitude plus its topocentric semidiameter.
double MoonUpperLimbAltitudeDeg(double jdUt, double latDeg, double lonEastDeg);
