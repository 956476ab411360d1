// Saves the whole screen of the X server named by DISPLAY as a PNG file:
// screen_grab <file.png>. Used by tools/screenshot.sh.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fputs("usage: screen_grab <file.png>\n", stderr);
    return 2;
  }
  const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
  if (screen.isNull() || !screen.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "screen_grab: cannot grab the screen into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
