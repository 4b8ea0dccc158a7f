/*
 * Turns canvas calls into vector shapes on a QPainter. Lines are not drawn at once: LineTo gathers
 * points, and Flush draws them as one polyline before another shape, a move, a change of pen
 * colour or the end of the canvas. This keeps the painting order and lets joined lines of one
 * colour stay one shape.
 */
#include "qt/svg_canvas.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "core/geometry.h"
#include "qt/convert.h"

namespace rt {

SvgCanvas::SvgCanvas(QPainter& painter, const QFont& font, QSize size)
    : painter_(painter), font_(font), size_(size) {}

SvgCanvas::~SvgCanvas() { Flush(); }

void SvgCanvas::SetPenColor(Color c) {
  // Flush draws with pen_, so the gathered lines go out before the colour changes. Setting the
  // same colour again does not split the polyline.
  if (!(c == pen_)) Flush();
  pen_ = c;
}

void SvgCanvas::MoveTo(int32_t x, int32_t y) {
  Flush();
  x_ = x, y_ = y;
}

void SvgCanvas::LineTo(int32_t x, int32_t y) {
  const int64_t x0 = x_, y0 = y_;
  // The position moves to the true end point even if the line is cut or not drawn at all, so the
  // next line starts where the caller expects.
  x_ = x, y_ = y;
  // Flush divides by the length of the last segment, so a line of no length is not gathered.
  if (x0 == x && y0 == y) return;
  // A far line is cut to the picture and drawn by itself; the gathered points go first to keep the
  // order.
  if (FarLine(x0, y0, x, y, size_.width(), size_.height())) {
    Flush();
    double fx0 = x0, fy0 = y0, fx1 = x, fy1 = y;
    if (!CutToPicture(fx0, fy0, fx1, fy1, size_.width(), size_.height())) return;
    points_ = {QPointF(fx0, fy0), QPointF(fx1, fy1)};
    Flush();
    return;
  }
  if (points_.empty()) points_.emplace_back(x0, y0);
  points_.emplace_back(x, y);
}

void SvgCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Flush();
  const Box box = BoxOf(x1, y1, x2, y2);
  if (Outside(box.left, box.top, box.right, box.bottom, size_.width(), size_.height())) return;
  painter_.setPen(Pen());
  painter_.setBrush(ToQColor(brush_));
  painter_.drawEllipse(ToQRectF(OutlineOf(box, 0.5)));
}

void SvgCanvas::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                    int32_t x4, int32_t y4) {
  Flush();
  const Box box = BoxOf(x1, y1, x2, y2);
  if (Outside(box.left, box.top, box.right, box.bottom, size_.width(), size_.height())) return;
  const ArcSweep sweep = ArcSweepOf(box, x3, y3, x4, y4);
  painter_.setPen(Pen());
  painter_.setBrush(Qt::NoBrush);
  painter_.drawArc(ToQRectF(OutlineOf(box, 0.5)), sweep.start, sweep.span);
}

void SvgCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
  Flush();
  const QString s = QString::fromStdString(text);
  const QFontMetrics metrics(font_);
  // 64-bit sizes keep x + w and y + h below from overflowing for text placed near the int32_t
  // limits.
  const int64_t w = metrics.horizontalAdvance(s), h = metrics.height();
  if (Outside(x, y, x + w, y + h, size_.width(), size_.height())) return;
  painter_.fillRect(QRect(x, y, static_cast<int>(w), static_cast<int>(h)), ToQColor(brush_));
  painter_.setFont(font_);
  painter_.setPen(ToQColor(clWindowText));
  // y is the top of the text while drawText expects the baseline, hence the ascent.
  painter_.drawText(QPointF(x, static_cast<double>(y) + metrics.ascent()), s);
}

QPen SvgCanvas::Pen() const {
  return QPen(ToQColor(pen_), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

void SvgCanvas::Flush() {
  if (points_.size() < 2) {
    points_.clear();
    return;
  }
  // The last pixel is left out: the polyline ends one pixel step before its last point.
  const QPointF last = points_.back(), previous = points_[points_.size() - 2];
  const QPointF d = last - previous;
  // Dividing by the longer side gives one pixel step: from (0, 0) to (10, 5) the step is (1, 0.5)
  // and the line ends at (9, 4.5), before the shift to pixel centres.
  const double step = std::max(std::abs(d.x()), std::abs(d.y()));
  points_.back() = last - d / step;
  for (QPointF& p : points_) p += QPointF(0.5, 0.5);
  // A line to a neighbouring pixel shrinks to a point: (3, 3) to (4, 3) leaves (3, 3) alone, which
  // is filled as a one-pixel square.
  const bool dot = std::all_of(points_.begin(), points_.end(),
                               [&](const QPointF& p) { return p == points_.front(); });
  if (dot) {
    painter_.fillRect(QRectF(points_.front() - QPointF(0.5, 0.5), QSizeF(1, 1)), ToQColor(pen_));
  } else {
    painter_.setPen(Pen());
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolyline(points_.data(), static_cast<int>(points_.size()));
  }
  points_.clear();
}

}  // namespace rt
