// The results of the two presses as the computation returns them: everything the window then
// writes and draws, and where a press stops, what it kept and the error it stopped with.
#include <gtest/gtest.h>

#include <string>

#include "core/errors.h"
#include "plot.h"
#include "separating.h"
#include "testing/throws_text.h"

using namespace potentials;

namespace {

using Kind = rt::Failure::Kind;

// What the presses before left: a training of other points and the frame of its plot.
Training LastTraining() {
  // Each y equals its slot number, so a surviving coordinate shows where it came from: an
  // untouched fourth point reads (9, 4). Nonzero coefficients and pass count tell a cleared value
  // from one left alone.
  Training t;
  for (std::size_t n = 1; n <= 5; ++n) t.Points[n] = {9, static_cast<rt::Real>(n)};
  t.Coef = {5, 6, 7, 8};
  t.PassCount = 7;
  return t;
}
const PlotFrame kLastFrame{-6, 12, -6, 8, 30.25, 26.25};

const TrainingTexts kDiagonalPairs = {"1", "1", "2", "2", "-1", "-1", "-2", "-2"};

void ExpectSameFrame(const PlotFrame& a, const PlotFrame& b) {
  EXPECT_EQ(a.XMin, b.XMin);
  EXPECT_EQ(a.XMax, b.XMax);
  EXPECT_EQ(a.YMin, b.YMin);
  EXPECT_EQ(a.YMax, b.YMax);
  EXPECT_EQ(a.ScaleX, b.ScaleX);
  EXPECT_EQ(a.ScaleY, b.ScaleY);
}

TEST(BuildSeparating, DiagonalPairsGiveTheLineAndItsFrame) {
  const SeparatingResult r = BuildSeparating(LastTraining(), kLastFrame, kDiagonalPairs);
  EXPECT_FALSE(r.failure);
  EXPECT_TRUE(r.trained);
  EXPECT_TRUE(r.success);
  const PlanePoint read[] = {{1, 1}, {2, 2}, {-1, -1}, {-2, -2}};
  for (std::size_t n = 1; n <= 4; ++n) {
    EXPECT_EQ(r.training.Points[n].x, read[n - 1].x) << n;
    EXPECT_EQ(r.training.Points[n].y, read[n - 1].y) << n;
  }
  EXPECT_EQ(r.training.Points[5].y, 5);  // the test point is not the training's
  // The terms of (1, 1) are {1, 4, 4, 16} and those of (-1, -1) are {1, -4, -4, 16}. Adding the
  // first and subtracting the second gives {0, 8, 8, 0}; the leftover {5, 6, 7, 8} has no part in
  // it.
  EXPECT_EQ(r.training.Coef, (Coefficients{0, 8, 8, 0}));
  EXPECT_EQ(r.training.PassCount, 2);
  // The trained coordinates span -2 to 2 and the box adds 3 on each side. The scales are 545 / 10
  // and 369 / 10. The kept fifth point (9, 5) does not widen the box.
  ExpectSameFrame(r.frame, {-5, 5, -5, 5, 54.5, 36.9});
  EXPECT_EQ(r.formula, "y=-(0+8x)/(8)");
  EXPECT_EQ(r.description,
            "Кривая y=-(0+8x)/(8); обучающие объекты класса 1: (1; 1), (2; 2), класса 2: "
            "(-1; -1), (-2; -2)");
}

// The second and fourth points are both (-1, -1) but belong to opposite classes, so no
// coefficients satisfy both and training runs to kMaxPasses. That is a verdict, not an error, so
// failure stays empty.
TEST(BuildSeparating, FailureVerdictStillGivesFormulaAndFrame) {
  const SeparatingResult r =
      BuildSeparating({}, {}, {"-1", "-1", "-1", "-1", "1", "1", "-1", "-1"});
  EXPECT_FALSE(r.failure);
  EXPECT_TRUE(r.trained);
  EXPECT_FALSE(r.success);
  EXPECT_EQ(r.training.PassCount, kMaxPasses);
  EXPECT_EQ(r.formula, "y=-(0-8x)/(-8)");
  ExpectSameFrame(r.frame, {-4, 4, -4, 4, 545 / 8.0, 369 / 8.0});
}

struct StopCase {
  const char* name;
  TrainingTexts texts;
  Kind kind;
  const char* text;
  bool trained;
  // Coordinates x1 .. y4 as the press leaves them.
  std::array<rt::Real, 8> points;
  // All zero when a field is refused, even the very first one: the press clears the last {5, 6, 7,
  // 8} but leaves the old pass count of 7.
  Coefficients coef;
  int32_t passes;
};

// In FrameWithoutWidth a margin of 3 is lost at 1e17, where neighbouring Real values are 16 apart.
// Both x bounds come out as 1e17, and the width to divide by is 0.
TEST(BuildSeparating, StopsAtTheFirstErrorAndKeepsWhatItDid) {
  const StopCase cases[] = {
      // Coordinates before the bad field are stored, the later ones stay as they were.
      {"BadText",
       {"3", "4", "5", "abc", "7", "8", "9", "10"},
       Kind::Conversion,
       "'abc' is not a valid floating point value",
       false,
       {3, 4, 5, 2, 9, 3, 9, 4},
       {0, 0, 0, 0},
       7},
      {"EmptyFirstField",
       {"", "4", "5", "6", "7", "8", "9", "10"},
       Kind::Conversion,
       "'' is not a valid floating point value",
       false,
       {9, 1, 9, 2, 9, 3, 9, 4},
       {0, 0, 0, 0},
       7},
      {"BeyondTheRealRange",
       {"1", "1", "2", "2", "-1", "1e400", "0", "0"},
       Kind::FloatingPoint,
       rt::kOverflowText,
       false,
       {1, 1, 2, 2, -1, 3, 9, 4},
       {0, 0, 0, 0},
       7},
      // The first point's potential stays in force when the second point's value overflows.
      {"OverflowInTheTraining",
       {"1", "1", "1e308", "1", "-1", "-1", "-2", "-2"},
       Kind::FloatingPoint,
       rt::kOverflowText,
       false,
       {1, 1, 1e308, 1, -1, -1, -2, -2},
       {1, 4, 4, 16},
       0},
      {"FrameWithoutWidth",
       {"1e17", "1", "1e17", "2", "1e17", "3", "1e17", "4"},
       Kind::FloatingPoint,
       rt::kDivByZeroText,
       true,
       {1e17, 1, 1e17, 2, 1e17, 3, 1e17, 4},
       {8, 3.2e18, -4, -1.6e18},
       9},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    const SeparatingResult r = BuildSeparating(LastTraining(), kLastFrame, c.texts);
    EXPECT_EQ(r.failure, (rt::Failure{c.kind, c.text}));
    EXPECT_EQ(r.trained, c.trained);
    for (std::size_t i = 0; i < 8; ++i) {
      // Points are used from slot 1, so i = 3 is the y of Points[2].
      const PlanePoint& p = r.training.Points[i / 2 + 1];
      EXPECT_EQ(i % 2 == 0 ? p.x : p.y, c.points[i]) << i;
    }
    EXPECT_EQ(r.training.Coef, c.coef);
    EXPECT_EQ(r.training.PassCount, c.passes);
    // Both texts stay empty even when training completed, because a press that stops at the frame
    // has not filled them.
    EXPECT_TRUE(r.formula.empty());
    EXPECT_TRUE(r.description.empty());
    if (c.trained) {
      // The new box is stored before the division; the scales stay the last ones.
      ExpectSameFrame(r.frame, {1e17, 1e17, -2, 7, kLastFrame.ScaleX, kLastFrame.ScaleY});
    } else {
      ExpectSameFrame(r.frame, kLastFrame);
    }
  }
}

// With coefficients {0, 8, 8, 0} the sign of 8x + 8y decides: 24 at (3, 0) is class 1, -28 at
// (-3.5, 0) is class 2, and 0 at (1, -1) is the boundary.
TEST(ClassifyTestPoint, ClassTextDescriptionAndTheLastFrame) {
  const SeparatingResult trained = BuildSeparating({}, {}, kDiagonalPairs);
  struct Case {
    const char* x;
    const char* y;
    int32_t cls;
    const char* classText;
    const char* description;
  };
  const Case cases[] = {
      {"3", "0", 1, "1", "(3; 0) — класс 1"},
      {"-3.5", "0", 2, "2", "(-3.5; 0) — класс 2"},
      {"1", "-1", 0, "Граница", "(1; -1) — Граница"},
  };
  for (const Case& c : cases) {
    const TestPointResult r = ClassifyTestPoint(trained.training, trained.frame, c.x, c.y);
    EXPECT_FALSE(r.failure) << c.x;
    EXPECT_EQ(r.point.x, std::stod(c.x));
    EXPECT_EQ(r.point.y, std::stod(c.y));
    EXPECT_EQ(r.cls, c.cls);
    EXPECT_EQ(r.classText, c.classText);
    EXPECT_EQ(r.description, c.description);
    ExpectSameFrame(r.frame, trained.frame);
  }
}

// The test point starts as (9, 5). x is stored before y is read, so a bad y leaves (-4, 5) while a
// bad x leaves both old values. In the last case both are stored and it is the evaluation that
// stops.
TEST(ClassifyTestPoint, StopsAtTheFirstErrorWithThePointAsFarAsRead) {
  const Training last = LastTraining();
  struct Case {
    const char* x;
    const char* y;
    Kind kind;
    const char* text;
    PlanePoint point;
  };
  const Case cases[] = {
      {"x", "1", Kind::Conversion, "'x' is not a valid floating point value", {9, 5}},
      {"-4", "", Kind::Conversion, "'' is not a valid floating point value", {-4, 5}},
      {"1e400", "0", Kind::FloatingPoint, rt::kOverflowText, {9, 5}},
      // 6 * 1e308 leaves the Real range.
      {"1e308", "0", Kind::FloatingPoint, rt::kOverflowText, {1e308, 0}},
  };
  for (const Case& c : cases) {
    const TestPointResult r = ClassifyTestPoint(last, kLastFrame, c.x, c.y);
    EXPECT_EQ(r.failure, (rt::Failure{c.kind, c.text})) << c.x;
    EXPECT_EQ(r.point.x, c.point.x) << c.x;
    EXPECT_EQ(r.point.y, c.point.y) << c.x;
    EXPECT_TRUE(r.classText.empty()) << c.x;
    EXPECT_TRUE(r.description.empty()) << c.x;
  }
}

// The list of test points starts with a capital when no curve precedes it. The number is the
// total, which may exceed the texts listed: 2 with two texts adds nothing, while 1000000 adds the
// ellipsis and the total.
TEST(DescribePicture, PlotThenTestPointsJoined) {
  struct Case {
    PictureText picture;
    const char* text;
  };
  const Case cases[] = {
      {{}, ""},
      {{"Кривая c", {}}, "Кривая c"},
      {{"", {"(3; 4) — Граница"}, 1}, "Тестовые объекты: (3; 4) — Граница"},
      {{"Кривая c", {"a", "b"}, 2}, "Кривая c; тестовые объекты: a, b"},
      // Beyond the listed points, how many there are.
      {{"Кривая c", {"a", "b"}, 1000000}, "Кривая c; тестовые объекты: a, b, … (всего 1000000)"},
  };
  for (const Case& c : cases) EXPECT_EQ(DescribePicture(c.picture), c.text);
}

}  // namespace
