/*
 * Checks that SequenceRandom cycles through a fixed list, reducing each value modulo n.
 */
#include "testing/sequence_random.h"

#include <gtest/gtest.h>

namespace {

TEST(SequenceRandom, RepeatsItsValuesModuloN) {
  rt::SequenceRandom random({3, 12, -1});
  EXPECT_EQ(random.Random(10), 3);
  EXPECT_EQ(random.Random(10), 2);
  // In C++ -1 % 10 is -1; the draw must be 9.
  EXPECT_EQ(random.Random(10), 9);
  EXPECT_EQ(random.Random(10), 3);
  EXPECT_EQ(random.Draws(), 4u);
}

}  // namespace
