#include "gui_support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <memory>

namespace {

// The state of one RunExpectingMessageBox call, shared with its polling
// timers; a poll of an earlier call that is still pending finds its call
// over and stops, so it can neither close this call's box nor write into a
// finished call's result.
struct BoxWatch {
  int call = 0;
  MessageBoxSeen result;
  QElapsedTimer clock;
};
int currentCall = 0;

// Polls the event loop for the modal box; the action runs the box's own
// event loop, in which these timers fire.
void CloseBoxWhenShown(const std::shared_ptr<BoxWatch>& watch) {
  if (watch->call != currentCall) return;
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box != nullptr && box->isVisible()) {
    watch->result.seen = true;
    watch->result.title = box->windowTitle();
    watch->result.text = box->text();
    watch->result.width = box->frameGeometry().width();
    box->done(QMessageBox::Ok);
    return;
  }
  // Generous: a loaded machine may take seconds to show the box.
  if (watch->clock.elapsed() > 30000) return;
  QTimer::singleShot(20, [watch] { CloseBoxWhenShown(watch); });
}

}  // namespace

MessageBoxSeen RunExpectingMessageBox(const std::function<void()>& action) {
  auto watch = std::make_shared<BoxWatch>();
  watch->call = ++currentCall;
  watch->clock.start();
  QTimer::singleShot(0, [watch] { CloseBoxWhenShown(watch); });
  action();
  ++currentCall;  // this call's polls end here
  return watch->result;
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
