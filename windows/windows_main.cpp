#include "windows_main.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QtGlobal>

#include "SkyvaneU1.h"
#include "SkyvaneUnit2.h"
#include "exceptions.h"
#include "language.h"
#include "show_exception.h"

namespace {

// Ends the event loop once the watched window has had its first paint event;
// the quit is queued, so that the painted window reaches the screen first.
class QuitAfterFirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !quitting_) {
      quitting_ = true;
      QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool quitting_ = false;
};

}  // namespace

void CreateForms() {
  Form1 = new TForm1();
  Form2 = new TForm2();
}

void StartWindows() {
  CreateForms();
  Form1->show();
  Form1->activateWindow();
}

void DestroyForms() {
  delete Form2;
  Form2 = nullptr;
  delete Form1;
  Form1 = nullptr;
}

int RunWindows(int argc, char** argv) {
  QApplication application(argc, argv);
  InstallLanguage();
  QuitAfterFirstPaint quitAfterFirstPaint;
  try {
    StartWindows();
    // Paint events arrive from the event loop, so the first is still ahead.
    if (qEnvironmentVariableIntValue("SKYVANE_EXIT_AFTER_FIRST_PAINT") == 1) {
      Form1->installEventFilter(&quitAfterFirstPaint);
    }
    QApplication::exec();
  } catch (const Exception& e) {
    ShowException(e.Message());
  }
  DestroyForms();
  return 0;
}
