#include "canvas.h"

#include <algorithm>
#include <limits>

#include "fp_guard.h"

std::vector<double> DashPattern(PenStyle style) {
  switch (style) {
    case PenStyle::kSolid:
      return {};
    case PenStyle::kDash:
      return {4.0, 3.0};
    case PenStyle::kDot:
      return {0.5, 2.0};
  }
  return {};
}

void StatefulCanvas::SetPenColor(Color color) {
  FpCheckpoint();
  penColor_ = color;
}

void StatefulCanvas::SetPenWidth(int32_t width) {
  FpCheckpoint();
  penWidth_ = width;
}

void StatefulCanvas::SetBrushColor(Color color) {
  FpCheckpoint();
  brushColor_ = color;
}

void StatefulCanvas::SetPenStyle(PenStyle style) {
  FpCheckpoint();
  penStyle_ = style;
}

void StatefulCanvas::MoveTo(int32_t x, int32_t y) {
  FpCheckpoint();
  penX_ = x;
  penY_ = y;
}

void StatefulCanvas::AdvancePast(int32_t x, int32_t y, int32_t width) {
  const int64_t right = static_cast<int64_t>(x) + width;
  penX_ = static_cast<int32_t>(std::clamp<int64_t>(right, std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max()));
  penY_ = y;
}
