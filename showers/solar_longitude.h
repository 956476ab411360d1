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
// DeltaTSeconds.

#include <cstdint>

// Delta T = TT - UT in seconds at the instant jdUt (Julian Day, UT). From the
// polynomial expressions of Espenak & Meeus (NASA Five Millennium Canon of
// Solar Eclipses, 2006, NASA/TP-2006-214141) for 1860 to 2150, and their
// long-term parabola -20 + 32 u^2 (u = (y - 1820)/100 years) outside. Beyond
// 2005 it is a prediction: the real value in 2026 is about 69 s, the formula
// gives 75 s, a difference worth 0.0001 degrees of solar longitude.
double DeltaTSeconds(double jdUt);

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
