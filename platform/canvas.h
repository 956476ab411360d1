#pragma once
// The drawing surface of the map picture.
//
// A canvas keeps, between calls, its pen (colour, width in pixels, style;
// copying its colour), its brush colour and its current position. Coordinates
// are pixel columns and rows, unclipped: values outside the picture are
// accepted. Every operation is a floating-point fault checkpoint (fp_guard.h):
// it throws before it changes anything if a fault is pending.

#include <cstdint>
#include <string>
#include <vector>

// A colour as 0xRRGGBB.
using Color = uint32_t;
inline constexpr Color clBlack = 0x000000;
inline constexpr Color clWhite = 0xFFFFFF;
inline constexpr Color clRed = 0xFF0000;
inline constexpr Color clGreen = 0x008000;
inline constexpr Color clFuchsia = 0xFF00FF;

// How a pen's line is stroked: solid, or broken into dashes or dots. A
// surface that draws the picture larger, and the SVG writer, draw the
// pattern; the exact rasteriser of the first program's picture draws every
// pen solid, so that its picture stays what it was.
enum class PenStyle : uint8_t { kSolid, kDash, kDot };

// The pattern of style in units of the pen's width, as QPen::setDashPattern
// takes it: the lengths of a dash, a gap, a dash, ... (empty: solid). The
// lines are drawn with round ends, which add half a width to either end of
// each dash: a gap shows one width shorter than it is here.
//   kDash: dashes of 4 widths, gaps of 3 (on a 2-pixel line: 10-pixel dashes
//          with 4-pixel gaps as they show).
//   kDot:  short dashes of half a width (1.5 widths long with their round
//          ends) 2.5 widths apart, gaps of 1 width showing.
std::vector<double> DashPattern(PenStyle style);

// A point of a smooth curve in the picture's continuous coordinates: pixel
// (x, y) covers [x, x + 1) x [y, y + 1). A point with move set begins a new
// piece of the curve (where it leaves one edge of the map and comes back at
// the other).
struct FinePoint {
  double x;
  double y;
  bool move;
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void SetPenColor(Color color) = 0;
  virtual void SetPenWidth(int32_t width) = 0;
  virtual void SetBrushColor(Color color) = 0;
  // The pen's style for the lines that follow (a fresh canvas: solid).
  // Changes nothing on a canvas that draws every pen solid.
  virtual void SetPenStyle(PenStyle style) { static_cast<void>(style); }
  // Moves the current position without drawing.
  virtual void MoveTo(int32_t x, int32_t y) = 0;
  // Draws with the pen from the current position to (x, y), which becomes the
  // current position.
  virtual void LineTo(int32_t x, int32_t y) = 0;
  // Writes text (UTF-8) with its top-left corner at (x, y) in the 8-point
  // canvas font, its character cells filled with the brush colour; the current
  // position becomes (x + the text's width, y).
  virtual void TextOut(int32_t x, int32_t y, const std::string& text) = 0;
  // Marks that the drawings of the named overlay begin here. Changes nothing
  // on a drawing surface; a canvas that records its calls may note where each
  // overlay starts.
  virtual void BeginOverlay(const std::string& name) { static_cast<void>(name); }
  // Marks that the MoveTo and LineTo calls up to EndFineCurve draw a curve
  // whose smooth form is points (many points, unrounded). Changes nothing on
  // a surface of the picture's own size, which draws the calls between as
  // they come; a surface that draws the picture larger may draw points
  // instead of them.
  virtual void BeginFineCurve(const std::vector<FinePoint>& points) { static_cast<void>(points); }
  virtual void EndFineCurve() {}
};

// A canvas that keeps its pen, brush and current position itself, the state
// every drawing surface shares. A fresh one has a solid black pen of width 1,
// a white brush and the position (0, 0). Setting the pen or brush and moving
// are checkpoints; the surfaces implement the drawing.
class StatefulCanvas : public Canvas {
 public:
  void SetPenColor(Color color) override;
  void SetPenWidth(int32_t width) override;
  void SetBrushColor(Color color) override;
  void SetPenStyle(PenStyle style) override;
  void MoveTo(int32_t x, int32_t y) override;

  Color PenColor() const { return penColor_; }
  int32_t PenWidth() const { return penWidth_; }
  PenStyle Style() const { return penStyle_; }
  Color BrushColor() const { return brushColor_; }
  int32_t PenX() const { return penX_; }
  int32_t PenY() const { return penY_; }

 protected:
  // Moves the current position past a text of the given width written at
  // (x, y): to (x + width, y), held within the 32-bit range.
  void AdvancePast(int32_t x, int32_t y, int32_t width);

  Color penColor_ = clBlack;
  int32_t penWidth_ = 1;
  PenStyle penStyle_ = PenStyle::kSolid;
  Color brushColor_ = clWhite;
  int32_t penX_ = 0;
  int32_t penY_ = 0;
};
