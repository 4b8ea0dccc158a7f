#include "core/random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(ClockRandom, StaysInRangeAndCoversIt) {
  rt::ClockRandom random;
  random.Randomize();
  std::set<int32_t> seen;
  for (int i = 0; i < 2000; ++i) {
    const int32_t v = random.Random(10);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 10);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 10u);
  EXPECT_EQ(random.Random(0), 0);
  EXPECT_EQ(random.Random(1), 0);
}

// The expected numbers come from a separate implementation of the Mersenne Twister and of the
// rule in core/random.h, so they hold on every machine and with every standard library.
TEST(SeededRandom, GivesTheSameNumbersEverywhere) {
  rt::SeededRandom seven(7);
  std::vector<int32_t> drawn;
  for (int i = 0; i < 8; ++i) drawn.push_back(seven.Random(640));
  EXPECT_EQ(drawn, (std::vector<int32_t>{175, 452, 281, 246, 323, 467, 407, 359}));

  // The engine's first outputs for its standard seed are 3499211612 and 581869302. With
  // n = 1431655766 every output from 2863311532 on is drawn again, so the first is skipped.
  rt::SeededRandom standard(5489);
  EXPECT_EQ(standard.Random(1431655766), 581869302);
  EXPECT_EQ(standard.Random(10), 4);  // 3890346734 mod 10
}

TEST(SeededRandom, RandomizeStartsTheSameSequenceAgain) {
  rt::SeededRandom random(0);
  const auto draw = [&] {
    random.Randomize();
    std::vector<int32_t> v;
    for (int i = 0; i < 8; ++i) v.push_back(random.Random(20));
    return v;
  };
  const std::vector<int32_t> first = draw();
  EXPECT_EQ(first, (std::vector<int32_t>{4, 19, 13, 0, 3, 19, 7, 3}));
  EXPECT_EQ(draw(), first);

  const auto seeded = rt::MakeRandomSource(0u);
  seeded->Randomize();
  EXPECT_EQ(seeded->Random(20), 4);
  EXPECT_NE(dynamic_cast<rt::ClockRandom*>(rt::MakeRandomSource(std::nullopt).get()), nullptr);
}

}  // namespace
