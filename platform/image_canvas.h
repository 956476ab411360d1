#pragma once
// The canvas of a picture: draws into a QImage (the 550 x 500 map picture,
// Format_RGB888), keeping pen, brush and current position between calls as
// the original picture canvas did.
//
// - A fresh canvas has a black pen of width 1, a white brush and the current
//   position (0, 0).
// - Lines are set pixel by pixel as pen_raster.h defines them: the pen is
//   solid whatever its style (SetPenStyle is kept, not drawn: the first
//   program's picture stays as it was) and copies its colour onto the pixels (no antialiasing, no
//   blending). A pen of width 1 draws a one-pixel line that leaves out its
//   last pixel, as the original platform's thin pens did; a wider pen draws
//   like the original platform's geometric pens, with round ends and round
//   joins, and a line from a point to itself is a round dot. Widths below 1
//   draw as 1.
// - TextOut fills the text's cell (its width by the font's height, 13 pixels)
//   with the brush colour, writes the text over it in black (the window-text
//   colour) in the canvas font (canvas_font.h) with QPainter, and moves the
//   current position to (x + the text's width, y).
// - Coordinates are not clipped by the caller: any 32-bit value is accepted,
//   and only what falls inside the picture is drawn.
// - Every operation first is a floating-point fault checkpoint (fp_guard.h)
//   and clears the fault flags after drawing.
//
// The picture must outlive the canvas. TextOut needs a QGuiApplication.

#include <QFont>
#include <QImage>

#include "canvas.h"

class ImageCanvas : public StatefulCanvas {
 public:
  explicit ImageCanvas(QImage* picture);

  void LineTo(int32_t x, int32_t y) override;
  void TextOut(int32_t x, int32_t y, const std::string& text) override;


 private:
  QImage* picture_;
  QFont font_;
};
