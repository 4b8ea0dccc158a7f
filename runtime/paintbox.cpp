/*
 * Draws into an in-memory image and shows that image in a widget. Lines are rasterised here pixel
 * by pixel, while ellipses, arcs and text go through QPainter. Each drawing call that is not
 * dropped as off the picture ends by reporting a change, which schedules a widget update, and the
 * paint event then copies the exposed part of the image. The image follows the widget's size and
 * keeps its content until Repaint clears it.
 */
#include "paintbox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "controls.h"
#include "fpu.h"

namespace rt {

namespace {

// Lines whose ends lie this far beyond the image are clipped before they are rasterised, so a
// line towards a saturated coordinate costs no more than one across the picture.
constexpr int64_t kFar = 1 << 15;

// Clips the segment to the rectangle [lo, hi] (both axes) by Liang-Barsky; false when it
// misses the rectangle entirely.
bool ClipSegment(long double& x0, long double& y0, long double& x1, long double& y1,
                 long double xlo, long double ylo, long double xhi, long double yhi) {
  // The part still inside is x0 + t * dx, y0 + t * dy for t in t0 .. t1, and each edge narrows
  // that range. For x from -10 to 30 and xlo = -2, p is -40 and q is -8, so t0 becomes 0.2 and the
  // line enters at x = -2.
  long double t0 = 0, t1 = 1;
  const long double dx = x1 - x0, dy = y1 - y0;
  const long double p[4] = {-dx, dx, -dy, dy};
  const long double q[4] = {x0 - xlo, xhi - x0, y0 - ylo, yhi - y0};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this edge: it is either wholly outside it or not limited by it,
    // and dividing by p would fail.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const long double r = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, r);
    } else {
      t1 = std::min(t1, r);
    }
    if (t0 > t1) return false;
  }
  // Both ends are computed before any is stored, because both start from the old x0 and y0.
  const long double nx0 = x0 + t0 * dx, ny0 = y0 + t0 * dy;
  const long double nx1 = x0 + t1 * dx, ny1 = y0 + t1 * dy;
  x0 = nx0, y0 = ny0, x1 = nx1, y1 = ny1;
  return true;
}

// Ellipse angle (degrees, counter-clockwise on screen) at which the ray from the centre
// towards (px, py) meets the outline, as QPainter's arc angles count it.
double ArcAngle(double cx, double cy, double a, double b, double px, double py) {
  const double dx = px - cx;
  // Screen y grows downwards, so the difference is reversed to make angles count
  // counter-clockwise.
  const double dy = cy - py;
  // Dividing by the half axes maps the ellipse to a circle: with a = 20 and b = 10, a point 20
  // right and 10 up gives 45 degrees. A flat box takes the plain direction, which avoids dividing
  // by zero.
  const double angle = (a > 0 && b > 0) ? std::atan2(dy / b, dx / a) : std::atan2(dy, dx);
  return angle * 180.0 / std::numbers::pi;
}

}  // namespace

ImageCanvas::ImageCanvas(QImage& image, const QFont& font, std::function<void()> changed)
    : image_(image), font_(font), changed_(std::move(changed)) {}

void ImageCanvas::Changed() const {
  if (changed_) changed_();
}

void ImageCanvas::Plot(int64_t x, int64_t y) {
  // Callers may pass any coordinate; after this check the casts to int lose nothing.
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
  image_.setPixel(static_cast<int>(x), static_cast<int>(y),
                  qRgba(pen_.r, pen_.g, pen_.b, 255));
}

void ImageCanvas::MoveTo(int32_t x, int32_t y) {
  penX_ = x;
  penY_ = y;
}

void ImageCanvas::LineTo(int32_t x, int32_t y) {
  fpu::FlagsKeeper keep;
  int64_t x0 = penX_, y0 = penY_, x1 = x, y1 = y;
  // The pen moves to the requested point before any cutting or early return, so the next line
  // starts there and not at a cut end.
  penX_ = x;
  penY_ = y;
  const auto far = [&](int64_t v, int64_t size) { return v < -kFar || v > size + kFar; };
  if (far(x0, image_.width()) || far(x1, image_.width()) || far(y0, image_.height()) ||
      far(y1, image_.height())) {
    long double fx0 = x0, fy0 = y0, fx1 = x1, fy1 = y1;
    // A cut end lies just outside the image, so the last pixel left out below is not missed there.
    if (!ClipSegment(fx0, fy0, fx1, fy1, -2, -2, image_.width() + 1, image_.height() + 1))
      return;
    x0 = std::llround(fx0), y0 = std::llround(fy0), x1 = std::llround(fx1),
    y1 = std::llround(fy1);
  }
  // Bresenham, leaving out the last pixel.
  const int64_t dx = std::llabs(x1 - x0), dy = -std::llabs(y1 - y0);
  const int64_t sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int64_t err = dx + dy;
  while (x0 != x1 || y0 != y1) {
    Plot(x0, y0);
    // Both tests use the error from before this step, which allows a diagonal move. From (0, 0) to
    // (4, 2) the pixels are (0, 0), (1, 1), (2, 1) and (3, 2).
    const int64_t e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
  // Reported once per line, not for each pixel.
  Changed();
}

void ImageCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  fpu::FlagsKeeper keep;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (x2 < 0 || y2 < 0 || x1 > image_.width() || y1 > image_.height()) return;
  QPainter p(&image_);
  p.setRenderHint(QPainter::Antialiasing, false);
  // Width 0 is Qt's cosmetic pen, one pixel wide whatever the transform.
  p.setPen(QPen(ToQColor(pen_), 0));
  p.setBrush(ToQColor(brush_));
  // The outline covers x1 .. x2 - 1 and y1 .. y2 - 1.
  p.drawEllipse(QRectF(x1, y1, static_cast<double>(x2) - x1 - 1, static_cast<double>(y2) - y1 - 1));
  Changed();
}

void ImageCanvas::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                      int32_t x4, int32_t y4) {
  fpu::FlagsKeeper keep;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (x2 < 0 || y2 < 0 || x1 > image_.width() || y1 > image_.height()) return;
  const QRectF box(x1, y1, static_cast<double>(x2) - x1 - 1, static_cast<double>(y2) - y1 - 1);
  // Adding as double keeps coordinates near the 32-bit limits from overflowing.
  const double cx = (static_cast<double>(x1) + x2) / 2, cy = (static_cast<double>(y1) + y2) / 2;
  const double a = box.width() / 2, b = box.height() / 2;
  const double start = ArcAngle(cx, cy, a, b, x3, y3);
  // The difference can be zero or negative, and full turns are added until it is positive: from 90
  // to 0 degrees gives -90, then 270. Equal angles give a whole ellipse.
  double span = ArcAngle(cx, cy, a, b, x4, y4) - start;
  while (span <= 0) span += 360;
  QPainter p(&image_);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(ToQColor(pen_), 0));
  // QPainter counts angles in sixteenths of a degree, so 90 degrees is 1440.
  p.drawArc(box, static_cast<int>(std::lround(start * 16)), static_cast<int>(std::lround(span * 16)));
  Changed();
}

void ImageCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
  fpu::FlagsKeeper keep;
  const QString s = QString::fromStdString(text);
  const QFontMetrics metrics(font_);
  // Held in 64 bits so that x + w and y + h cannot overflow in the check below.
  const int64_t w = metrics.horizontalAdvance(s), h = metrics.height();
  if (x > image_.width() || y > image_.height() || x + w < 0 || y + h < 0) return;
  QPainter p(&image_);
  p.setFont(font_);
  p.fillRect(QRect(x, y, static_cast<int>(w), static_cast<int>(h)), ToQColor(brush_));
  p.setPen(ToQColor(clWindowText));
  // y is the top of the text, but drawText expects the baseline, hence the ascent.
  p.drawText(x, y + metrics.ascent(), s);
  Changed();
}

PaintBox::PaintBox(QWidget* parent, Color ownColor, const QFont& font)
    : QWidget(parent),
      image_(1, 1, QImage::Format_ARGB32_Premultiplied),
      ownColor_(ownColor),
      canvas_(std::make_unique<ImageCanvas>(image_, font, [this] { update(); })) {
  // The image stays anchored at the top left, so after growing Qt needs to repaint only the newly
  // exposed area.
  setAttribute(Qt::WA_StaticContents);
  image_.fill(Qt::transparent);
  canvas_->SetBrushColor(ownColor_);
  record_.Restart();
}

void PaintBox::Repaint() {
  // Sized first, so that the fill clears the whole current area.
  SyncImageSize();
  image_.fill(Qt::transparent);
  canvas_->SetBrushColor(ownColor_);
  record_.Restart();
  repaint();
}

void PaintBox::resizeEvent(QResizeEvent*) { SyncImageSize(); }

void PaintBox::SyncImageSize() {
  if (image_.size() == size()) return;
  QImage resized(size(), QImage::Format_ARGB32_Premultiplied);
  resized.fill(Qt::transparent);
  // The temporary painter ends with this statement, before the new image is assigned. Content
  // beyond a smaller size is lost.
  QPainter(&resized).drawImage(0, 0, image_);
  image_ = resized;
}

void PaintBox::paintEvent(QPaintEvent* event) {
  fpu::FlagsKeeper keep;
  QPainter p(this);
  // Image and widget share coordinates, so the same rectangle serves as target and source.
  p.drawImage(event->rect(), image_, event->rect());
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  emit MouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

}  // namespace rt
