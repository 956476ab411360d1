#pragma once
// Change from equatorial to horizontal coordinates.

// Altitude and azimuth of a place of declination `declination` (radians) and
// hour angle `hourAngle` (radians, any value) seen from latitude `latitude`
// (radians, north positive). Writes the altitude (radians, -pi/2..pi/2) through
// `altitude`, then the azimuth (radians from north through east, 0..2*pi)
// through `azimuth`. All in single precision except the hour angle. The
// azimuth's quadrant follows the signs of its sine s and cosine c: c >= 0 and
// s >= 0 give atan(s / c), c >= 0 and s < 0 add 2 * 3.1415927 (this routine's
// pi, single precision), c < 0 adds 3.1415927; a value just below 2*pi may
// round to 6.2831855. Where c is exactly 0 (a place exactly east, west or
// overhead in the arithmetic) the azimuth is pi/2 for s > 0 (east), 3*pi/2 for
// s < 0 (west) and 0 for s = 0 (overhead, where no azimuth has a meaning).
void EquatorialToHorizontal(float declination, double hourAngle, float latitude, float* altitude,
                            float* azimuth);
