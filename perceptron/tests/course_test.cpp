// The course of a press: step by step as worked out by hand, its last step the press's result,
// stops and failures, and the largest course's memory with weights replayed from checkpoints.
#include "course.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <initializer_list>
#include <set>

#include "data_examples.h"
#include "examples.h"
#include "testing/sequence_random.h"
#include "training.h"

namespace perceptron {
namespace {

using Kind = rt::Failure::Kind;

// Bit for bit, so that -0 and 0 differ.
testing::AssertionResult SameBits(const WeightSet& a, const WeightSet& b) {
  if (std::memcmp(a.data(), b.data(), sizeof a) == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "weight vectors differ";
}

TrainingRun Trained(std::vector<int32_t> draws, const CountTexts& counts) {
  rt::SequenceRandom random(std::move(draws));
  return TrainOnRandomSample(Training{}, counts, random);
}

std::vector<int32_t> Scrambled(uint32_t seed, int count) {
  std::vector<int32_t> values;
  for (int i = 0; i < count; ++i) {
    seed = seed * 1103515245u + 12345u;
    values.push_back(static_cast<int32_t>((seed >> 16) % 20));
  }
  return values;
}

// A sample of k classes of m objects with n features from a fixed sequence: integers in
// -10 .. 9, or reals with two decimals (the training in Extended).
Sample Scattered(int32_t k, int32_t m, int32_t n, uint32_t seed, bool reals) {
  std::vector<std::vector<std::vector<Real>>> classes(static_cast<std::size_t>(k));
  for (auto& objects : classes)
    for (int32_t o = 0; o < m; ++o) {
      std::vector<Real>& x = objects.emplace_back();
      for (int32_t f = 0; f < n; ++f) {
        seed = seed * 1103515245u + 12345u;
        const auto draw = static_cast<int32_t>((seed >> 16) % 2000);
        x.push_back(reals ? (draw - 1000) / 100.0 : draw % 20 - 10);
      }
    }
  return MakeSample(n, classes);
}

struct Row {
  StepKind kind;
  int32_t pass, cls, object;
  std::vector<Real> values;  // d1 .. dK before the correction
  int32_t winner;
  bool tie, corrected;
  std::vector<FeatCol> weights;  // after the step
  int32_t corrections;           // of a pass end
};

// Checks a course step by step against rows worked out by hand.
void ExpectSteps(const Course& course, const std::vector<Row>& rows,
                 const std::vector<FeatCol>& objects) {
  ASSERT_EQ(course.Size(), static_cast<int64_t>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto step = static_cast<int64_t>(i);
    const Row& row = rows[i];
    SCOPED_TRACE("step " + std::to_string(i));
    ASSERT_EQ(course.Kind(step), row.kind);
    EXPECT_EQ(course.PassOf(step), row.pass);
    const WeightSet weights = course.WeightsAfter(step);
    for (std::size_t c = 0; c < row.weights.size(); ++c)
      EXPECT_EQ(weights[c], row.weights[c]) << "w" << c + 1;
    if (row.kind == StepKind::PassEnd) {
      EXPECT_EQ(course.Corrections(row.pass), row.corrections);
      EXPECT_EQ(course.PassEndStep(row.pass), step);
      continue;
    }
    if (row.kind != StepKind::Presentation) continue;
    EXPECT_EQ(course.PresentationAt(step),
              (Presentation{row.pass, row.cls, row.object, row.winner, row.tie, row.corrected}));
    EXPECT_EQ(course.Features(step), objects[static_cast<std::size_t>(row.cls - 1)]);
    const std::array<Real, kMaxClasses> values = course.Values(step);
    for (std::size_t c = 0; c < row.values.size(); ++c)
      EXPECT_EQ(values[c], row.values[c]) << "d" << c + 1;
  }
}

// Class 1 at 5, class 2 at -5, class 3 at 0, one object each, worked out by hand. Pass 1
// corrects all three (a tie of zeros, class 2 tied with class 3, class 1 tied with class 2),
// pass 2 the tie of all three at class 3, pass 3 nothing.
TEST(Course, ThreeClassesStepByStepByHand) {
  const TrainingRun run = Trained({15, 5, 10}, {"3", "1", "1"});
  const FeatCol x1 = Vec({5, 1}), x2 = Vec({-5, 1}), x3 = Vec({0, 1});
  using enum StepKind;
  const std::vector<Row> rows = {
      {Presentation,
       1,
       1,
       1,
       {0, 0, 0},
       1,
       true,
       true,
       {Vec({5, 1}), Vec({-5, -1}), Vec({-5, -1})},
       0},
      {Presentation,
       1,
       2,
       1,
       {-24, 24, 24},
       2,
       true,
       true,
       {Vec({10, 0}), Vec({-10, 0}), Vec({0, -2})},
       0},
      {Presentation,
       1,
       3,
       1,
       {0, 0, -2},
       1,
       true,
       true,
       {Vec({10, -1}), Vec({-10, -1}), Vec({0, -1})},
       0},
      {PassEnd, 1, 0, 0, {}, 0, false, false, {Vec({10, -1}), Vec({-10, -1}), Vec({0, -1})}, 3},
      {Presentation,
       2,
       1,
       1,
       {49, -51, -1},
       1,
       false,
       false,
       {Vec({10, -1}), Vec({-10, -1}), Vec({0, -1})},
       0},
      {Presentation,
       2,
       2,
       1,
       {-51, 49, -1},
       2,
       false,
       false,
       {Vec({10, -1}), Vec({-10, -1}), Vec({0, -1})},
       0},
      {Presentation,
       2,
       3,
       1,
       {-1, -1, -1},
       1,
       true,
       true,
       {Vec({10, -2}), Vec({-10, -2}), Vec({0, 0})},
       0},
      {PassEnd, 2, 0, 0, {}, 0, false, false, {Vec({10, -2}), Vec({-10, -2}), Vec({0, 0})}, 1},
      {Presentation,
       3,
       1,
       1,
       {48, -52, 0},
       1,
       false,
       false,
       {Vec({10, -2}), Vec({-10, -2}), Vec({0, 0})},
       0},
      {Presentation,
       3,
       2,
       1,
       {-52, 48, 0},
       2,
       false,
       false,
       {Vec({10, -2}), Vec({-10, -2}), Vec({0, 0})},
       0},
      {Presentation,
       3,
       3,
       1,
       {-2, -2, 0},
       3,
       false,
       false,
       {Vec({10, -2}), Vec({-10, -2}), Vec({0, 0})},
       0},
      {PassEnd, 3, 0, 0, {}, 0, false, false, {Vec({10, -2}), Vec({-10, -2}), Vec({0, 0})}, 0},
  };
  ExpectSteps(run.course, rows, {x1, x2, x3});
  EXPECT_EQ(run.course.Passes(), 3);
  EXPECT_EQ(run.course.PresentationsPerPass(), 3);
  EXPECT_EQ(run.course.PassStart(2), 4);
  EXPECT_FALSE(run.course.LimitReached());
}

// Class 1 at 1, class 2 at -1 and 0.5 (the training in Extended): a pass presents object 1 of
// both classes, then object 2 of class 2. Pass 1 corrects all three, pass 2 nothing.
TEST(Course, UnequalClassesStepByStepByHand) {
  const TrainingRun run = TrainOnSample(Training{}, MakeSample(1, {{{1}}, {{-1}, {0.5}}}));
  const Course& course = run.course;
  const struct {
    int64_t step;
    int32_t cls, object;
    Real d1, d2;
    int32_t winner;
    bool tie, corrected;
    FeatCol w1, w2;
  } rows[] = {
      {0, 1, 1, 0, 0, 1, true, true, Vec({1, 1}), Vec({-1, -1})},
      {1, 2, 1, 0, 0, 1, true, true, Vec({2, 0}), Vec({-2, 0})},
      {2, 2, 2, 1, -1, 1, false, true, Vec({1.5, -1}), Vec({-1.5, 1})},
      {4, 1, 1, 0.5, -0.5, 1, false, false, Vec({1.5, -1}), Vec({-1.5, 1})},
      {5, 2, 1, -2.5, 2.5, 2, false, false, Vec({1.5, -1}), Vec({-1.5, 1})},
      {6, 2, 2, -0.25, 0.25, 2, false, false, Vec({1.5, -1}), Vec({-1.5, 1})},
  };
  ASSERT_EQ(course.Size(), 8);
  EXPECT_EQ(course.Kind(3), StepKind::PassEnd);
  EXPECT_EQ(course.Kind(7), StepKind::PassEnd);
  for (const auto& r : rows) {
    SCOPED_TRACE("step " + std::to_string(r.step));
    ASSERT_EQ(course.Kind(r.step), StepKind::Presentation);
    const Presentation p = course.PresentationAt(r.step);
    EXPECT_EQ(p, (Presentation{r.step < 3 ? 1 : 2, r.cls, r.object, r.winner, r.tie, r.corrected}));
    const auto values = course.Values(r.step);
    EXPECT_EQ(values[0], r.d1);
    EXPECT_EQ(values[1], r.d2);
    EXPECT_EQ(course.WeightsAfter(r.step)[0], r.w1);
    EXPECT_EQ(course.WeightsAfter(r.step)[1], r.w2);
  }
  EXPECT_EQ(course.Corrections(1), 3);
  EXPECT_EQ(course.Corrections(2), 0);
}

// The last step is what the window shows, bit for bit; every pass end is the pass the training
// reports; every presentation's values are DecisionValue's under the weights before it, its
// winner and correction follow from them, and weights change exactly at corrections.
void ExpectCourseOfRun(const TrainingRun& run) {
  const Course& course = run.course;
  const Training& t = run.training;
  ASSERT_EQ(course.Passes(), run.trained.passes);
  EXPECT_EQ(course.LimitReached(), run.trained.limitReached);
  EXPECT_EQ(course.K(), t.K);
  EXPECT_EQ(course.N(), t.N);
  const int64_t last = course.Size() - 1;
  EXPECT_EQ(course.Kind(last), run.trained.limitReached ? StepKind::PassLimit : StepKind::PassEnd);
  EXPECT_TRUE(SameBits(course.WeightsAfter(last), t.weights));
  for (int32_t p = 1; p <= course.Passes(); ++p) {
    const Pass& pass = run.trained.course[static_cast<std::size_t>(p - 1)];
    EXPECT_EQ(course.Corrections(p), pass.corrections) << "pass " << p;
    EXPECT_TRUE(SameBits(course.WeightsAfter(course.PassEndStep(p)), pass.weights)) << "pass " << p;
  }
  // Long courses are checked at steps spread over them, each against the step before it.
  const int64_t stride = std::max<int64_t>(1, last / 1500) | 1;
  Training before = t;
  for (int64_t step = 0; step <= last; step += stride) {
    if (course.Kind(step) != StepKind::Presentation) continue;
    if (step == 0)
      for (int32_t c = 1; c <= t.K; ++c)
        for (int32_t f = 1; f <= t.N + 1; ++f) before.Weights(c)[f] = 0;
    else
      before.weights = course.WeightsAfter(step - 1);
    const Presentation p = course.PresentationAt(step);
    EXPECT_EQ(p.pass, course.PassOf(step));
    const FeatCol& x = course.Features(step);
    ASSERT_EQ(x, t.Object(p.cls, p.object)) << step;
    const auto values = course.Values(step);
    const auto d = [&](int32_t c) { return values[static_cast<std::size_t>(c - 1)]; };
    int32_t winner = 1;
    for (int32_t c = 1; c <= t.K; ++c) {
      ASSERT_EQ(d(c), DecisionValue(before, c, x)) << step;
      if (d(c) > d(winner)) winner = c;
    }
    bool tie = false;
    for (int32_t c = 1; c <= t.K; ++c) tie = tie || (c != winner && d(c) == d(winner));
    ASSERT_EQ(p.winner, winner) << step;
    ASSERT_EQ(p.tie, tie) << step;
    ASSERT_EQ(p.corrected, winner != p.cls || tie) << step;
    ASSERT_EQ(SameBits(course.WeightsAfter(step), before.weights), !p.corrected) << step;
  }
}

TEST(Course, LastStepIsThePressResultOnWorkedAndRandomSamples) {
  {
    SCOPED_TRACE("two points");
    ExpectCourseOfRun(Trained(kTwoPointsDraws, {"2", "1", "1"}));
  }
  {
    SCOPED_TRACE("inseparable");
    const TrainingRun run = Trained(kInseparableDraws, {"2", "3", "2"});
    ASSERT_TRUE(run.trained.limitReached);
    EXPECT_EQ(run.course.Size(), kPassLimit * (6 + 1) + 1);
    ExpectCourseOfRun(run);
  }
  {
    SCOPED_TRACE("unequal pair");
    ExpectCourseOfRun(TrainOnSample(Training{}, kUnequalPair));
  }
  const struct {
    const char *k, *m, *n;
  } drawn[] = {
      {"1", "15", "10"}, {"2", "15", "3"}, {"3", "4", "6"}, {"5", "7", "2"}, {"10", "15", "10"}};
  for (uint32_t seed : {1u, 2u, 3u})
    for (const auto& d : drawn) {
      SCOPED_TRACE(std::string("drawn ") + d.k + "x" + d.m + "x" + d.n + " seed " +
                   std::to_string(seed));
      ExpectCourseOfRun(Trained(Scrambled(seed, 10 * 15 * 10), {d.k, d.m, d.n}));
    }
  for (uint32_t seed : {4u, 5u})
    for (bool reals : {false, true}) {
      SCOPED_TRACE("opened seed " + std::to_string(seed) + (reals ? " reals" : " integers"));
      ExpectCourseOfRun(TrainOnSample(Training{}, Scattered(4, 120, 3, seed, reals)));
    }
}

// Not recording changes nothing the window shows.
TEST(Course, APressNotRecordingLeavesItEmptyAndTheRestAlike) {
  rt::SequenceRandom a(Scrambled(9, 300)), b(Scrambled(9, 300));
  const TrainingRun on = TrainOnRandomSample(Training{}, {"4", "15", "5"}, a);
  const TrainingRun off = TrainOnRandomSample(Training{}, {"4", "15", "5"}, b, Recording::Off);
  EXPECT_GT(on.course.Size(), 0);
  EXPECT_EQ(off.course.Size(), 0);
  EXPECT_TRUE(SameBits(on.training.weights, off.training.weights));
  EXPECT_EQ(on.sampleLines, off.sampleLines);
  EXPECT_EQ(on.functionLines, off.functionLines);
  EXPECT_EQ(TrainOnSample(Training{}, kUnequalPair, Recording::Off).course.Size(), 0);
}

// A press that stops at a count leaves one step: that count, with the failure or the range
// message as the press's result holds them.
TEST(Course, AStoppedPressHasOneStep) {
  using Count = StopStep::Count;
  const struct {
    CountTexts counts;
    Count count;
  } cases[] = {
      {{"x", "3", "2"}, Count::Classes},    {{"3", "", "2"}, Count::Objects},
      {{"3", "4", "2.5"}, Count::Features}, {{"11", "abc", "2"}, Count::Classes},
      {{"3", "16", "x"}, Count::Objects},   {{"3", "15", "0"}, Count::Features},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.counts.classes + "/" + c.counts.objects + "/" + c.counts.features);
    const TrainingRun run = Trained({7}, c.counts);
    ASSERT_TRUE(run.failure || run.rangeText);
    ASSERT_EQ(run.course.Size(), 1);
    EXPECT_EQ(run.course.Kind(0), StepKind::Stop);
    EXPECT_EQ(run.course.Stop(), (StopStep{c.count, run.failure, run.rangeText}));
  }
}

// d1(x) = 2x1 - 4x2 + 1 = -d2(x). A classification appends its one step after the training's
// last; a cell or a value that stops it makes that step its failure, with what was read and
// computed before it.
TEST(Course, AClassificationAppendsItsStepAndAFailureEndsThere) {
  TrainingRun run = Trained({12, 6, 6, 12}, {"2", "1", "2"});
  Course course = run.course;
  const int64_t training = course.Size();
  const Real largest = std::numeric_limits<Real>::max();
  const struct {
    std::vector<std::string> cells;
    int32_t features, classes;
    FeatCol x;
    std::vector<Real> values;
    int32_t cls;
    std::optional<rt::Failure> failure;
  } cases[] = {
      {{"1", "0.5"}, 2, 2, Vec({1, 0.5}), {1, -1}, 1, {}},
      {{"-1", "1"}, 2, 2, Vec({-1, 1}), {-5, 5}, 2, {}},
      {{"1", "abc"},
       1,
       0,
       Vec({1}),
       {},
       0,
       rt::Failure{Kind::Conversion, "'abc' is not a valid floating point value"}},
      {{"1e400", "1"},
       0,
       0,
       Vec({}),
       {},
       0,
       rt::Failure{Kind::FloatingPoint, "Floating point overflow"}},
      {{"1.7976931348623158e308", "0"},
       2,
       0,
       Vec({largest, 0}),
       {},
       0,
       rt::Failure{Kind::FloatingPoint, "Floating point overflow"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cells[0] + " " + c.cells[1]);
    const Classification r = ClassifyTestVector(run.training, c.cells);
    EXPECT_EQ(r.step.features, c.features);
    EXPECT_EQ(r.step.classes, c.classes);
    EXPECT_EQ(r.step.x, c.x);
    for (std::size_t i = 0; i < c.values.size(); ++i) EXPECT_EQ(r.step.values[i], c.values[i]);
    EXPECT_EQ(r.step.cls, c.cls);
    EXPECT_EQ(r.step.failure, c.failure);
    // The step is what the result shows.
    EXPECT_EQ(r.step.failure, r.failure);
    EXPECT_EQ(r.step.x, r.x);
    EXPECT_EQ(r.step.values, r.values);
    if (!r.failure) {
      EXPECT_EQ(r.step.cls, r.cls);
    }
    course.Append(r.step);
    const int64_t last = course.Size() - 1;
    ASSERT_EQ(course.Kind(last), StepKind::Test);
    EXPECT_EQ(course.Test(last), r.step);
    EXPECT_TRUE(SameBits(course.WeightsAfter(last), run.training.weights));
  }
  EXPECT_EQ(course.Size(), training + 5);
  EXPECT_EQ(course.Kind(training - 1), StepKind::PassEnd);
  // Before any training: class 1, no value, no cell read.
  Course none;
  none.Append(ClassifyTestVector(Training{}, {"abc"}).step);
  ASSERT_EQ(none.Size(), 1);
  TestStep classOne;
  classOne.cls = 1;
  EXPECT_EQ(none.Test(0), classOne);
}

// The largest sample a file may hold, trained all kPassLimit passes: 10^6 presentations.
// The course stays within 64 MiB, and the weights replayed from its checkpoints are those of a
// straight run of the training written out here, at checkpoints and between them.
TEST(Course, LargestCourseFitsAndReplaysTheStraightRun) {
  const Sample sample = Scattered(kMaxClasses, kMaxSampleObjects, kMaxFeatures, 2024, false);
  const TrainingRun run = TrainOnSample(Training{}, sample);
  ASSERT_TRUE(run.trained.limitReached);
  const Course& course = run.course;
  const int64_t perPass = kMaxClasses * kMaxSampleObjects;
  ASSERT_EQ(course.Size(), kPassLimit * (perPass + 1) + 1);
  EXPECT_LE(course.Bytes(), std::size_t{64} << 20);
  RecordProperty("course_bytes", std::to_string(course.Bytes()));

  constexpr int64_t every = Course::kCheckpointEvery;
  const std::set<int64_t> shown = {0,           1,       every - 1,      every,  every + 1,
                                   perPass - 1, perPass, 5 * every + 17, 123456, perPass * 50 + 3,
                                   999998,      999999};
  // Straight: every presentation in Real, exact for these integers.
  std::array<std::array<Real, kMaxFeatures + 1>, kMaxClasses> w{};
  int64_t j = 0;
  for (int32_t pass = 1; pass <= kPassLimit; ++pass)
    for (int32_t o = 0; o < kMaxSampleObjects; ++o)
      for (int32_t i = 0; i < kMaxClasses; ++i, ++j) {
        const FeatCol& x = sample.classes[static_cast<std::size_t>(i)][static_cast<std::size_t>(o)];
        std::array<Real, kMaxClasses> d{};
        for (std::size_t c = 0; c < kMaxClasses; ++c)
          for (std::size_t f = 0; f <= kMaxFeatures; ++f) d[c] += w[c][f] * x.c[f];
        std::size_t m = 0;
        for (std::size_t c = 1; c < kMaxClasses; ++c)
          if (d[c] > d[m]) m = c;
        bool tie = false;
        for (std::size_t c = 0; c < kMaxClasses; ++c) tie = tie || (c != m && d[c] == d[m]);
        if (m != static_cast<std::size_t>(i) || tie)
          for (std::size_t c = 0; c < kMaxClasses; ++c)
            for (std::size_t f = 0; f <= kMaxFeatures; ++f)
              w[c][f] += static_cast<int32_t>(c) == i ? x.c[f] : -x.c[f];
        if (!shown.contains(j)) continue;
        const int64_t step = j / perPass * (perPass + 1) + j % perPass;
        SCOPED_TRACE("presentation " + std::to_string(j));
        ASSERT_EQ(course.Kind(step), StepKind::Presentation);
        EXPECT_EQ(course.PresentationAt(step).corrected, m != static_cast<std::size_t>(i) || tie);
        const auto values = course.Values(step);
        const WeightSet replayed = course.WeightsAfter(step);
        for (std::size_t c = 0; c < kMaxClasses; ++c) {
          EXPECT_EQ(values[c], d[c]) << "d" << c + 1;
          EXPECT_EQ(replayed[c].c, w[c]) << "w" << c + 1;
        }
      }
  ExpectCourseOfRun(run);
}

}  // namespace
}  // namespace perceptron
