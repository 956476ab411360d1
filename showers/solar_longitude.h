#pragma once
// The Sun's solar longitude, the time argument of meteor-shower work.
//
// Solar longitude here is the Sun's geometric geocentric ecliptic longitude
// referred to the mean ecliptic and equinox of J2000.0, as the International
// Meteor Organization uses it (IMO Meteor Shower Calendar): no aberration, no
// nutation, no light time. It is about 0.37 degrees smaller in 2026 than the
// apparent longitude of date.
//
// The Earth's place comes from ERFA's eraEpv00 (the SOFA/ERFA fit to
// VSOP2000, good to a few milliarcseconds from 1900 to 2100), rotated from the
// ICRS to the J2000 ecliptic with eraEcm06 (IAU 2006 obliquity, frame bias
// included). The instants given are Universal Time; Terrestrial Time is UT +
// DeltaTSeconds (kernel/time_scales.h).

#include <cstdint>

// Solar longitude in degrees, [0, 360), at jdUt (Julian Day, UT; finite).
// Within 0.001 degrees of a modern ephemeris from 1900 to 2100; further out
// the Earth's series and Delta T grow slowly worse.
double SolarLongitudeDeg(double jdUt);

// The instant (Julian Day, UT) at which the solar longitude is lambdaDeg
// (degrees, any finite value; folded into one turn) nearest to jdUtGuess: the
// solution within about half a year of the guess. Good to 1e-6 day.
double InstantNearSolarLongitude(double lambdaDeg, double jdUtGuess);

// The first instant (Julian Day, UT) at or after 0h UT on 1 January of year
// (Gregorian) at which the solar longitude is lambdaDeg. The Sun passes each
// longitude once a year; for longitudes near 280 degrees, reached about
// 1 January, the answer can fall a few hours into the next year (a calendar
// year is up to a quarter day shorter than the Sun's turn).
double InstantOfSolarLongitude(double lambdaDeg, int32_t year);
