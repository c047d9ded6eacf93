// The engine's Canvas over a QImage.
//
// The engine draws cell by cell with the meanings documented in roles.h
// (exclusive right and bottom edges, lines without their end point, text on a
// box in the brush colour). QPainter means slightly different things, so each
// operation is translated here and reports the pixels it touched, which the
// widget showing the bitmap repaints on screen.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QStaticText>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/roles.h"

namespace grille::ui {

class BitmapCanvas : public Canvas {
 public:
  // touched receives the rectangle of the bitmap that each operation changed.
  BitmapCanvas(QImage& bitmap, std::function<void(const QRect&)> touched);
  ~BitmapCanvas() override;

  void SetPenColor(Color color) override;
  void SetPenWidth(int width) override;
  void SetBrushColor(Color color) override;
  void SetFontSize(int points) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, std::string_view utf8) override;

  // Ends painting so that the bitmap can be read or copied; the next
  // operation starts again.
  void Finish();

  int fontSize() const { return fontSize_; }

 private:
  // A text's shaped glyphs and box size, kept per text and font size since
  // the views draw the same few letters again and again.
  struct Glyph {
    QStaticText text;
    int advance = 0;
    QRect ink;  // where the glyphs may paint, relative to the box's corner
  };

  QPainter& Painter();
  void Fill(const QRect& r, const QColor& color);
  const Glyph& GlyphFor(std::string_view utf8);
  void Touch(const QRect& r);

  QImage& bitmap_;
  std::function<void(const QRect&)> touched_;
  std::unique_ptr<QPainter> painter_;
  const uchar* paintedBits_ = nullptr;  // the pixels the painter draws into
  QColor pen_ = Qt::black;
  QColor brush_ = Qt::white;
  QColor textColor_;
  int penWidth_ = 1;
  int fontSize_ = 0;
  QFont font_;
  int ascent_ = 0;
  int boxHeight_ = 0;
  std::unordered_map<std::string, Glyph> glyphs_;
};

// The RGB value of an engine colour; system colours come from the
// application's palette.
QColor ToQColor(Color color);

}  // namespace grille::ui
