#include "densities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/errors.h"
#include "core/fpu.h"
#include "core/numtext.h"
#include "priors.h"
#include "testing/sequence_random.h"
#include "testing/throws_text.h"

namespace {

using namespace probclass;

TEST(PriorsAccepted, ExactExtendedSumAndEachValueFromZeroToOne) {
  for (const PriorsExample& c : kPriorsExamples) {
    EXPECT_EQ(PriorsAccepted(rt::StrToFloat(c.p1), rt::StrToFloat(c.p2)), c.accepted) << c;
  }
}

// Class 1 alternates -100 and 539, class 2 alternates 100 and 739: both deviations 319.5.
class AlternatingSample : public ::testing::Test {
 protected:
  AlternatingSample() : random({0, 0, 639, 639}), estimates(EstimateClasses(random)) {}
  rt::SequenceRandom random;
  Estimates estimates;
};

TEST_F(AlternatingSample, EstimatesUseTheDrawOrderAndTheFullSampleSize) {
  EXPECT_EQ(random.Draws(), 20000u);
  EXPECT_EQ(estimates.class1.mu, 219.5L);
  EXPECT_EQ(estimates.class2.mu, 419.5L);
  EXPECT_EQ(estimates.class1.sigma, 319.5L);
  EXPECT_EQ(estimates.class2.sigma, 319.5L);
}

TEST_F(AlternatingSample, EqualPriorsCrossHalfWayAndTStandsOneStepBeyond) {
  const ThresholdScan scan = ScanThreshold(0.5L, 0.5L, estimates);
  EXPECT_NEAR(static_cast<double>(scan.threshold), 319.501, 1e-6);
  EXPECT_GT(scan.falseAlarmSum, 0);
}

TEST_F(AlternatingSample, ZeroPriorsSkipOrEndTheScanAtOnce) {
  // p1 = 0: one pass at x = -100, T = -99.999.
  ThresholdScan scan = ScanThreshold(0, 1, estimates);
  EXPECT_EQ(scan.threshold, kScanStart + kStep);
  EXPECT_EQ(scan.falseAlarmSum, estimates.class2(-100) * kStep);
  EXPECT_EQ(MissSum(scan.threshold, 0, estimates.class1), 0);
  Figures f = FinalFigures(0, 1, scan.falseAlarmSum, 0);
  EXPECT_EQ(f.falseAlarm, 1);
  EXPECT_EQ(f.miss, 0);
  EXPECT_EQ(f.total, 1);

  // p2 = 0: no scan, T = -100; the miss integral still runs but the figures are 0.
  scan = ScanThreshold(1, 0, estimates);
  EXPECT_EQ(scan.threshold, -100);
  EXPECT_EQ(scan.falseAlarmSum, 0);
  EXPECT_GT(MissSum(scan.threshold, 1, estimates.class1), 0);
  f = FinalFigures(1, 0, 0, MissSum(scan.threshold, 1, estimates.class1));
  EXPECT_EQ(f.total, 0);
}

TEST(MissSum, NothingFromAThresholdAtOrBeyondTheLimit) {
  const ClassDensity d{219.5L, 184.75L};
  EXPECT_EQ(MissSum(1000, 0.5L, d), 0);
  EXPECT_EQ(MissSum(1130, 0.5L, d), 0);
}

TEST(FinalFigures, BothSumsAreDividedByTheFirstPrior) {
  const Figures f = FinalFigures(0.25L, 0.75L, 0.1L, 0.2L);
  EXPECT_EQ(f.falseAlarm, 0.1L / 0.25L);
  EXPECT_EQ(f.miss, 0.2L / 0.25L);
  EXPECT_EQ(f.total, f.falseAlarm + f.miss);
}

// The worked cases on a uniform sample like the program's own.
struct Worked {
  const char* p1;
  const char* p2;
  double thresholdLow, thresholdHigh;
  double falseAlarm, miss, tolerance;
};

void PrintTo(const Worked& w, std::ostream* os) { *os << w.p1 << " / " << w.p2; }

class WorkedCases : public ::testing::TestWithParam<Worked> {};

TEST_P(WorkedCases, ThresholdAndFigures) {
  const Worked& w = GetParam();
  rt::ClockRandom random;
  random.Seed(2024);
  const Estimates e = EstimateClasses(random);
  EXPECT_NEAR(static_cast<double>(e.class1.mu), 219.5, 6);
  EXPECT_NEAR(static_cast<double>(e.class2.sigma), 184.75, 3);
  const Extended p1 = rt::StrToFloat(w.p1), p2 = rt::StrToFloat(w.p2);
  const ThresholdScan scan = ScanThreshold(p1, p2, e);
  EXPECT_GE(scan.threshold, w.thresholdLow);
  EXPECT_LE(scan.threshold, w.thresholdHigh);
  const Figures f = FinalFigures(p1, p2, scan.falseAlarmSum, MissSum(scan.threshold, p1, e.class1));
  EXPECT_NEAR(static_cast<double>(f.falseAlarm), w.falseAlarm, w.tolerance);
  EXPECT_NEAR(static_cast<double>(f.miss), w.miss, w.tolerance);
  EXPECT_EQ(f.total, f.falseAlarm + f.miss);
}

INSTANTIATE_TEST_SUITE_P(Priors, WorkedCases,
                         ::testing::Values(Worked{"0.5", "0.5", 310, 330, 0.295, 0.295, 0.02},
                                           Worked{"0.1", "0.9", -70, -50, 0.03, 0.93, 0.03},
                                           Worked{"0.02", "0.98", -99.9991, -99.9989, 2e-6, 0.96,
                                                  0.02},
                                           // The crossing lies past the miss integral's range.
                                           Worked{"0.99", "0.01", 1080, 1180, 0.0101, 0, 0.001}),
                         [](const ::testing::TestParamInfo<Worked>& info) {
                           std::string name = std::string("p1_") + info.param.p1;
                           for (char& c : name)
                             if (c == '.') c = '_';
                           return name;
                         });

// The sums shared out over two threads against the plain single-threaded loops, on one fixed
// sample: the same T, sums and figures, bit for bit. "1" and "1e-100" scan to x near 28 000.
TEST(SharedSums, GiveThePlainLoopsThresholdAndFigures) {
  rt::ClockRandom random;
  random.Seed(2024);
  const Estimates e = EstimateClasses(random);
  const char* const priors[][2] = {{"0.5", "0.5"},   {"0.1", "0.9"}, {"0.02", "0.98"},
                                   {"0.99", "0.01"}, {"1", "0"},     {"0", "1"},
                                   {"1", "1e-100"}};
  for (const auto& [text1, text2] : priors) {
    const Extended p1 = rt::StrToFloat(text1), p2 = rt::StrToFloat(text2);
    ASSERT_TRUE(PriorsAccepted(p1, p2)) << text1 << " " << text2;
    const ThresholdScan plainScan = ScanThreshold(p1, p2, e, {1});
    const Extended plainMiss = MissSum(plainScan.threshold, p1, e.class1, {1});
    const Figures plain = FinalFigures(p1, p2, plainScan.falseAlarmSum, plainMiss);
    SCOPED_TRACE(std::string(text1) + " / " + text2);
    const ThresholdScan scan = ScanThreshold(p1, p2, e, {2});
    const Extended miss = MissSum(scan.threshold, p1, e.class1, {2});
    const Figures shared = FinalFigures(p1, p2, scan.falseAlarmSum, miss);
    EXPECT_EQ(scan.threshold, plainScan.threshold);
    EXPECT_EQ(scan.falseAlarmSum, plainScan.falseAlarmSum);
    EXPECT_EQ(miss, plainMiss);
    EXPECT_EQ(shared.falseAlarm, plain.falseAlarm);
    EXPECT_EQ(shared.miss, plain.miss);
    EXPECT_EQ(shared.total, plain.total);
  }
}

// The shared scan decides most comparisons from an estimate of the densities' ratio and
// computes the class-1 side only near the crossing; over many class shapes, priors from 1e-300
// to 1 and crossings close to the scan's start, it must end at the plain loop's T with the
// same false-alarm sum, bit for bit.
TEST(SharedSums, ScanAgreesWithThePlainLoopOverManyClassShapes) {
  std::mt19937_64 random(2026);
  std::uniform_real_distribution<double> unit(0, 1);
  int scans = 0;
  for (int i = 0; scans < 150 && i < 100000; ++i) {
    Estimates e;
    e.class1.mu = -150 + 250 * unit(random);
    e.class2.mu = e.class1.mu + 400 * unit(random);
    e.class1.sigma = std::exp(std::log(0.5) + std::log(600.0) * unit(random));
    e.class2.sigma = i % 3 == 0 ? e.class1.sigma : e.class1.sigma * (0.5 + unit(random));
    const Extended p1 = i % 5 == 0 ? std::pow(10.0L, -300 * unit(random)) : unit(random);
    const Extended p2 = i % 7 == 0 ? p1 : 1 - p1;
    // Only shapes whose class-2 side wins clearly by x = 100, so every scan stays short.
    const auto lnSide = [](Extended p, const ClassDensity& d, double x) {
      const double z = (x - static_cast<double>(d.mu)) / static_cast<double>(d.sigma);
      return std::log(static_cast<double>(p)) - std::log(static_cast<double>(d.sigma)) - z * z / 2;
    };
    if (p2 == 0 || lnSide(p2, e.class2, 100) < lnSide(p1, e.class1, 100) + 5) continue;
    ++scans;
    const ThresholdScan plain = ScanThreshold(p1, p2, e, {1});
    const ThresholdScan shared = ScanThreshold(p1, p2, e, {2});
    ASSERT_EQ(shared.threshold, plain.threshold) << "shape " << i;
    ASSERT_EQ(shared.falseAlarmSum, plain.falseAlarmSum) << "shape " << i;
  }
  EXPECT_EQ(scans, 150);
}

// A class of one repeated value has deviation 0: the plain scan divides by zero at its first
// step, and the shared scan, which then never skips a side, stops with the same error.
TEST(SharedSums, ScanStopsWithThePlainLoopsErrorOnAZeroDeviation) {
  for (const bool first : {true, false}) {
    Estimates e{{219.5L, 184.75L}, {419.5L, 184.75L}};
    (first ? e.class1 : e.class2).sigma = 0;
    for (const unsigned threads : {1u, 2u}) {
      rt::fpu::Clear();
      EXPECT_TRUE(rt::testing::ThrowsText<rt::FloatError>(
          [&] { ScanThreshold(0.5L, 0.5L, e, {threads}); }, rt::kDivByZeroText))
          << (first ? "class 1, " : "class 2, ") << threads << " threads";
    }
  }
  rt::fpu::Clear();
}

TEST(WorkedCases, TinyFalseAlarmIsWrittenInScientificForm) {
  rt::ClockRandom random;
  random.Seed(7);
  const Estimates e = EstimateClasses(random);
  const ThresholdScan scan = ScanThreshold(0.02L, 0.98L, e);
  const std::string text =
      rt::FloatToStr(FinalFigures(0.02L, 0.98L, scan.falseAlarmSum, 0).falseAlarm);
  EXPECT_NE(text.find("E-6"), std::string::npos) << text;
}

// The samples of a seed are the same on every machine: the sums of the two samples of seed 7,
// 2165773 and 4192330, come from a separate implementation of the generator.
TEST(SeededSamples, AreTheSameEverywhere) {
  rt::SeededRandom random(7);
  const Estimates e = EstimateClasses(random);
  EXPECT_EQ(e.class1.mu, 2165773.0L / 10000);
  EXPECT_EQ(e.class2.mu, 4192330.0L / 10000);
}

}  // namespace
