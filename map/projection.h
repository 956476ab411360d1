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
