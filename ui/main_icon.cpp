/*
 * Draws the program's icon, a 4 x 4 grille card, both as a pixmap of any side and as SVG on a
 * 4-unit view box, from the same hole list and colours. RegisterMainIcon renders it at 16, 32 and
 * 48 pixels, stores the 32-pixel picture in the pixmap cache under kMainIconName and makes the
 * icon the application's window icon.
 */
#include "ui/main_icon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

#include "ui/bitmap_canvas.h"

namespace grille::ui {

namespace {

// The four holes of one position of a 4 x 4 card.
constexpr QPoint kHoles[] = {{0, 0}, {2, 1}, {1, 2}, {3, 3}};

}  // namespace

// A 4 x 4 card on cream with the four holes of one position in green.
QPixmap DrawMainIcon(int side) {
  QPixmap pixmap(side, side);
  pixmap.fill(ToQColor(colors::kCream));
  QPainter painter(&pixmap);
  const int cell = side / 4;
  for (QPoint h : kHoles) painter.fillRect(h.x() * cell, h.y() * cell, cell, cell, ToQColor(colors::kMoneyGreen));
  painter.setPen(ToQColor(colors::kBlack));
  for (int i = 0; i <= 4; ++i) {
    // The last line is clamped to side - 1 to stay inside the pixmap: with side 16 and cell 4, i =
    // 4 gives 16, drawn at 15.
    const int at = std::min(i * cell, side - 1);
    painter.drawLine(at, 0, at, side - 1);
    painter.drawLine(0, at, side - 1, at);
  }
  return pixmap;
}

QByteArray MainIconSvg() {
  const auto hex = [](const QColor& c) { return c.name().toLatin1(); };
  QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"48\" viewBox=\"0 0 4 4\">\n";
  svg += "<rect width=\"4\" height=\"4\" fill=\"" + hex(ToQColor(colors::kCream)) + "\"/>\n";
  for (QPoint h : kHoles)
    svg += "<rect x=\"" + QByteArray::number(h.x()) + "\" y=\"" + QByteArray::number(h.y()) +
           "\" width=\"1\" height=\"1\" fill=\"" + hex(ToQColor(colors::kMoneyGreen)) + "\"/>\n";
  // The outer lines sit at 0.02 and 3.98, half the 0.04 stroke inside the view box, so that they
  // are not cut in half at its edge.
  svg += "<path d=\"M0.02 0V4M1 0V4M2 0V4M3 0V4M3.98 0V4M0 0.02H4M0 1H4M0 2H4M0 3H4M0 3.98H4\" stroke=\"" +
         hex(ToQColor(colors::kBlack)) + "\" stroke-width=\"0.04\"/>\n</svg>\n";
  return svg;
}

QIcon RegisterMainIcon() {
  QIcon icon;
  for (int side : {16, 32, 48}) icon.addPixmap(DrawMainIcon(side));
  QPixmapCache::insert(kMainIconName, icon.pixmap(32));
  QGuiApplication::setWindowIcon(icon);
  return icon;
}

}  // namespace grille::ui
