#pragma once
// The drawing surface of the map picture.
//
// A canvas keeps, between calls, its pen (colour, width in pixels; solid,
// copying its colour), its brush colour and its current position. Coordinates
// are pixel columns and rows, unclipped: values outside the picture are
// accepted. Every operation is a floating-point fault checkpoint (fp_guard.h):
// it throws before it changes anything if a fault is pending.

#include <cstdint>
#include <string>

// A colour as 0xRRGGBB.
using Color = uint32_t;
inline constexpr Color clBlack = 0x000000;
inline constexpr Color clWhite = 0xFFFFFF;
inline constexpr Color clRed = 0xFF0000;
inline constexpr Color clGreen = 0x008000;
inline constexpr Color clFuchsia = 0xFF00FF;

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void SetPenColor(Color color) = 0;
  virtual void SetPenWidth(int32_t width) = 0;
  virtual void SetBrushColor(Color color) = 0;
  // Moves the current position without drawing.
  virtual void MoveTo(int32_t x, int32_t y) = 0;
  // Draws with the pen from the current position to (x, y), which becomes the
  // current position.
  virtual void LineTo(int32_t x, int32_t y) = 0;
  // Writes text (UTF-8) with its top-left corner at (x, y) in the 8-point
  // canvas font, its character cells filled with the brush colour; the current
  // position becomes (x + the text's width, y).
  virtual void TextOut(int32_t x, int32_t y, const std::string& text) = 0;
};
