#include "training.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/fpu.h"
#include "examples.h"
#include "testing/sequence_random.h"

namespace perceptron {
namespace {

// Counts the seedings, and hands out v0, v0 + 1, ... so every draw is recognisable.
class CountingRandom : public rt::RandomSource {
 public:
  void Randomize() override { ++seedings; }
  int32_t Random(int32_t n) override {
    order.push_back(n);
    return next++ % n;
  }
  int seedings = 0;
  int32_t next = 0;
  std::vector<int32_t> order;
};

Training Counts(int32_t k, int32_t m, int32_t n) {
  Training s;
  s.K = k;
  s.M = m;
  s.N = n;
  return s;
}

// Samples drawn from an arbitrary but fixed sequence of values.
Training Sampled(int32_t k, int32_t m, int32_t n, std::vector<int32_t> values) {
  Training s = Counts(k, m, n);
  rt::SequenceRandom random(std::move(values));
  GenerateSample(s, random);
  return s;
}

std::vector<int32_t> Scrambled(uint32_t seed, int count) {
  std::vector<int32_t> values;
  for (int i = 0; i < count; ++i) {
    seed = seed * 1103515245u + 12345u;
    values.push_back(static_cast<int32_t>((seed >> 16) % 20));
  }
  return values;
}

TEST(VecMult, SumsTheFirstNProducts) {
  const FeatCol a = Vec({1, -2, 3, 100});
  const FeatCol b = Vec({4, 5, -6, 100});
  EXPECT_EQ(VecMult(a, b, 0), 0);
  EXPECT_EQ(VecMult(a, b, 1), 4);
  EXPECT_EQ(VecMult(a, b, 3), 4 - 10 - 18);
}

TEST(VecMult, ASumBeyondTheRealRangeIsAnOverflow) {
  const FeatCol a = Vec({1e308, 1e308});
  EXPECT_THROW(VecMult(a, Vec({9, 9}), 2), rt::FloatError);
  rt::fpu::Clear();  // the handler's runner does this between presses
}

TEST(GenerateSample, DrawsFeatureByFeatureObjectByObjectClassByClass) {
  Training s = Counts(2, 3, 2);
  s.Object(3, 1)[1] = 77;  // a class beyond K
  s.Object(1, 4)[1] = 77;  // an object beyond M
  s.Object(1, 1)[4] = 77;  // a component beyond N + 1
  CountingRandom random;
  GenerateSample(s, random);

  EXPECT_EQ(random.seedings, 1);
  EXPECT_EQ(random.order, std::vector<int32_t>(2 * 3 * 2, 20));
  Real expected = -10;
  for (int32_t c = 1; c <= 2; ++c)
    for (int32_t o = 1; o <= 3; ++o) {
      for (int32_t f = 1; f <= 2; ++f) EXPECT_EQ(s.Object(c, o)[f], expected++);
      EXPECT_EQ(s.Object(c, o)[3], 1) << "constant component of [" << c << "][" << o << "]";
    }
  EXPECT_EQ(s.Object(3, 1)[1], 77);
  EXPECT_EQ(s.Object(1, 4)[1], 77);
  EXPECT_EQ(s.Object(1, 1)[4], 77);
}

TEST(GenerateSample, FeaturesSpanMinusTenToNine) {
  Training s = Sampled(1, 2, 1, {0, 19});
  EXPECT_EQ(s.Object(1, 1)[1], -10);
  EXPECT_EQ(s.Object(1, 2)[1], 9);
}

// Class 1 at x = 2, class 2 at x = -4: the first presentation is a tie of zeros and is
// corrected although class 1 wins; the second pass makes no correction.
TEST(Train, TwoClassesOneFeatureByHand) {
  Training s = Sampled(2, 1, 1, kTwoPointsDraws);
  const TrainingResult r = Train(s);
  EXPECT_EQ(r.passes, 2);
  EXPECT_FALSE(r.limitReached);
  EXPECT_EQ(s.Weights(1)[1], 2);
  EXPECT_EQ(s.Weights(1)[2], 1);
  EXPECT_EQ(s.Weights(2)[1], -2);
  EXPECT_EQ(s.Weights(2)[2], -1);
}

// Class 1 at 5, class 2 at -5, class 3 at 0. Pass 1: class 2 wins its own object but ties with
// class 3, so it is corrected; class 3 loses to class 1. Pass 2: class 3 ties all three.
// Every correction punishes all other classes, whatever their values.
TEST(Train, ThreeClassesByHandShowsTieAndPunishRules) {
  Training s = Sampled(3, 1, 1, {15, 5, 10});
  const TrainingResult r = Train(s);
  EXPECT_EQ(r.passes, 3);
  EXPECT_FALSE(r.limitReached);
  EXPECT_EQ(s.Weights(1)[1], 10);
  EXPECT_EQ(s.Weights(1)[2], -2);
  EXPECT_EQ(s.Weights(2)[1], -10);
  EXPECT_EQ(s.Weights(2)[2], -2);
  EXPECT_EQ(s.Weights(3)[1], 0);
  EXPECT_EQ(s.Weights(3)[2], 0);
}

TEST(Train, OneClassStopsAfterOnePassWithZeroWeights) {
  Training s = Sampled(1, 15, 10, Scrambled(7, 150));
  s.Weights(1)[5] = 3;  // left over from an earlier training
  const TrainingResult r = Train(s);
  EXPECT_EQ(r.passes, 1);
  EXPECT_FALSE(r.limitReached);
  for (int32_t f = 1; f <= 11; ++f) EXPECT_EQ(s.Weights(1)[f], 0);
}

TEST(Train, TwoClassesGetOppositeWeightVectors) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    Training s = Sampled(2, 15, 10, Scrambled(seed, 300));
    Train(s);
    for (int32_t f = 1; f <= 11; ++f) EXPECT_EQ(s.Weights(2)[f], -s.Weights(1)[f]) << seed;
  }
}

TEST(Train, SeparableSampleStopsEarlyAndSeparatesEveryObject) {
  Training s = Sampled(3, 4, 6, Scrambled(2, 72));
  const TrainingResult r = Train(s);
  ASSERT_LT(r.passes, kPassLimit);
  EXPECT_FALSE(r.limitReached);
  for (int32_t i = 1; i <= s.K; ++i)
    for (int32_t o = 1; o <= s.M; ++o) {
      const Real own = DecisionValue(s, i, s.Object(i, o));
      for (int32_t c = 1; c <= s.K; ++c) {
        if (c == i) continue;
        EXPECT_GT(own, DecisionValue(s, c, s.Object(i, o))) << i << "," << o;
      }
    }
}

// The same object in both classes can never be separated.
TEST(Train, InseparableSampleRunsAllPassesAndReportsTheLimit) {
  Training s = Sampled(2, 3, 2, kInseparableDraws);
  const TrainingResult r = Train(s);
  EXPECT_EQ(r.passes, kPassLimit);
  EXPECT_TRUE(r.limitReached);
  // Each pass ends with class 2 undoing what class 1 did: the last pass leaves zeros.
  for (int32_t c = 1; c <= 2; ++c)
    for (int32_t f = 1; f <= 3; ++f) EXPECT_EQ(s.Weights(c)[f], 0);
}

TEST(Train, TrainingOverwritesOnlyItsOwnWeights) {
  Training s = Sampled(2, 1, 1, {12, 6});
  s.Weights(3)[1] = 5;  // a class beyond K
  s.Weights(1)[3] = 5;  // a component beyond N + 1
  Train(s);
  EXPECT_EQ(s.Weights(3)[1], 5);
  EXPECT_EQ(s.Weights(1)[3], 5);
}

TEST(Classify, LargestValueWinsAndTiesGoToTheLowestClass) {
  Training s = Counts(3, 1, 1);
  s.Weights(1) = Vec({0, 0});
  s.Weights(2) = Vec({1, 0});
  s.Weights(3) = Vec({1, 0});
  EXPECT_EQ(Classify(s, Vec({2})), 2);   // values 0, 2, 2
  EXPECT_EQ(Classify(s, Vec({-2})), 1);  // values 0, -2, -2
  EXPECT_EQ(Classify(s, Vec({0})), 1);   // all 0
  s.Weights(3) = Vec({1, 0.5});
  EXPECT_EQ(Classify(s, Vec({2})), 3);  // the constant term counts with factor 1
}

TEST(Classify, NoTrainingOrOneClassNamesClassOne) {
  EXPECT_EQ(Classify(Training{}, FeatCol{}), 1);
  Training s = Sampled(1, 3, 2, {4, 17, 9});
  Train(s);
  EXPECT_EQ(Classify(s, Vec({1e6, -1e6})), 1);
}

TEST(Classify, TrainedWeightsPutTestVectorsOnTheirSide) {
  Training s = Sampled(2, 1, 1, kTwoPointsDraws);  // d1 = 2x + 1, d2 = -2x - 1
  Train(s);
  for (const ClassifiedExample& c : kTwoPointsTests) {
    EXPECT_EQ(Classify(s, Vec({c.x})), c.cls) << c.x;
    EXPECT_EQ(ClassMessage(Classify(s, Vec({c.x}))), c.message) << c.x;
  }
}

}  // namespace
}  // namespace perceptron
