#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <random>

#include "core/canvas.h"
#include "core/geometry.h"
#include "qt/form_builder.h"
#include "qt/image_canvas.h"
#include "qt/paint_area.h"
#include "testing/recording_canvas.h"
#include "testing/window_testing.h"

namespace {

using rt::clBlack;
using rt::clRed;

TEST(RecordingCanvas, ListsOperations) {
  rt::RecordingCanvas c;
  c.SetPenColor(clRed);
  c.MoveTo(0, 0);
  c.LineTo(639, -1);
  c.SetBrushColor(clBlack);
  c.Ellipse(1, 2, 3, 4);
  c.Arc(1, 2, 3, 4, 5, 6, 7, 8);
  c.TextOut(5, 6, "x");
  EXPECT_EQ(c.Ops(), (std::vector<std::string>{"Pen(255,0,0)", "MoveTo(0,0)", "LineTo(639,-1)",
                                               "Brush(0,0,0)", "Ellipse(1,2,3,4)",
                                               "Arc(1,2,3,4,5,6,7,8)", "TextOut(5,6,x)"}));
  EXPECT_EQ(c.PenColor(), clRed);
}

class ImageCanvasTest : public ::testing::Test {
 protected:
  ImageCanvasTest() : image(40, 30, QImage::Format_ARGB32_Premultiplied) {
    rt::testing::App();
    image.fill(Qt::transparent);
  }
  bool Painted(int x, int y) const { return qAlpha(image.pixel(x, y)) != 0; }
  QRgb At(int x, int y) const { return image.pixel(x, y); }
  int PaintedCount() const {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += Painted(x, y);
    return n;
  }

  QImage image;
  rt::ImageCanvas canvas{image, rt::WindowFont()};
};

TEST_F(ImageCanvasTest, LineLeavesOutItsLastPixel) {
  canvas.SetPenColor(clRed);
  canvas.MoveTo(2, 5);
  canvas.LineTo(10, 5);
  for (int x = 2; x < 10; ++x) EXPECT_EQ(At(x, 5), qRgb(255, 0, 0)) << x;
  EXPECT_FALSE(Painted(10, 5));
  EXPECT_EQ(PaintedCount(), 8);
  // A line to the pen's own position draws nothing.
  canvas.LineTo(10, 5);
  EXPECT_EQ(PaintedCount(), 8);
}

// The line's pixels come from these; they must be floor and ceil whatever rounding mode the
// FPU is left in, also on ties, on whole numbers and on either side of zero.
TEST(LinePixels, FloorAndCeilInEveryRoundingMode) {
  const long double values[] = {-2.5L, -2.0L, -1.000001L, -0.5L,        -0.0L,
                                0.0L,  0.25L, 0.5L,       0.999999L,    1.0L,
                                1.5L,  2.5L,  4096.75L,   -1e15L - 0.5L};
  for (const int mode : {FE_TONEAREST, FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO}) {
    std::fesetround(mode);
    for (const long double v : values) {
      EXPECT_EQ(rt::FloorToInt(v), static_cast<int64_t>(std::floor(v))) << v << " mode " << mode;
      EXPECT_EQ(rt::CeilToInt(v), static_cast<int64_t>(std::ceil(v))) << v << " mode " << mode;
    }
  }
  std::fesetround(FE_TONEAREST);
}

// At ratio 1 the paint area finds a line's pixels in integers; they must be the pixels of the
// rule every ratio uses, also where the line passes exactly half-way between two pixels and for
// ends as far out as a line is ever drawn from.
TEST(LinePixels, IntegersAtRatioOneFollowTheGeneralRule) {
  const auto check = [](int64_t k, int64_t b0, int64_t da, int64_t db) {
    const rt::Span span = rt::SpanAcross(k, 0.5L, b0 + 0.5L, da, db, 1);
    EXPECT_EQ(span.count, 1) << k << " " << b0 << " " << da << " " << db;
    EXPECT_EQ(rt::PixelAcross(k, b0, da, db), span.from)
        << k << " " << b0 << " " << da << " " << db;
  };
  // Every slope up to 12 pixels either way, every column, both directions: all the ties.
  for (int64_t da = -12; da <= 12; ++da) {
    if (da == 0) continue;
    for (int64_t db = -std::abs(da); db <= std::abs(da); ++db) {
      for (int64_t k = std::min<int64_t>(da, 0); k <= std::max<int64_t>(da, 0); ++k) {
        for (int64_t b0 : {-3, 0, 7}) check(k, b0, da, db);
      }
    }
  }
  std::mt19937_64 random(7);
  const int64_t reach = rt::kFar + 4096;
  std::uniform_int_distribution<int64_t> coordinate(-reach, reach);
  for (int i = 0; i < 200000; ++i) {
    const int64_t a0 = coordinate(random), a1 = coordinate(random);
    const int64_t b0 = coordinate(random), b1 = coordinate(random);
    const int64_t da = a1 - a0, db = std::clamp(b1 - b0, -std::abs(da), std::abs(da));
    if (da == 0) continue;
    const int64_t k = std::uniform_int_distribution<int64_t>(std::min<int64_t>(da, 0),
                                                             std::max<int64_t>(da, 0))(random);
    check(k, b0, da, db);
  }
}

// Pictures whose pixels are not plain QRgb words take the general rule; the same lines drawn
// into both kinds of image give the same pixels.
TEST(LinePixels, CanvasLinesAtRatioOneAreThoseOfTheGeneralRule) {
  rt::testing::App();
  QImage direct(64, 48, QImage::Format_ARGB32_Premultiplied);
  QImage general(64, 48, QImage::Format_RGB888);
  direct.fill(Qt::white);
  general.fill(Qt::white);
  rt::ImageCanvas fast{direct, rt::WindowFont()}, plain{general, rt::WindowFont()};
  std::mt19937 random(11);
  std::uniform_int_distribution<int32_t> near(-20, 84), far(-200000, 200000);
  for (int i = 0; i < 4000; ++i) {
    const bool distant = i % 10 == 0;
    const int32_t x0 = distant ? far(random) : near(random), y0 = near(random);
    const int32_t x1 = near(random), y1 = distant ? far(random) : near(random);
    const rt::Color colour{static_cast<uint8_t>(i), static_cast<uint8_t>(i / 7), 200};
    for (rt::ImageCanvas* c : {&fast, &plain}) {
      c->SetPenColor(colour);
      c->MoveTo(x0, y0);
      c->LineTo(x1, y1);
    }
  }
  EXPECT_EQ(direct.convertToFormat(QImage::Format_RGB888), general);
}

TEST_F(ImageCanvasTest, FarAwayLinesAreClippedAndDrawnWhereTheyCross) {
  const int32_t big = std::numeric_limits<int32_t>::max();
  const int32_t small = std::numeric_limits<int32_t>::min();
  canvas.MoveTo(small, 7);
  canvas.LineTo(big, 7);
  for (int x = 0; x < 40; ++x) EXPECT_TRUE(Painted(x, 7)) << x;
  EXPECT_EQ(PaintedCount(), 40);
  // A line wholly outside draws nothing, however long.
  canvas.MoveTo(small, -5);
  canvas.LineTo(big, -5);
  EXPECT_EQ(PaintedCount(), 40);
  // A vertical line from far above ends one pixel short of its end inside the image.
  canvas.MoveTo(20, small);
  canvas.LineTo(20, 3);
  EXPECT_TRUE(Painted(20, 0));
  EXPECT_TRUE(Painted(20, 2));
  EXPECT_FALSE(Painted(20, 3));
}

TEST_F(ImageCanvasTest, EllipseIsOutlinedWithThePenAndFilledWithTheBrush) {
  canvas.SetPenColor(clBlack);
  canvas.SetBrushColor(clRed);
  canvas.Ellipse(10, 10, 21, 21);
  EXPECT_EQ(At(15, 15), qRgb(255, 0, 0));
  EXPECT_EQ(At(15, 10), qRgb(0, 0, 0));
  EXPECT_TRUE(Painted(20, 15));
  EXPECT_FALSE(Painted(21, 15));
  EXPECT_FALSE(Painted(9, 15));
}

TEST_F(ImageCanvasTest, ArcRunsCounterClockwiseFromTheFirstRay) {
  // From the ray to the right round the top to the ray to the left: the upper half only.
  canvas.Arc(0, 0, 30, 30, 30, 15, 0, 15);
  int upper = 0, lower = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      if (Painted(x, y)) ++(y > 16 ? lower : upper);
  EXPECT_GT(upper, 20);
  EXPECT_EQ(lower, 0);
  EXPECT_FALSE(Painted(15, 15));  // no fill
}

TEST_F(ImageCanvasTest, TextHasAnOpaqueBackgroundOfTheBrushColour) {
  canvas.SetBrushColor(clRed);
  canvas.TextOut(2, 2, "0");
  EXPECT_EQ(At(2, 2), qRgb(255, 0, 0));
  bool dark = false;
  for (int y = 2; y < 15; ++y)
    for (int x = 2; x < 9; ++x) dark = dark || qRed(At(x, y)) < 128;
  EXPECT_TRUE(dark);
  canvas.TextOut(std::numeric_limits<int32_t>::max(), 0, "far");  // skipped, no overflow
}

TEST(PaintBox, RepaintErasesAndResetsTheBrushButPaintingDoesNotErase) {
  rt::testing::App();
  QWidget form;
  rt::PaintBox* box = rt::MakePaintBox(&form, "PaintBox1", {0, 0, 50, 40}, rt::clMenu);
  box->canvas().SetBrushColor(clRed);
  box->canvas().MoveTo(0, 0);
  box->canvas().LineTo(10, 0);
  EXPECT_EQ(box->image().size(), QSize(50, 40));
  form.show();
  form.repaint();  // a repaint by the window keeps the picture
  EXPECT_NE(qAlpha(box->image().pixel(5, 0)), 0);
  box->Repaint();
  EXPECT_EQ(qAlpha(box->image().pixel(5, 0)), 0);
  EXPECT_EQ(box->canvas().BrushColor(), rt::clMenu);
}

}  // namespace
