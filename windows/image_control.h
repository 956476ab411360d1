#pragma once
// The image control of a window: shows a picture at its natural size, anchored
// at its top-left corner, without scaling. The part of the picture beyond the
// control is not shown; where the control reaches beyond the picture, the
// window's background shows through.
//
// With a renderer, the control may also show the picture larger: at a view
// scale other than 1, or on a screen whose device pixel ratio is not 1, it
// shows what the renderer draws anew for its size (in device pixels) instead
// of the picture's own pixels. At scale 1 on a screen of ratio 1 it is the
// plain control above, pixel for pixel.

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QWidget>
#include <functional>

class QPaintEvent;

class TImage : public QWidget {
 public:
  explicit TImage(QWidget* parent = nullptr);

  // The picture to show, owned by the caller, which keeps it alive while it is
  // shown and calls update() (or Redraw()) after changing it; nullptr shows
  // nothing.
  void SetPicture(const QImage* picture);
  const QImage* Picture() const { return picture_; }

  // Draws the region source of the picture (picture pixels) onto an image
  // of pixels device pixels for a device pixel ratio.
  using Renderer = std::function<QImage(const QRectF& source, QSize pixels, double ratio)>;
  void SetRenderer(Renderer renderer);

  // Control pixels per picture pixel (1: the picture's own size). Values
  // below 1 are taken as 1.
  void SetViewScale(double scale);
  double ViewScale() const { return scale_; }

  // Whether the control shows the picture's own pixels (scale 1, device
  // pixel ratio 1, or no renderer).
  bool ShowsOwnPixels() const;

  // The picture pixel under a point of the control.
  QPoint PicturePixelAt(QPointF point) const;

  // The picture changed: what was drawn anew is drawn again.
  void Redraw();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QImage* picture_ = nullptr;
  Renderer renderer_;
  double scale_ = 1.0;
  QImage drawn_;  // what the renderer drew for the current size and ratio
};
