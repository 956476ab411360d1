#include "gui_support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

namespace {

// Polls the event loop for the modal box; the action runs the box's own
// event loop, in which these timers fire.
void CloseBoxWhenShown(MessageBoxSeen* result, QElapsedTimer* clock) {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box != nullptr && box->isVisible()) {
    result->seen = true;
    result->title = box->windowTitle();
    result->text = box->text();
    result->width = box->frameGeometry().width();
    box->done(QMessageBox::Ok);
    return;
  }
  // Generous: a loaded machine may take seconds to show the box.
  if (clock->elapsed() > 30000) return;
  QTimer::singleShot(20, [result, clock] { CloseBoxWhenShown(result, clock); });
}

}  // namespace

MessageBoxSeen RunExpectingMessageBox(const std::function<void()>& action) {
  MessageBoxSeen result;
  QElapsedTimer clock;
  clock.start();
  QTimer::singleShot(0, [&result, &clock] { CloseBoxWhenShown(&result, &clock); });
  action();
  return result;
}

bool AnyModalWidget() { return QApplication::activeModalWidget() != nullptr; }

ScopedWorkingFolder::ScopedWorkingFolder() : previous_(QDir::currentPath()) {
  QDir::setCurrent(folder_.path());
}

ScopedWorkingFolder::~ScopedWorkingFolder() { QDir::setCurrent(previous_); }

QString ShippedMapFile() { return QStringLiteral(SKYVANE_SOURCE_DIR "/resources/Skyvane.bmp"); }

bool SamePixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return false;
  const QImage ra = a.convertToFormat(QImage::Format_RGB32);
  const QImage rb = b.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < ra.height(); ++y) {
    for (int x = 0; x < ra.width(); ++x) {
      if ((ra.pixel(x, y) & 0xFFFFFFu) != (rb.pixel(x, y) & 0xFFFFFFu)) return false;
    }
  }
  return true;
}

int CountColour(const QImage& picture, unsigned rgb) {
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if ((image.pixel(x, y) & 0xFFFFFFu) == rgb) ++count;
    }
  }
  return count;
}
