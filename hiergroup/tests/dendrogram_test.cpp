#include "dendrogram.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "errors.h"
#include "fpu.h"
#include "numtext.h"
#include "tables.h"

namespace hiergroup {
namespace {

using Ops = std::vector<std::string>;

// What a build does after the check: the axis, then the dendrogram.
HierState Build(rt::RecordingCanvas& canvas, int n, const std::vector<rt::Real>& upper,
                bool maximum) {
  rt::fpu::Init();
  HierState state;
  state.ObjectCount = static_cast<uint8_t>(n);
  state.DistMatrix = Symmetric(n, upper);
  ApplyCriterion(state.DistMatrix, n, maximum);
  state.PixelsPerUnit = DrawScale(canvas, state.DistMatrix, state.NextMatrix, n, maximum);
  DrawDendrogram(canvas, state);
  return state;
}

std::vector<std::string> TextsOf(const Ops& ops) {
  std::vector<std::string> texts;
  for (const std::string& op : ops)
    if (op.rfind("TextOut(", 0) == 0) texts.push_back(op);
  return texts;
}

TEST(DendrogramTest, TwoObjectsUnderMaximum) {
  rt::RecordingCanvas canvas;
  const HierState state = Build(canvas, 2, {3}, true);
  EXPECT_EQ(state.PixelsPerUnit, 1011);
  const Ops expected = {
      "Pen(0,0,0)",
      "MoveTo(0,-674)", "LineTo(15,-674)", "TextOut(15,-679,1/1)",
      "MoveTo(0,-168)", "LineTo(15,-168)", "TextOut(15,-174,1/2)",
      "MoveTo(0,0)",    "LineTo(15,0)",    "TextOut(15,-5,1/3)",
      "MoveTo(0,84)",   "LineTo(15,84)",   "TextOut(15,79,1/4)",
      "MoveTo(0,135)",  "LineTo(15,135)",  "TextOut(15,130,1/5)",
      "MoveTo(0,168)",  "LineTo(15,168)",  "TextOut(15,164,1/6)",
      "MoveTo(0,193)",  "LineTo(15,193)",  "TextOut(15,188,1/7)",
      "Pen(0,0,0)",
      "TextOut(25,322,x2)",
      "MoveTo(20,337)", "LineTo(20,0)", "LineTo(240,0)", "LineTo(240,337)",
      "TextOut(245,322,x1)",
  };
  EXPECT_EQ(canvas.Ops(), expected);
}

TEST(DendrogramTest, ThreeObjectsUnderMinimum) {
  rt::RecordingCanvas canvas;
  const HierState state = Build(canvas, 3, {1, 5, 3}, false);
  EXPECT_EQ(state.PixelsPerUnit, 105.3125);
  const Ops expected = {
      "Pen(0,0,0)",
      "MoveTo(0,337)", "LineTo(15,337)", "TextOut(15,332,0)",
      "MoveTo(0,232)", "LineTo(15,232)", "TextOut(15,227,1)",
      "MoveTo(0,126)", "LineTo(15,126)", "TextOut(15,121,2)",
      "MoveTo(0,21)",  "LineTo(15,21)",  "TextOut(15,16,3)",
      "Pen(0,0,0)",
      "TextOut(25,322,x2)",
      "MoveTo(20,337)", "LineTo(20,232)", "LineTo(167,232)", "LineTo(167,337)",
      "TextOut(172,322,x1)",
      "MoveTo(93,232)", "LineTo(93,21)", "LineTo(313,21)", "LineTo(313,337)",
      "TextOut(318,322,x3)",
  };
  EXPECT_EQ(canvas.Ops(), expected);
  EXPECT_EQ(state.LeafStep, 440.0 / 3);
  EXPECT_EQ(state.TopPoints[1], (Point{203, 21}));
}

TEST(DendrogramTest, PixelsAreRoundedOnceFromExtended) {
  // f = 1011; the level 1/6 (typed 6) lies at 337 - 1011 * 0.1666... = 168.50000000000000935
  // in Extended, which a Real-only evaluation would see as 168.5 and put on row 168.
  rt::RecordingCanvas canvas;
  Build(canvas, 3, {3, 6, 6}, true);
  const Ops& ops = canvas.Ops();
  EXPECT_EQ(ops[1 + 5 * 3], "MoveTo(0,168)");  // the tick 1/6 itself sits exactly on 168.5
  const Ops bracket = {"TextOut(25,322,x1)", "MoveTo(20,337)", "LineTo(20,169)",
                       "LineTo(167,169)", "LineTo(167,337)", "TextOut(172,322,x3)"};
  EXPECT_EQ(Ops(ops.begin() + 1 + 8 * 3 + 1, ops.begin() + 1 + 8 * 3 + 7), bracket);
}

TEST(DendrogramTest, EqualLevelsShareTheirHeightAndEachClusterKeepsItsTop) {
  // n = 4, all equal: 1+2, then 3+4, then the two pairs, all at one height.
  rt::RecordingCanvas canvas;
  Build(canvas, 4, {2, 2, 2, 2, 2, 2}, false);
  const Ops& ops = canvas.Ops();
  const Ops tail(ops.end() - 16, ops.end());
  // f = 337 / 2.2; level 2 at Round(337 - 306.36...) = 31.
  const Ops expected = {
      "TextOut(25,322,x2)", "MoveTo(20,337)", "LineTo(20,31)", "LineTo(130,31)",
      "LineTo(130,337)", "TextOut(135,322,x1)",
      "TextOut(245,322,x4)", "MoveTo(240,337)", "LineTo(240,31)", "LineTo(350,31)",
      "LineTo(350,337)", "TextOut(355,322,x3)",
      "MoveTo(75,31)", "LineTo(75,31)", "LineTo(295,31)", "LineTo(295,31)",
  };
  EXPECT_EQ(tail, expected);
}

TEST(DendrogramTest, LeafPositionsFollowTheTable) {
  const std::vector<std::vector<int>> table = {
      {20, 240},
      {20, 167, 313},
      {20, 130, 240, 350},
      {20, 108, 196, 284, 372},
      {20, 93, 167, 240, 313, 387},
      {20, 83, 146, 209, 271, 334, 397},
      {20, 75, 130, 185, 240, 295, 350, 405},
      {20, 69, 118, 167, 216, 264, 313, 362, 411},
      {20, 64, 108, 152, 196, 240, 284, 328, 372, 416},
  };
  for (int n = 2; n <= kMaxObjects; ++n) {
    // Value max(i, j): objects 1 and 2 first, then each next object joins the one cluster,
    // so the j-th leaf drawn stands at 20 + Round(j * LeafStep).
    std::vector<rt::Real> upper;
    for (int i = 1; i <= n; ++i)
      for (int j = i + 1; j <= n; ++j) upper.push_back(j);
    rt::RecordingCanvas canvas;
    Build(canvas, n, upper, false);
    std::vector<int> xs;
    std::vector<std::string> labels;
    for (const std::string& op : canvas.Ops()) {
      int x = 0, y = 0;
      char label[8] = {};
      if (std::sscanf(op.c_str(), "TextOut(%d,%d,x%7[0-9])", &x, &y, label) == 3) {
        EXPECT_EQ(y, 322);
        xs.push_back(x - 5);
        labels.push_back(label);
      }
    }
    EXPECT_EQ(xs, table[n - 2]) << "n = " << n;
    std::vector<std::string> order = {"2", "1"};
    for (int k = 3; k <= n; ++k) order.push_back(std::to_string(k));
    EXPECT_EQ(labels, order) << "n = " << n;
  }
}

TEST(ScaleTest, BaseValueOfBothCriteria) {
  Matrix next{};
  // Minimum, n = 4: R = 4, the fourth largest of 6, 5, 5, 4, 2, 1 counted separately.
  EXPECT_EQ(BaseValue(Symmetric(4, {5, 1, 6, 4, 2, 5}), next, 4, false), 4);
  // Fewer non-zero values than passes: B = 0.
  EXPECT_EQ(BaseValue(Symmetric(4, {0, 0, 6, 0, 2, 5}), next, 4, false), 0);
  // Maximum: the largest (transformed) entry.
  EXPECT_EQ(BaseValue(Symmetric(3, {0.5, 0.25, 0}), next, 3, true), 0.5);
  // Minimum, n = 2: the one value.
  EXPECT_EQ(BaseValue(Symmetric(2, {7.5}), next, 2, false), 7.5);
  EXPECT_EQ(BaseValue(Symmetric(2, {0}), next, 2, false), 0);
}

TEST(ScaleTest, MinimumWithTwoObjectsPutsTheMergeAtTheTopOfTheAxis) {
  rt::RecordingCanvas canvas;
  const HierState state = Build(canvas, 2, {5}, false);
  EXPECT_DOUBLE_EQ(state.PixelsPerUnit, 337 / 5.2);
  const Ops ops = canvas.Ops();
  EXPECT_EQ(TextsOf(ops).size(), 6u + 2u);  // ticks 0 .. 5 and the two leaves
  EXPECT_EQ(ops[1 + 5 * 3], "MoveTo(0,13)");  // tick 5 at Round(337 - 5 * 64.8...)
  EXPECT_EQ(ops[ops.size() - 4], "LineTo(20,13)");
}

TEST(ScaleTest, MinimumWithTooFewValuesHasOneTickAtZero) {
  rt::fpu::Init();
  rt::RecordingCanvas canvas;
  Matrix next{};
  const rt::Real f = DrawScale(canvas, Symmetric(3, {0, 0, 2}), next, 3, false);
  EXPECT_EQ(f, 1685);
  EXPECT_EQ(canvas.Ops(), (Ops{"Pen(0,0,0)", "MoveTo(0,337)", "LineTo(15,337)", "TextOut(15,332,0)"}));
}

TEST(ScaleTest, MaximumWithMoreObjectsSpreadsTheLevelsAndHasNPlusFiveTicks) {
  rt::fpu::Init();
  rt::RecordingCanvas canvas;
  Matrix next{};
  Matrix m = Symmetric(4, {2, 4, 4, 4, 4, 4});
  ApplyCriterion(m, 4, true);
  const rt::Real f = DrawScale(canvas, m, next, 4, true);
  EXPECT_EQ(f, 337 / (0.5 / 2));
  const auto texts = TextsOf(canvas.Ops());
  ASSERT_EQ(texts.size(), 9u);
  EXPECT_EQ(texts.back(), "TextOut(15,182,1/9)");
}

// Ticks of the minimum axis as (y, text).
std::vector<std::pair<int, std::string>> MinimumTicks(rt::Real value) {
  rt::fpu::Init();
  rt::RecordingCanvas canvas;
  Matrix next{};
  DrawScale(canvas, Symmetric(2, {value}), next, 2, false);
  std::vector<std::pair<int, std::string>> ticks;
  for (const std::string& op : canvas.Ops()) {
    int x = 0, y = 0;
    char text[64] = {};
    if (std::sscanf(op.c_str(), "TextOut(%d,%d,%63[^)])", &x, &y, text) == 3)
      ticks.emplace_back(y + 5, text);
  }
  return ticks;
}

TEST(ScaleTest, MinimumAxisHasATickPerUnitUpTo337) {
  const auto ticks = MinimumTicks(337);
  ASSERT_EQ(ticks.size(), 338u);
  EXPECT_EQ(ticks.front(), (std::pair<int, std::string>{337, "0"}));
  EXPECT_EQ(ticks[100].second, "100");
  EXPECT_EQ(ticks.back(), (std::pair<int, std::string>{0, "337"}));
}

TEST(ScaleTest, LargerValuesGetARoundStepAtTrueHeights) {
  struct Case {
    rt::Real value;
    std::vector<std::pair<int, std::string>> first3;
    std::size_t count;
    std::pair<int, std::string> last;
  };
  const std::vector<Case> cases = {
      {338, {{337, "0"}, {317, "20"}, {297, "40"}}, 17, {18, "320"}},
      {1e9, {{337, "0"}, {320, "50000000"}, {303, "100000000"}}, 21, {0, "1000000000"}},
      {123456, {{337, "0"}, {310, "10000"}, {282, "20000"}}, 13, {9, "120000"}},
  };
  for (const Case& c : cases) {
    const auto ticks = MinimumTicks(c.value);
    ASSERT_EQ(ticks.size(), c.count) << c.value;
    EXPECT_EQ(std::vector(ticks.begin(), ticks.begin() + 3), c.first3) << c.value;
    EXPECT_EQ(ticks.back(), c.last) << c.value;
  }
}

TEST(ScaleTest, HugeValuesStillGiveAFewTicksAndAWholeDendrogram) {
  for (const rt::Real value : {1e300, 1.7e308}) {
    const auto ticks = MinimumTicks(value);
    EXPECT_GE(ticks.size(), 10u) << value;
    EXPECT_LE(ticks.size(), 21u) << value;
    EXPECT_EQ(ticks.front(), (std::pair<int, std::string>{337, "0"}));
    for (std::size_t k = 1; k < ticks.size(); ++k) EXPECT_LT(ticks[k].first, ticks[k - 1].first);
    EXPECT_GE(ticks.back().first, 0);
  }
  rt::RecordingCanvas canvas;
  const HierState state = Build(canvas, 3, {1e300, 2e300, 3e300}, false);
  EXPECT_EQ(canvas.Ops().back(), "TextOut(318,322,x3)");
  EXPECT_GT(state.PixelsPerUnit, 0);
}

TEST(FailureTest, MaximumWithoutObjectsFailsBeforeAnyTick) {
  rt::fpu::Init();
  rt::RecordingCanvas canvas;
  Matrix next{};
  try {
    DrawScale(canvas, Matrix{}, next, 0, true);
    FAIL() << "no error";
  } catch (const rt::FloatError& e) {
    EXPECT_STREQ(e.what(), rt::kDivByZeroText);
  }
  EXPECT_EQ(canvas.Ops(), (Ops{"Pen(0,0,0)"}));
}

TEST(FailureTest, MaximumWithAllZeroValuesFails) {
  rt::fpu::Init();
  rt::RecordingCanvas canvas;
  Matrix next{};
  EXPECT_THROW(DrawScale(canvas, Matrix{}, next, 4, true), rt::FloatError);
}

TEST(FailureTest, MinimumWithoutObjectsDrawsTheAxisThenFailsBeforeAnyMerge) {
  rt::fpu::Init();
  rt::RecordingCanvas canvas;
  HierState state;
  state.PixelsPerUnit = DrawScale(canvas, state.DistMatrix, state.NextMatrix, 0, false);
  try {
    DrawDendrogram(canvas, state);
    FAIL() << "no error";
  } catch (const rt::FloatError& e) {
    EXPECT_STREQ(e.what(), rt::kDivByZeroText);
  }
  EXPECT_EQ(canvas.Ops(), (Ops{"Pen(0,0,0)", "MoveTo(0,337)", "LineTo(15,337)", "TextOut(15,332,0)"}));
}

TEST(FailureTest, MaximumFactorBeyondTheRealRangeIsAnOverflow) {
  // Typed values near the largest Real have reciprocals so small that 337 / B overflows.
  rt::fpu::Init();
  Matrix m = Symmetric(2, {1e308});
  ApplyCriterion(m, 2, true);
  rt::RecordingCanvas canvas;
  Matrix next{};
  try {
    DrawScale(canvas, m, next, 2, true);
    FAIL() << "no error";
  } catch (const rt::FloatError& e) {
    EXPECT_STREQ(e.what(), rt::kOverflowText);
  }
}

}  // namespace
}  // namespace hiergroup
