#pragma once
// The Qt application of a command that draws (fonts, pictures, PDF) but has
// no display: the offscreen platform, whatever the environment asks for.
// Qt's own notes (such as a missing runtime folder) are not the command's
// messages: only its critical ones reach stderr. The C library's numeric
// locale stays "C": numbers are written with a decimal point.

#include <QGuiApplication>
#include <optional>

class OffscreenApplication {
 public:
  // Creates the application unless one exists (a test's, the windows').
  OffscreenApplication();
  OffscreenApplication(const OffscreenApplication&) = delete;
  OffscreenApplication& operator=(const OffscreenApplication&) = delete;

 private:
  std::optional<QGuiApplication> application_;
};
