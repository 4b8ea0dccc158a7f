#include "plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/canvas.h"
#include "core/errors.h"
#include "core/fpu.h"
#include "core/numtext.h"
#include "qt/form_builder.h"
#include "qt/image_canvas.h"
#include "qt/paint_area.h"
#include "sample_scan.h"
#include "testing/recording_canvas.h"
#include "testing/throws_text.h"
#include "testing/window_testing.h"

namespace {

using namespace probclass;

const std::vector<std::string> kFrame = {"Pen(0,0,0)",      "MoveTo(0,0)",   "LineTo(639,0)",
                                         "LineTo(639,472)", "LineTo(0,472)", "LineTo(0,0)"};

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
    EXPECT_EQ(canvas.Ops()[2], std::string(move)
                                   .replace(0, 6, "LineTo")
                                   .replace(std::string(move).find(",0)"), 3, ",472)"));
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
  EXPECT_TRUE(
      rt::testing::ThrowsText<rt::FloatError>([&] { DrawResult(r, canvas); }, rt::kDivByZeroText));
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

namespace {

// The value axis of opened samples over ranges of every kind: ticks at one round step (1, 2 or
// 5 times a power of ten), in order, their labels (at the width the drawing assumes a
// character) a character apart and inside the frame, and at least three of them.
TEST(SampleAxis, RoundTicksWhoseLabelsNeverMeet) {
  const std::vector<std::pair<Extended, Extended>> ranges = {
      {129.75L, 221.5L},
      {-3.2L, 2.9L},
      {0.00012L, 0.00057L},
      {-1e9L, 7.5e9L},
      {1e6L, 1e6L + 3},
      {-123456.7L, -98.1L},
      {0, 1},
      {17.25L, 17.2501L},
      {-2e300L, 3e300L},
      {5e-300L, 9e-300L},
      {0.1L, 0.3L},
      {1234567.891L, 1234568.2L},
  };
  for (const auto& [lo, hi] : ranges) {
    SCOPED_TRACE(rt::FloatToStr(lo) + " .. " + rt::FloatToStr(hi));
    const std::vector<AxisTick> ticks = ValueAxisTicks(lo, hi);
    ASSERT_GE(ticks.size(), 3u);
    const SampleFrame frame{lo, hi, 1};
    const Extended step = rt::StrToFloat(ticks[1].text) - rt::StrToFloat(ticks[0].text);
    const Extended power = std::pow(10.0L, std::floor(std::log10(step) + 1e-9L));
    const Extended mantissa = step / power;
    EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-6L || std::fabs(mantissa - 2) < 1e-6L ||
                std::fabs(mantissa - 5) < 1e-6L)
        << "step " << rt::FloatToStr(step);
    int32_t lastRight = -kTickCharWidth;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
      const AxisTick& tick = ticks[i];
      const Extended value = rt::StrToFloat(tick.text);
      EXPECT_NEAR(static_cast<double>((value - rt::StrToFloat(ticks[0].text)) / step),
                  static_cast<double>(i), 1e-6)
          << tick.text;
      // Placed at the step's multiple, which the label may round in its last digit.
      EXPECT_NEAR(tick.column, frame.Column(value), 1) << tick.text;
      const auto width = static_cast<int32_t>(tick.text.size()) * kTickCharWidth;
      EXPECT_GE(tick.left, lastRight + kTickCharWidth) << tick.text;
      EXPECT_GT(tick.left, 0) << tick.text;
      EXPECT_LT(tick.left + width, kAreaWidth - 1) << tick.text;
      lastRight = tick.left + width;
    }
  }
  // No range, no ticks.
  EXPECT_TRUE(ValueAxisTicks(5, 5).empty());
  EXPECT_TRUE(ValueAxisTicks(0, std::numeric_limits<Extended>::infinity()).empty());
}

// The picture of opened samples: the frame first; the curves span the columns with the
// higher weighted peak at 90 % of the height above the axis; the threshold line inside.
TEST(SamplePicture, PeakAtNinetyPercentAndTheThresholdInside) {
  const Samples samples{{1, 2, 3, 4, 5, 6}, {4, 6, 8, 10, 12, 14}};
  const SampleClassification r = ClassifySamples(0.5L, 0.5L, samples);
  ASSERT_TRUE(r.Complete());
  rt::RecordingCanvas canvas;
  DrawSampleResult(r, canvas);
  const auto& ops = canvas.Ops();
  ASSERT_GE(ops.size(), kFrame.size());
  EXPECT_EQ(std::vector<std::string>(ops.begin(), ops.begin() + 6), kFrame);
  int top = kSampleAxisRow;
  bool curve = false;
  for (const std::string& op : ops) {
    if (op.starts_with("Pen(")) curve = op == "Pen(255,0,0)" || op == "Pen(0,0,255)";
    int x = 0, y = 0;
    if (curve && std::sscanf(op.c_str(), "LineTo(%d,%d)", &x, &y) == 2) top = std::min(top, y);
  }
  EXPECT_NEAR(top, kSampleAxisRow - 0.9 * kSampleAxisRow, 1);
  const int32_t column = FrameOf(r).Column(r.scan.threshold);
  EXPECT_GT(column, 0);
  EXPECT_LT(column, kAreaWidth - 1);
  const std::string threshold = "MoveTo(" + std::to_string(column) + ",0)";
  EXPECT_NE(std::find(ops.begin(), ops.end(), threshold), ops.end());
}

}  // namespace
