#pragma once
// Angles: the one pi of the observing-conditions code and the one routine that
// folds an angle into a turn, then the first program's conversions.
//
// The first program's routines (NormDegToRad, DegToRad, RadToDeg below, the
// sidereal time, the ephemeris and the first map drawing) each carry their own
// value of pi; those values are not interchangeable and their results are
// defined with each routine's own value. Everything else (showers/, sky/,
// chart/ and new code) uses kPi and the two factors derived from it.

namespace angles {
// pi to double precision (the double nearest to it, 0x1.921fb54442d18p+1).
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kRadPerDeg = kPi / 180.0;
inline constexpr double kDegPerRad = 180.0 / kPi;
}  // namespace angles

// Folds value into [0, turn): value - turn * floor(value / turn), computed as
// the exact remainder std::fmod(value, turn) raised by one turn when negative.
// turn: positive and finite (360 for degrees, 24 for hours, 2 pi for radians);
// value: finite. A negative value a rounding error below 0 would round up to
// turn itself; it gives 0, so the result is always below turn.
double FoldTurn(double value, double turn);

// Degrees folded into [0, 360): FoldTurn(deg, 360).
double FoldDegrees(double deg);

// Degrees folded into [-180, 180): FoldDegrees(deg + 180) - 180. For
// differences of two angles and for longitudes (180 E comes out as -180).
double WrapDegrees(double deg);

// Folds an angle in degrees into one turn and converts it to radians.
// deg: degrees, finite. Returns radians in [0, 2*pi], both ends reachable:
// a value above 360 is reduced while it stays above 360 (so 360 and 720 give
// 360, that is 6.283185307178), a negative value is raised while it stays below
// 0 (so -360 gives 0). Folding is a remainder, constant time for any argument.
// pi = 3.141592653589.
double NormDegToRad(double deg);

// Degrees to radians in single precision: deg * 1/180 * 3.141592.
float DegToRad(float deg);

// Radians to degrees in single precision: rad * (1 / 3.1415982) * 180. The
// divisor 3.1415982 differs from pi in the sixth decimal, so RadToDeg(pi) is
// 179.999695 and DegToRad followed by RadToDeg does not return its input.
float RadToDeg(float rad);
