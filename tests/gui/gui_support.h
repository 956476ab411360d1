#pragma once
// Helpers of the GUI tests: catching the message box of a failed command,
// working in a folder of one's own, comparing pictures.

#include <QDir>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <functional>

// Runs action, which is expected to open a modal message box (a failed
// command). The box is read and closed from the event loop; returns false if
// no box appeared within the time limit.
struct MessageBoxSeen {
  bool seen = false;
  QString title;
  QString text;
  int width = 0;  // of the box as shown, pixels
};
MessageBoxSeen RunExpectingMessageBox(const std::function<void()>& action);

// True if a modal widget is open (a message box that should not be there).
bool AnyModalWidget();

// The process works in a fresh empty folder while this lives, then returns
// to the folder it was in.
class ScopedWorkingFolder {
 public:
  ScopedWorkingFolder();
  ~ScopedWorkingFolder();
  ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
  ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;
  QString Path() const { return folder_.path(); }

 private:
  QTemporaryDir folder_;
  QString previous_;
};

// The clean map file shipped in resources/.
QString ShippedMapFile();

// The two pictures have the same size and the same colour at every pixel
// (alpha ignored).
bool SamePixels(const QImage& a, const QImage& b);

// Number of pixels of exactly the colour rgb (0xRRGGBB).
int CountColour(const QImage& picture, unsigned rgb);
