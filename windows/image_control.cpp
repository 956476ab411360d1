#include "image_control.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(const QImage* picture) {
  picture_ = picture;
  Redraw();
}

void TImage::SetRenderer(Renderer renderer) {
  renderer_ = std::move(renderer);
  Redraw();
}

void TImage::SetViewScale(double scale) {
  const double taken = std::max(1.0, scale);
  if (taken == scale_) return;
  scale_ = taken;
  Redraw();
}

bool TImage::ShowsOwnPixels() const {
  return !renderer_ || (scale_ == 1.0 && devicePixelRatioF() == 1.0);
}

QPoint TImage::PicturePixelAt(QPointF point) const {
  return QPoint(static_cast<int>(std::floor(point.x() / scale_)),
                static_cast<int>(std::floor(point.y() / scale_)));
}

void TImage::Redraw() {
  drawn_ = QImage();
  update();
}

void TImage::paintEvent(QPaintEvent* event) {
  if (picture_ == nullptr) return;
  QPainter painter(this);
  painter.setClipRegion(event->region());
  if (ShowsOwnPixels()) {
    painter.drawImage(QPoint(0, 0), *picture_);
    return;
  }
  const double ratio = devicePixelRatioF();
  const QSize pixels(static_cast<int>(std::lround(width() * ratio)),
                     static_cast<int>(std::lround(height() * ratio)));
  if (drawn_.isNull() || drawn_.size() != pixels || drawn_.devicePixelRatio() != ratio) {
    drawn_ = renderer_(QRectF(0.0, 0.0, width() / scale_, height() / scale_), pixels, ratio);
  }
  if (!drawn_.isNull()) painter.drawImage(QPoint(0, 0), drawn_);
}
