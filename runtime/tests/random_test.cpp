#include "random.h"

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

TEST(SequenceRandom, RepeatsItsValuesModuloN) {
  rt::SequenceRandom random({3, 12, -1});
  EXPECT_EQ(random.Random(10), 3);
  EXPECT_EQ(random.Random(10), 2);
  EXPECT_EQ(random.Random(10), 9);
  EXPECT_EQ(random.Random(10), 3);
  EXPECT_EQ(random.Draws(), 4u);
}

}  // namespace
