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
  const QFont& Font() const { return font_; }

 private:
  void Plot(int64_t x, int64_t y);
  void Changed() const;

  QImage& image_;
  QFont font_;
  std::function<void()> changed_;
  Color pen_ = clBlack;
  Color brush_ = clWhite;
  int32_t penX_ = 0;
  int32_t penY_ = 0;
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
  // The picture as drawn; erased pixels are fully transparent.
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
  // The backing image follows the widget's size, keeping what it shows.
  void SyncImageSize();

  QImage image_;
  Color ownColor_;
  std::unique_ptr<ImageCanvas> canvas_;
  DrawingRecord record_{*canvas_};
};

}  // namespace rt
