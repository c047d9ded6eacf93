#include "ui/main_icon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

#include "ui/bitmap_canvas.h"

namespace grille::ui {

namespace {

// A 4 x 4 card on cream with the four holes of one position in green.
QPixmap DrawCard(int side) {
  QPixmap pixmap(side, side);
  pixmap.fill(ToQColor(colors::kCream));
  QPainter painter(&pixmap);
  const int cell = side / 4;
  const QPoint holes[] = {{0, 0}, {2, 1}, {1, 2}, {3, 3}};
  for (QPoint h : holes) painter.fillRect(h.x() * cell, h.y() * cell, cell, cell, ToQColor(colors::kMoneyGreen));
  painter.setPen(ToQColor(colors::kBlack));
  for (int i = 0; i <= 4; ++i) {
    const int at = std::min(i * cell, side - 1);
    painter.drawLine(at, 0, at, side - 1);
    painter.drawLine(0, at, side - 1, at);
  }
  return pixmap;
}

}  // namespace

QIcon RegisterMainIcon() {
  QIcon icon;
  for (int side : {16, 32, 48}) icon.addPixmap(DrawCard(side));
  QPixmapCache::insert(kMainIconName, icon.pixmap(32));
  QGuiApplication::setWindowIcon(icon);
  return icon;
}

}  // namespace grille::ui
