#pragma once
// A canvas that writes an SVG document: the same calls as ImageCanvas, kept
// as vector elements over a raster background.
//
// - Lines: each run of LineTo calls with one pen becomes a <polyline> with the
//   pen's colour and width, round ends and round joins (a dashed pen's
//   pattern as its stroke-dasharray, in pixels), through the points on
//   which the image canvas centres its pen (pen_raster.h): pixel centres
//   (x + 0.5, y + 0.5) for odd widths, pixel corners (x, y) for even ones. A
//   line from a point to itself is a round dot for a wide pen and nothing for
//   a pen of width 1, as on the image canvas; widths below 1 count as 1.
// - Texts: the cell as a filled <rect> in the brush colour (the text's width
//   by the font's height, measured in the canvas font exactly as the image
//   canvas measures it), then a black <text> in Liberation Sans at 11 pixels
//   on the cell's base line. The current position becomes (x + width, y).
// - Elements keep the order of the calls, so later drawings lie on top.
// - A fresh canvas: black pen of width 1, white brush, position (0, 0).
// - Every operation first is a floating-point fault checkpoint (fp_guard.h).
//
// TextOut and Document need a QGuiApplication.

#include <QFont>
#include <QImage>
#include <string>
#include <vector>

#include "canvas.h"

class SvgCanvas : public StatefulCanvas {
 public:
  SvgCanvas();

  void LineTo(int32_t x, int32_t y) override;
  void TextOut(int32_t x, int32_t y, const std::string& text) override;

  // The whole document, as wide and high as background, which it embeds as
  // a PNG image under everything drawn so far. UTF-8.
  std::string Document(const QImage& background) const;

 private:
  struct Point {
    int32_t x;
    int32_t y;
  };
  // Appends the open polyline, if any, to the elements and closes it.
  void EndPolyline();
  std::string PolylineElement() const;

  QFont font_;
  std::string elements_;
  std::vector<Point> polyline_;
  Color polylineColor_ = clBlack;
  int32_t polylineWidth_ = 1;
  PenStyle polylineStyle_ = PenStyle::kSolid;
};
