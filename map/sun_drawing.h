#pragma once
// The Sun on the map: the sub-solar point and the nautical-twilight line, on
// which the Sun stands 12 degrees below the horizon.

#include "canvas.h"

// The Sun's Greenwich hour angle in radians, single precision: theta0 -
// sunRa, lowered by 2 pi' when above pi', then raised by 2 pi' when below -pi'
// (pi' = 3.141592). theta0 and sunRa in radians.
float SunHourAngle(float sunRa, float theta0);

// Green, pen 2: moves to the sub-solar point (MapX(RadToDeg(H)),
// MapY(RadToDeg(sunDec))), sets a green brush, writes "X Sun in zenith" there
// and traces the -12-degree circle with the twilight break rule (points 200 or
// more columns apart are not joined). sunRa, sunDec: radians.
void DrawSunAndTwilightLine(Canvas& canvas, float sunRa, float sunDec, float theta0);
