#include "ui/view_image.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace grille::ui {

namespace {

const QEvent::Type kFlushTouched = static_cast<QEvent::Type>(QEvent::registerEventType());

qint64 Area(const QRect& r) {
  return r.isEmpty() ? 0 : qint64(r.width()) * r.height();
}

// Whether a and b together cover their bounding box but for a rim of one
// pixel at most, so that repainting the box repaints next to nothing more.
bool NearlyFillTheirBox(const QRect& a, const QRect& b) {
  const QRect box = a | b;
  const qint64 uncovered = Area(box) - (Area(a) + Area(b) - Area(a & b));
  return uncovered <= box.width() + box.height();
}

}  // namespace

ViewImage::ViewImage(QWidget* parent, const QRect& geometry)
    : QWidget(parent),
      bitmap_(geometry.size(), QImage::Format_RGB32),
      canvas_(bitmap_, [this](const QRect& r) { Touched(r); }) {
  setGeometry(geometry);
  setMouseTracking(true);
  // The bitmap covers the whole widget, so Qt need not clear behind it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  bitmap_.fill(Qt::white);
}

void ViewImage::Touched(const QRect& r) {
  // After a whole view is drawn every later rectangle lies inside the first.
  if (!touched_.empty() && touched_.back().contains(r)) return;
  if (!touched_.empty() && NearlyFillTheirBox(touched_.back(), r)) {
    touched_.back() |= r;
    return;
  }
  touched_.push_back(r);
  // Handed to update() together once the current event has been handled.
  if (!flushPosted_) {
    flushPosted_ = true;
    QCoreApplication::postEvent(this, new QEvent(kFlushTouched));
  }
}

void ViewImage::FlushTouched() {
  flushPosted_ = false;
  QRegion region;
  for (const QRect& r : touched_) region += r;
  touched_.clear();
  update(region);
}

bool ViewImage::event(QEvent* event) {
  if (event->type() == kFlushTouched) {
    FlushTouched();
    return true;
  }
  return QWidget::event(event);
}

const QImage& ViewImage::Bitmap() {
  canvas_.Finish();
  return bitmap_;
}

// The canvas may still be painting into the bitmap; reading it meanwhile is
// safe on the raster engine, and keeping that painter open saves starting a
// new one for every pointer move.
void ViewImage::paintEvent(QPaintEvent* event) {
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
