// The course the presses record: its last step against what the press returns, the steps of
// worked trainings against values worked out by hand, the steps that end a press early, and
// the course's memory.
#include "course.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/numtext.h"
#include "examples.h"
#include "separating.h"

using namespace potentials;

namespace {

using Kind = rt::Failure::Kind;

TrainingTexts TextsOf(const std::array<PlanePoint, 4>& points) {
  TrainingTexts texts;
  for (std::size_t i = 0; i < 4; ++i) {
    texts[2 * i] = rt::FloatToStr(points[i].x);
    texts[2 * i + 1] = rt::FloatToStr(points[i].y);
  }
  return texts;
}

// The last step holds what the window shows after the press: the function, the passes, the
// verdict or the error, and the formula of the memo.
void ExpectLastStepIsTheResult(const SeparatingResult& r) {
  const Course& c = r.course;
  ASSERT_FALSE(c.empty());
  const Step last = c.At(c.size() - 1);
  EXPECT_EQ(last.coef, r.training.Coef);
  EXPECT_EQ(c.Function(), r.training.Coef);
  EXPECT_EQ(last.failure, r.failure);
  if (r.failure) {
    EXPECT_TRUE(last.kind == StepKind::Stop || last.kind == StepKind::Failure);
  } else {
    EXPECT_EQ(last.kind, StepKind::Verdict);
    EXPECT_EQ(last.pass, r.training.PassCount);
    EXPECT_EQ(last.verdict == Verdict::Separated, r.success);
    EXPECT_EQ(c.Formula(c.size() - 1), r.formula);
  }
  for (std::size_t n = 0; n < 4; ++n) {
    EXPECT_EQ(c.Points()[n].x, r.training.Points[n + 1].x);
    EXPECT_EQ(c.Points()[n].y, r.training.Points[n + 1].y);
  }
  EXPECT_EQ(c.Frame().XMin, r.frame.XMin);
  EXPECT_EQ(c.Frame().YMax, r.frame.YMax);
  EXPECT_EQ(c.Frame().ScaleX, r.frame.ScaleX);
  EXPECT_EQ(c.Frame().ScaleY, r.frame.ScaleY);
}

// Each step follows from the one before: the start is point 1's potential, the points come in
// the order 2, 3, 4, 1 pass after pass, f is that of the function before, a correction is made
// exactly where the point lies on the wrong side, and the function changes only then.
void ExpectStepsFollowOneAnother(const Course& c) {
  ASSERT_GE(c.size(), 2u);
  const Step start = c.At(0);
  EXPECT_EQ(start.kind, StepKind::Start);
  EXPECT_EQ(start.point, 1);
  EXPECT_EQ(start.coef, PotentialTerms(c.Points()[0]));
  static constexpr int32_t kOrder[4] = {2, 3, 4, 1};
  Coefficients before = start.coef;
  std::size_t i = 1;
  for (; c.KindAt(i) == StepKind::Presentation; ++i) {
    SCOPED_TRACE(i);
    const Step s = c.At(i);
    EXPECT_EQ(s.pass, static_cast<int32_t>((i - 1) / 4 + 1));
    EXPECT_EQ(s.point, kOrder[(i - 1) % 4]);
    const PlanePoint p = c.Points()[static_cast<std::size_t>(s.point - 1)];
    EXPECT_EQ(s.at.x, p.x);
    EXPECT_EQ(s.at.y, p.y);
    EXPECT_EQ(s.cls, s.point <= 2 ? 1 : 2);
    EXPECT_EQ(s.value, EvalSeparating(before, p));
    const int32_t expected = s.cls == 1 ? (s.value < 0 ? 1 : 0) : (s.value > 0 ? -1 : 0);
    EXPECT_EQ(s.correction, expected);
    EXPECT_EQ(c.Corrected(i), expected != 0);
    EXPECT_EQ(s.coef == before, expected == 0);
    before = s.coef;
  }
  EXPECT_EQ((i - 1) % 4, 0u) << "a pass ended midway";
}

class CourseOfExample : public testing::TestWithParam<TrainingExample> {};

TEST_P(CourseOfExample, EndsAtTheResultAfterEveryPresentation) {
  const TrainingExample& e = GetParam();
  const SeparatingResult r = BuildSeparating({}, {}, TextsOf(e.points));
  ExpectLastStepIsTheResult(r);
  ExpectStepsFollowOneAnother(r.course);
  EXPECT_EQ(r.course.size(), static_cast<std::size_t>(2 + 4 * e.passes));
  EXPECT_EQ(r.course.At(r.course.size() - 1).coef, e.coef);
  EXPECT_EQ(r.course.Formula(r.course.size() - 1), e.formula);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, CourseOfExample, testing::ValuesIn(kTrainingExamples),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Course, SeededRandomTrainingsAndTestPoints) {
  std::mt19937 random(20240519);
  // Halves from -4 to 4: ties on the boundary and repeated points come up often.
  std::uniform_int_distribution<int> half(-8, 8);
  const auto coordinate = [&] { return half(random) / 2.0; };
  for (int run = 0; run < 300; ++run) {
    SCOPED_TRACE(run);
    std::array<PlanePoint, 4> points;
    for (PlanePoint& p : points) p = {coordinate(), coordinate()};
    const SeparatingResult r = BuildSeparating({}, {}, TextsOf(points));
    ExpectLastStepIsTheResult(r);
    ExpectStepsFollowOneAnother(r.course);
    if (HasFatalFailure()) return;

    Course course = r.course;
    const PlanePoint q{coordinate(), coordinate()};
    const TestPointResult t =
        ClassifyTestPoint(r.training, r.frame, rt::FloatToStr(q.x), rt::FloatToStr(q.y));
    course.Append(t.step);
    ASSERT_EQ(course.size(), r.course.size() + 1);
    const Step s = course.At(course.size() - 1);
    EXPECT_EQ(s.kind, StepKind::TestPoint);
    EXPECT_EQ(s.point, 5);
    EXPECT_EQ(s.at.x, t.point.x);
    EXPECT_EQ(s.at.y, t.point.y);
    EXPECT_EQ(s.cls, t.cls);
    EXPECT_EQ(s.value, EvalSeparating(r.training.Coef, q));
    EXPECT_EQ(s.coef, t.step.coef);
    EXPECT_EQ(s.coef, r.training.Coef);
    EXPECT_FALSE(s.failure);
  }
}

// Values worked out by hand from f = K0 + K1*x + K2*y + K3*x*y and the potential
// (1, 4x, 4y, 16xy) of each point.
struct StepRow {
  StepKind kind;
  int32_t pass;
  int32_t point;
  rt::Real value;
  int32_t correction;
  Coefficients coef;
  const char* formula;
};

void ExpectSteps(const Course& c, const std::vector<StepRow>& rows) {
  ASSERT_EQ(c.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const Step s = c.At(i);
    const StepRow& row = rows[i];
    EXPECT_EQ(s.kind, row.kind);
    EXPECT_EQ(s.pass, row.pass);
    EXPECT_EQ(s.point, row.point);
    EXPECT_EQ(s.value, row.value);
    EXPECT_EQ(s.correction, row.correction);
    EXPECT_EQ(s.coef, row.coef);
    if (row.formula) {
      EXPECT_EQ(c.Formula(i), row.formula);
    }
  }
}

constexpr StepKind kStart = StepKind::Start;
constexpr StepKind kPresent = StepKind::Presentation;
constexpr StepKind kVerdict = StepKind::Verdict;

TEST(Course, FractionsStepByStep) {
  // Class 1: (0.5; 0.5), (1; 2); class 2: (-1; -1), (-2; -0.5).
  const SeparatingResult r =
      BuildSeparating({}, {}, {"0.5", "0.5", "1", "2", "-1", "-1", "-2", "-0.5"});
  const Coefficients k0{1, 2, 2, 4}, k1{0, 6, 6, -12}, k2{1, 10, 14, 20};
  ExpectSteps(r.course, {
                            {kStart, 0, 1, 0, 0, k0, "y=-(1+2x)/(2+4x)"},
                            {kPresent, 1, 2, 15, 0, k0, nullptr},
                            // Class 2 above zero: its potential subtracted.
                            {kPresent, 1, 3, 1, -1, k1, "y=-(0+6x)/(6-12x)"},
                            {kPresent, 1, 4, -27, 0, k1, nullptr},
                            {kPresent, 1, 1, 3, 0, k1, nullptr},
                            // Class 1 below zero: its potential added.
                            {kPresent, 2, 2, -6, +1, k2, "y=-(1+10x)/(14+20x)"},
                            {kPresent, 2, 3, -3, 0, k2, nullptr},
                            {kPresent, 2, 4, -6, 0, k2, nullptr},
                            {kPresent, 2, 1, 18, 0, k2, nullptr},
                            {kPresent, 3, 2, 79, 0, k2, nullptr},
                            {kPresent, 3, 3, -3, 0, k2, nullptr},
                            {kPresent, 3, 4, -6, 0, k2, nullptr},
                            {kPresent, 3, 1, 18, 0, k2, nullptr},
                            {kVerdict, 3, 1, 18, 0, k2, "y=-(1+10x)/(14+20x)"},
                        });
  const Step start = r.course.At(0);
  EXPECT_EQ(start.at.x, 0.5);
  EXPECT_EQ(start.cls, 1);
  EXPECT_EQ(r.course.At(2).cls, 2);
  EXPECT_EQ(r.course.At(2).at.y, -1);
  EXPECT_EQ(r.course.At(13).verdict, Verdict::Separated);
}

TEST(Course, TwoDiagonalPairsStepByStep) {
  const SeparatingResult r = BuildSeparating({}, {}, {"1", "1", "2", "2", "-1", "-1", "-2", "-2"});
  const Coefficients k0{1, 4, 4, 16}, k1{0, 8, 8, 0};
  ExpectSteps(r.course, {
                            {kStart, 0, 1, 0, 0, k0, "y=-(1+4x)/(4+16x)"},
                            {kPresent, 1, 2, 81, 0, k0, nullptr},
                            {kPresent, 1, 3, 9, -1, k1, "y=-(0+8x)/(8)"},
                            {kPresent, 1, 4, -32, 0, k1, nullptr},
                            {kPresent, 1, 1, 16, 0, k1, nullptr},
                            {kPresent, 2, 2, 32, 0, k1, nullptr},
                            {kPresent, 2, 3, -16, 0, k1, nullptr},
                            {kPresent, 2, 4, -32, 0, k1, nullptr},
                            {kPresent, 2, 1, 16, 0, k1, nullptr},
                            {kVerdict, 2, 1, 16, 0, k1, nullptr},
                        });
}

TEST(Course, VerdictsAndCorrectionsOfTheWorkedExamples) {
  struct Case {
    TrainingTexts texts;
    Verdict verdict;
    rt::Real lastValue;  // f at point 1 in the last pass
    int corrections;
  };
  const Case cases[] = {
      {{"1", "1", "2", "2", "-1", "-1", "-2", "-2"}, Verdict::Separated, 16, 1},
      // Point 1 is the origin: every function through it leaves it on the boundary.
      {{"0", "0", "1", "1", "2", "0", "0", "2"}, Verdict::FirstPointNotOnItsSide, 0, 3},
      // Point 1 is also a point of class 2: points 4 and 1 pull the function back and forth in
      // every pass after the first, which also corrects at point 3.
      {{"-1", "-1", "-1", "-1", "1", "1", "-1", "-1"}, Verdict::PassLimit, -9, 3 + 2 * 49},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts[0] + " " + c.texts[4]);
    const SeparatingResult r = BuildSeparating({}, {}, c.texts);
    const Course& course = r.course;
    const Step last = course.At(course.size() - 1);
    EXPECT_EQ(last.verdict, c.verdict);
    EXPECT_EQ(last.value, c.lastValue);
    int corrections = 0;
    for (std::size_t i = 0; i < course.size(); ++i) corrections += course.Corrected(i) ? 1 : 0;
    EXPECT_EQ(corrections, c.corrections);
  }
}

TEST(Course, PressStoppedOrFailedEndsAtItsError) {
  struct Case {
    const char* name;
    TrainingTexts texts;
    rt::Failure failure;
    std::size_t steps;
    StepKind kind;
    FailureStage stage;  // of a Failure
    int32_t pass, point;
    PlanePoint at;
  };
  const Case cases[] = {
      {"BadText",
       {"3", "4", "5", "abc", "7", "8", "9", "10"},
       {Kind::Conversion, "'abc' is not a valid floating point value"},
       1,
       StepKind::Stop,
       FailureStage::Start,
       0,
       0,
       {0, 0}},
      {"BeyondTheRealRange",
       {"1", "1", "2", "2", "-1", "1e400", "0", "0"},
       {Kind::FloatingPoint, rt::kOverflowText},
       1,
       StepKind::Stop,
       FailureStage::Start,
       0,
       0,
       {0, 0}},
      // 4 * 1e308 is beyond the Real range: point 1's potential fails.
      {"OverflowAtTheStart",
       {"1e308", "1", "2", "2", "-1", "-1", "-2", "-2"},
       {Kind::FloatingPoint, rt::kOverflowText},
       1,
       StepKind::Failure,
       FailureStage::Start,
       0,
       1,
       {1e308, 1}},
      {"OverflowPresentingPoint2",
       {"1", "1", "1e308", "1", "-1", "-1", "-2", "-2"},
       {Kind::FloatingPoint, rt::kOverflowText},
       2,
       StepKind::Failure,
       FailureStage::Presentation,
       1,
       2,
       {1e308, 1}},
      // Trained in 9 passes; the frame has no width.
      {"FrameWithoutWidth",
       {"1e17", "1", "1e17", "2", "1e17", "3", "1e17", "4"},
       {Kind::FloatingPoint, rt::kDivByZeroText},
       1 + 4 * 9 + 2,
       StepKind::Failure,
       FailureStage::Frame,
       0,
       0,
       {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SeparatingResult r = BuildSeparating({}, {}, c.texts);
    ASSERT_EQ(r.failure, c.failure);
    ExpectLastStepIsTheResult(r);
    ASSERT_EQ(r.course.size(), c.steps);
    const Step last = r.course.At(c.steps - 1);
    EXPECT_EQ(last.kind, c.kind);
    if (c.kind == StepKind::Failure) {
      EXPECT_EQ(last.stage, c.stage);
    }
    EXPECT_EQ(last.pass, c.pass);
    EXPECT_EQ(last.point, c.point);
    EXPECT_EQ(last.at.x, c.at.x);
    EXPECT_EQ(last.at.y, c.at.y);
    // Every step before the error is one the training completed.
    for (std::size_t i = 0; i + 1 < c.steps; ++i) EXPECT_FALSE(r.course.At(i).failure) << i;
  }
  // The start's potential stays in force after the failed presentation.
  const SeparatingResult r =
      BuildSeparating({}, {}, {"1", "1", "1e308", "1", "-1", "-1", "-2", "-2"});
  EXPECT_EQ(r.course.At(1).coef, (Coefficients{1, 4, 4, 16}));
  // After the verdict, the frame's failure keeps the trained function.
  const SeparatingResult frame =
      BuildSeparating({}, {}, {"1e17", "1", "1e17", "2", "1e17", "3", "1e17", "4"});
  EXPECT_EQ(frame.course.At(frame.course.size() - 2).kind, StepKind::Verdict);
}

TEST(Course, TestPressesAppendTheirStepOrTheirError) {
  SeparatingResult r = BuildSeparating({}, {}, {"1", "1", "2", "2", "-1", "-1", "-2", "-2"});
  Course& course = r.course;
  const std::size_t trained = course.size();
  struct Case {
    const char* x;
    const char* y;
    StepKind kind;
    int32_t cls;
    rt::Real value;  // 8x + 8y
    std::optional<rt::Failure> failure;
    PlanePoint at;
  };
  const Case cases[] = {
      {"3", "0", StepKind::TestPoint, 1, 24, std::nullopt, {3, 0}},
      {"1", "-1", StepKind::TestPoint, 0, 0, std::nullopt, {1, -1}},
      {"-3.5", "0", StepKind::TestPoint, 2, -28, std::nullopt, {-3.5, 0}},
      {"x",
       "1",
       StepKind::Stop,
       0,
       0,
       rt::Failure{Kind::Conversion, "'x' is not a valid floating point value"},
       {0, 0}},
      // 8 * 1e308 leaves the Real range while f is evaluated.
      {"1e308",
       "0",
       StepKind::Failure,
       0,
       0,
       rt::Failure{Kind::FloatingPoint, rt::kOverflowText},
       {1e308, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    const TestPointResult t = ClassifyTestPoint(r.training, r.frame, c.x, c.y);
    EXPECT_EQ(t.step.failure, t.failure);
    course.Append(t.step);
    const Step s = course.At(course.size() - 1);
    EXPECT_EQ(s.kind, c.kind);
    EXPECT_EQ(s.cls, c.cls);
    EXPECT_EQ(s.value, c.value);
    EXPECT_EQ(s.failure, c.failure);
    EXPECT_EQ(s.at.x, c.at.x);
    EXPECT_EQ(s.at.y, c.at.y);
    EXPECT_EQ(s.coef, (Coefficients{0, 8, 8, 0}));
    if (c.kind == StepKind::Failure) {
      EXPECT_EQ(s.stage, FailureStage::TestPoint);
    }
  }
  EXPECT_EQ(course.size(), trained + std::size(cases));
  // The training's steps stay as they were.
  EXPECT_EQ(course.KindAt(trained - 1), StepKind::Verdict);
}

TEST(Course, BytesOfTheLongestTrainingAndOfAMillionTestPoints) {
  EXPECT_EQ(Course{}.Bytes(), 0u);
  // The pass limit: the most steps a training takes.
  const SeparatingResult r =
      BuildSeparating({}, {}, {"-1", "-1", "-1", "-1", "1", "1", "-1", "-1"});
  ASSERT_EQ(r.course.size(), 2 + 4 * static_cast<std::size_t>(kMaxPasses));
  EXPECT_LE(r.course.Bytes(), 64u * 1024);
  EXPECT_GT(r.course.Bytes(), r.course.size() * sizeof(rt::Real));

  Course course = r.course;
  const TestPointResult t = ClassifyTestPoint(r.training, r.frame, "3", "0");
  for (int i = 0; i < 1000000; ++i) course.Append(t.step);
  EXPECT_GE(course.Bytes(), course.size() * sizeof(PlanePoint));
  EXPECT_LE(course.Bytes(), 64u << 20);
  // An error's text is counted with it.
  const TestPointResult bad = ClassifyTestPoint(r.training, r.frame, std::string(200, 'z'), "0");
  Course one;
  one.Append(bad.step);
  EXPECT_GT(one.Bytes(), 200u);
}

}  // namespace
