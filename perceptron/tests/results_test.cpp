// The one result of each button's computation: everything the window then shows, and what a
// press that stops keeps.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "core/numtext.h"
#include "data_examples.h"
#include "examples.h"
#include "testing/sequence_random.h"
#include "testing/throws_text.h"
#include "training.h"

namespace perceptron {
namespace {

using Kind = rt::Failure::Kind;

// A press on a fresh window whose random source hands out `draws`.
TrainingRun Trained(std::vector<int32_t> draws, const CountTexts& counts) {
  rt::SequenceRandom random(std::move(draws));
  return TrainOnRandomSample(Training{}, counts, random);
}

// Class 1 at x = 2, class 2 at x = -4. Pass 1 corrects the first object only (a tie of
// zeros), pass 2 corrects nothing.
TEST(TrainOnRandomSample, TwoPointsByHandGiveEverythingTheWindowShows) {
  const TrainingRun run = Trained(kTwoPointsDraws, {"2", "1", "1"});
  EXPECT_FALSE(run.failure);
  EXPECT_FALSE(run.rangeText);
  EXPECT_EQ(run.training.K, 2);
  EXPECT_EQ(run.training.M, 1);
  EXPECT_EQ(run.training.N, 1);
  EXPECT_EQ(run.training.Object(1, 1), Vec({2, 1}));
  EXPECT_EQ(run.training.Object(2, 1), Vec({-4, 1}));
  EXPECT_EQ(run.training.Weights(1), Vec({2, 1}));
  EXPECT_EQ(run.training.Weights(2), Vec({-2, -1}));
  EXPECT_EQ(run.sampleLines, (std::vector<std::string>{"1 класс:", "(2;)", "2 класс:", "(-4;)"}));
  EXPECT_EQ(run.functionLines, (std::vector<std::string>{"d1(x)=2x1+1", "d2(x)=-2x1-1"}));
  EXPECT_EQ(run.gridRows, 1);

  EXPECT_EQ(run.trained.passes, 2);
  EXPECT_FALSE(run.trained.limitReached);
  ASSERT_EQ(run.trained.course.size(), 2u);
  EXPECT_EQ(run.trained.course[0].corrections, 1);
  EXPECT_EQ(run.trained.course[1].corrections, 0);
  for (const Pass& pass : run.trained.course) {
    EXPECT_EQ(pass.weights[0], Vec({2, 1}));
    EXPECT_EQ(pass.weights[1], Vec({-2, -1}));
  }
}

TEST(TrainOnRandomSample, PassLimitIsReportedWithTheWholeListing) {
  const TrainingRun run = Trained(kInseparableDraws, {"2", "3", "2"});
  EXPECT_FALSE(run.failure);
  EXPECT_FALSE(run.rangeText);
  EXPECT_TRUE(run.trained.limitReached);
  EXPECT_EQ(run.trained.passes, kPassLimit);
  ASSERT_EQ(run.trained.course.size(), static_cast<std::size_t>(kPassLimit));
  for (const Pass& pass : run.trained.course) EXPECT_GT(pass.corrections, 0);
  EXPECT_EQ(run.trained.course.back().weights, run.training.weights);
  EXPECT_EQ(run.sampleLines.size(), 2u * (1 + 3));
  EXPECT_EQ(run.functionLines, (std::vector<std::string>{"d1(x)=0x1+0x2+0", "d2(x)=0x1+0x2+0"}));
  EXPECT_EQ(run.gridRows, 2);
}

// A bad or out-of-range count stops the press: nothing is drawn, listed or trained, and the
// kept sample and weights stay. The counts read before a bad text replace the kept ones; a count
// out of its range leaves all three kept.
TEST(TrainOnRandomSample, AStopKeepsTheCountsReadBeforeABadTextOnly) {
  const Training kept = Trained(kTwoPointsDraws, {"2", "1", "1"}).training;
  const struct {
    CountTexts counts;
    std::optional<rt::Failure> failure;
    std::optional<std::string> rangeText;
    int32_t K, M, N;
  } cases[] = {
      {{"x", "3", "2"},
       rt::Failure{Kind::Conversion, "''x'' is not a valid integer value"},
       {},
       2,
       1,
       1},
      {{"3", "", "2"},
       rt::Failure{Kind::Conversion, "'''' is not a valid integer value"},
       {},
       3,
       1,
       1},
      {{"3", "4", "2.5"},
       rt::Failure{Kind::Conversion, "''2.5'' is not a valid integer value"},
       {},
       3,
       4,
       1},
      {{"11", "abc", "2"}, {}, kClassesRangeText, 2, 1, 1},
      {{"3", "16", "x"}, {}, kObjectsRangeText, 2, 1, 1},
      {{"3", "15", "0"}, {}, kFeaturesRangeText, 2, 1, 1},
  };
  for (const auto& c : cases) {
    const std::string name = c.counts.classes + "/" + c.counts.objects + "/" + c.counts.features;
    rt::SequenceRandom random({7});
    const TrainingRun run = TrainOnRandomSample(kept, c.counts, random);
    EXPECT_EQ(run.failure, c.failure) << name;
    EXPECT_EQ(run.rangeText, c.rangeText) << name;
    EXPECT_EQ(run.training.K, c.K) << name;
    EXPECT_EQ(run.training.M, c.M) << name;
    EXPECT_EQ(run.training.N, c.N) << name;
    EXPECT_EQ(run.training.sample, kept.sample) << name;
    EXPECT_EQ(run.training.weights, kept.weights) << name;
    EXPECT_EQ(random.Draws(), 0u) << name;
    EXPECT_TRUE(run.sampleLines.empty() && run.functionLines.empty()) << name;
    EXPECT_TRUE(run.trained.course.empty()) << name;
  }
}

// Class 1 at 1, class 2 at -1 and 0.5: a pass presents object 1 of both classes, then object 2
// of class 2 alone. Pass 1 corrects all three (a tie of zeros, a tie at -1, class 1 winning at
// 0.5), pass 2 none. The stores beyond the sample keep what they held.
TEST(TrainOnSample, UnequalClassesByHandGiveEverythingTheWindowShows) {
  const Sample sample = MakeSample(1, {{{1}}, {{-1}, {0.5}}});
  Training kept;
  kept.Weights(3)[1] = 5;     // a class beyond the sample's
  kept.Object(1, 2)[1] = 77;  // an object beyond its class
  kept.Object(2, 1)[4] = 77;  // a component beyond the constant one
  const TrainingRun run = TrainOnSample(kept, sample);
  EXPECT_FALSE(run.failure);
  EXPECT_FALSE(run.rangeText);
  EXPECT_EQ(run.training.K, 2);
  EXPECT_EQ(run.training.M, 2);
  EXPECT_EQ(run.training.N, 1);
  EXPECT_EQ(run.training.Objects(1), 1);
  EXPECT_EQ(run.training.Objects(2), 2);
  EXPECT_EQ(run.sampleLines,
            (std::vector<std::string>{"1 класс:", "(1;)", "2 класс:", "(-1;)", "(0.5;)"}));
  ASSERT_EQ(run.trained.course.size(), 2u);
  EXPECT_EQ(run.trained.course[0].corrections, 3);
  EXPECT_EQ(run.trained.course[1].corrections, 0);
  EXPECT_FALSE(run.trained.limitReached);
  EXPECT_EQ(run.training.Weights(1), Vec({1.5, -1}));
  EXPECT_EQ(run.training.Weights(2), Vec({-1.5, 1}));
  EXPECT_EQ(run.functionLines, (std::vector<std::string>{"d1(x)=1.5x1-1", "d2(x)=-1.5x1+1"}));
  EXPECT_EQ(run.gridRows, 1);
  EXPECT_EQ(SampleOf(run.training), sample);
  EXPECT_EQ(run.training.Weights(3)[1], 5);
  EXPECT_EQ(run.training.Object(1, 2)[1], 77);
  EXPECT_EQ(run.training.Object(2, 1)[4], 77);
}

// The sample a file saves is the last one drawn or opened, also after a press that stopped
// having changed the counts; a press that draws replaces it, every class of M objects again.
TEST(TrainOnSample, TheSampleToSaveIsTheLastDrawnOrOpened) {
  const Sample opened = MakeSample(2, {{{1, 2}}, {{3, 4}, {5, 6}, {7, 8}}});
  const Training afterOpen = TrainOnSample(Training{}, opened).training;
  rt::SequenceRandom random({3});
  const TrainingRun stopped = TrainOnRandomSample(afterOpen, {"5", "abc", "1"}, random);
  EXPECT_EQ(stopped.training.K, 5);
  EXPECT_EQ(SampleOf(stopped.training), opened);
  const TrainingRun drawn = TrainOnRandomSample(afterOpen, {"2", "2", "1"}, random);
  EXPECT_EQ(SampleOf(drawn.training), MakeSample(1, {{{-7}, {-7}}, {{-7}, {-7}}}));
  EXPECT_EQ(drawn.sampleLines.size(), 2u * (1 + 2));
}

TEST(ClassifyTestVector, TwoPointsByHandGiveTheValuesAndTheMessage) {
  const Training trained = Trained(kTwoPointsDraws, {"2", "1", "1"}).training;  // d1 = 2x + 1 = -d2
  for (const ClassifiedExample& e : kTwoPointsTests) {
    const std::string cell = rt::FloatToStr(e.x);
    const Classification r = ClassifyTestVector(trained, {cell});
    EXPECT_FALSE(r.failure) << cell;
    EXPECT_EQ(r.x, Vec({e.x})) << cell;
    EXPECT_EQ(r.values[0], 2 * e.x + 1) << cell;
    EXPECT_EQ(r.values[1], -2 * e.x - 1) << cell;
    EXPECT_EQ(r.cls, e.cls) << cell;
    EXPECT_EQ(r.message, e.message) << cell;
  }
  // Before any training no cell is read.
  const Classification none = ClassifyTestVector(Training{}, {"abc"});
  EXPECT_FALSE(none.failure);
  EXPECT_EQ(none.cls, 1);
  EXPECT_EQ(none.message, "Представленный объект относится к 1-му классу.");
}

// d1(x) = 2x1 - 4x2 + 1 = -d2(x): the components read before a stop stay in the result.
TEST(ClassifyTestVector, ABadCellOrAValueBeyondRealStopsWithTheErrorsText) {
  const Training trained = Trained({12, 6, 6, 12}, {"2", "1", "2"}).training;
  const Real largest = std::numeric_limits<Real>::max();
  const struct {
    std::vector<std::string> cells;
    rt::Failure failure;
    FeatCol x;
  } cases[] = {
      {{"1", "abc"}, {Kind::Conversion, "'abc' is not a valid floating point value"}, Vec({1})},
      {{"1"}, {Kind::Conversion, "'' is not a valid floating point value"}, Vec({1})},
      {{"1e400", "1"}, {Kind::FloatingPoint, "Floating point overflow"}, Vec({})},
      {{"1.7976931348623158e308", "0"},
       {Kind::FloatingPoint, "Floating point overflow"},
       Vec({largest, 0})},
  };
  for (const auto& c : cases) {
    const Classification r = ClassifyTestVector(trained, c.cells);
    EXPECT_EQ(r.failure, c.failure) << c.cells[0];
    EXPECT_EQ(r.x, c.x) << c.cells[0];
    EXPECT_TRUE(r.message.empty()) << c.cells[0];
  }
  // Held in Extended, products beyond the Real range cancel before the sum is stored.
  const Classification r = ClassifyTestVector(trained, {"-4e307", "-2e307"});
  EXPECT_FALSE(r.failure);
  EXPECT_EQ(r.values[0], 1);
  EXPECT_EQ(r.values[1], -1);
  EXPECT_EQ(r.cls, 1);
}

}  // namespace
}  // namespace perceptron
