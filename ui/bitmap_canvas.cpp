#include "ui/bitmap_canvas.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QPen>
#include <algorithm>
#include <cstdlib>
#include <cstring>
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
    : bitmap_(bitmap), touched_(std::move(touched)), textColor_(ToQColor(colors::kWindowText)) {}

BitmapCanvas::~BitmapCanvas() {
  Finish();
}

void BitmapCanvas::Finish() {
  if (painter_) painter_->end();
  painter_.reset();
}

QPainter& BitmapCanvas::Painter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&bitmap_);
    paintedBits_ = bitmap_.constBits();
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setFont(font_);
  }
  return *painter_;
}

// Solid fills go straight into the pixels: the views draw hundreds of small
// rectangles, and QPainter's way to each of them costs more than the pixels.
void BitmapCanvas::Fill(const QRect& r, const QColor& color) {
  const QRect clipped = r.intersected(bitmap_.rect());
  if (clipped.isEmpty()) return;
  const bool plainPixels =
      bitmap_.format() == QImage::Format_RGB32 || bitmap_.format() == QImage::Format_ARGB32_Premultiplied;
  if (!plainPixels) {
    Painter().fillRect(clipped, color);
    return;
  }
  uchar* bits = bitmap_.bits();
  // A painter left open on buffers that bits() had to copy would draw where
  // nobody looks any more.
  if (painter_ && bits != paintedBits_) Finish();
  const qsizetype stride = bitmap_.bytesPerLine();
  uchar* first = bits + clipped.top() * stride + clipped.left() * sizeof(QRgb);
  std::fill_n(reinterpret_cast<QRgb*>(first), clipped.width(), color.rgb());
  // The other rows copy the first, which memcpy does faster than a fill.
  const std::size_t rowBytes = clipped.width() * sizeof(QRgb);
  for (int y = 1; y < clipped.height(); ++y) std::memcpy(first + y * stride, first, rowBytes);
}

void BitmapCanvas::Touch(const QRect& r) {
  const QRect inside = r.intersected(bitmap_.rect());
  if (!inside.isEmpty() && touched_) touched_(inside);
}

void BitmapCanvas::SetPenColor(Color color) {
  pen_ = ToQColor(color);
}
void BitmapCanvas::SetPenWidth(int width) {
  penWidth_ = width;
}
void BitmapCanvas::SetBrushColor(Color color) {
  brush_ = ToQColor(color);
}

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

// The outline is a band of the pen's width around the frame that runs on
// columns x1 and x2 - 1 and rows y1 and y2 - 1; a wider pen straddles that
// frame, its extra pixels going outside first at the left and top. This is
// what QPainter's mitred stroke of QRect(x1, y1, w - 1, h - 1) gives (but it
// draws nothing for 1 x 1), filled here as plain rectangles: stroking a
// path for every cell costs more than drawing its letter.
void BitmapCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  const int p = std::max(penWidth_, 1);
  const QRect outer(QPoint(x1 - p / 2, y1 - p / 2), QPoint(x2 - 1 + (p - 1) / 2, y2 - 1 + (p - 1) / 2));
  const QRect inside = outer.adjusted(p, p, -p, -p);
  if (!inside.isValid()) {
    Fill(outer, pen_);
  } else {
    // Each pixel once: the bands above and below, then left, inside, right.
    Fill(QRect(outer.left(), outer.top(), outer.width(), p), pen_);
    Fill(QRect(outer.left(), inside.bottom() + 1, outer.width(), p), pen_);
    Fill(QRect(outer.left(), inside.top(), p, inside.height()), pen_);
    Fill(inside, brush_);
    Fill(QRect(inside.right() + 1, inside.top(), p, inside.height()), pen_);
  }
  Touch(outer);
}

// One pixel wide whatever the pen width; the end point is left out.
void BitmapCanvas::Line(int x1, int y1, int x2, int y2) {
  if (x1 == x2 && y1 == y2) return;
  if (x1 == x2 || y1 == y2) {
    const QRect span = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
    // Drop the end point from whichever end it is.
    QRect drawn = span;
    if (x1 == x2)
      (y2 > y1 ? drawn.setBottom(span.bottom() - 1) : drawn.setTop(span.top() + 1));
    else
      (x2 > x1 ? drawn.setRight(span.right() - 1) : drawn.setLeft(span.left() + 1));
    Fill(drawn, pen_);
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
  QPainter& painter = Painter();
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
  const QRect box(x, y, glyph.advance, boxHeight_);
  Fill(box, brush_);
  QPainter& painter = Painter();
  painter.setPen(textColor_);
  painter.drawStaticText(QPoint(x, y), glyph.text);
  Touch(box | glyph.ink.translated(x, y));
}

}  // namespace grille::ui
