#include "plot.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/canvas.h"
#include "core/errors.h"
#include "core/fpu.h"
#include "core/numtext.h"
#include "qt/form_builder.h"
#include "qt/image_canvas.h"
#include "qt/paint_area.h"
#include "testing/recording_canvas.h"
#include "testing/throws_text.h"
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
  // At fineness 2 the class-1 peak has a sample of its own, at column 219.5.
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

// A press of the priors 0.5 and 0.5 that got as far as `reached`.
Classification PressUpTo(Stage reached) {
  Classification r;
  r.p1 = r.p2 = 0.5L;
  r.accepted = true;
  r.reached = reached;
  r.estimates = {{219.5L, 184.75L}, {419.5L, 184.75L}};
  r.scan = {319.6L, 0.15L};
  r.missSum = 0.15L;
  r.figures = {0.3L, 0.3L, 0.6L};
  return r;
}

// The picture stands as far as the press got: the threshold only once the miss sum is done,
// as the press has always drawn it after the sum.
TEST(Plot, ResultIsDrawnAsFarAsThePressGot) {
  const std::size_t curves = 2 + 641 + 2 + 641;
  const std::vector<std::string> threshold = {"Pen(0,128,0)", "MoveTo(320,0)", "LineTo(320,472)"};
  const std::pair<Stage, std::size_t> cases[] = {{Stage::None, 6},
                                                 {Stage::Estimates, 6 + curves + 6},
                                                 {Stage::Scan, 6 + curves + 6},
                                                 {Stage::Miss, 6 + curves + 6 + 3},
                                                 {Stage::Figures, 6 + curves + 6 + 3}};
  for (const auto& [stage, count] : cases) {
    rt::RecordingCanvas canvas;
    DrawResult(PressUpTo(stage), canvas);
    const auto& ops = canvas.Ops();
    SCOPED_TRACE(static_cast<int>(stage));
    ASSERT_EQ(ops.size(), count);
    EXPECT_EQ(std::vector<std::string>(ops.begin(), ops.begin() + 6), kFrame);
    if (stage >= Stage::Estimates) {
      EXPECT_EQ(ops[6], "Pen(255,0,0)");
      EXPECT_EQ(std::vector<std::string>(ops.begin() + 6 + curves, ops.begin() + 12 + curves),
                kFrame);
    }
    if (stage >= Stage::Miss) {
      EXPECT_EQ(std::vector<std::string>(ops.end() - 3, ops.end()), threshold);
    }
  }
}

// A class of one value: its density divides by zero at the first column of the red curve, right
// after the frame, whatever the computation of the press went on to.
TEST(Plot, AZeroDeviationStopsTheRedCurveAtItsFirstPoint) {
  Classification r = PressUpTo(Stage::Estimates);
  r.estimates.class1 = {-95, 0};
  r.failure = rt::Failure{rt::Failure::Kind::FloatingPoint, rt::kDivByZeroText};
  rt::RecordingCanvas canvas;
  rt::fpu::Clear();
  EXPECT_TRUE(rt::testing::ThrowsText<rt::FloatError>([&] { DrawResult(r, canvas); },
                                                      rt::kDivByZeroText));
  rt::fpu::Clear();
  std::vector<std::string> expected = kFrame;
  expected.insert(expected.end(), {"Pen(255,0,0)", "MoveTo(0,0)"});
  EXPECT_EQ(canvas.Ops(), expected);
}

TEST(Plot, DescriptionNamesTheCurvesTheThresholdAndTheFigures) {
  Classification extreme = PressUpTo(Stage::Figures);
  extreme.scan.threshold = kScanStart + kStep;
  extreme.figures = {1, 0, 1};
  const Classification halves = PressUpTo(Stage::Figures);
  const std::string head =
      "Плотности классов C1 (красная) и C2 (синяя), умноженные на p(C1) и p(C2); порог ";
  struct Case {
    const Classification& result;
    char separator;
    std::string tail;
  };
  const Case cases[] = {
      {extreme, '.',
       "-99.999 (зелёная линия); вероятность ложной тревоги 1, вероятность пропуска обнаружения "
       "ошибки 0, суммарная ошибка классификации 1"},
      {halves, ',',
       "319,6 (зелёная линия); вероятность ложной тревоги 0,3, вероятность пропуска обнаружения "
       "ошибки 0,3, суммарная ошибка классификации 0,6"},
  };
  for (const Case& c : cases) {
    rt::SetDecimalSeparator(c.separator);
    EXPECT_EQ(PictureDescription(c.result), head + c.tail);
  }
  rt::SetDecimalSeparator('.');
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
