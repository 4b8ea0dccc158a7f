#include "plot.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/errors.h"
#include "core/fpu.h"
#include "core/numtext.h"
#include "qt/form_builder.h"
#include "qt/image_canvas.h"
#include "testing/recording_canvas.h"
#include "testing/throws_text.h"
#include "testing/window_testing.h"

using namespace potentials;
using rt::Real;

namespace {

constexpr int32_t kFar = std::numeric_limits<int32_t>::max();

// A press's result with these points and coefficients, its frame fitted to the points.
SeparatingResult Trained(PlanePoint p1, PlanePoint p2, PlanePoint p3, PlanePoint p4,
                         Coefficients k) {
  SeparatingResult r;
  Training& t = r.training;
  t.Points[1] = p1, t.Points[2] = p2, t.Points[3] = p3, t.Points[4] = p4;
  t.Coef = k;
  r.trained = r.success = true;
  FitFrame(t, r.frame);
  return r;
}

std::vector<std::string> Slice(const std::vector<std::string>& ops, std::size_t from,
                               std::size_t count) {
  return {ops.begin() + static_cast<std::ptrdiff_t>(from),
          ops.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

class PlotTest : public testing::Test {
 protected:
  void SetUp() override { rt::fpu::Clear(); }
  // Draws the plot of `r` and keeps its frame in `plot`.
  void DrawPlot(const SeparatingResult& r, rt::Canvas& c) {
    potentials::DrawPlot(r, c);
    plot = PlotState{r.frame};
  }
  void DrawPlot(const SeparatingResult& r) { DrawPlot(r, canvas); }
  rt::RecordingCanvas canvas;
  PlotState plot;
};

TEST_F(PlotTest, DiagonalPairsFrameAxesAndDots) {
  DrawPlot(Trained({1, 1}, {2, 2}, {-1, -1}, {-2, -2}, {0, 8, 8, 0}));
  EXPECT_EQ(plot.XMin, -5);
  EXPECT_EQ(plot.XMax, 5);
  EXPECT_EQ(plot.YMin, -5);
  EXPECT_EQ(plot.YMax, 5);
  EXPECT_EQ(plot.ScaleX, 54.5);
  EXPECT_EQ(plot.ScaleY, 36.9);
  const auto& ops = canvas.Ops();
  // The y axis at 272.5 goes to the even neighbour; the x axis at 370 - 184.
  EXPECT_EQ(
      Slice(ops, 0, 7),
      (std::vector<std::string>{"Pen(0,0,255)", "MoveTo(0,186)", "LineTo(545,186)", "MoveTo(272,0)",
                                "LineTo(272,370)", "Pen(0,0,0)", "Brush(0,0,0)"}));
  EXPECT_EQ(
      Slice(ops, ops.size() - 12, 12),
      (std::vector<std::string>{"Pen(0,128,0)", "Brush(0,128,0)", "Ellipse(324,146,330,152)",
                                "Pen(0,128,0)", "Brush(0,128,0)", "Ellipse(379,109,385,115)",
                                "Pen(255,0,0)", "Brush(255,0,0)", "Ellipse(215,219,221,225)",
                                "Pen(255,0,0)", "Brush(255,0,0)", "Ellipse(161,256,167,262)"}));
  // The curve y = -x runs from corner to corner with no extra vertical line after it.
  EXPECT_EQ(ops[7], "MoveTo(0,1)");
  EXPECT_EQ(ops[ops.size() - 13], "LineTo(545,370)");
  EXPECT_EQ(std::count(ops.begin(), ops.end(), "LineTo(272,370)"), 1);
  // The last sample lies a little short of 5, after 10 000 rounded steps.
  rt::RecordingCanvas curve;
  DrawCurve({0, 8, 8, 0}, plot, curve);
  EXPECT_NEAR(plot.CurveY, -5, 0.002);
}

TEST_F(PlotTest, DegenerateBoundaryGetsItsVerticalLineAtThePole) {
  DrawPlot(Trained({1, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 4, 4, 16}));
  EXPECT_EQ(plot.XMin, -4);
  EXPECT_EQ(plot.XMax, 4);
  EXPECT_EQ(plot.ScaleX, 68.125);
  const auto& ops = canvas.Ops();
  // y = -0.25 over the whole width: Y = 370 - Round(3.75 * 46.125).
  EXPECT_EQ(ops[7], "MoveTo(0,197)");
  const auto extra = std::find(ops.begin() + 8, ops.end(), "Pen(0,0,0)");
  ASSERT_NE(extra, ops.end());
  for (auto op = ops.begin() + 8; op != extra; ++op)
    EXPECT_EQ(op->substr(op->find(',')), ",197)") << *op;
  EXPECT_EQ(*(extra - 1), "LineTo(545,197)");
  // x = -0.25: Round(3.75 * 68.125) = Round(255.46875).
  EXPECT_EQ(
      Slice(ops, static_cast<std::size_t>(extra - ops.begin()), 4),
      (std::vector<std::string>{"Pen(0,0,0)", "MoveTo(255,0)", "LineTo(255,370)", "Pen(0,128,0)"}));
}

// f = 1 + 4x does not depend on y: its zero line is x = -0.25, drawn over the full height in
// place of the curve. Frame x from -5 to 5: Round(4.75 * 54.5) = Round(258.875).
TEST_F(PlotTest, VerticalBoundaryIsDrawnInPlaceOfTheCurve) {
  DrawPlot(Trained({1, 0}, {2, 0}, {-1, 0}, {-2, 0}, {1, 4, 0, 0}));
  EXPECT_EQ(plot.ScaleX, 54.5);
  EXPECT_EQ(
      Slice(canvas.Ops(), 0, 10),
      (std::vector<std::string>{"Pen(0,0,255)", "MoveTo(0,186)", "LineTo(545,186)", "MoveTo(272,0)",
                                "LineTo(272,370)", "Pen(0,0,0)", "Brush(0,0,0)", "MoveTo(259,0)",
                                "LineTo(259,370)", "Pen(0,128,0)"}));
  EXPECT_EQ(canvas.Ops().size(), 9u + 4 * 3);
  // Any K1 other than 0, a K0 of either sign, -0 among the zeros; K1 = 0 keeps its curve.
  const struct {
    Coefficients k;
    std::optional<int32_t> column;
  } cases[] = {
      {{-3, -0.5, 0, -0.0}, -54},  // x = -6, beyond the frame: Round(-54.5)
      {{0, 1e-300, -0.0, 0}, 272},
      {{1, 4e-300, 0, 0}, std::numeric_limits<int32_t>::min()},  // far left, saturated
      {{5, 0, 0, 0}, std::nullopt},
      {{0, 0, 0, 0}, std::nullopt},
  };
  for (const auto& c : cases) {
    const SeparatingResult r = Trained({1, 0}, {2, 0}, {-1, 0}, {-2, 0}, c.k);
    rt::RecordingCanvas other;
    DrawPlot(r, other);
    const auto& ops = other.Ops();
    if (c.column) {
      const std::string at = std::to_string(*c.column);
      EXPECT_EQ(Slice(ops, 7, 2),
                (std::vector<std::string>{"MoveTo(" + at + ",0)", "LineTo(" + at + ",370)"}));
    } else {
      rt::RecordingCanvas curve;
      PlotState p{r.frame};
      DrawCurve(c.k, p, curve);
      EXPECT_EQ(Slice(ops, 5, curve.Ops().size()), curve.Ops()) << c.k[0];
    }
  }
  EXPECT_NO_THROW(rt::fpu::Check());
}

TEST_F(PlotTest, NoDegenerateTestWhenADenominatorCoefficientIsZero) {
  for (const Coefficients& k : {Coefficients{1, 4, 0, 0}, Coefficients{-1, 0, 0, 64},
                                Coefficients{0, 0, 0, 0}, Coefficients{0, 0, 8, 0}}) {
    rt::RecordingCanvas c;
    DrawPlot(Trained({1, 0}, {2, 0}, {-1, 0}, {-2, 0}, k), c);
    const auto& ops = c.Ops();
    const auto curveEnd = std::find(ops.begin() + 7, ops.end(), "Pen(0,128,0)");
    EXPECT_EQ(std::count(ops.begin() + 7, curveEnd, "Pen(0,0,0)"), 0);
  }
}

TEST_F(PlotTest, DegenerateTestComparesExtendedQuotients) {
  // 0.1/0.3 and 1.1/3.3 round to the same Real but differ as Extended values: no extra line.
  DrawPlot(Trained({1, 1}, {2, 2}, {-1, -1}, {-2, -2}, {0.1, 1.1, 0.3, 3.3}));
  const auto& ops = canvas.Ops();
  const auto curveEnd = std::find(ops.begin() + 7, ops.end(), "Pen(0,128,0)");
  EXPECT_EQ(std::count(ops.begin() + 7, curveEnd, "Pen(0,0,0)"), 0);
  // Equal quotients as Extended values do get it.
  rt::RecordingCanvas c;
  DrawPlot(Trained({1, 1}, {2, 2}, {-1, -1}, {-2, -2}, {0.5, 1.5, 1, 3}), c);
  EXPECT_NE(std::find(c.Ops().begin() + 7, c.Ops().end(), "Pen(0,0,0)"), c.Ops().end());
}

TEST_F(PlotTest, EqualPointsGiveAFrameSixUnitsWide) {
  DrawPlot(Trained({2, 3}, {2, 3}, {2, 3}, {2, 3}, {0, 0, 0, 0}));
  EXPECT_EQ(plot.XMin, -1);
  EXPECT_EQ(plot.XMax, 5);
  EXPECT_EQ(plot.YMin, 0);
  EXPECT_EQ(plot.YMax, 6);
  EXPECT_EQ(plot.ScaleY, 61.5);
}

TEST_F(PlotTest, EqualPointsTooLargeForTheWideningDivideByZero) {
  // 1e17 + 3 rounds back to 1e17, so the frame has no width: the press stops there.
  const SeparatingResult r =
      BuildSeparating({}, {}, {"1e17", "1", "1e17", "2", "1e17", "3", "1e17", "4"});
  EXPECT_TRUE(
      rt::testing::ThrowsText<rt::FloatError>([&] { DrawPlot(r, canvas); }, rt::kDivByZeroText));
  EXPECT_TRUE(canvas.Ops().empty());
}

TEST_F(PlotTest, DotsUseTheLastFrameAndClampFarPoints) {
  // Before any plot the frame and scales are zero: every dot lands at (0, 370).
  DrawDot(plot, {123, -456}, rt::clRed, canvas);
  EXPECT_EQ(canvas.Ops().back(), "Ellipse(-3,367,3,373)");

  DrawPlot(Trained({1, 1}, {2, 2}, {-1, -1}, {-2, -2}, {0, 8, 8, 0}));
  const PlotState before = plot;
  canvas.ClearOps();
  DrawDot(plot, {3, 0}, rt::clGreen, canvas);
  DrawDot(plot, {40, 0}, rt::clRed, canvas);
  DrawDot(plot, {1e300, -1e300}, rt::clRed, canvas);
  DrawDot(plot, {-1e300, 1e300}, rt::clRed, canvas);
  EXPECT_EQ(canvas.Ops(),
            (std::vector<std::string>{
                "Pen(0,128,0)", "Brush(0,128,0)", "Ellipse(433,183,439,189)", "Pen(255,0,0)",
                "Brush(255,0,0)", "Ellipse(2449,183,2455,189)", "Pen(255,0,0)", "Brush(255,0,0)",
                "Ellipse(2147483644,2147483644,2147483647,2147483647)", "Pen(255,0,0)",
                "Brush(255,0,0)", "Ellipse(-2147483648,-2147483280,-2147483645,-2147483274)"}));
  EXPECT_EQ(plot.XMin, before.XMin);
  EXPECT_EQ(plot.ScaleX, before.ScaleX);
}

TEST_F(PlotTest, TestPointDotIsGreenForClass1AndRedOtherwise) {
  const SeparatingResult trained =
      BuildSeparating({}, {}, {"1", "1", "2", "2", "-1", "-1", "-2", "-2"});
  for (const auto& [x, y] : {std::pair{"3", "0"}, std::pair{"-3", "0"}, std::pair{"1", "-1"}})
    DrawTestPoint(ClassifyTestPoint(trained.training, trained.frame, x, y), canvas);
  EXPECT_EQ(canvas.Ops(), (std::vector<std::string>{
                              "Pen(0,128,0)", "Brush(0,128,0)", "Ellipse(433,183,439,189)",
                              "Pen(255,0,0)", "Brush(255,0,0)", "Ellipse(106,183,112,189)",
                              "Pen(255,0,0)", "Brush(255,0,0)", "Ellipse(324,219,330,225)"}));
  canvas.ClearOps();
  const TestPointResult bad = ClassifyTestPoint(trained.training, trained.frame, "3", "abc");
  EXPECT_TRUE(rt::testing::ThrowsText<rt::ConvertError>(
      [&] { DrawTestPoint(bad, canvas); }, "'abc' is not a valid floating point value"));
  EXPECT_TRUE(canvas.Ops().empty());
}

TEST(PixelMapping, HalvesGoToTheEvenNeighbourAndFarValuesSaturate) {
  PlotState p;
  p.XMin = -5, p.YMin = -5, p.ScaleX = 1, p.ScaleY = 1;
  EXPECT_EQ(X(p, -2.5), 2);
  EXPECT_EQ(X(p, -1.5), 4);
  EXPECT_EQ(X(p, -5.5), 0);
  EXPECT_EQ(Y(p, -2.5), 368);
  EXPECT_EQ(X(p, 1e300), kFar);
  EXPECT_EQ(X(p, -1e300), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(Y(p, -1e300), kFar);
  EXPECT_EQ(Y(p, std::numeric_limits<Real>::infinity()), 370 - kFar);
  EXPECT_EQ(Y(p, -std::numeric_limits<Real>::infinity()), kFar);
}

TEST(Ordinate, ZeroDenominatorIsInfinitelyFarOnTheRightHandSide) {
  rt::fpu::Clear();
  constexpr Real inf = std::numeric_limits<Real>::infinity();
  // y = -(1 + 0x)/(x + 5) falls to minus infinity just right of -5.
  EXPECT_EQ(Ordinate({1, 0, 5, 1}, -5), -inf);
  EXPECT_EQ(Ordinate({1, 0, 5, -1}, 5), inf);
  EXPECT_EQ(Ordinate({-1, 0, 5, 1}, -5), inf);
  // Numerator and denominator both zero: the vertical line x = 0 is all boundary.
  EXPECT_EQ(Ordinate({0, 1, 0, 1}, 0), inf);
  EXPECT_EQ(Ordinate({1, 4, 4, 16}, 1), -0.25);
  EXPECT_EQ(Ordinate({1, 4, 0, 0}, 2), -9);
  EXPECT_NO_THROW(rt::fpu::Check());
}

TEST(Ordinate, BeyondTheRealRangeIsAnOverflow) {
  EXPECT_THROW(Ordinate({1e300, 0, 1e-300, 0}, 0), rt::FloatError);
}

// Samples every 0.001 units, one abscissa after the other, for comparison.
std::vector<Real> FineSamples(Real xMin, Real xMax) {
  std::vector<Real> xs;
  for (Real x = xMin; x <= xMax; x = static_cast<Real>(x + 0.001L)) xs.push_back(x);
  return xs;
}

std::vector<Real> Samples(Real xMin, Real xMax, bool* fine = nullptr) {
  PlotState p;
  p.XMin = xMin, p.XMax = xMax;
  CurveSampler sampler(p);
  if (fine != nullptr) *fine = sampler.Fine();
  std::vector<Real> xs;
  Real x = 0;
  while (sampler.Next(x)) xs.push_back(x);
  return xs;
}

TEST(CurveSampler, FramesUpTo1000UnitsAreSampledEveryThousandth) {
  for (const auto& [lo, hi] : {std::pair{-5.0, 5.0}, std::pair{-500.0, 500.0},
                               std::pair{1e9, 1e9 + 6}, std::pair{-0.5, 5.5}}) {
    bool fine = false;
    const std::vector<Real> xs = Samples(lo, hi, &fine);
    EXPECT_TRUE(fine) << lo;
    EXPECT_EQ(xs, FineSamples(lo, hi)) << lo;
  }
  EXPECT_NEAR(static_cast<double>(Samples(-5, 5).size()), 10001, 1);
}

TEST(CurveSampler, WiderOrFarFramesGetSixteenSamplesPerColumn) {
  constexpr std::size_t kCount = 545 * 16 + 1;
  constexpr Real kMax = std::numeric_limits<Real>::max();
  for (const auto& [lo, hi] : {std::pair{-500.5, 500.0}, std::pair{-5e5, 5e5},
                               std::pair{1e15, 1e15 + 6}, std::pair{-kMax, kMax}}) {
    bool fine = true;
    const std::vector<Real> xs = Samples(lo, hi, &fine);
    EXPECT_FALSE(fine) << lo;
    ASSERT_EQ(xs.size(), kCount) << lo;
    EXPECT_EQ(xs.front(), lo);
    EXPECT_LE(xs.back(), hi);
    EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));
  }
}

// The plain curve: one move or line per sample on the canvas's fine grid, nothing merged.
void PlainCurve(const Coefficients& k, PlotState& p, rt::Canvas& c) {
  const int32_t f = c.Fineness();
  c.SetPenColor(rt::clBlack);
  Real x = p.XMin;
  p.CurveY = Ordinate(k, x);
  c.MoveToFine(X(p, x, f), Y(p, p.CurveY, f));
  for (const Real s : FineSamples(p.XMin, p.XMax)) {
    if (!(k[3] != 0 && s == -static_cast<rt::Extended>(k[2]) / k[3])) p.CurveY = Ordinate(k, s);
    if (p.YMin <= p.CurveY && p.CurveY <= p.YMax)
      c.LineToFine(X(p, s, f), Y(p, p.CurveY, f));
    else
      c.MoveToFine(X(p, s, f), Y(p, p.CurveY, f));
  }
}

// The paint area's picture on a screen of `ratio` device pixels per logical one.
QImage Blank(int ratio = 1) {
  QImage image(kAreaWidth * ratio, kAreaHeight * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  return image;
}

PlotState Frame(Real xMin, Real xMax, Real yMin, Real yMax) {
  PlotState p;
  p.XMin = xMin, p.XMax = xMax, p.YMin = yMin, p.YMax = yMax;
  p.ScaleX = 545 / (xMax - xMin);
  p.ScaleY = 369 / (yMax - yMin);
  return p;
}

TEST(DrawCurve, SamePictureAsOneLinePerSample) {
  rt::testing::App();
  struct Case {
    Coefficients k;
    PlotState frame;
  };
  const Case cases[] = {
      {{0, 8, 8, 0}, Frame(-5, 5, -5, 5)},
      {{1, 4, 4, 16}, Frame(-4, 4, -4, 4)},
      {{1, 4, 0, 0}, Frame(-5, 5, -3, 3)},
      {{-1, 0, 0, 64}, Frame(-5, 3, -5, 3)},
      {{0, 0, 0, 0}, Frame(-4, 4, -4, 4)},
      {{1, 0, 5, 1}, Frame(-5, 5, -5, 5)},  // pole on the first sample
      {{-1000, 0, 0, 1}, Frame(-500, 500, -500, 500)},
      {{3, -2, 7, 0.5}, Frame(-120, 380, -60, 40)},
  };
  for (const int ratio : {1, 2}) {
    for (const Case& c : cases) {
      QImage ours = Blank(ratio), plain = Blank(ratio);
      rt::ImageCanvas oursCanvas(ours, rt::WindowFont()), plainCanvas(plain, rt::WindowFont());
      PlotState a = c.frame, b = c.frame;
      DrawCurve(c.k, a, oursCanvas);
      PlainCurve(c.k, b, plainCanvas);
      EXPECT_TRUE(ours == plain) << "ratio " << ratio << ": " << c.k[0] << " " << c.k[3];
      EXPECT_EQ(a.CurveY, b.CurveY);
    }
  }
}

TEST_F(PlotTest, OnAFinerGridTheCurveIsSampledThereAndTheRestStaysOnPixels) {
  canvas.SetFineness(2);
  DrawPlot(Trained({1, 1}, {2, 2}, {-1, -1}, {-2, -2}, {0, 8, 8, 0}));
  const auto& ops = canvas.Ops();
  EXPECT_EQ(Slice(ops, 0, 8),
            (std::vector<std::string>{"Pen(0,0,255)", "MoveTo(0,186)", "LineTo(545,186)",
                                      "MoveTo(272,0)", "LineTo(272,370)", "Pen(0,0,0)",
                                      "Brush(0,0,0)", "MoveToFine(0,2)"}));
  EXPECT_EQ(ops[ops.size() - 13], "LineToFine(1090,740)");
  EXPECT_EQ(ops[ops.size() - 10], "Ellipse(324,146,330,152)");
  // Through the origin between pixels: 272.5 and 184.5 pixels become 545 and 369 steps.
  EXPECT_EQ(std::count(ops.begin(), ops.end(), "LineToFine(545,371)"), 1);
}

// Columns of a ratio-2 picture where the two device columns of one logical column show the
// curve at different heights: none when the curve is drawn on logical pixels only.
int HalfSteps(const QImage& image) {
  const auto top = [&](int x) {
    for (int y = 0; y < image.height(); ++y)
      if (image.pixel(x, y) == qRgb(0, 0, 0)) return y;
    return -1;
  };
  int steps = 0;
  for (int x = 0; x + 1 < image.width(); x += 2) steps += top(x) != top(x + 1);
  return steps;
}

TEST(DrawCurve, AtRatioTwoTheCurveStepsByDevicePixels) {
  rt::testing::App();
  QImage image = Blank(2);
  rt::ImageCanvas canvas(image, rt::WindowFont());
  PlotState p = Frame(-5, 5, -5, 5);
  DrawCurve({0, 8, 8, 0}, p, canvas);
  // y = -x falls 369 pixels over 545: every other device column or so is a half step.
  EXPECT_GT(HalfSteps(image), 150);
  // One logical pixel thick: two device pixels in a column, more where a step turns; the
  // corners of the area cut the ends.
  for (int x = 1; x + 1 < image.width(); ++x) {
    int black = 0;
    for (int y = 0; y < image.height(); ++y) black += image.pixel(x, y) == qRgb(0, 0, 0);
    EXPECT_GE(black, 2) << x;
    EXPECT_LE(black, 4) << x;
  }
}

TEST(DrawCurve, ZeroDenominatorOnTheFirstSampleOnlyMovesThePen) {
  rt::fpu::Clear();
  PlotState p = Frame(-5, 5, -5, 5);
  rt::RecordingCanvas c;
  // -(5 + x)/(5 + x): 0/0 at the left edge, where the whole vertical is boundary, -1 elsewhere.
  DrawCurve({5, 1, 5, 1}, p, c);
  EXPECT_EQ(Slice(c.Ops(), 0, 5),
            (std::vector<std::string>{"Pen(0,0,0)", "Brush(0,0,0)", "MoveTo(0,-2147483277)",
                                      "LineTo(0,222)", "LineTo(1,222)"}));
  EXPECT_EQ(p.CurveY, -1);
  EXPECT_NO_THROW(rt::fpu::Check());
}

int BlackPixelsInRow(const QImage& image, int row) {
  int n = 0;
  for (int x = 0; x < image.width(); ++x) n += image.pixel(x, row) == qRgb(0, 0, 0);
  return n;
}

TEST(DrawCurve, WideFramesStillDrawEveryColumnAndReachTheEdges) {
  rt::testing::App();
  {
    QImage image = Blank();
    rt::ImageCanvas canvas(image, rt::WindowFont());
    PlotState p = Frame(-1e6, 1e6, -1e6, 1e6);
    DrawCurve({0, 8, 8, 0}, p, canvas);
    for (int x = 0; x < kAreaWidth; ++x) {
      bool black = false;
      for (int y = 0; y < kAreaHeight; ++y) black = black || image.pixel(x, y) == qRgb(0, 0, 0);
      EXPECT_TRUE(black) << x;
    }
  }
  {
    // y = 1e27/x: both branches run into the frame's top and bottom edges.
    QImage image = Blank();
    rt::ImageCanvas canvas(image, rt::WindowFont());
    PlotState p = Frame(-1e15, 1e15, -1e15, 1e15);
    DrawCurve({-1e27, 0, 0, 1}, p, canvas);
    EXPECT_GT(BlackPixelsInRow(image, 0), 0);
    EXPECT_GT(BlackPixelsInRow(image, kAreaHeight - 1), 0);
  }
}

}  // namespace
