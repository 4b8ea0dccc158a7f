// The raster canvas: paints a QImage the way the programs' Canvas works.
#pragma once

#include <QFont>
#include <QImage>
#include <functional>

#include "core/canvas.h"

namespace rt {

// Coordinates may be any 32-bit values: lines are clipped to the image before they are
// rasterised, far-away shapes are skipped. Coordinates are logical pixels: an image with a
// device pixel ratio above 1 gets the same picture with its steps, curves and texts at device
// resolution, each line one logical pixel wide; at ratio 1 the pixels are those of the
// one-pixel pen. Its fineness is the ratio rounded up.
class ImageCanvas : public Canvas {
 public:
  // `changed` is called after each drawing operation (the paint area schedules an update).
  ImageCanvas(QImage& image, const QFont& font, std::function<void()> changed = {});

  void SetPenColor(Color c) override { pen_ = c; }
  Color PenColor() const override { return pen_; }
  void SetBrushColor(Color c) override { brush_ = c; }
  Color BrushColor() const override { return brush_; }
  void MoveTo(int32_t x, int32_t y) override;
  void LineTo(int32_t x, int32_t y) override;
  void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
           int32_t y4) override;
  void TextOut(int32_t x, int32_t y, const std::string& text) override;
  int32_t Fineness() const override;
  void MoveToFine(int32_t x, int32_t y) override;
  void LineToFine(int32_t x, int32_t y) override;
  const QFont& Font() const { return font_; }

 private:
  // A line from the pen position to (x, y) on a grid of `grid` steps per logical pixel.
  void LineOnGrid(int32_t x, int32_t y, int32_t grid);
  // The device pixels of the line between two pixel centres (in logical pixels) of a grid of
  // `unit` logical pixels, without its last grid pixel.
  void Line(long double x0, long double y0, long double x1, long double y1, long double unit);
  // The same line at ratio 1 between the centres of two pixels.
  void LineOnPixels(int64_t x0, int64_t y0, int64_t x1, int64_t y1);
  bool OutsideImage(int64_t x1, int64_t y1, int64_t x2, int64_t y2) const;
  void Changed() const;

  QImage& image_;
  QFont font_;
  std::function<void()> changed_;
  Color pen_ = clBlack;
  Color brush_ = clWhite;
  int32_t penX_ = 0;
  int32_t penY_ = 0;
  int32_t penGrid_ = 1;  // grid steps per logical pixel of the pen position
};

}  // namespace rt
