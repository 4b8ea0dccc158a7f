#include "synthesis.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "grammar.h"
#include "testing/sequence_random.h"

namespace syntrec {
namespace {

// A seeded generator standing in for the clock-seeded one, and remembering the range of each
// draw so that the order of the draws can be checked.
class TestRandom : public rt::RandomSource {
 public:
  explicit TestRandom(uint32_t seed) : engine_(seed) {}
  void Randomize() override { ++randomized_; }
  int32_t Random(int32_t n) override {
    ranges_.push_back(n);
    return std::uniform_int_distribution<int32_t>(0, n - 1)(engine_);
  }
  std::vector<int32_t> ranges_;
  int randomized_ = 0;

 private:
  std::mt19937 engine_;
};

TEST(Synthesis, SeedsOnceThenDrawsThe34ValuesInTheirOrder) {
  TestRandom random(1);
  PrimitiveTable table;
  SynthesizeSpider(table, random);
  EXPECT_EQ(random.randomized_, 1);
  std::vector<int32_t> expected = {125, 255};
  expected.insert(expected.end(), 16, 20);       // x and y of eight legs
  expected.insert(expected.end(), {20, 20, 2});  // pattern
  expected.insert(expected.end(), {20, 20, 2});  // stigmata
  expected.insert(expected.end(), {10, 10});     // cephalothorax
  expected.insert(expected.end(), 8, 8);         // eyes and chelicerae
  EXPECT_EQ(random.ranges_, expected);
}

TEST(Synthesis, SmallestDrawsGiveTheLowestCornerOfEveryRange) {
  rt::SequenceRandom zeros({0});
  PrimitiveTable table;
  table[kAbdomenPattern] = {11, 12, 1};
  table[kStigmata] = {13, 14, 1};
  table[kLeftAntenna] = {15, 16, 1};
  table[kRightWing] = {17, 18, 1};
  const SynthesisResult result = SynthesizeSpider(table, zeros);

  EXPECT_EQ(table[kAbdomen], (PrimitiveRow{180, 250, 1}));
  EXPECT_EQ(table[kLeftUpperLeg], (PrimitiveRow{180 - 85, 250 - 160, 1}));
  EXPECT_EQ(table[kRightLowerLeg], (PrimitiveRow{180 + 65, 250 - 60, 1}));
  EXPECT_EQ(table[kCephalothorax], (PrimitiveRow{175, 45, 1}));
  EXPECT_EQ(table[kLeftEye], (PrimitiveRow{175 - 19, 45 - 54, 1}));  // above the area's top
  EXPECT_EQ(table[kRightChelicera], (PrimitiveRow{175 + 3, 45 - 54, 1}));
  // Pattern and stigmata came out absent: they keep their old coordinates and are not drawn;
  // antennae and wings are dropped with their coordinates kept.
  EXPECT_EQ(table[kAbdomenPattern], (PrimitiveRow{11, 12, 0}));
  EXPECT_EQ(table[kStigmata], (PrimitiveRow{13, 14, 0}));
  EXPECT_EQ(table[kLeftAntenna], (PrimitiveRow{15, 16, 0}));
  EXPECT_EQ(table[kRightWing], (PrimitiveRow{17, 18, 0}));

  std::vector<int> kinds;
  for (int i = 0; i < result.count; ++i) kinds.push_back(result.placed[i].kind);
  EXPECT_EQ(kinds, (std::vector<int>{1, 12, 13, 14, 15, 16, 17, 18, 19, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Analyse(table).message, kRecognisedText);
}

TEST(Synthesis, LargestDrawsGiveTheHighestCornerAndBothOptionalParts) {
  rt::SequenceRandom largest({-1});  // n - 1 for every range
  PrimitiveTable table;
  const SynthesisResult result = SynthesizeSpider(table, largest);
  EXPECT_EQ(table[kAbdomen], (PrimitiveRow{304, 504, 1}));
  EXPECT_EQ(table[kRightMiddleLeg1], (PrimitiveRow{304 + 94, 504 - 111, 1}));  // cut off right
  EXPECT_EQ(table[kAbdomenPattern], (PrimitiveRow{304 + 9, 504 - 6, 1}));
  EXPECT_EQ(table[kStigmata], (PrimitiveRow{304 + 9, 504 - 91, 1}));
  EXPECT_EQ(table[kCephalothorax], (PrimitiveRow{308, 308, 1}));
  EXPECT_EQ(table[kRightEye], (PrimitiveRow{308 + 18, 308 - 47, 1}));

  std::vector<int> kinds;
  for (int i = 0; i < result.count; ++i) kinds.push_back(result.placed[i].kind);
  EXPECT_EQ(kinds, (std::vector<int>{1, 12, 13, 14, 15, 16, 17, 18, 19, 7, 20, 2, 3, 4, 5, 6}));
  for (int i = 0; i < result.count; ++i) {
    const Placement& p = result.placed[i];
    EXPECT_EQ(table[p.kind], (PrimitiveRow{p.x, p.y, 1})) << "kind " << p.kind;
  }
  EXPECT_EQ(Analyse(table).message, kRecognisedText);
}

TEST(Synthesis, JitterDrawsXBeforeY) {
  // Abdomen 0, 0; left upper leg x draw 3, y draw 17.
  rt::SequenceRandom random({0, 0, 3, 17, 0});
  PrimitiveTable table;
  SynthesizeSpider(table, random);
  EXPECT_EQ(table[kLeftUpperLeg], (PrimitiveRow{180 - 75 - 10 + 3, 250 - 150 - 10 + 17, 1}));
}

TEST(Synthesis, PositionOfAnAbsentPartIsStillDrawn) {
  // Pattern flag 0, stigmata flag 1: the pattern's point is drawn before its flag all the same,
  // so the stigmata's point comes from the 22nd and 23rd draws.
  std::vector<int32_t> values(34, 0);
  values[20] = 0;  // pattern flag
  values[21] = 7;  // stigmata x
  values[22] = 9;  // stigmata y
  values[23] = 1;  // stigmata flag
  rt::SequenceRandom random(values);
  PrimitiveTable table;
  SynthesizeSpider(table, random);
  EXPECT_EQ(random.Draws(), 34u);
  EXPECT_EQ(table[kAbdomenPattern].present, 0);
  EXPECT_EQ(table[kStigmata], (PrimitiveRow{180 - 10 + 7, 250 - 100 - 10 + 9, 1}));
}

TEST(Synthesis, EverySynthesisedSpiderIsRecognised) {
  for (uint32_t seed = 0; seed < 20000; ++seed) {
    TestRandom random(seed);
    PrimitiveTable table;
    // A wing and an antenna placed before are dropped by the synthesis.
    table.Place(kLeftWing, 10, 10);
    table.Place(kRightAntenna, 10, 10);
    SynthesizeSpider(table, random);
    ASSERT_EQ(Analyse(table).message, kRecognisedText) << "seed " << seed;
  }
}

}  // namespace
}  // namespace syntrec
