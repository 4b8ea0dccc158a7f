/*
 * Pins the exact text of the sample rows, decision functions and class message against literal
 * strings, using weights and objects set by hand, so no random draw or training run can affect the
 * result.
 */
#include <gtest/gtest.h>

#include "examples.h"
#include "training.h"

namespace perceptron {
namespace {

struct FunctionCase {
  int32_t c;
  std::initializer_list<Real> weights;
  // The number of features, so `weights` holds n + 1 values, the last being the constant term: {3,
  // -2, 0, -5} with n = 3 ends in a bare -5.
  int32_t n;
  const char* line;
};

TEST(DecisionFunctionLine, PlusBeforeWeightsOfZeroOrMoreAfterTheFirst) {
  const FunctionCase cases[] = {
      {1, {3, -2, 0, -5}, 3, "d1(x)=3x1-2x2+0x3-5"},   {1, {-3, 2}, 1, "d1(x)=-3x1+2"},
      {2, {0, 0, -5}, 2, "d2(x)=0x1+0x2-5"},           {3, {-10, -1, 0}, 2, "d3(x)=-10x1-1x2+0"},
      {10, {120, 7, -150}, 2, "d10(x)=120x1+7x2-150"},
  };
  for (const FunctionCase& k : cases)
    EXPECT_EQ(DecisionFunctionLine(k.c, Vec(k.weights), k.n), k.line);
}

TEST(SampleRowLine, FeaturesEachFollowedBySemicolonWithoutTheConstant) {
  // The fourth value is the constant component; passing 3 keeps it out of the row.
  EXPECT_EQ(SampleRowLine(Vec({3, -7, 0, 1}), 3), "(3;-7;0;)");
  EXPECT_EQ(SampleRowLine(Vec({-10, 1}), 1), "(-10;)");
}

TEST(Listing, ClassHeadersThenRowsThenOneFunctionPerClass) {
  Training s;
  s.K = 2;
  s.M = 2;
  s.N = 1;
  s.Object(1, 1) = Vec({1, 1});
  s.Object(1, 2) = Vec({2, 1});
  s.Object(2, 1) = Vec({-3, 1});
  s.Object(2, 2) = Vec({-4, 1});
  // The zero constant term must still be printed, as +0.
  s.Weights(1) = Vec({4, 0});
  s.Weights(2) = Vec({-4, 0});
  EXPECT_EQ(SampleListing(s),
            (std::vector<std::string>{"1 класс:", "(1;)", "(2;)", "2 класс:", "(-3;)", "(-4;)"}));
  EXPECT_EQ(DecisionFunctionListing(s), (std::vector<std::string>{"d1(x)=4x1+0", "d2(x)=-4x1+0"}));
}

TEST(ClassMessage, SameEndingForEveryNumber) {
  EXPECT_EQ(ClassMessage(3), "Представленный объект относится к 3-му классу.");
  EXPECT_EQ(ClassMessage(10), "Представленный объект относится к 10-му классу.");
}

}  // namespace
}  // namespace perceptron
