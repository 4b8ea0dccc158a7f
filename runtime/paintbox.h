// The paint area: a widget that shows its own backing image, so a picture stays on screen when
// the window is covered or repainted, and only the program's own clearing (Repaint) erases it.
// Its canvas paints that image; presses of any mouse button are reported as MouseDown.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

#include "canvas.h"
#include "drawing_record.h"

namespace rt {

// Paints a QImage the way the programs' Canvas works. Coordinates may be any 32-bit values:
// lines are clipped to the image before they are rasterised, far-away shapes are skipped.
// Coordinates are logical pixels: an image with a device pixel ratio above 1 gets the same
// picture with its steps, curves and texts at device resolution, each line one logical pixel
// wide; at ratio 1 the pixels are those of the one-pixel pen. Its fineness is the ratio
// rounded up.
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
  // Whether the box lies wholly beyond the image's right or bottom edge or before its origin.
  bool Outside(int64_t x1, int64_t y1, int64_t x2, int64_t y2) const;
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

class PaintBox : public QWidget {
  Q_OBJECT
 public:
  // `ownColor` is the paint area's own colour: the brush colour after each Repaint.
  PaintBox(QWidget* parent, Color ownColor, const QFont& font);

  Canvas& canvas() {
    SyncImageSize();
    return record_;
  }
  // Erases the picture to the window behind it (transparent) and resets the brush colour.
  void Repaint();
  // The picture as drawn, in device pixels; erased pixels are fully transparent.
  const QImage& image() {
    SyncImageSize();
    return image_;
  }
  // The drawing operations since the last Repaint, for a picture saved as vectors.
  const DrawingRecord& Record() const { return record_; }
  // The font of the texts drawn on the canvas.
  const QFont& TextFont() const { return canvas_->Font(); }

 signals:
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The backing image follows the widget's size and device pixel ratio (at ratio r it holds r
  // device pixels per logical one), keeping what it shows.
  void SyncImageSize();

  QImage image_;
  Color ownColor_;
  std::unique_ptr<ImageCanvas> canvas_;
  DrawingRecord record_{*canvas_};
};

}  // namespace rt
