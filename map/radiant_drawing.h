#pragma once
// The radiant on the map: the point where the shower's radiant stands in the
// zenith, its 30-degree line (where an observer sees half the zenithal hourly
// rate) and its horizon line (the region of earth-grazing meteors).

#include "canvas.h"

// The radiant's Greenwich hour angle in radians, single precision:
// theta0 - DegToRad(raDeg), raised by 2 pi' when below -pi', then lowered by
// 2 pi' when above pi' (pi' = 3.141592); one step each, so an angle further
// out stays out. theta0: Greenwich sidereal time, radians. raDeg: right
// ascension, degrees.
float RadiantHourAngle(float raDeg, float theta0);

// Red, pen 3, red brush: moves to the zenith point (MapX(RadToDeg(H)),
// MapY(decDeg)), writes "X Radiant in zenith" there and traces the 30-degree
// circle (radiant break rule: points more than 200 columns apart are not
// joined). decDeg: the adjusted declination, degrees.
void DrawRadiantZenithAnd30Line(Canvas& canvas, float decDeg, float raDeg, float theta0);

// Fuchsia, pen 10, brush unchanged: moves to the zenith point and traces the
// 0-degree circle ("EarthGrazers"), with the radiant break rule. No text.
void DrawEarthGrazersLine(Canvas& canvas, float decDeg, float raDeg, float theta0);
