#include "fuzz_support.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>

namespace fuzz {

void StartOffscreenApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  static char programName[] = "skyvane-fuzz";
  static char platformOption[] = "-platform";
  static char platformName[] = "offscreen";
  static char* qtArgv[] = {programName, platformOption, platformName, nullptr};
  static int qtArgc = 3;
  static QGuiApplication application(qtArgc, qtArgv);
  QCoreApplication::setLibraryPaths(QStringList());
}

}  // namespace fuzz
