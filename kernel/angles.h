#pragma once
// Angle conversions. Each routine carries its own value of pi; the values are
// not interchangeable and results are defined with each routine's own value.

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
