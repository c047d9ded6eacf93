// A grille view on screen: the engine's Image role as a widget.
//
// The engine draws into the widget's own bitmap through its canvas; every
// canvas operation asks the widget to repaint just the rectangle it touched,
// and paintEvent copies only that part of the bitmap to the screen. Mouse
// presses and moves are passed on with the button and the pixel position,
// which may lie outside the widget while a button is held.
#pragma once

#include <QImage>
#include <QWidget>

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

 private:
  QImage bitmap_;
  BitmapCanvas canvas_;
};

}  // namespace grille::ui
