#pragma once
// The map's equirectangular projection onto the 550 x 500 picture.
//
// Column: x = 264 - lonWestDeg * 264/180 (1.4667 pixels per degree; 0 deg at
// column 264, 180 W at column 0, 180 E at column 528). Row: y = 256 - latDeg *
// 168/90 (1.8667 pixels per degree; the equator at row 256, 90 N at row 88,
// 90 S at row 424). Both are formed in extended precision (the division as a
// multiplication by the reciprocal, then by the scale) and truncated toward
// zero, so positions inside the picture move to the pixel above or left of
// them and positions up to a pixel beyond the top or left edge fold onto row
// or column 0. Nothing is clipped: results beyond the picture, negative ones
// included, are returned as they are. A result outside the 32-bit range is an
// invalid operation (TruncToInt) and gives 0.

#include <cstdint>

// lonWestDeg: longitude in degrees, positive west of Greenwich.
int32_t MapX(float lonWestDeg);

// latDeg: latitude in degrees, positive north.
int32_t MapY(float latDeg);

// The inverse of MapX and MapY at pixel centres, in double precision: the
// west longitude and the latitude of the centre of column x and of row y,
//   lonWestDeg = (264 - (x + 0.5)) * 180/264,  latDeg = (256 - (y + 0.5)) * 90/168.
// A centre lies half a pixel from both edges of its pixel, far beyond the
// rounding of the float that MapX and MapY take, so for every pixel of the
// picture MapX(float(LonWestOfColumnCentre(x))) == x and
// MapY(float(LatOfRowCentre(y))) == y.
double LonWestOfColumnCentre(int32_t x);
double LatOfRowCentre(int32_t y);

// The same projection without truncation, in the picture's continuous
// coordinates (pixel x covers [x, x + 1)): where MapX and MapY place a point,
// MapX(l) == floor(MapXContinuous(l)) inside the picture. For drawing the
// map larger than its pixels.
double MapXContinuous(double lonWestDeg);
double MapYContinuous(double latDeg);

// The pixels of the projected Earth: columns 0 to 527 (centres from 179.66 W
// to 179.66 E) and rows 88 to 423 (centres from 89.73 N to 89.73 S). Column
// 528 and row 424 are the 180 E meridian and the South Pole's row, whose
// centres lie beyond the sphere.
inline constexpr int32_t kEarthFirstColumn = 0;
inline constexpr int32_t kEarthColumns = 528;
inline constexpr int32_t kEarthFirstRow = 88;
inline constexpr int32_t kEarthRows = 336;
