// Saves a picture of the whole X screen into a PNG file: the smoke test's
// camera. Usage: screen_grab OUT.png (with DISPLAY set).
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: screen_grab OUT.png\n");
    return 2;
  }
  QGuiApplication application(argc, argv);
  const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(0);
  if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "screen_grab: cannot grab the screen into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
