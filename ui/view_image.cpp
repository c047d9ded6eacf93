#include "ui/view_image.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace grille::ui {

ViewImage::ViewImage(QWidget* parent, const QRect& geometry)
    : QWidget(parent),
      bitmap_(geometry.size(), QImage::Format_RGB32),
      canvas_(bitmap_, [this](const QRect& r) { update(r); }) {
  setGeometry(geometry);
  setMouseTracking(true);
  // The bitmap covers the whole widget, so Qt need not clear behind it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  bitmap_.fill(Qt::white);
}

const QImage& ViewImage::Bitmap() {
  canvas_.Finish();
  return bitmap_;
}

void ViewImage::paintEvent(QPaintEvent* event) {
  canvas_.Finish();
  QPainter painter(this);
  painter.drawImage(event->rect(), bitmap_, event->rect());
}

void ViewImage::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit mouseDown(event->button(), p.x(), p.y());
}

void ViewImage::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit mouseMove(p.x(), p.y());
}

}  // namespace grille::ui
