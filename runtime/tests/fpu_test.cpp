/*
 * Checks how floating-point status flags become exceptions: a case clears the flags, does one long
 * double operation, and lets Check turn what was raised into a FloatError or nothing. The keeper
 * test covers a scope whose own flags vanish while those from outside it still reach Check. The
 * last test turns to the text-comparing helper itself.
 */
#include "core/fpu.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "core/errors.h"
#include "testing/throws_text.h"

namespace {

// Values the optimiser cannot fold away.
volatile long double zero = 0, one = 1, big = 1e4000L, tiny = 1e-4000L;

// Starts from clear flags and returns the text of the FloatError that Check throws, or an empty
// string when it throws nothing.
std::string Raised(long double (*step)()) {
  rt::fpu::Clear();
  volatile long double r = step();
  (void)r;
  try {
    rt::fpu::Check();
  } catch (const rt::FloatError& e) {
    return e.what();
  }
  return "";
}

TEST(Fpu, ErrorsBecomeFloatErrorsWithTheirTexts) {
  rt::fpu::Init();
  EXPECT_EQ(Raised([] { return one / zero; }), "Floating point division by zero");
  EXPECT_EQ(Raised([] { return zero / zero; }), "Invalid floating point operation");
  EXPECT_EQ(Raised([] { return std::sqrt(-one); }), "Invalid floating point operation");
  EXPECT_EQ(Raised([] { return big * big; }), "Floating point overflow");
  // 1e4000 fits long double but not double, whose largest value is about 1.8e308, so the narrowing
  // overflows.
  EXPECT_EQ(Raised([] { return static_cast<long double>(static_cast<double>(big)); }),
            "Floating point overflow");
  // Underflow and inexact pass.
  EXPECT_EQ(Raised([] { return tiny * tiny; }), "");
  EXPECT_EQ(Raised([] { return one / 3; }), "");
}

TEST(Fpu, CheckClearsTheFlags) {
  rt::fpu::Clear();
  volatile long double r = one / zero;
  (void)r;
  EXPECT_THROW(rt::fpu::Check(), rt::FloatError);
  // Passes only because the throwing call before it cleared the flags.
  EXPECT_NO_THROW(rt::fpu::Check());
}

TEST(Fpu, FlagsKeeperDropsOnlyTheFlagsRaisedWhileItLives) {
  rt::fpu::Clear();
  {
    rt::fpu::FlagsKeeper keep;
    volatile long double r = zero / zero;
    (void)r;
  }
  EXPECT_NO_THROW(rt::fpu::Check());
  volatile long double r = one / zero;
  (void)r;
  { rt::fpu::FlagsKeeper keep; }
  // The division came before the empty scope, so the keeper's end must leave its flag standing.
  EXPECT_THROW(rt::fpu::Check(), rt::FloatError);
}

// The tests' check of an error's text must fail when the call throws nothing, another text or
// another error.
TEST(ThrowsText, HoldsOnlyForThatErrorWithThatText) {
  const auto overflow = [] { throw rt::FloatError(rt::kOverflowText); };
  EXPECT_TRUE(rt::testing::ThrowsText<rt::FloatError>(overflow, rt::kOverflowText));
  EXPECT_FALSE(rt::testing::ThrowsText<rt::FloatError>(overflow, rt::kDivByZeroText));
  EXPECT_FALSE(rt::testing::ThrowsText<rt::ConvertError>(overflow, rt::kOverflowText));
  EXPECT_FALSE(rt::testing::ThrowsText<rt::FloatError>([] {}, rt::kOverflowText));
}

}  // namespace
