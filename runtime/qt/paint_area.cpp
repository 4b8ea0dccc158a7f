#include "qt/paint_area.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "core/fpu.h"

namespace rt {

PaintBox::PaintBox(QWidget* parent, Color ownColor, const QFont& font)
    : QWidget(parent),
      image_(1, 1, QImage::Format_ARGB32_Premultiplied),
      ownColor_(ownColor),
      canvas_(std::make_unique<ImageCanvas>(image_, font, [this] {
        blank_ = false;
        update();
      })) {
  setAttribute(Qt::WA_StaticContents);
  image_.fill(Qt::transparent);
  canvas_->SetBrushColor(ownColor_);
  record_.Restart();
}

void PaintBox::Repaint() {
  SyncImageSize();
  image_.fill(Qt::transparent);
  canvas_->SetBrushColor(ownColor_);
  record_.Restart();
  blank_ = true;
  repaint();
}

void PaintBox::resizeEvent(QResizeEvent*) {
  if (!blank_) SyncImageSize();
}

void PaintBox::SyncImageSize() {
  const qreal ratio = devicePixelRatioF();
  const QSize deviceSize(static_cast<int>(std::ceil(width() * ratio)),
                         static_cast<int>(std::ceil(height() * ratio)));
  if (image_.size() == deviceSize && image_.devicePixelRatio() == ratio) return;
  QImage resized(deviceSize, QImage::Format_ARGB32_Premultiplied);
  resized.setDevicePixelRatio(ratio);
  resized.fill(Qt::transparent);
  // On a screen of another ratio the picture drawn so far is scaled (nearest pixel, so its
  // colours stay); what is drawn next is at the new resolution.
  if (!blank_)
    QPainter(&resized).drawImage(QRectF(QPointF(0, 0), image_.deviceIndependentSize()), image_);
  image_ = resized;
}

void PaintBox::paintEvent(QPaintEvent*) {
  // An erased picture is the window behind it: nothing to paint, no image to make, which keeps
  // a window's first showing free of pictures not yet drawn.
  if (blank_) return;
  fpu::FlagsKeeper keep;
  SyncImageSize();
  // One image pixel to one device pixel; the painter clips to the exposed region.
  QPainter p(this);
  p.drawImage(QPointF(0, 0), image_);
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  emit MouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

}  // namespace rt
