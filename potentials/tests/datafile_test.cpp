// The data file without a window: every good file reads to its points and writes back into a
// file that reads to the same points, whatever the locale's decimal separator; every bad one is
// refused where and why it breaks the rules.
#include "datafile.h"

#include <gtest/gtest.h>

#include <variant>

#include "core/numtext.h"
#include "data_examples.h"
#include "data_points.h"

namespace {

using namespace potentials;
using rt::csv::Fault;

// Runs the body under each decimal separator a locale may have, and leaves the point.
template <class Body>
void UnderEachLocale(Body body) {
  for (const char mark : {'.', ','}) {
    SCOPED_TRACE(std::string("locale's decimal separator ") + mark);
    rt::SetDecimalSeparator(mark);
    body();
  }
  rt::SetDecimalSeparator('.');
}

class GoodDataFile : public ::testing::TestWithParam<GoodFile> {};

TEST_P(GoodDataFile, ReadsToItsPointsAndWritesBackToThem) {
  const GoodFile& file = GetParam();
  UnderEachLocale([&] {
    EXPECT_TRUE(SamePoints(Accepted(file.bytes), file.data));
    for (const char separator : {',', ';'}) {
      const std::string written = WritePoints(file.data, separator);
      EXPECT_TRUE(SamePoints(Accepted(written), file.data)) << written;
      // Saved again, the file does not change.
      EXPECT_EQ(WritePoints(Accepted(written), separator), written);
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Files, GoodDataFile, ::testing::ValuesIn(kGoodFiles),
                         [](const auto& info) { return std::string(info.param.name); });

class BadDataFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadDataFile, IsRefusedWhereAndWhyItBreaksTheRules) {
  const BadFile& file = GetParam();
  UnderEachLocale([&] {
    auto read = ReadPoints(file.bytes);
    ASSERT_TRUE(std::holds_alternative<Fault>(read));
    const Fault& fault = std::get<Fault>(read);
    EXPECT_EQ(fault.line, file.fault.line);
    EXPECT_EQ(fault.column, file.fault.column);
    EXPECT_EQ(fault.why, file.fault.why);
  });
}

INSTANTIATE_TEST_SUITE_P(Files, BadDataFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// The file a user gets: a header, the training points by class, the test points with an empty
// class; semicolons and decimal commas, or commas and points, whatever the locale.
TEST(WritePoints, HeaderTrainingByClassThenTests) {
  const PointsData data{{{{1, 1}, {2, 2.5}, {-1, -1}, {-2, -2}}}, {{3, 0}, {-0.125, 1e20}}};
  UnderEachLocale([&] {
    EXPECT_EQ(WritePoints(data, ';'),
              "x;y;класс\r\n1;1;1\r\n2;2,5;1\r\n-1;-1;2\r\n-2;-2;2\r\n3;0;\r\n-0,125;1E20;\r\n");
    EXPECT_EQ(WritePoints(data, ','),
              "x,y,класс\r\n1,1,1\r\n2,2.5,1\r\n-1,-1,2\r\n-2,-2,2\r\n3,0,\r\n-0.125,1E20,\r\n");
  });
}

// The program's number text, with more digits only where 15 would read back as another Real.
TEST(CoordinateText, ProgramsNumberTextExactToTheLastBit) {
  const struct {
    rt::Real value;
    const char* text;  // with a decimal point
  } cases[] = {
      {1, "1"},
      {-2.5, "-2.5"},
      {0.1, "0.1"},
      {1e20, "1E20"},
      {1e-7, "1E-7"},
      {-0.0, "-0"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1.0 / 3, "0.3333333333333333"},
      {2.0 / 3 * 1e-5, "6.666666666666667E-6"},
      {123456789012345.67, "123456789012345.67"},
      {4503599627370496.0 + 1, "4.503599627370497E15"},
      {1.7976931348623157e308, "1.7976931348623157E308"},
      {5e-324, "4.94065645841247E-324"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CoordinateText(c.value), c.text);
    rt::SetDecimalSeparator(',');
    std::string comma = c.text;
    for (char& ch : comma)
      if (ch == '.') ch = ',';
    EXPECT_EQ(CoordinateText(c.value), comma);
    EXPECT_TRUE(SameReal(rt::ToReal(rt::StrToFloat(comma)), c.value)) << comma;
    rt::SetDecimalSeparator('.');
  }
}

}  // namespace
