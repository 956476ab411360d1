#include "offscreen.h"

#include <QCoreApplication>
#include <QStringList>
#include <clocale>

#include "language.h"

namespace {
QtMessageHandler defaultMessageHandler = nullptr;

void QuietQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    if (defaultMessageHandler != nullptr) defaultMessageHandler(type, context, message);
  }
}
}  // namespace

OffscreenApplication::OffscreenApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  defaultMessageHandler = qInstallMessageHandler(QuietQtMessages);
  static char programName[] = "skyvane";
  static char platformOption[] = "-platform";
  static char platformName[] = "offscreen";
  static char* qtArgv[] = {programName, platformOption, platformName, nullptr};
  static int qtArgc = 3;
  application_.emplace(qtArgc, qtArgv);
  // The language chosen at start-up, for the charts' and the report's texts.
  InstallLanguage();
  // The application takes the environment's locale for the C library
  // (setlocale(LC_ALL, "")); numbers on the command line are written with a
  // decimal point whatever the locale, so the numeric category goes back to C.
  std::setlocale(LC_NUMERIC, "C");
  // PNG, BMP and the PDF and SVG writers are built into Qt: looking for
  // plugins would only cost start-up time.
  QCoreApplication::setLibraryPaths(QStringList());
}
