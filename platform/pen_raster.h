#pragma once
// The pixels a solid pen sets, as horizontal runs, independent of any
// graphics library so that every picture is reproducible to the pixel.
//
// Pixel (i, j) is the unit square [i, i+1) x [j, j+1) with its centre at
// (i + 0.5, j + 0.5); a canvas point (x, y) names pixel (x, y).
//
// - A pen of width 1 draws the original platform's thin line: one pixel per
//   step along the major axis (the axis of the larger difference), the other
//   coordinate rounded half up from the exact line, from (x0, y0) up to but
//   not including (x1, y1). A line from a point to itself sets nothing.
// - A pen of width w >= 2 is a disc of diameter w swept along the segment
//   (round ends; consecutive segments of a polyline therefore meet in round
//   joins, and a segment from a point to itself is a round dot). The disc's
//   centre is the centre of the named pixel for odd w and its top-left corner
//   for even w, so that a horizontal or vertical line is exactly w pixels
//   thick; a pixel is set when its centre lies strictly inside the swept
//   shape. Width 2 dots are 2 x 2 pixels, width 3 dots 3 x 3.
//
// Only pixels inside [0, width) x [0, height) are produced, for any 32-bit
// coordinates, in time proportional to the rows (wide pens) or columns (thin
// pens) of the picture that the line crosses.

#include <cstdint>
#include <functional>

// Called once per run: row y, columns x0 to x1 inclusive, x0 <= x1.
using SpanSink = std::function<void(int32_t y, int32_t x0, int32_t x1)>;

// penWidth below 2 draws the thin line.
void RasterizeLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t penWidth,
                   int32_t width, int32_t height, const SpanSink& sink);
