// One press as one call: what Classify returns for accepted, rejected and failing priors.
#include <gtest/gtest.h>

#include <cfenv>

#include "core/errors.h"
#include "core/fpu.h"
#include "core/numtext.h"
#include "core/random.h"
#include "densities.h"
#include "priors.h"
#include "testing/throws_text.h"
#include "testing/sequence_random.h"

namespace {

using namespace probclass;

// Class 1 alternates -100 and 539, class 2 alternates 100 and 739: means 219.5 and 419.5,
// both deviations 319.5.
const std::vector<int32_t> kAlternating = {0, 0, 639, 639};

TEST(Classify, AWholePressHoldsEveryStepOfThePlainLoops) {
  rt::SequenceRandom random(kAlternating);
  const Classification r = Classify(0.5L, 0.5L, random);
  EXPECT_TRUE(r.accepted);
  EXPECT_EQ(r.reached, Stage::Figures);
  EXPECT_FALSE(r.failure);
  EXPECT_EQ(random.Draws(), 20000u);
  EXPECT_EQ(r.p1, 0.5L);
  EXPECT_EQ(r.p2, 0.5L);
  EXPECT_EQ(r.estimates.class1.mu, 219.5L);
  EXPECT_EQ(r.estimates.class2.mu, 419.5L);
  EXPECT_EQ(r.estimates.class1.sigma, 319.5L);
  EXPECT_EQ(r.estimates.class2.sigma, 319.5L);
  // Equal deviations and priors: the crossing lies half-way, T one step beyond it.
  EXPECT_NEAR(static_cast<double>(r.scan.threshold), 319.501, 1e-6);
  // Bit for bit what the single-threaded steps give, one after the other.
  const ThresholdScan plain = ScanThreshold(0.5L, 0.5L, r.estimates, {1});
  EXPECT_EQ(r.scan.threshold, plain.threshold);
  EXPECT_EQ(r.scan.falseAlarmSum, plain.falseAlarmSum);
  EXPECT_EQ(r.missSum, MissSum(plain.threshold, 0.5L, r.estimates.class1, {1}));
  // Each sum divided by 0.5 is the share of a class on the wrong side of T, about 0.38 for
  // bells this wide, less the tails the sums leave out: class 2 below -100, class 1 above 1000.
  EXPECT_NEAR(static_cast<double>(r.figures.falseAlarm), 0.325, 0.005);
  EXPECT_NEAR(static_cast<double>(r.figures.miss), 0.370, 0.005);
  EXPECT_EQ(r.figures.total, r.figures.falseAlarm + r.figures.miss);
}

// The priors 0 and 1 on either side: exact figures, and T where the scan stops at once or is
// skipped.
TEST(Classify, ExtremePriorsGiveTheirFixedFigures) {
  struct Case {
    Extended p1, p2;
    Extended threshold;
    bool missSumPositive;
    Extended falseAlarm, miss, total;
  };
  const Case cases[] = {
      {0, 1, kScanStart + kStep, false, 1, 0, 1},
      {1, 0, kScanStart, true, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.p1)));
    rt::SequenceRandom random(kAlternating);
    const Classification r = Classify(c.p1, c.p2, random);
    ASSERT_EQ(r.reached, Stage::Figures);
    EXPECT_EQ(r.scan.threshold, c.threshold);
    EXPECT_EQ(r.missSum > 0, c.missSumPositive);
    EXPECT_EQ(r.figures.falseAlarm, c.falseAlarm);
    EXPECT_EQ(r.figures.miss, c.miss);
    EXPECT_EQ(r.figures.total, c.total);
  }
}

TEST(Classify, RejectedPriorsComputeNothingAndDrawNoSample) {
  for (const PriorsExample& c : kPriorsExamples) {
    if (c.accepted) continue;
    rt::SequenceRandom random(kAlternating);
    const Classification r = Classify(rt::StrToFloat(c.p1), rt::StrToFloat(c.p2), random);
    EXPECT_FALSE(r.accepted) << c;
    EXPECT_EQ(r.reached, Stage::None) << c;
    EXPECT_FALSE(r.failure) << c;
    EXPECT_EQ(random.Draws(), 0u) << c;
  }
}

// Every value of a class the same: deviation 0, and the scan divides by zero. The result keeps
// the estimates, for the picture, and the error, on one thread and on several alike.
TEST(Classify, AZeroDeviationStopsThePressAfterTheEstimates) {
  for (const unsigned threads : {1u, 2u}) {
    rt::SequenceRandom random({5});
    const Classification r = Classify(0.5L, 0.5L, random, {threads});
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(r.reached, Stage::Estimates) << threads;
    ASSERT_TRUE(r.failure) << threads;
    EXPECT_EQ(*r.failure, (rt::Failure{rt::Failure::Kind::FloatingPoint, rt::kDivByZeroText}));
    EXPECT_EQ(r.estimates.class1.mu, -95);
    EXPECT_EQ(r.estimates.class1.sigma, 0);
  }
  rt::fpu::Clear();
}

// A first prior so small that 1 plus it is exactly 1 passes the check; the false-alarm sum
// divided by it overflows. The result keeps T and the sums, so the threshold is still drawn.
TEST(Classify, ATinyFirstPriorOverflowsInTheFiguresAfterTheSums) {
  const Extended p1 = rt::StrToFloat("1e-4940");
  rt::SequenceRandom random(kAlternating);
  const Classification r = Classify(p1, 1, random);
  EXPECT_TRUE(r.accepted);
  EXPECT_EQ(r.reached, Stage::Miss);
  ASSERT_TRUE(r.failure);
  EXPECT_EQ(*r.failure, (rt::Failure{rt::Failure::Kind::FloatingPoint, rt::kOverflowText}));
  EXPECT_EQ(r.scan.threshold, kScanStart + kStep);
  EXPECT_GT(r.scan.falseAlarmSum, 0);
  rt::fpu::Clear();
}

// Flags left by earlier arithmetic of the caller do not stop a press.
TEST(Classify, StartsFromClearFlags) {
  std::feraiseexcept(FE_DIVBYZERO | FE_OVERFLOW);
  rt::SequenceRandom random(kAlternating);
  const Classification r = Classify(0, 1, random);
  EXPECT_EQ(r.reached, Stage::Figures);
  EXPECT_FALSE(r.failure);
}

}  // namespace
