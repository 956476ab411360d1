// The smallest Qt window of the main window's size and place: the reference
// for skyvane's start-up time and memory (tools/bench-startup.sh). With
// SKYVANE_EXIT_AFTER_FIRST_PAINT=1 it ends right after its first paint, as
// skyvane does.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {

class MinimalWindow : public QWidget {
 public:
  MinimalWindow()
      : exitAfterFirstPaint_(qEnvironmentVariableIntValue("SKYVANE_EXIT_AFTER_FIRST_PAINT") == 1) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
    if (exitAfterFirstPaint_ && !quitting_) {
      quitting_ = true;
      QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
  }

 private:
  bool exitAfterFirstPaint_;
  bool quitting_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  MinimalWindow window;
  window.setWindowTitle("minimal");
  window.move(192, 131);
  window.resize(724, 480);
  window.show();
  window.activateWindow();
  return QApplication::exec();
}
