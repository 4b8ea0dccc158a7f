// The course a press records: its stages in order, their numbers against values worked out
// here from the samples, the crossings, a press that stops, and the sums kept along the scan's
// grid for a moved threshold (bit for bit the press's figures at its own threshold).
#include <gtest/gtest.h>

#include <cmath>
#include <stop_token>

#include "core/random.h"
#include "densities.h"
#include "testing/sequence_random.h"
#include "threshold_sums.h"

namespace {

using namespace probclass;

using Steps = std::vector<CourseStep>;
const Steps kWhole = {CourseStep::Samples, CourseStep::Densities, CourseStep::Threshold,
                      CourseStep::Miss, CourseStep::Figures};

// The share of a normal distribution below z.
double Phi(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

// The samples of a worked example: class 1 alternates -100 and 100 (mean 0, deviation 100),
// class 2 alternates 200 - d and 200 + d (mean 200, deviation d).
std::vector<int32_t> Alternating(int32_t d) { return {0, 100 - d, 200, 100 + d}; }

// Where p1 f1 = p2 f2 by halving in double, from the formulas of the two bells.
double CrossingBetween(double low, double high, double s2, double p1, double p2) {
  const auto diff = [&](double x) {
    const double f1 = std::exp(-0.5 * (x / 100) * (x / 100)) / 100;
    const double f2 = std::exp(-0.5 * ((x - 200) / s2) * ((x - 200) / s2)) / s2;
    return p1 * f1 - p2 * f2;
  };
  const bool lowSign = diff(low) > 0;
  for (int i = 0; i < 200; ++i) {
    const double middle = (low + high) / 2;
    ((diff(middle) > 0) == lowSign ? low : high) = middle;
  }
  return low;
}

TEST(Course, AWorkedExampleStageByStage) {
  rt::SequenceRandom random(Alternating(100));
  const Classification r = Classify(0.5L, 0.5L, random);
  ASSERT_EQ(r.course.steps, kWhole);
  // Samples: exact means and deviations.
  EXPECT_EQ(r.estimates.class1.mu, 0);
  EXPECT_EQ(r.estimates.class1.sigma, 100);
  EXPECT_EQ(r.estimates.class2.mu, 200);
  EXPECT_EQ(r.estimates.class2.sigma, 100);
  // Equal bells and priors cross once, half-way; the scan's T lies one step beyond.
  ASSERT_EQ(r.course.crossings.count, 1);
  EXPECT_NEAR(static_cast<double>(r.course.crossings.at[0]), 100, 1e-9);
  EXPECT_NEAR(static_cast<double>(r.scan.threshold), 100.001, 1.5e-3);
  // The sums: class 2 between -100 and T, class 1 between T and 1000, each weighted by 0.5.
  const double falseAlarm = 0.5 * (Phi(-1) - Phi(-3)), miss = 0.5 * (1 - Phi(1));
  EXPECT_NEAR(static_cast<double>(r.scan.falseAlarmSum), falseAlarm, 1e-5);
  EXPECT_NEAR(static_cast<double>(r.missSum), miss, 1e-5);
  EXPECT_NEAR(static_cast<double>(r.figures.falseAlarm), falseAlarm / 0.5, 2e-5);
  EXPECT_NEAR(static_cast<double>(r.figures.miss), miss / 0.5, 2e-5);
  EXPECT_NEAR(static_cast<double>(r.figures.total), (falseAlarm + miss) / 0.5, 4e-5);
}

// A narrower class 2 is outweighed by class 1 on both of its sides: two crossings, the first
// the scan's threshold.
TEST(Course, UnequalDeviationsCrossTwice) {
  rt::SequenceRandom random(Alternating(50));
  const Classification r = Classify(0.5L, 0.5L, random);
  ASSERT_EQ(r.course.crossings.count, 2);
  const double first = CrossingBetween(0, 200, 50, 0.5, 0.5);
  const double second = CrossingBetween(200, 1000, 50, 0.5, 0.5);
  EXPECT_NEAR(static_cast<double>(r.course.crossings.at[0]), first, 1e-9);
  EXPECT_NEAR(static_cast<double>(r.course.crossings.at[1]), second, 1e-9);
  EXPECT_NEAR(static_cast<double>(r.scan.threshold), first, 2e-3);
}

// Recording changes no number, with the sums on one thread or shared out, and the course's
// last stage is what the window shows.
TEST(Course, RecordingLeavesThePressAsItIs) {
  for (const auto& [p1, p2] : {std::pair{0.5L, 0.5L}, {0.3L, 0.7L}, {1.0L, 0.0L}, {0.0L, 1.0L}}) {
    for (const unsigned threads : {1u, 2u}) {
      rt::SeededRandom a(11), b(11);
      const Classification with = Classify(p1, p2, a, {threads}, true);
      const Classification without = Classify(p1, p2, b, {threads}, false);
      EXPECT_EQ(with.course.steps, kWhole);
      EXPECT_TRUE(without.course.steps.empty());
      EXPECT_EQ(with.scan.threshold, without.scan.threshold);
      EXPECT_EQ(with.figures.falseAlarm, without.figures.falseAlarm);
      EXPECT_EQ(with.figures.miss, without.figures.miss);
      EXPECT_EQ(with.figures.total, without.figures.total);
      EXPECT_LT(with.course.Bytes(), 1024u);
    }
  }
}

TEST(Course, APressThatStopsEndsAtItsMessageOrError) {
  struct Case {
    const char* name;
    std::vector<int32_t> sequence;
    Extended p1, p2;
    Steps steps;
    const char* error;
  };
  const Case cases[] = {
      {"rejected", {1}, 0.6L, 0.6L, {CourseStep::Message}, nullptr},
      {"zero deviations",
       {5},
       0.5L,
       0.5L,
       {CourseStep::Samples, CourseStep::Densities, CourseStep::Failure},
       "Floating point division by zero"},
      {"overflowing figures",
       {0, 0, 639, 639},
       1e-4940L,
       1,
       {CourseStep::Samples, CourseStep::Densities, CourseStep::Threshold, CourseStep::Miss,
        CourseStep::Failure},
       "Floating point overflow"},
  };
  for (const Case& c : cases) {
    rt::SequenceRandom random(c.sequence);
    const Classification r = Classify(c.p1, c.p2, random);
    EXPECT_EQ(r.course.steps, c.steps) << c.name;
    if (c.error != nullptr) {
      ASSERT_TRUE(r.failure) << c.name;
      EXPECT_EQ(r.failure->text, c.error) << c.name;
    }
  }
}

// At the press's threshold the kept sums are the press's, so its figures come out bit for bit;
// one grid step either side they differ, and a plain scan stopping elsewhere has the same
// false-alarm sum as kept there.
TEST(ThresholdSums, AtTheThresholdTheyAreThePresssBitForBit) {
  for (const auto& [p1, p2] : {std::pair{0.5L, 0.5L}, {0.3L, 0.7L}, {0.75L, 0.25L}}) {
    for (const unsigned threads : {1u, 2u}) {
      rt::SeededRandom random(3);
      const Classification r = Classify(p1, p2, random, {threads});
      const ThresholdSums sums(r);
      const int64_t at = sums.ProgramIndex();
      ASSERT_GT(at, 0);
      EXPECT_EQ(sums.At(at), r.scan.threshold);
      EXPECT_EQ(sums.Nearest(r.scan.threshold), at);
      EXPECT_EQ(sums.FalseAlarmSum(at), r.scan.falseAlarmSum);
      EXPECT_EQ(sums.MissSum(at), r.missSum);
      const std::optional<Figures> figures = sums.FiguresAt(at);
      ASSERT_TRUE(figures);
      EXPECT_EQ(figures->falseAlarm, r.figures.falseAlarm);
      EXPECT_EQ(figures->miss, r.figures.miss);
      EXPECT_EQ(figures->total, r.figures.total);
      for (const int64_t side : {at - 1, at + 1}) {
        const std::optional<Figures> moved = sums.FiguresAt(side);
        ASSERT_TRUE(moved);
        EXPECT_NE(moved->falseAlarm, r.figures.falseAlarm);
        EXPECT_NE(moved->miss, r.figures.miss);
      }
      // Moving right adds false alarm and takes away miss.
      EXPECT_GT(sums.FalseAlarmSum(at + 1), sums.FalseAlarmSum(at));
      EXPECT_LT(sums.MissSum(at + 1), sums.MissSum(at));
      EXPECT_LE(sums.Bytes(), 64u << 20);
    }
  }
  // A scan made to stop at 250 has the false-alarm sum kept for 250.
  rt::SeededRandom random(3);
  const Classification r = Classify(0.5L, 0.5L, random);
  const ThresholdSums sums(r);
  const int64_t i = sums.Nearest(250);
  Extended x = kScanStart, sum = 0;
  while (x != sums.At(i)) {
    sum = sum + 0.5L * r.estimates.class2(x) * kStep;
    x = x + kStep;
  }
  EXPECT_EQ(sums.FalseAlarmSum(i), sum);
  EXPECT_NEAR(static_cast<double>(sums.At(i)), 250, 1e-6);
}

// Sums whose stop was requested are left incomplete, for the caller to drop.
TEST(ThresholdSums, AStopAbandonsThem) {
  rt::SeededRandom random(3);
  const Classification r = Classify(0.5L, 0.5L, random);
  std::stop_source stop;
  stop.request_stop();
  EXPECT_FALSE(ThresholdSums(r, stop.get_token()).Complete());
}

// With p(C2) small the threshold lies far beyond the picture: the grid ends at its edge, and the
// miss sum there still reaches from the edge on.
TEST(ThresholdSums, AThresholdBeyondThePicture) {
  rt::SeededRandom random(3);
  const Classification r = Classify(1 - 0.0078125L, 0.0078125L, random);
  ASSERT_TRUE(r.Reached(Stage::Figures));
  ASSERT_GT(r.scan.threshold, kThresholdGridEnd);
  const ThresholdSums sums(r);
  EXPECT_EQ(sums.ProgramIndex(), -1);
  const int64_t last = sums.Count() - 1;
  EXPECT_LE(sums.At(last), kThresholdGridEnd);
  EXPECT_GT(sums.At(last) + kStep, kThresholdGridEnd);
  EXPECT_GT(sums.MissSum(last), r.missSum);
  EXPECT_LT(sums.FalseAlarmSum(last), r.scan.falseAlarmSum);
  EXPECT_EQ(sums.Nearest(1e9L), last);
  EXPECT_EQ(sums.Nearest(-1e9L), 0);
}

}  // namespace
