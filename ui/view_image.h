// A grille view on screen: the engine's Image role as a widget.
//
// The engine draws into the widget's own bitmap through its canvas; the
// rectangles that the canvas operations touch are asked to be repainted, and
// paintEvent copies only those parts of the bitmap to the screen. The
// rectangles of one event go to update() together when the event is done,
// and successive ones that nearly fill their bounding box (a cell's fill,
// its border lines and its letter) as that one box: Qt's bookkeeping of
// many small dirty rectangles costs more than drawing them. Mouse
// presses and moves are passed on with the button and the pixel position,
// which may lie outside the widget while a button is held.
#pragma once

#include <QImage>
#include <QWidget>
#include <vector>

#include "engine/roles.h"
#include "ui/bitmap_canvas.h"

namespace grille::ui {

class ViewImage : public QWidget, public Image {
  Q_OBJECT

 public:
  ViewImage(QWidget* parent, const QRect& geometry);

  Canvas& Surface() override { return canvas_; }
  int Width() const override { return bitmap_.width(); }
  int Height() const override { return bitmap_.height(); }
  void SetVisible(bool visible) override { setVisible(visible); }

  // The picture as drawn so far.
  const QImage& Bitmap();
  int fontSize() const { return canvas_.fontSize(); }

 signals:
  void mouseDown(Qt::MouseButton button, int x, int y);
  void mouseMove(int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void Touched(const QRect& r);
  void FlushTouched();

  QImage bitmap_;
  BitmapCanvas canvas_;
  std::vector<QRect> touched_;  // not yet handed to update()
  bool flushPosted_ = false;
};

}  // namespace grille::ui
