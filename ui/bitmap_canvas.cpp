#include "ui/bitmap_canvas.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QPen>
#include <cstdlib>
#include <vector>

namespace grille::ui {

QColor ToQColor(Color color) {
  switch (color.kind) {
    case Color::Kind::ButtonFace:
      return QGuiApplication::palette().color(QPalette::Button);
    case Color::Kind::WindowText:
      return QGuiApplication::palette().color(QPalette::WindowText);
    case Color::Kind::Rgb:
      break;
  }
  return QColor(color.r, color.g, color.b);
}

BitmapCanvas::BitmapCanvas(QImage& bitmap, std::function<void(const QRect&)> touched)
    : bitmap_(bitmap), touched_(std::move(touched)) {}

BitmapCanvas::~BitmapCanvas() { Finish(); }

void BitmapCanvas::Finish() {
  if (painter_) painter_->end();
  painter_.reset();
}

QPainter& BitmapCanvas::Painter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&bitmap_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setFont(font_);
  }
  return *painter_;
}

void BitmapCanvas::Touch(const QRect& r) {
  const QRect inside = r.intersected(bitmap_.rect());
  if (!inside.isEmpty() && touched_) touched_(inside);
}

void BitmapCanvas::SetPenColor(Color color) { pen_ = ToQColor(color); }
void BitmapCanvas::SetPenWidth(int width) { penWidth_ = width; }
void BitmapCanvas::SetBrushColor(Color color) { brush_ = ToQColor(color); }

void BitmapCanvas::SetFontSize(int points) {
  if (points == fontSize_) return;
  fontSize_ = points;
  font_.setPointSize(points);
  const QFontMetrics metrics(font_, &bitmap_);
  ascent_ = metrics.ascent();
  boxHeight_ = metrics.ascent() + metrics.descent();
  glyphs_.clear();
  if (painter_) painter_->setFont(font_);
}

// QPainter's rectangle of width w covers w + 1 columns with a 1-pixel pen, so
// the right and bottom edges come in by one. A wider pen straddles the
// outline, its extra pixels going outside on the left and top.
void BitmapCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  const int w = x2 - x1, h = y2 - y1;
  if (w <= 0 || h <= 0) return;
  const int outsideTopLeft = penWidth_ / 2;
  QPainter& painter = Painter();
  if (w == 1 || h == 1) {
    // All outline: QPainter draws nothing for a 1 x 1 rectangle.
    painter.fillRect(QRect(x1 - outsideTopLeft, y1 - outsideTopLeft, w + outsideTopLeft, h + outsideTopLeft), pen_);
  } else {
    painter.setPen(QPen(pen_, penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(brush_);
    painter.drawRect(QRect(x1, y1, w - 1, h - 1));
  }
  Touch(QRect(x1 - outsideTopLeft, y1 - outsideTopLeft, w + outsideTopLeft, h + outsideTopLeft));
}

// One pixel wide whatever the pen width; the end point is left out.
void BitmapCanvas::Line(int x1, int y1, int x2, int y2) {
  if (x1 == x2 && y1 == y2) return;
  QPainter& painter = Painter();
  if (x1 == x2 || y1 == y2) {
    const QRect span = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
    // Drop the end point from whichever end it is.
    QRect drawn = span;
    if (x1 == x2) (y2 > y1 ? drawn.setBottom(span.bottom() - 1) : drawn.setTop(span.top() + 1));
    else (x2 > x1 ? drawn.setRight(span.right() - 1) : drawn.setLeft(span.left() + 1));
    painter.fillRect(drawn, pen_);
    Touch(drawn);
    return;
  }
  // Bresenham's walk, stopping one step short of the end.
  std::vector<QPoint> points;
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy, x = x1, y = y1;
  QRect bounds(QPoint(x1, y1), QSize(1, 1));
  while (x != x2 || y != y2) {
    points.emplace_back(x, y);
    bounds |= QRect(QPoint(x, y), QSize(1, 1));
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x += sx;
    if (e2 <= dx) err += dx, y += sy;
  }
  painter.setPen(QPen(pen_, 1));
  painter.drawPoints(points.data(), static_cast<int>(points.size()));
  Touch(bounds);
}

const BitmapCanvas::Glyph& BitmapCanvas::GlyphFor(std::string_view utf8) {
  const std::string key(utf8);
  auto it = glyphs_.find(key);
  if (it == glyphs_.end()) {
    Glyph glyph;
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    glyph.text = QStaticText(text);
    glyph.text.setTextFormat(Qt::PlainText);
    glyph.text.prepare(QTransform(), font_);
    const QFontMetrics metrics(font_, &bitmap_);
    glyph.advance = metrics.horizontalAdvance(text);
    glyph.ink = metrics.boundingRect(text).translated(0, ascent_);
    it = glyphs_.emplace(key, std::move(glyph)).first;
  }
  return it->second;
}

// The box is the text's advance wide and ascent + descent high, filled with
// the brush; the glyphs stand in the window-text colour, whatever the pen.
void BitmapCanvas::TextOut(int x, int y, std::string_view utf8) {
  const Glyph& glyph = GlyphFor(utf8);
  QPainter& painter = Painter();
  const QRect box(x, y, glyph.advance, boxHeight_);
  painter.fillRect(box, brush_);
  painter.setPen(ToQColor(colors::kWindowText));
  painter.drawStaticText(QPoint(x, y), glyph.text);
  Touch(box | glyph.ink.translated(x, y));
}

}  // namespace grille::ui
