#include "canvas.h"

#include <algorithm>
#include <limits>

#include "fp_guard.h"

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
