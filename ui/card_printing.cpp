/*
 * Turns a card drawing laid out in millimetres into painter calls on a printer page.
 * PrintCardWithDialog asks for a printer, lays out the card from the cell map at the default cell
 * size and hands it to PrintCard. PrintCard sizes the page to the card with no margins and derives
 * pixels per millimetre from the printer's resolution before calling PaintCard. PaintCard draws in
 * a fixed order (holes, grid lines, outline, top mark, labels), so the later strokes lie over the
 * grey hole fills.
 */
#include "ui/card_printing.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPrintDialog>
#include <QPrinter>

namespace grille::ui {

namespace {

// Text drawn as a path from a large font, then scaled: fonts come in whole
// pixels, the card's letters in fractions of a millimetre.
void PaintLabel(QPainter& painter, const CardLabel& label, double pixelsPerMm) {
  // The path is built at 100 pixels and then scaled by sizeMm * pixelsPerMm / 100; for example, a
  // 4 mm label at 600 dpi (23.6 px/mm) scales by about 0.94.
  constexpr int kPathPixels = 100;
  QFont font("Liberation Sans");
  font.setPixelSize(kPathPixels);
  QPainterPath path;
  path.addText(0, 0, font, QString::fromStdString(label.text));
  const QRectF box = path.boundingRect();
  const double scale = label.sizeMm * pixelsPerMm / kPathPixels;
  painter.save();
  painter.translate(label.centre.x * pixelsPerMm, label.centre.y * pixelsPerMm);
  painter.rotate(label.angleDegrees);
  painter.scale(scale, scale);
  // Centred on the digit's middle, or starting at the point along the line.
  const double dx = label.centred ? -box.center().x() : 0.0;
  // This translation comes after the scale, so it is in the path's own 100-pixel units and
  // subtracts the bounding box's centre directly; vertically the text is always centred on the
  // label's point.
  painter.translate(dx, -box.center().y());
  painter.fillPath(path, Qt::black);
  painter.restore();
}

}  // namespace

void PaintCard(QPainter& painter, const CardDrawing& card, double pixelsPerMm) {
  const auto rect = [pixelsPerMm](const CardRect& r) {
    return QRectF(r.x * pixelsPerMm, r.y * pixelsPerMm, r.width * pixelsPerMm, r.height * pixelsPerMm);
  };
  const auto point = [pixelsPerMm](const CardPoint& p) { return QPointF(p.x * pixelsPerMm, p.y * pixelsPerMm); };
  painter.setRenderHint(QPainter::Antialiasing);
  // The grey fraction is scaled to 0..255 and rounded to the nearest level, so 0.5 gives 127.5 +
  // 0.5 = 128.
  const int grey = static_cast<int>(kCardHoleGrey * 255 + 0.5);
  for (const CardRect& hole : card.holes) painter.fillRect(rect(hole), QColor(grey, grey, grey));
  painter.setPen(QPen(Qt::black, kCardGridLineMm * pixelsPerMm));
  for (const CardLine& line : card.gridLines) painter.drawLine(point(line.from), point(line.to));
  painter.setPen(QPen(Qt::black, kCardOutlineMm * pixelsPerMm));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect(card.outline));
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  const QPointF triangle[] = {point(card.topMark[0]), point(card.topMark[1]), point(card.topMark[2])};
  painter.drawPolygon(triangle, 3);
  for (const CardLabel& label : card.labels) PaintLabel(painter, label, pixelsPerMm);
}

bool PrintCard(QPrinter& printer, const CardDrawing& card) {
  // With a full page the painter's origin is the paper's corner rather than the printable area's,
  // so card millimetres land on the same paper millimetres.
  printer.setFullPage(true);
  printer.setPageLayout(QPageLayout(QPageSize(QSizeF(card.pageWidth, card.pageHeight), QPageSize::Millimeter),
                                    QPageLayout::Portrait, QMarginsF()));
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The resolution is in dots per inch and an inch is 25.4 mm, so 600 dpi gives about 23.6 device
  // pixels per millimetre.
  PaintCard(painter, card, printer.resolution() / 25.4);
  return painter.end();
}

void PrintCardWithDialog(QWidget* parent, const CellMap& cells) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parent);
  // A cancelled dialog returns before the card is laid out.
  if (dialog.exec() != QDialog::Accepted) return;
  PrintCard(printer, LayoutCard(cells, kDefaultCardCellMm));
}

}  // namespace grille::ui
