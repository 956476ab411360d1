#pragma once
// The image control of a window: shows a picture at its natural size, anchored
// at its top-left corner, without scaling. The part of the picture beyond the
// control is not shown; where the control reaches beyond the picture, the
// window's background shows through.

#include <QWidget>

class QImage;
class QPaintEvent;

class TImage : public QWidget {
 public:
  explicit TImage(QWidget* parent = nullptr);

  // The picture to show, owned by the caller, which keeps it alive while it is
  // shown and calls update() after changing it; nullptr shows nothing.
  void SetPicture(const QImage* picture);
  const QImage* Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QImage* picture_ = nullptr;
};
