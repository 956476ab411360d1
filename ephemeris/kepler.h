#pragma once
// Kepler's equation for an elliptic orbit.

// Turns the elements of an elliptic orbit at one instant into the true
// anomaly and the radius vector.
//   eccentricity   e, 0 <= e < 1 (the ephemeris passes at most 0.21).
//   meanAnomaly    M, radians; the ephemeris passes values in [0, 2*pi].
//   semiMajorAxis  a, any length unit.
//   trueAnomaly    out: nu, radians in [0, 2*pi).
//   radius         out: r = (1 - e cos E) a, in the unit of a.
// The eccentric anomaly E comes from the fixed-point iteration E = M + e sin E,
// started at E = M, run at least once and until the last change is at most
// 1e-6 (each step shrinks the change by the factor e at least; at most 10000
// steps). An eccentricity of 1 or more (or NaN), or an iteration that has not
// settled within the bound, gives NaN results and raises the invalid-operation
// flag instead. Then
// nu = 2 atan(sqrt((1 + e) / (1 - e)) tan(E / 2)), raised by 2 * 3.1415926535
// (this routine's pi) if negative. Because tan(E / 2) and the arc tangent both
// have the period pi, this is the true anomaly reduced into [0, 2*pi) for any
// finite M, so mean anomalies outside [0, 2*pi] need no reduction.
void SolveKepler(double eccentricity, double meanAnomaly, double semiMajorAxis,
                 double* trueAnomaly, double* radius);
