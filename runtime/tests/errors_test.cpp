// A failure kept in a result: caught from the runtime's own errors, raised again as the same
// error with the same text, and the error box's text of it.
#include "core/errors.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "core/fpu.h"
#include "core/numtext.h"
#include "testing/throws_text.h"

namespace {

using Kind = rt::Failure::Kind;
using rt::testing::ThrowsText;

// Values the optimiser cannot fold away.
volatile long double zero = 0, one = 1;

TEST(Raise, ThrowsTheKeptErrorAgain) {
  EXPECT_TRUE(ThrowsText<rt::ConvertError>(
      [] {
        rt::Raise({Kind::Conversion, "'a' is not a valid floating point value"});
      },
      "'a' is not a valid floating point value"));
  EXPECT_TRUE(ThrowsText<rt::FloatError>(
      [] {
        rt::Raise({Kind::FloatingPoint, rt::kDivByZeroText});
      },
      rt::kDivByZeroText));
  // Each kind is only its own error, so the application shows it as it was raised.
  EXPECT_FALSE(ThrowsText<rt::FloatError>(
      [] {
        rt::Raise({Kind::Conversion, rt::kOverflowText});
      },
      rt::kOverflowText));
  EXPECT_FALSE(ThrowsText<rt::ConvertError>(
      [] {
        rt::Raise({Kind::FloatingPoint, rt::kOverflowText});
      },
      rt::kOverflowText));
}

TEST(FailureOf, KeepsTheRuntimesErrorsAndRaisesThemAgainAlike) {
  const struct {
    const char* name;
    void (*step)();
    rt::Failure failure;
  } cases[] = {
      {"not a number",
       [] { rt::StrToFloat("1,5x"); },
       {Kind::Conversion, "'1,5x' is not a valid floating point value"}},
      {"not an integer",
       [] { rt::StrToInt("2.5"); },
       {Kind::Conversion, "''2.5'' is not a valid integer value"}},
      {"division by zero",
       [] {
         rt::fpu::Clear();
         volatile long double r = one / zero;
         (void)r;
         rt::fpu::Check();
       },
       {Kind::FloatingPoint, rt::kDivByZeroText}},
  };
  for (const auto& c : cases) {
    const std::optional<rt::Failure> failure = rt::FailureOf(c.step);
    EXPECT_EQ(failure, c.failure) << c.name;
    if (!failure) continue;
    const auto again = [&] { rt::Raise(*failure); };
    if (c.failure.kind == Kind::Conversion) {
      EXPECT_TRUE(ThrowsText<rt::ConvertError>(again, c.failure.text)) << c.name;
    } else {
      EXPECT_TRUE(ThrowsText<rt::FloatError>(again, c.failure.text)) << c.name;
    }
  }
}

// What the step did before its error stays done; a step that completes has no failure.
TEST(FailureOf, StopsTheStepAtItsErrorOnly) {
  int read = 0;
  const std::optional<rt::Failure> stopped = rt::FailureOf([&] {
    read = rt::StrToInt("7");
    read += rt::StrToInt("x");
  });
  EXPECT_TRUE(stopped);
  EXPECT_EQ(read, 7);
  EXPECT_FALSE(rt::FailureOf([&] { read = rt::StrToInt("8"); }));
  EXPECT_EQ(read, 8);
}

// Only the errors a result can keep are caught; anything else is not a press's failure.
TEST(FailureOf, LetsOtherErrorsThrough) {
  EXPECT_THROW(rt::FailureOf([] { throw std::logic_error("out of order"); }), std::logic_error);
  EXPECT_THROW(rt::FailureOf([] { throw rt::Error("other"); }), rt::Error);
}

TEST(ErrorBoxText, FullStopOnlyAfterCharactersAboveTheFullStop) {
  EXPECT_EQ(rt::ErrorBoxText("Floating point overflow"), "Floating point overflow.");
  EXPECT_EQ(rt::ErrorBoxText("'' is not a valid floating point value"),
            "'' is not a valid floating point value.");
  EXPECT_EQ(rt::ErrorBoxText("Done!"), "Done!");
  EXPECT_EQ(rt::ErrorBoxText("x."), "x.");
  EXPECT_EQ(rt::ErrorBoxText("5"), "5.");
}

}  // namespace
