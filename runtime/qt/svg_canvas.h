// The SVG canvas: draws the canvas operations as vectors with a painter (an SVG generator's),
// so that a picture saved as SVG shows the lines, dots and texts of the screen's picture.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QSize>
#include <vector>

#include "core/canvas.h"

namespace rt {

// The painter's unit is one pixel of the paint area: pixel (x, y) is the square from (x, y) to
// (x + 1, y + 1), so a one-pixel pen through pixel centres covers the same pixels the paint
// area sets. Consecutive lines of one colour become one polyline; like the paint area's, it
// leaves out its last pixel. What is drawn reaches the painter at the latest when the canvas
// is destroyed.
class SvgCanvas : public Canvas {
 public:
  SvgCanvas(QPainter& painter, const QFont& font, QSize size);
  ~SvgCanvas() override;
  SvgCanvas(const SvgCanvas&) = delete;
  SvgCanvas& operator=(const SvgCanvas&) = delete;

  void SetPenColor(Color c) override;
  Color PenColor() const override { return pen_; }
  void SetBrushColor(Color c) override { brush_ = c; }
  Color BrushColor() const override { return brush_; }
  void MoveTo(int32_t x, int32_t y) override;
  void LineTo(int32_t x, int32_t y) override;
  void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
           int32_t y4) override;
  void TextOut(int32_t x, int32_t y, const std::string& text) override;

 private:
  QPen Pen() const;
  // Draws the polyline gathered so far.
  void Flush();

  QPainter& painter_;
  QFont font_;
  QSize size_;
  Color pen_ = clBlack;
  Color brush_ = clWhite;
  int32_t x_ = 0, y_ = 0;
  std::vector<QPointF> points_;
};

}  // namespace rt
