#include "qt/image_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/fpu.h"
#include "core/geometry.h"
#include "qt/convert.h"

namespace rt {

namespace {

// The first device pixel (of an axis at `ratio` device pixels per logical one) whose centre
// lies at or after the logical position v.
int64_t FirstFrom(long double v, long double ratio) { return CeilToInt(v * ratio - 0.5L); }

// Formats whose pixels are the QRgb values setPixel stores unchanged (opaque colours only).
bool DirectPixels(const QImage& image) {
  return image.format() == QImage::Format_ARGB32_Premultiplied ||
         image.format() == QImage::Format_ARGB32;
}

// Above ratio 1 outlines are stroked one logical pixel wide around the pixel centres, so they
// cover the logical pixels the one-pixel outline covers at ratio 1, in device resolution.
bool Scaled(const QImage& image) { return image.devicePixelRatio() != 1; }
QPen OutlinePen(const QImage& image, Color c) { return QPen(ToQColor(c), Scaled(image) ? 1 : 0); }
QRectF OutlineRect(const QImage& image, const Box& box) {
  return ToQRectF(OutlineOf(box, Scaled(image) ? 0.5 : 0));
}

}  // namespace

ImageCanvas::ImageCanvas(QImage& image, const QFont& font, std::function<void()> changed)
    : image_(image), font_(font), changed_(std::move(changed)) {}

void ImageCanvas::Changed() const {
  if (changed_) changed_();
}

void ImageCanvas::Line(long double x0, long double y0, long double x1, long double y1,
                       long double unit) {
  // Along the major axis run the grid pixels from the first to the one before the last; across
  // it the pixels of SpanAcross. On pixels at ratio 1 this is Bresenham's line.
  const bool steep = std::fabs(y1 - y0) > std::fabs(x1 - x0);
  const long double a0 = steep ? y0 : x0, b0 = steep ? x0 : y0;
  const long double da = (steep ? y1 : x1) - a0, db = (steep ? x1 : y1) - b0;
  if (da == 0) return;
  const long double r = image_.devicePixelRatio();
  const int64_t aSize = steep ? image_.height() : image_.width();
  const int64_t bSize = steep ? image_.width() : image_.height();
  const long double half = unit / 2;
  const long double aFrom = da > 0 ? a0 - half : a0 + da + half;
  const long double aTo = da > 0 ? a0 + da - half : a0 + half;
  const int64_t first = std::max<int64_t>(FirstFrom(aFrom, r), 0);
  const int64_t last = std::min<int64_t>(FirstFrom(aTo, r), aSize);
  const QRgb color = qRgba(pen_.r, pen_.g, pen_.b, 255);
  const bool direct = DirectPixels(image_);
  uchar* const bits = direct ? image_.bits() : nullptr;
  const qsizetype stride = image_.bytesPerLine();
  // A line along an axis covers the same span at every step: worked out once, it lets the
  // shading of a whole picture (hundreds of long lines) fill in well under a millisecond.
  Span span = db == 0 ? SpanAcross(first, a0, b0, da, db, r) : Span{};
  for (int64_t a = first; a < last; ++a) {
    if (db != 0) span = SpanAcross(a, a0, b0, da, db, r);
    const int64_t from = std::max<int64_t>(span.from, 0);
    const int64_t to = std::min(span.from + span.count, bSize);
    for (int64_t b = from; b < to; ++b) {
      const int64_t x = steep ? b : a, y = steep ? a : b;
      if (direct)
        reinterpret_cast<QRgb*>(bits + y * stride)[x] = color;
      else
        image_.setPixel(static_cast<int>(x), static_cast<int>(y), color);
    }
  }
}

void ImageCanvas::LineOnPixels(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
  // Line() at ratio 1 between the centres of two pixels, in integers and straight into the
  // image's rows: the same pixels, without the per-pixel extended arithmetic that made the
  // probclass curves cost more than a millisecond.
  const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
  const int64_t a0 = steep ? y0 : x0, b0 = steep ? x0 : y0;
  const int64_t da = (steep ? y1 : x1) - a0, db = (steep ? x1 : y1) - b0;
  if (da == 0) return;
  const int64_t aSize = steep ? image_.height() : image_.width();
  const int64_t bSize = steep ? image_.width() : image_.height();
  const int64_t first = std::max<int64_t>(da > 0 ? a0 : a0 + da + 1, 0);
  const int64_t last = std::min<int64_t>(da > 0 ? a0 + da : a0 + 1, aSize);
  if (first >= last) return;
  const QRgb color = qRgba(pen_.r, pen_.g, pen_.b, 255);
  uchar* const bits = image_.bits();
  const qsizetype stride = image_.bytesPerLine();
  for (int64_t a = first; a < last; ++a) {
    const int64_t b = PixelAcross(a - a0, b0, da, db);
    if (b < 0 || b >= bSize) continue;
    const int64_t x = steep ? b : a, y = steep ? a : b;
    reinterpret_cast<QRgb*>(bits + y * stride)[x] = color;
  }
}

bool ImageCanvas::OutsideImage(int64_t x1, int64_t y1, int64_t x2, int64_t y2) const {
  const QSizeF size = image_.deviceIndependentSize();
  return Outside(x1, y1, x2, y2, size.width(), size.height());
}

void ImageCanvas::MoveTo(int32_t x, int32_t y) {
  penX_ = x;
  penY_ = y;
  penGrid_ = 1;
}

void ImageCanvas::LineTo(int32_t x, int32_t y) { LineOnGrid(x, y, 1); }

int32_t ImageCanvas::Fineness() const {
  return static_cast<int32_t>(std::ceil(image_.devicePixelRatio()));
}

void ImageCanvas::MoveToFine(int32_t x, int32_t y) {
  penX_ = x;
  penY_ = y;
  penGrid_ = Fineness();
}

void ImageCanvas::LineToFine(int32_t x, int32_t y) { LineOnGrid(x, y, Fineness()); }

void ImageCanvas::LineOnGrid(int32_t x, int32_t y, int32_t grid) {
  fpu::FlagsKeeper keep;
  // A pen placed on the other grid starts from the pixel of this one that holds its centre.
  const auto onGrid = [&](int64_t v) {
    if (penGrid_ == grid) return v;
    return FloorDiv((2 * v + 1) * grid, 2 * static_cast<int64_t>(penGrid_));
  };
  int64_t x0 = onGrid(penX_), y0 = onGrid(penY_), x1 = x, y1 = y;
  penX_ = x;
  penY_ = y;
  penGrid_ = grid;
  // The picture's size in grid pixels, rounded up.
  const QSizeF logical = image_.deviceIndependentSize();
  const int64_t width = static_cast<int64_t>(std::ceil(logical.width())) * grid;
  const int64_t height = static_cast<int64_t>(std::ceil(logical.height())) * grid;
  if (FarLine(x0, y0, x1, y1, width, height)) {
    long double fx0 = x0, fy0 = y0, fx1 = x1, fy1 = y1;
    if (!CutToPicture(fx0, fy0, fx1, fy1, width, height)) return;
    x0 = std::llround(fx0), y0 = std::llround(fy0), x1 = std::llround(fx1), y1 = std::llround(fy1);
  }
  if (grid == 1 && image_.devicePixelRatio() == 1 && DirectPixels(image_)) {
    LineOnPixels(x0, y0, x1, y1);
    Changed();
    return;
  }
  const long double g = grid;
  Line((x0 + 0.5L) / g, (y0 + 0.5L) / g, (x1 + 0.5L) / g, (y1 + 0.5L) / g, 1 / g);
  Changed();
}

void ImageCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  fpu::FlagsKeeper keep;
  const Box box = BoxOf(x1, y1, x2, y2);
  if (OutsideImage(box.left, box.top, box.right, box.bottom)) return;
  QPainter p(&image_);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(OutlinePen(image_, pen_));
  p.setBrush(ToQColor(brush_));
  p.drawEllipse(OutlineRect(image_, box));
  Changed();
}

void ImageCanvas::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                      int32_t x4, int32_t y4) {
  fpu::FlagsKeeper keep;
  const Box box = BoxOf(x1, y1, x2, y2);
  if (OutsideImage(box.left, box.top, box.right, box.bottom)) return;
  const ArcSweep sweep = ArcSweepOf(box, x3, y3, x4, y4);
  QPainter p(&image_);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(OutlinePen(image_, pen_));
  p.drawArc(OutlineRect(image_, box), sweep.start, sweep.span);
  Changed();
}

void ImageCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
  fpu::FlagsKeeper keep;
  const QString s = QString::fromStdString(text);
  const QFontMetrics metrics(font_);
  const int64_t w = metrics.horizontalAdvance(s), h = metrics.height();
  if (OutsideImage(x, y, x + w, y + h)) return;
  QPainter p(&image_);
  p.setFont(font_);
  const QRect box(x, y, static_cast<int>(w), static_cast<int>(h));
  p.fillRect(box, ToQColor(brush_));
  // Glyphs rendered at device size may reach a device pixel past the box the font's one-pixel
  // metrics give; the text keeps to its box as it does at ratio 1.
  if (Scaled(image_)) p.setClipRect(box);
  p.setPen(ToQColor(clWindowText));
  p.drawText(x, y + metrics.ascent(), s);
  Changed();
}

}  // namespace rt
