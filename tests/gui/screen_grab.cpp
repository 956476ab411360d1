// Saves the screen of the X server named by DISPLAY as a PNG file, whole or
// one rectangle of it: screen_grab <file.png> [X Y WIDTH HEIGHT] (pixels).
// Used by tools/screenshot.sh and tools/make-guide-pictures.sh.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  if (argc != 2 && argc != 6) {
    std::fputs("usage: screen_grab <file.png> [X Y WIDTH HEIGHT]\n", stderr);
    return 2;
  }
  int rect[4] = {0, 0, -1, -1};  // grabWindow's "the whole screen"
  for (int i = 0; argc == 6 && i < 4; ++i) {
    char* end = nullptr;
    const long value = std::strtol(argv[2 + i], &end, 10);
    if (end == argv[2 + i] || *end != '\0' || value < 0 || value > 100000 ||
        (i >= 2 && value == 0)) {
      std::fprintf(stderr, "screen_grab: invalid rectangle value '%s'\n", argv[2 + i]);
      return 2;
    }
    rect[i] = static_cast<int>(value);
  }
  const QPixmap screen =
      QGuiApplication::primaryScreen()->grabWindow(0, rect[0], rect[1], rect[2], rect[3]);
  if (screen.isNull() || !screen.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "screen_grab: cannot grab the screen into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
