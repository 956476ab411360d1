#pragma once
// Curves of equal altitude on the map: the places where a body stands a given
// altitude above (or below) the horizon form a circle on the Earth around the
// point where the body stands in the zenith.

#include <cstdint>
#include <vector>

#include "canvas.h"

// When two successive points of a curve are not joined by a line (the pen is
// moved instead): where the curve passes the +-180 degree meridian its
// columns jump across the map. 200 pixels of column are about 136 degrees.
enum class BreakRule {
  kMoreThan200,  // columns differ by more than 200 (radiant curves)
  k200OrMore,    // columns differ by 200 or more (twilight curve)
};

// Whether two successive points of a curve with columns previousX and x are
// joined by a line under the rule.
bool JoinsPoints(int32_t previousX, int32_t x, BreakRule rule);

// Traces the circle of altitude altitudeDeg around the zenith point of a body
// with declination decDeg (degrees, single precision: the zenith point's
// latitude) and Greenwich hour angle hourAngleRad (radians, expected within
// -3.141592..3.141592: the zenith point's west longitude), with the canvas's
// current pen. Nothing is checked or clipped.
//
// Working values (single precision): polar distance p = DegToRad(90 -
// decDeg), angular radius z = DegToRad(90 - altitudeDeg), and the
// southern-cap flag, set when decDeg + altitudeDeg (single precision) is
// below 0, i.e. when the circle reaches beyond the South Pole. For each
// point, Napier's analogies in the triangle North Pole - zenith point - point
// give from the position angle a at the zenith point (from north) the
// longitude difference phi at the pole and the point's colatitude c:
//   S = atan(cos((p-z)/2) / cos((p+z)/2) / tan(a/2))
//   D = atan(sin((p-z)/2) / sin((p+z)/2) / tan(a/2))
//   psi = S + D, phi = S - D                                   (single)
//   c = 2 atan(tan((p+z)/2) cos((psi+phi)/2) / cos((psi-phi)/2)) (single)
// latitude = RadToDeg(pi'/2 - |c|) with pi' = 3.141592; phi in degrees gets
// 180 added (and 360 taken off above 360) when the southern-cap flag is set.
// Arc tangents are principal values; intermediates are extended precision,
// mathematics functions take doubles.
//
// The curve is drawn as two open polylines of 18 points each, for a = 5, 15,
// ..., 175 degrees: first the half east of the zenith point's meridian (west
// longitude RadToDeg(H) - phi), then the half west of it (RadToDeg(H) + phi),
// each longitude folded once into -180..180. The first point of each half is
// a MoveTo; each later point is a LineTo, or a MoveTo when its column and the
// previous point's differ as the break rule says. Rows are never compared.
// Leaves the pen at the last point. A floating-point fault of the formulas
// (for example a zero sin((p+z)/2) when decDeg = 180 - altitudeDeg) is
// reported by the next canvas operation.
void TraceAltitudeCircle(Canvas& canvas, float decDeg, float hourAngleRad, float altitudeDeg,
                         BreakRule rule);

// The smooth form of the same circle for surfaces that draw the map larger:
// the circle of angular radius 90 - altitudeDeg around the zenith point at
// latitude decDeg and west longitude hourAngleDeg (degrees), in double
// precision at pointsPerTurn evenly spaced position angles (at least 8) and
// closed, projected to the picture's continuous coordinates (MapXContinuous,
// MapYContinuous). Where it crosses the antimeridian it ends on the map's
// edge and a new piece (move) begins on the other edge at the same latitude.
// Raises no floating-point flag: the caller's flags are as they were.
std::vector<FinePoint> FineAltitudeCircle(double decDeg, double hourAngleDeg, double altitudeDeg,
                                          int pointsPerTurn);

// Points per turn of the smooth circles TraceAltitudeCircle hands to the
// canvas: half a degree of position angle, under 4 pixels apart on a map
// 1600 pixels wide even for the largest circles.
inline constexpr int kFineCirclePoints = 720;
