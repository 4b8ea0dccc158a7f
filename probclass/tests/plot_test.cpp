#include "plot.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/canvas.h"
#include "testing/recording_canvas.h"
#include "qt/form_builder.h"
#include "qt/fields.h"
#include "qt/memo.h"
#include "qt/grid.h"
#include "qt/keyboard.h"
#include "qt/accessibility.h"
#include "qt/convert.h"
#include "qt/paint_area.h"
#include "qt/image_canvas.h"
#include "testing/window_testing.h"

namespace {

using namespace probclass;

const std::vector<std::string> kFrame = {"Pen(0,0,0)",      "MoveTo(0,0)",     "LineTo(639,0)",
                                         "LineTo(639,472)", "LineTo(0,472)",   "LineTo(0,0)"};

TEST(Plot, FrameRunsRoundTheAreaBackToTheCorner) {
  rt::RecordingCanvas canvas;
  DrawFrame(canvas);
  EXPECT_EQ(canvas.Ops(), kFrame);
}

TEST(Plot, CurvesStartAtTheCornerAndRunOverAllColumnsTo640) {
  const Estimates e{{219.5L, 184.75L}, {419.5L, 184.75L}};
  rt::RecordingCanvas canvas;
  DrawDensities(canvas, e, 1, 0);
  const auto& ops = canvas.Ops();
  ASSERT_EQ(ops.size(), 2u + 641 + 2 + 641);
  EXPECT_EQ(ops[0], "Pen(255,0,0)");
  EXPECT_EQ(ops[1], "MoveTo(0,0)");
  // Prior 1: the class-1 peak stands near y = 17, at the column of its mean.
  const long double peak = 210000 / (std::sqrt(2 * 3.14159265358979323846L) * 184.75L);
  EXPECT_EQ(ops[2 + 220], "LineTo(220," + std::to_string(470 - std::lround(peak)) + ")");
  EXPECT_EQ(ops[643], "MoveTo(0,0)");
  EXPECT_EQ(ops[644], "Pen(0,0,255)");
  // Prior 0: the class-2 curve is the zero line, out to the clipped column 640.
  EXPECT_EQ(ops[645], "LineTo(0,470)");
  EXPECT_EQ(ops.back(), "LineTo(640,470)");
}

TEST(Plot, OnAFinerGridTheCurvesAreSampledBetweenThePixels) {
  const Estimates e{{219.5L, 184.75L}, {419.5L, 184.75L}};
  rt::RecordingCanvas canvas;
  canvas.SetFineness(2);
  DrawDensities(canvas, e, 1, 0);
  const auto& ops = canvas.Ops();
  ASSERT_EQ(ops.size(), 2u + 1281 + 2 + 1281);
  EXPECT_EQ(ops[1], "MoveTo(0,0)");
  // The class-1 peak now has a sample of its own, at column 219.5.
  const long double peak = 210000 / (std::sqrt(2 * 3.14159265358979323846L) * 184.75L);
  EXPECT_EQ(ops[2 + 439], "LineToFine(439," + std::to_string(940 - std::lround(2 * peak)) + ")");
  EXPECT_EQ(ops[1283], "MoveTo(0,0)");
  EXPECT_EQ(ops.back(), "LineToFine(1280,940)");
}

TEST(Plot, AtRatioTwoTheCurvesStepByDevicePixels) {
  rt::testing::App();
  QImage image(1280, 946, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(2);
  image.fill(Qt::transparent);
  rt::ImageCanvas canvas(image, rt::WindowFont());
  DrawDensities(canvas, {{219.5L, 184.75L}, {419.5L, 184.75L}}, 0.5L, 0.5L);
  // Logical columns whose two device columns show the red curve at different heights: none if
  // it were drawn on logical pixels.
  const auto top = [&](int x) {
    for (int y = 0; y < image.height(); ++y)
      if (image.pixel(x, y) == qRgb(255, 0, 0)) return y;
    return -1;
  };
  int halfSteps = 0;
  for (int x = 2; x < 1280; x += 2) halfSteps += top(x) != top(x + 1);
  EXPECT_GT(halfSteps, 100);
}

TEST(Plot, ThresholdLineStandsAtTheRoundedThreshold) {
  const std::pair<long double, const char*> cases[] = {
      {319.5L, "MoveTo(320,0)"}, {320.5L, "MoveTo(320,0)"}, {-99.999L, "MoveTo(-100,0)"}};
  for (auto [t, move] : cases) {
    rt::RecordingCanvas canvas;
    DrawThreshold(canvas, t);
    ASSERT_EQ(canvas.Ops().size(), 3u);
    EXPECT_EQ(canvas.Ops()[0], "Pen(0,128,0)");
    EXPECT_EQ(canvas.Ops()[1], move);
    EXPECT_EQ(canvas.Ops()[2], std::string(move).replace(0, 6, "LineTo").replace(
                                   std::string(move).find(",0)"), 3, ",472)"));
  }
}

TEST(Plot, PixelsOfFrameAndThresholdOnThePaintArea) {
  rt::testing::App();
  QWidget form;
  rt::PaintBox* box = rt::MakePaintBox(&form, "PaintBox1", {0, 0, 640, 473}, rt::clMenu);
  DrawFrame(box->canvas());
  DrawThreshold(box->canvas(), 319.6L);
  const QImage& image = box->image();
  EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(639, 300), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(320, 0), qRgb(0, 128, 0));
  EXPECT_EQ(image.pixel(320, 471), qRgb(0, 128, 0));
  EXPECT_EQ(qAlpha(image.pixel(321, 200)), 0);
}

}  // namespace
