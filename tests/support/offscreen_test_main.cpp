// Test entry for tests that draw text: a QGuiApplication on the offscreen
// platform (fonts without a display), then every GoogleTest test.
#include <gtest/gtest.h>

#include <QGuiApplication>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  static char programName[] = "tests";
  static char platformOption[] = "-platform";
  static char platformName[] = "offscreen";
  static char* qtArgv[] = {programName, platformOption, platformName, nullptr};
  int qtArgc = 3;
  const QGuiApplication application(qtArgc, qtArgv);
  return RUN_ALL_TESTS();
}
