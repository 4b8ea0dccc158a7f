/*
 * Checks that rt::Round sends ties to the even integer, and that Round and rt::Saturate clamp to
 * the int32_t range.
 */
#include "core/rounding.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Round, HalvesGoToTheEvenNeighbour) {
  // -168.5 lies midway between -169 and -168 and takes the even -168; rounding halves away from
  // zero would give -169.
  const std::pair<long double, int32_t> cases[] = {
      {2.5L, 2}, {3.5L, 4},    {-168.5L, -168}, {-0.5L, 0},    {0.5L, 0},
      {1.5L, 2}, {2.4999L, 2}, {-2.6L, -3},     {319.5L, 320}, {0, 0}};
  for (auto [v, expected] : cases) EXPECT_EQ(rt::Round(v), expected) << v;
}

TEST(Round, SaturatesInsteadOfWrapping) {
  EXPECT_EQ(rt::Round(3e9L), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(rt::Round(-3e9L), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(rt::Round(1e300L), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(rt::Round(2147483647.4L), 2147483647);
  // NaN lies at neither end of the range, so it throws instead of saturating.
  EXPECT_THROW(rt::Round(std::numeric_limits<long double>::quiet_NaN()), rt::FloatError);
}

TEST(Saturate, IntegerPixelArithmeticStopsAtTheEndsOfTheRange) {
  // Kept as int64_t so that kMax + 3 does not overflow before Saturate sees it.
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  EXPECT_EQ(rt::Saturate(kMax + 3), kMax);
  EXPECT_EQ(rt::Saturate(kMin - 3), kMin);
  EXPECT_EQ(rt::Saturate(kMax), kMax);
  EXPECT_EQ(rt::Saturate(kMin), kMin);
  EXPECT_EQ(rt::Saturate(int64_t{-367}), -367);
}

}  // namespace
