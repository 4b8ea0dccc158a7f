/*
 * Compares the long double exponential with the standard library's over nearly the whole finite
 * range, and checks results and floating-point flags beyond both ends.
 */
#include "core/extmath.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

namespace {

TEST(Exp, AgreesWithTheLibraryToAFewUnitsInTheLastPlace) {
  EXPECT_EQ(rt::Exp(0), 1);
  long double worst = 0;
  for (long double x = -11000; x < 11000; x += 0.37L) {
    const long double expected = std::exp(x);
    worst = std::max(worst, std::fabs(rt::Exp(x) - expected) / expected);
  }
  EXPECT_LT(worst, 4e-19L);  // 64-bit significand: one unit is 1.08e-19
}

TEST(Exp, UnderflowsQuietlyAndOverflowsWithTheFlag) {
  // Flags are sticky, so those left by earlier code must go before the first query.
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(rt::Exp(-20000), 0);
  EXPECT_FALSE(std::fetestexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO));
  EXPECT_TRUE(std::isinf(rt::Exp(20000)));
  EXPECT_TRUE(std::fetestexcept(FE_OVERFLOW));
  std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
