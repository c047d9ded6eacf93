// Writes the window's icon for the desktop's icon theme: FOLDER/fleissner.svg
// and FOLDER/SIDExSIDE/fleissner.png for every side given. Run by the build
// on the offscreen platform.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <iostream>

#include "ui/main_icon.h"

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  const QStringList words = QGuiApplication::arguments().mid(1);
  if (words.size() < 2) {
    std::cerr << "usage: icon_export FOLDER SIDE...\n";
    return 2;
  }
  const QDir folder(words[0]);
  QFile svg(folder.filePath("fleissner.svg"));
  if (!folder.mkpath(".") || !svg.open(QIODevice::WriteOnly) || svg.write(grille::ui::MainIconSvg()) < 0) return 1;
  for (const QString& side : words.mid(1)) {
    const QString sub = side + "x" + side;
    if (!folder.mkpath(sub) ||
        !grille::ui::DrawMainIcon(side.toInt()).save(folder.filePath(sub + "/fleissner.png"), "PNG"))
      return 1;
  }
  return 0;
}
