/*
 * Checks the arithmetic of the separating function K0 + K1*x + K2*y + K3*x*y, from training to its
 * printed formula. Training reads four points from a Training and writes the coefficients and pass
 * count back into it; those coefficients are what evaluation, classification and formatting take.
 * Expected numbers are compared exactly, so a change in rounding or in the order of additions can
 * fail a test. The decimal separator is shared state that formatting reads.
 */
#include "separating.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/numtext.h"
#include "examples.h"
#include "testing/throws_text.h"

using namespace potentials;

namespace {

Training WithPoints(PlanePoint p1, PlanePoint p2, PlanePoint p3, PlanePoint p4) {
  Training t;
  t.Points[1] = p1, t.Points[2] = p2, t.Points[3] = p3, t.Points[4] = p4;
  return t;
}

class TrainSeparatingTest : public testing::TestWithParam<TrainingExample> {};

// The verdict is checked first because that call fills in t, which the later checks read.
TEST_P(TrainSeparatingTest, CoefficientsPassesVerdictAndFormula) {
  const TrainingExample& c = GetParam();
  Training t = WithPoints(c.points[0], c.points[1], c.points[2], c.points[3]);
  EXPECT_EQ(TrainSeparating(t), c.success);
  EXPECT_EQ(t.Coef, c.coef);
  EXPECT_EQ(t.PassCount, c.passes);
  EXPECT_EQ(FormatSeparating(t.Coef[0], t.Coef[1], t.Coef[2], t.Coef[3]), c.formula);
}

// GoogleTest builds the test's name from this text, so example names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, TrainSeparatingTest, testing::ValuesIn(kTrainingExamples),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TrainSeparating, OverwritesEarlierCoefficientsAndLeavesTheTestPoint) {
  Training t = WithPoints({1, 1}, {2, 2}, {-1, -1}, {-2, -2});
  t.Coef = {7, 7, 7, 7};
  t.PassCount = 49;
  t.Points[5] = {9, 9};
  ASSERT_TRUE(TrainSeparating(t));
  EXPECT_EQ(t.Coef, (Coefficients{0, 8, 8, 0}));
  EXPECT_EQ(t.Points[5].x, 9);
}

TEST(TrainSeparating, ProductBeyondTheRealRangeIsAnOverflow) {
  // The term 4 * 1e308 already exceeds the largest finite Real, about 1.8e308.
  Training t = WithPoints({1e308, 1}, {2, 2}, {-1, -1}, {-2, -2});
  EXPECT_TRUE(
      rt::testing::ThrowsText<rt::FloatError>([&] { TrainSeparating(t); }, rt::kOverflowText));
}

TEST(PotentialTerms, ScaledTermsOfThePoint) {
  EXPECT_EQ(PotentialTerms({1, 1}), (Coefficients{1, 4, 4, 16}));
  // The terms are 1, 4x, 4y and 16xy, here 4 * -0.5 = -2, 4 * 3 = 12 and 16 * -0.5 * 3 = -24.
  EXPECT_EQ(PotentialTerms({-0.5, 3}), (Coefficients{1, -2, 12, -24}));
  // (16*x)*y is rounded once from Extended: 16*0.1 is not rounded to a Real on the way.
  const rt::Extended exact = (16 * static_cast<rt::Extended>(0.1)) * 0.7;
  EXPECT_EQ(PotentialTerms({0.1, 0.7})[3], static_cast<double>(exact));
}

TEST(EvalSeparating, TermsAddedInOrderWithEachPartialSumRounded) {
  // 1 is lost when added to 1e16, so the later -1e16 cancels to 0 rather than giving 1.
  EXPECT_EQ(EvalSeparating({1, 1, 1, 0}, {1e16, -1e16}), 0);
  EXPECT_EQ(EvalSeparating({0, 8, 8, 0}, {1, 1}), 16);
  EXPECT_EQ(EvalSeparating({1, 4, 4, 16}, {2, 3}), 1 + 8 + 12 + 96);
}

TEST(ClassifyPoint, SignOfTheSeparatingFunction) {
  const Coefficients k{0, 8, 8, 0};
  EXPECT_EQ(ClassifyPoint(k, {3, 0}), 1);
  EXPECT_EQ(ClassifyPoint(k, {-3, 0}), 2);
  EXPECT_EQ(ClassifyPoint(k, {1, -1}), 0);
  // Before any training every point is on the boundary.
  EXPECT_EQ(ClassifyPoint({0, 0, 0, 0}, {5, -7}), 0);
  EXPECT_EQ(ClassText(1), "1");
  EXPECT_EQ(ClassText(2), "2");
  EXPECT_EQ(ClassText(0), "Граница");
}

struct FormatCase {
  Coefficients k;
  const char* text;
};

// A vertical boundary (K2 = K3 = 0, K1 != 0) is written as x=-(K0)/(K1); K1 = 0 too keeps the
// shape of the curve.
TEST(FormatSeparating, EveryShapeOfTheDenominator) {
  // The text solves the function for y: K0+K1x over K2+K3x, negated. Zero terms leave the
  // denominator but stay in the numerator, so {-1, 0, 0, 64} gives (-1+0x)/(64x). A K2 of -0.0
  // counts as zero.
  const FormatCase cases[] = {
      {{0, 8, 8, 0}, "y=-(0+8x)/(8)"},
      {{1, 4, 4, 16}, "y=-(1+4x)/(4+16x)"},
      {{0, -8, -8, 0}, "y=-(0-8x)/(-8)"},
      {{0, 0, 0, 0}, "y=-(0+0x)"},
      {{0, -4, -4, 16}, "y=-(0-4x)/(-4+16x)"},
      {{1, 4, 0, 0}, "x=-(1)/(4)"},
      {{-3, -0.5, -0.0, 0}, "x=-(-3)/(-0.5)"},
      {{0, 1e-20, 0, 0}, "x=-(0)/(1E-20)"},
      {{5, 0, 0, 0}, "y=-(5+0x)"},
      {{-1, 0, 0, 64}, "y=-(-1+0x)/(64x)"},
      {{1, 10, 14, 20}, "y=-(1+10x)/(14+20x)"},
      {{1, 2, 3, -4}, "y=-(1+2x)/(3-4x)"},
      {{1, 2, 0, -4}, "y=-(1+2x)/(-4x)"},
      {{0.5, -2.5, 1e20, 2e-6}, "y=-(0.5-2.5x)/(1E20+2E-6x)"},
  };
  for (const FormatCase& c : cases)
    EXPECT_EQ(FormatSeparating(c.k[0], c.k[1], c.k[2], c.k[3]), c.text);
}

TEST(FormatSeparating, UsesTheDecimalSeparator) {
  // Both texts are made while the comma is in force, and the point is put back before the checks
  // so later tests format with it.
  rt::SetDecimalSeparator(',');
  const std::string text = FormatSeparating(0.5, 1, 2.25, 0);
  const std::string vertical = FormatSeparating(0.5, 2.5, 0, 0);
  rt::SetDecimalSeparator('.');
  EXPECT_EQ(text, "y=-(0,5+1x)/(2,25)");
  EXPECT_EQ(vertical, "x=-(0,5)/(2,5)");
}

}  // namespace
