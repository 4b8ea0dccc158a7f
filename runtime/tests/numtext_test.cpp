/*
 * Checks conversions between numbers and text: floating-point values both ways under either
 * decimal separator, integers, and narrowing to double. The separator is a setting that outlives a
 * call, so tests change it through a guard object. Comma cases are made from the dot cases by
 * replacing characters, and rejected texts are mostly checked by error type and exact message.
 */
#include "core/numtext.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "testing/throws_text.h"

namespace {

using rt::Extended;
using rt::testing::ThrowsText;

// Runs each test with the given decimal separator and restores ".".
class WithSeparator {
 public:
  explicit WithSeparator(char c) { rt::SetDecimalSeparator(c); }
  // Sets the dot whatever was in force before, so the end of an inner guard would also undo an
  // outer guard's comma.
  ~WithSeparator() { rt::SetDecimalSeparator('.'); }
};

struct FormatCase {
  Extended value;
  const char* dot;  // the text with "." as separator; "," gives the same with ","
};

TEST(FloatToStr, GeneralFormatBothSeparators) {
  // At most 15 significant digits are kept, without trailing zeros: 123456789012345678 gives
  // 1.23456789012346E17. The exponent form begins at 1E15 for large values; among small ones
  // 0.00001 stays plain and 2E-6 does not.
  const FormatCase cases[] = {
      {0, "0"},
      {7, "7"},
      {-10, "-10"},
      {0.5L, "0.5"},
      {2e-6L, "2E-6"},
      {1e20L, "1E20"},
      {1.5e-7L, "1.5E-7"},
      {123456789012345678.0L, "1.23456789012346E17"},
      {1e-5L, "0.00001"},
      {0.000099L, "0.000099"},
      {999999999999999.0L, "999999999999999"},
      {1e15L, "1E15"},
      {-0.1L, "-0.1"},
      {1.0L / 3, "0.333333333333333"},
      {2.0L / 3, "0.666666666666667"},
      {0.99999999999999999L, "1"},
      {1234.5L, "1234.5"},
      {-1.25e-300L, "-1.25E-300"},
  };
  for (const FormatCase& c : cases) {
    {
      WithSeparator dot('.');
      EXPECT_EQ(rt::FloatToStr(c.value), c.dot);
    }
    std::string comma = c.dot;
    for (char& ch : comma)
      if (ch == '.') ch = ',';
    WithSeparator sep(',');
    EXPECT_EQ(rt::FloatToStr(c.value), comma);
  }
}

TEST(StrToFloat, ReadsValidTexts) {
  struct Case {
    const char* text;
    Extended value;
  };
  // 1e-5000 is too small for Extended and reads as zero without an error, while the too large
  // 1e99999 is among the rejected texts below.
  const Case cases[] = {
      {"0.5", 0.5L},   {"5.", 5},       {".5", 0.5L}, {" -2.5 ", -2.5L}, {"+3", 3}, {"1e3", 1000},
      {"1E-2", 0.01L}, {"2.5e+2", 250}, {"007", 7},   {"1e-5000", 0.0L}, {"-0", 0},
  };
  for (const Case& c : cases) {
    WithSeparator dot('.');
    EXPECT_EQ(rt::StrToFloat(c.text), c.value) << c.text;
    std::string comma = c.text;
    for (char& ch : comma)
      if (ch == '.') ch = ',';
    // The dot guard is still alive here; the later setting wins, so the comma text is read with
    // the comma.
    WithSeparator sep(',');
    EXPECT_EQ(rt::StrToFloat(comma), c.value) << comma;
  }
}

// Parsed straight into Extended, these pairs sum to exactly 1; through double they would not.
TEST(StrToFloat, DecimalPairsSumExactlyToOne) {
  const std::pair<const char*, const char*> pairs[] = {
      {"0.3", "0.7"}, {"0.1", "0.9"}, {"0.02", "0.98"}, {"0.99", "0.01"}};
  for (auto [a, b] : pairs) {
    EXPECT_EQ(rt::StrToFloat(a) + rt::StrToFloat(b), 1.0L) << a << " + " << b;
  }
  // A pair that sums to 0.99 shows that the comparison can fail.
  EXPECT_NE(rt::StrToFloat("0.33") + rt::StrToFloat("0.66"), 1.0L);
}

TEST(StrToFloat, RejectsWithTheConversionText) {
  WithSeparator dot('.');
  const char* bad[] = {"",   " ",  ".",   "0,5",   "inf", "nan",     "0x10", "1 000",
                       "1e", "e5", "--1", "1.2.3", "abc", "1e99999", "+",    "1e+"};
  for (const char* text : bad) {
    // Built by appending: GCC 12 at -O3 warns falsely about "'" + a temporary string.
    std::string expected = "'";
    expected += text;
    expected += "' is not a valid floating point value";
    EXPECT_TRUE(ThrowsText<rt::ConvertError>([&] { rt::StrToFloat(text); }, expected));
  }
  // With the comma in force the dot is refused: reading does not fall back to the other separator.
  WithSeparator comma(',');
  EXPECT_THROW(rt::StrToFloat("0.5"), rt::ConvertError);
}

TEST(StrToInt, ReadsAndRejects) {
  EXPECT_EQ(rt::StrToInt("42"), 42);
  EXPECT_EQ(rt::StrToInt(" -7 "), -7);
  EXPECT_EQ(rt::StrToInt("+3"), 3);
  // Both ends of the 32-bit range are read; one step beyond either is in the rejected list.
  EXPECT_EQ(rt::StrToInt("2147483647"), 2147483647);
  EXPECT_EQ(rt::StrToInt("-2147483648"), INT32_MIN);
  const char* bad[] = {"",    "1.5", "2147483648", "-2147483649", "99999999999999999999", "0x1F",
                       "1 2", "abc", "-"};
  for (const char* text : bad) {
    // This message has two apostrophes on each side of the text, where the floating-point one has
    // a single one.
    EXPECT_TRUE(ThrowsText<rt::ConvertError>(
        [&] { rt::StrToInt(text); }, "''" + std::string(text) + "'' is not a valid integer value"));
  }
  EXPECT_EQ(rt::IntToStr(-15), "-15");
}

TEST(ToReal, RoundsOnceAndOverflows) {
  EXPECT_EQ(rt::ToReal(rt::StrToFloat("0.1")), 0.1);
  EXPECT_EQ(rt::ToReal(1e308L), 1e308);
  // 1e309 fits Extended but is above the largest double, about 1.8e308.
  EXPECT_THROW(rt::ToReal(1e309L), rt::FloatError);
  EXPECT_TRUE(ThrowsText<rt::FloatError>([] { rt::ToReal(-1e4000L); }, "Floating point overflow"));
}

}  // namespace
