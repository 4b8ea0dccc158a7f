// Pictures on screens of more than one device pixel per logical pixel: the image canvas draws
// at device resolution, and the paint area keeps its picture at the widget's ratio. The
// PaintBoxRatio and PaintBoxScreens cases run once more under QT_SCALE_FACTOR 2 and 1.5 and on
// two offscreen screens of ratios 1 and 2 (see runtime/CMakeLists.txt).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "qt/form_builder.h"
#include "qt/image_canvas.h"
#include "qt/paint_area.h"
#include "testing/window_testing.h"

namespace {

using rt::clBlack;
using rt::clRed;

QImage Blank(int width, int height, double ratio) {
  QImage image(static_cast<int>(std::ceil(width * ratio)),
               static_cast<int>(std::ceil(height * ratio)), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  return image;
}

bool Painted(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) != 0; }

// The painted device pixels of one device column (or row, `column` false), as the first one
// and how many follow it without a gap; {-1, 0} when none, {-1, -1} when they are not one run.
struct Span {
  int first = -1;
  int length = 0;
};
Span SpanAt(const QImage& image, int index, bool column) {
  Span run;
  const int size = column ? image.height() : image.width();
  for (int i = 0; i < size; ++i) {
    if (!(column ? Painted(image, index, i) : Painted(image, i, index))) continue;
    if (run.first < 0) {
      run.first = i;
    } else if (run.first + run.length != i) {
      return Span{-1, -1};
    }
    ++run.length;
  }
  return run;
}

// Aligned squares of ratio x ratio device pixels that are not all of one colour: a picture
// scaled up from ratio 1 has none.
int MixedBlocks(const QImage& image, int ratio, QRect logical) {
  int mixed = 0;
  for (int y = logical.top(); y <= logical.bottom(); ++y) {
    for (int x = logical.left(); x <= logical.right(); ++x) {
      const QRgb corner = image.pixel(x * ratio, y * ratio);
      bool same = true;
      for (int dy = 0; dy < ratio; ++dy)
        for (int dx = 0; dx < ratio; ++dx)
          same = same && image.pixel(x * ratio + dx, y * ratio + dy) == corner;
      mixed += !same;
    }
  }
  return mixed;
}

TEST(ImageCanvasRatio, StraightLinesCoverTheDevicePixelsOfTheirLogicalPixels) {
  rt::testing::App();
  struct Case {
    QPoint from, to;
    QRect logical;  // the logical pixels the line covers: all but its last
  };
  const Case cases[] = {
      {{3, 5}, {17, 5}, QRect(3, 5, 14, 1)},
      {{17, 8}, {3, 8}, QRect(4, 8, 14, 1)},
      {{4, 2}, {4, 15}, QRect(4, 2, 1, 13)},
      {{6, 15}, {6, 2}, QRect(6, 3, 1, 13)},
  };
  for (const double ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
    for (const Case& c : cases) {
      QImage image = Blank(20, 20, ratio);
      rt::ImageCanvas canvas(image, rt::WindowFont());
      canvas.SetPenColor(clRed);
      canvas.MoveTo(c.from.x(), c.from.y());
      canvas.LineTo(c.to.x(), c.to.y());
      // A device pixel belongs to the logical pixel its centre lies in.
      const auto within = [&](int device, int from, int count) {
        const double centre = (device + 0.5) / ratio;
        return centre >= from && centre < from + count;
      };
      int wrong = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          const bool inside = within(x, c.logical.x(), c.logical.width()) &&
                              within(y, c.logical.y(), c.logical.height());
          wrong +=
              Painted(image, x, y) != inside || (inside && image.pixel(x, y) != qRgb(255, 0, 0));
        }
      }
      EXPECT_EQ(wrong, 0) << "ratio " << ratio << " line to " << c.to.x() << "," << c.to.y();
    }
  }
}

TEST(ImageCanvasRatio, SlantedLinesAreOneLogicalPixelThickAndStepByOneDevicePixel) {
  rt::testing::App();
  struct Case {
    QPoint from, to;
    bool steep;
    int ratio;
  };
  const Case cases[] = {
      {{2, 2}, {20, 20}, false, 2},  {{20, 20}, {2, 2}, false, 2}, {{1, 30}, {37, 39}, false, 2},
      {{30, 1}, {36, 29}, true, 2},  {{36, 29}, {30, 1}, true, 2}, {{2, 2}, {20, 20}, false, 1},
      {{1, 30}, {37, 39}, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "ratio " << c.ratio << " from " << c.from.x() << ","
                                      << c.from.y() << " to " << c.to.x() << "," << c.to.y());
    QImage image = Blank(40, 40, c.ratio);
    rt::ImageCanvas canvas(image, rt::WindowFont());
    canvas.MoveTo(c.from.x(), c.from.y());
    canvas.LineTo(c.to.x(), c.to.y());
    // Along the major axis: every device column (row) of the logical ones but the last.
    const int a0 = c.steep ? c.from.y() : c.from.x(), a1 = c.steep ? c.to.y() : c.to.x();
    const int lo = std::min(a0, a1) + (a1 < a0), hi = std::max(a0, a1) + (a1 < a0);
    std::vector<Span> runs;
    for (int a = 0; a < 40 * c.ratio; ++a) {
      const Span run = SpanAt(image, a, !c.steep);
      const bool inside = a >= lo * c.ratio && a < hi * c.ratio;
      ASSERT_EQ(run.length, inside ? c.ratio : 0) << "at " << a;
      if (inside) runs.push_back(run);
    }
    // Across it: one run of one logical pixel's thickness, moving by at most one device pixel
    // from one device column to the next; the 45-degree line moves by one at every column.
    const bool diagonal = std::abs(c.to.x() - c.from.x()) == std::abs(c.to.y() - c.from.y());
    for (size_t i = 1; i < runs.size(); ++i) {
      const int step = std::abs(runs[i].first - runs[i - 1].first);
      EXPECT_LE(step, 1) << i;
      if (diagonal) {
        EXPECT_EQ(step, 1) << i;
      }
    }
    // From the first pixel's centre to the last one's, less a device pixel at each end.
    const int rise = c.steep ? c.to.x() - c.from.x() : c.to.y() - c.from.y();
    EXPECT_NEAR(std::abs(runs.back().first - runs.front().first), std::abs(rise) * c.ratio, 2);
    if (c.ratio > 1) {
      EXPECT_GT(MixedBlocks(image, c.ratio, QRect(0, 0, 40, 40)), 0) << "pixel-doubled";
    }
  }
}

TEST(ImageCanvasRatio, FineLinesRunOnAGridOfTheRatioRoundedUp) {
  rt::testing::App();
  const std::pair<double, int32_t> fineness[] = {{1, 1}, {1.25, 2}, {1.5, 2}, {2, 2}, {3, 3}};
  for (const auto& [ratio, steps] : fineness) {
    QImage image = Blank(10, 10, ratio);
    EXPECT_EQ(rt::ImageCanvas(image, rt::WindowFont()).Fineness(), steps) << ratio;
  }
  // At ratio 1 the grid is the pixels.
  QImage pixels = Blank(30, 30, 1), fine = Blank(30, 30, 1);
  rt::ImageCanvas pixelCanvas(pixels, rt::WindowFont()), fineCanvas(fine, rt::WindowFont());
  pixelCanvas.MoveTo(2, 3);
  pixelCanvas.LineTo(25, 17);
  fineCanvas.MoveToFine(2, 3);
  fineCanvas.LineToFine(25, 17);
  EXPECT_EQ(fine, pixels);

  // At ratio 2 a grid step is a device pixel; the line stays one logical pixel thick.
  QImage image = Blank(20, 20, 2);
  rt::ImageCanvas canvas(image, rt::WindowFont());
  canvas.MoveToFine(3, 10);
  canvas.LineToFine(20, 10);
  for (int x = 0; x < image.width(); ++x) {
    const Span span = SpanAt(image, x, true);
    EXPECT_EQ(span.length, x >= 3 && x < 20 ? 2 : 0) << x;
    if (span.length > 0) {
      EXPECT_EQ(span.first, 9) << x;
    }
  }
  // A pen moved on pixels starts a fine line from the grid pixel at its pixel's middle:
  // pixel (2, 5) holds grid pixels 4 and 5 across, 10 and 11 down.
  QImage mixed = Blank(20, 20, 2);
  rt::ImageCanvas mixedCanvas(mixed, rt::WindowFont());
  mixedCanvas.MoveTo(2, 5);
  mixedCanvas.LineToFine(15, 11);
  for (const int row : {10, 11}) {
    EXPECT_EQ(SpanAt(mixed, row, false).first, 5) << row;
    EXPECT_EQ(SpanAt(mixed, row, false).length, 10) << row;
  }
}

TEST(ImageCanvasRatio, FarAwayLinesAreClippedToTheLogicalPicture) {
  rt::testing::App();
  QImage image = Blank(40, 30, 2);
  rt::ImageCanvas canvas(image, rt::WindowFont());
  const int32_t big = std::numeric_limits<int32_t>::max();
  const int32_t small = std::numeric_limits<int32_t>::min();
  canvas.MoveTo(small, 7);
  canvas.LineTo(big, 7);
  for (int x = 0; x < image.width(); ++x) {
    const Span run = SpanAt(image, x, true);
    EXPECT_EQ(run.first, 14) << x;
    EXPECT_EQ(run.length, 2) << x;
  }
  canvas.MoveTo(20, small);
  canvas.LineTo(20, 3);
  EXPECT_TRUE(Painted(image, 40, 0));
  EXPECT_TRUE(Painted(image, 41, 5));
  EXPECT_FALSE(Painted(image, 40, 6));
}

TEST(ImageCanvasRatio, EllipseAndArcKeepTheirBoxWithOutlinesOneLogicalPixelWide) {
  rt::testing::App();
  QImage image = Blank(40, 40, 2);
  rt::ImageCanvas canvas(image, rt::WindowFont());
  canvas.SetPenColor(clBlack);
  canvas.SetBrushColor(clRed);
  canvas.Ellipse(10, 10, 21, 21);
  // The box of logical pixels 10 .. 20 is device pixels 20 .. 41 both ways.
  const Span across = SpanAt(image, 31, false), down = SpanAt(image, 31, true);
  EXPECT_EQ(across.first, 20);
  EXPECT_EQ(across.length, 22);
  EXPECT_EQ(down.first, 20);
  EXPECT_EQ(down.length, 22);
  const QRgb black = qRgb(0, 0, 0), red = qRgb(255, 0, 0);
  EXPECT_EQ(image.pixel(20, 31), black);
  EXPECT_EQ(image.pixel(21, 31), black);
  EXPECT_EQ(image.pixel(22, 31), red);
  EXPECT_EQ(image.pixel(41, 31), black);
  EXPECT_EQ(image.pixel(40, 31), black);
  EXPECT_EQ(image.pixel(39, 31), red);
  EXPECT_GT(MixedBlocks(image, 2, QRect(10, 10, 11, 11)), 0) << "pixel-doubled";

  QImage arc = Blank(40, 40, 2);
  rt::ImageCanvas arcCanvas(arc, rt::WindowFont());
  arcCanvas.Arc(0, 0, 30, 30, 30, 15, 0, 15);
  int upper = 0, lower = 0;
  for (int y = 0; y < arc.height(); ++y)
    for (int x = 0; x < arc.width(); ++x)
      if (Painted(arc, x, y)) ++(y > 33 ? lower : upper);
  EXPECT_GT(upper, 80);
  EXPECT_EQ(lower, 0);
  EXPECT_FALSE(Painted(arc, 30, 30));         // no fill
  EXPECT_EQ(SpanAt(arc, 29, true).first, 0);  // the top of the box
  EXPECT_GT(MixedBlocks(arc, 2, QRect(0, 0, 30, 16)), 0) << "pixel-doubled";
}

TEST(ImageCanvasRatio, TextIsDrawnAtDeviceResolutionWithinItsBackground) {
  rt::testing::App();
  const std::string text = "0,25 Граница";
  const QFontMetrics metrics(rt::WindowFont());
  const int w = metrics.horizontalAdvance(QString::fromStdString(text)), h = metrics.height();
  QImage image = Blank(120, 30, 2);
  rt::ImageCanvas canvas(image, rt::WindowFont());
  canvas.SetBrushColor(rt::clMenu);
  canvas.TextOut(3, 4, text);
  // The background and all of the text lie in the text's logical box, in device pixels.
  const QRect box(6, 8, 2 * w, 2 * h);
  int outside = 0, holes = 0, dark = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!box.contains(x, y)) {
        outside += Painted(image, x, y);
      } else {
        holes += qAlpha(image.pixel(x, y)) != 255;
        dark += qRed(image.pixel(x, y)) < 128;
      }
    }
  }
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(holes, 0);
  EXPECT_GT(dark, 40);
  // Glyph edges fall between the device pixels of one logical pixel, not only between blocks.
  EXPECT_GT(MixedBlocks(image, 2, QRect(3, 4, w, h)), 10);
}

// The ratio the ctest run sets up for the paint area (1 without one).
double ExpectedRatio() {
  const char* ratio = std::getenv("PATREC_EXPECT_RATIO");
  return ratio != nullptr ? std::atof(ratio) : 1.0;
}

QSize DeviceSize(QSize logical, double ratio) {
  return QSize(static_cast<int>(std::ceil(logical.width() * ratio)),
               static_cast<int>(std::ceil(logical.height() * ratio)));
}

TEST(PaintBoxRatio, PictureIsKeptAndShownAtTheScreensResolution) {
  rt::testing::App();
  QWidget form;
  form.resize(200, 100);
  rt::PaintBox* box = rt::MakePaintBox(&form, "PaintBox1", {10, 10, 50, 40}, rt::clMenu);
  const double ratio = box->devicePixelRatioF();
  EXPECT_EQ(ratio, ExpectedRatio());
  box->canvas().SetPenColor(clRed);
  box->canvas().MoveTo(0, 5);
  box->canvas().LineTo(50, 5);
  box->canvas().MoveTo(0, 10);
  box->canvas().LineTo(49, 39);
  EXPECT_EQ(box->image().size(), DeviceSize({50, 40}, ratio));
  EXPECT_EQ(box->image().devicePixelRatio(), ratio);
  const QImage drawn = box->image();

  // Shown pixel for pixel, and kept when the window repaints.
  form.show();
  form.repaint();
  const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  ASSERT_EQ(shown.size(), drawn.size());
  int differ = 0, opaque = 0;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      if (qAlpha(drawn.pixel(x, y)) != 255) continue;
      ++opaque;
      differ += shown.pixel(x, y) != drawn.pixel(x, y);
    }
  }
  EXPECT_GT(opaque, 50 * ratio * ratio);
  EXPECT_EQ(differ, 0);
  EXPECT_EQ(box->image(), drawn);

  // A larger area keeps the picture at its place and ratio.
  box->resize(60, 45);
  EXPECT_EQ(box->image().size(), DeviceSize({60, 45}, ratio));
  EXPECT_EQ(box->image().copy(QRect(QPoint(0, 0), drawn.size())), drawn);

  box->Repaint();
  EXPECT_EQ(SpanAt(box->image(), 0, true).length, 0);
}

TEST(PaintBoxScreens, MovingToAScreenOfAnotherRatioKeepsThePicture) {
  QApplication& app = rt::testing::App();
  QScreen* one = nullptr;
  QScreen* two = nullptr;
  for (QScreen* s : app.screens()) {
    if (s->devicePixelRatio() == 1) one = s;
    if (s->devicePixelRatio() == 2) two = s;
  }
  if (one == nullptr || two == nullptr) GTEST_SKIP() << "needs screens of ratios 1 and 2";
  QWidget form;
  form.resize(200, 100);
  rt::PaintBox* box = rt::MakePaintBox(&form, "PaintBox1", {10, 10, 50, 40}, rt::clMenu);
  const auto moveTo = [&](QScreen* screen) {
    form.windowHandle()->setScreen(screen);
    form.move(screen->geometry().topLeft() + QPoint(20, 20));
    QCoreApplication::processEvents();
    form.repaint();
  };
  form.show();
  moveTo(one);
  box->canvas().MoveTo(0, 5);
  box->canvas().LineTo(50, 5);
  ASSERT_EQ(box->image().devicePixelRatio(), 1);

  moveTo(two);
  ASSERT_EQ(box->devicePixelRatioF(), 2);
  EXPECT_EQ(box->image().devicePixelRatio(), 2);
  EXPECT_EQ(box->image().size(), QSize(100, 80));
  // The line drawn at ratio 1 is still there, scaled; the next one is drawn at ratio 2.
  const Span kept = SpanAt(box->image(), 50, true);
  EXPECT_EQ(kept.first, 10);
  EXPECT_EQ(kept.length, 2);
  box->canvas().MoveTo(0, 0);
  box->canvas().LineTo(50, 40);
  EXPECT_GT(MixedBlocks(box->image(), 2, QRect(0, 0, 50, 40)), 0);

  moveTo(one);
  EXPECT_EQ(box->image().devicePixelRatio(), 1);
  EXPECT_EQ(box->image().size(), QSize(50, 40));
  EXPECT_TRUE(Painted(box->image(), 30, 5));
  EXPECT_FALSE(Painted(box->image(), 30, 6));
}

}  // namespace
