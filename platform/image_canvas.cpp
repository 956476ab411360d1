#include "image_canvas.h"

#include <QPainter>
#include <QPen>
#include <QRect>
#include <algorithm>
#include <limits>

#include "canvas_font.h"
#include "fp_guard.h"

namespace {

// Lines are handed to Qt unchanged while both ends lie within this margin
// around the picture; beyond it they are cut to the margin first. The margin
// is far wider than any pen, so the cut changes no pixel of the picture, and
// it keeps Qt's fixed-point rasteriser away from coordinates it cannot hold.
constexpr double kLineMargin = 1024.0;

QColor ToQColor(Color color) {
  return QColor(static_cast<int>((color >> 16) & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                static_cast<int>(color & 0xFFu));
}

int32_t SaturatedSum(int32_t a, int32_t b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// Cuts the segment (x0, y0)-(x1, y1) to the rectangle [left, right] x [top,
// bottom] (Liang-Barsky). Returns false when nothing of it lies inside.
bool ClipSegment(double& x0, double& y0, double& x1, double& y1, double left, double top,
                 double right, double bottom) {
  const double dx = x1 - x0;
  const double dy = y1 - y0;
  double t0 = 0.0;
  double t1 = 1.0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - left, right - x0, y0 - top, bottom - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
  }
  const double ox = x0;
  const double oy = y0;
  x0 = ox + t0 * dx;
  y0 = oy + t0 * dy;
  x1 = ox + t1 * dx;
  y1 = oy + t1 * dy;
  return true;
}

}  // namespace

ImageCanvas::ImageCanvas(QImage* picture) : picture_(picture), font_(CanvasFont()) {}

void ImageCanvas::SetPenColor(Color color) {
  FpCheckpoint();
  penColor_ = color;
}

void ImageCanvas::SetPenWidth(int32_t width) {
  FpCheckpoint();
  penWidth_ = width;
}

void ImageCanvas::SetBrushColor(Color color) {
  FpCheckpoint();
  brushColor_ = color;
}

void ImageCanvas::MoveTo(int32_t x, int32_t y) {
  FpCheckpoint();
  penX_ = x;
  penY_ = y;
}

void ImageCanvas::LineTo(int32_t x, int32_t y) {
  FpCheckpoint();
  const int32_t fromX = penX_;
  const int32_t fromY = penY_;
  penX_ = x;
  penY_ = y;
  const bool wide = penWidth_ > 1;
  if (!wide && fromX == x && fromY == y) return;

  const double left = -kLineMargin;
  const double top = -kLineMargin;
  const double right = picture_->width() + kLineMargin;
  const double bottom = picture_->height() + kLineMargin;
  double x0 = fromX, y0 = fromY, x1 = x, y1 = y;
  const auto inside = [&](double px, double py) {
    return px >= left && px <= right && py >= top && py <= bottom;
  };
  const bool whole = inside(x0, y0) && inside(x1, y1);
  if (!whole && !ClipSegment(x0, y0, x1, y1, left, top, right, bottom)) return;

  {
    QPainter painter(picture_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (wide) {
      painter.setPen(QPen(ToQColor(penColor_), penWidth_, Qt::SolidLine, Qt::RoundCap,
                          Qt::RoundJoin));
    } else {
      // A flat cap on a one-pixel pen leaves out the last pixel.
      painter.setPen(QPen(ToQColor(penColor_), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    }
    if (whole && fromX == x && fromY == y) {
      painter.drawPoint(QPoint(x, y));
    } else if (whole) {
      painter.drawLine(QPoint(fromX, fromY), QPoint(x, y));
    } else {
      painter.drawLine(QPointF(x0, y0), QPointF(x1, y1));
    }
  }
  FpClear();
}

void ImageCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
  FpCheckpoint();
  const QString qtext = QString::fromStdString(text);
  const TextCell cell = MeasureText(font_, qtext);
  const int width = cell.width;
  const int height = cell.height;
  // Only a cell that meets the picture is painted: a cell far outside it
  // leaves every pixel as it is, and Qt's text layout cannot place it.
  const int64_t cellRight = static_cast<int64_t>(x) + width;
  const int64_t cellBottom = static_cast<int64_t>(y) + height;
  if (cellRight > 0 && x < picture_->width() && cellBottom > 0 && y < picture_->height()) {
    QPainter painter(picture_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font_);
    painter.fillRect(QRect(x, y, width, height), ToQColor(brushColor_));
    painter.setPen(QColor(Qt::black));
    painter.drawText(QPoint(x, y + cell.ascent), qtext);
  }
  penX_ = SaturatedSum(x, width);
  penY_ = y;
  FpClear();
}
