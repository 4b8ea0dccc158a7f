// The paint area: a widget that shows its own backing image, so a picture stays on screen when
// the window is covered or repainted, and only the program's own clearing (Repaint) erases it.
// Its canvas paints that image; presses of any mouse button are reported as MouseDown.
#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>
#include <memory>

#include "core/canvas.h"
#include "core/drawing_record.h"
#include "qt/image_canvas.h"

namespace rt {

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
  // Nothing drawn since the last erasing: the image is all transparent.
  bool blank_ = true;
  Color ownColor_;
  std::unique_ptr<ImageCanvas> canvas_;
  DrawingRecord record_{*canvas_};
};

}  // namespace rt
