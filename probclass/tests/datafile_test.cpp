// The data file without a window: what good files hold whatever the user's decimal separator,
// where and why bad ones are refused, and how two samples are written.
#include "datafile.h"

#include <gtest/gtest.h>

#include <stop_token>
#include <string>
#include <vector>

#include "core/numtext.h"

namespace probclass {
namespace {

// Sets the decimal separator of the user's locale while it lives.
class DecimalSeparator {
 public:
  // The separator is a setting shared through rt, so every read made while this object lives sees
  // it.
  explicit DecimalSeparator(char separator) { rt::SetDecimalSeparator(separator); }
  // Goes back to '.', not to the separator found at construction, so a nested object would not
  // restore the outer one's choice.
  ~DecimalSeparator() { rt::SetDecimalSeparator('.'); }
};

TEST(ReadSamplesFile, GoodFilesGiveTheirSamplesWhateverTheLocalesDecimalSeparator) {
  struct Good {
    const char* name;
    std::string text;
    Samples samples;
  };
  // Values are expected by class, in file order within each class: rows 1;172,5 2;158 1;181
  // 2;161,25 give {172.5, 181} and {158, 161.25}. A row holding just a separator counts as blank.
  const std::vector<Good> files = {
      {"semicolons, decimal commas, a header, classes interleaved",
       "класс;рост\r\n1;172,5\r\n2;158\r\n1;181\r\n2;161,25\r\n",
       {{172.5, 181}, {158, 161.25}}},
      {"commas, points, no header",
       "1,170.5\n1,180\n2,160\n2,150.25\n",
       {{170.5, 180}, {160, 150.25}}},
      {"byte-order mark, blank rows, class 2 first, exponents",
       "\xef\xbb\xbf"
       "class,value\n\n2,1E-7\n,\n1,-3\n2,2\n1,4.5\n",
       {{-3, 4.5}, {1e-7, 2}}},
      {"quoted fields",
       "\"класс\";\"значение\"\n\"1\";\"1,5\"\n\"1\";\"2\"\n\"2\";\"3\"\n\"2\";\"-4\"\n",
       {{1.5, 2}, {3, -4}}},
  };
  for (const char locale : {'.', ','}) {
    // Lives for one pass over the files, and its destructor resets the separator even when the
    // ASSERT below returns early, so later tests don't inherit ','.
    DecimalSeparator separator(locale);
    for (const Good& file : files) {
      auto read = ReadSamplesFile(file.text);
      ASSERT_TRUE(read) << file.name << ": line " << read.error().line << ", column "
                        << read.error().column << ": " << read.error().why;
      EXPECT_EQ(*read, file.samples) << file.name << ", locale " << locale;
    }
  }
}

TEST(ReadSamplesFile, BadFilesAreRefusedAtTheirFirstFaultWithLineColumnAndWhy) {
  struct Bad {
    std::string text;
    // Both count from 1, and a header row counts as a line. 0 and 0 mean the fault lies in the
    // data as a whole, such as a class with too few values, and not in one field.
    int line, column;
    const char* why;
  };
  // A short row is reported at its first missing field (row "1" gives column 2), a long one at its
  // first extra field ("1;1;9" gives column 3). Equality is numeric, so -0 and 0 leave class 2
  // without spread.
  const std::vector<Bad> files = {
      {"1;1\n1;2\n3;4\n2;5\n2;6\n", 3, 1, "«3» — номер класса не 1 и не 2"},
      {"1;1\n1;2\nдва;4\n2;5\n", 3, 1, "«два» — не целое число"},
      {"1;1\n1;inf\n2;5\n2;6\n", 2, 2, "«inf» — не число"},
      {"1;1\n1;2\n2;NaN\n2;6\n", 3, 2, "«NaN» — не число"},
      {"1;1\n1;2\n2;x\n2;6\n", 3, 2, "«x» — не число"},
      {"1;1e999\n1;2\n2;5\n2;6\n", 1, 2, "«1e999»"},
      {"1;1\n1\n2;5\n2;6\n", 2, 2, "короче"},
      {"1;1;9\n1;2\n2;5\n2;6\n", 1, 3, "длиннее"},
      {"класс;значение;ещё\n1;1\n", 1, 3, "длиннее"},
      {"класс;значение\n", 0, 0, "нет значений класса 1"},
      {"1;1\n1;2\n1;3\n", 0, 0, "нет значений класса 2"},
      {"1;1\n2;5\n2;6\n", 0, 0, "в классе 1 меньше 2 значений"},
      {"1;7\n1;7\n2;5\n2;6\n", 0, 0, "все значения класса 1 равны"},
      {"1;7\n1;8\n2;-0\n2;0\n", 0, 0, "все значения класса 2 равны"},
      {"1;\"1\n1;2\n", 1, 2, ""},
  };
  for (const Bad& file : files) {
    auto read = ReadSamplesFile(file.text);
    ASSERT_FALSE(read) << file.text;
    EXPECT_EQ(read.error().line, file.line) << file.text;
    EXPECT_EQ(read.error().column, file.column) << file.text;
    EXPECT_FALSE(read.error().why.empty()) << file.text;
    // The expected text is a fragment found anywhere in the message, so the wording around it may
    // change.
    EXPECT_NE(read.error().why.find(file.why), std::string::npos)
        << file.text << " gives " << read.error().why;
  }
}

TEST(ReadSamplesFile, AStopRequestedEndsTheReadingWithoutData) {
  std::stop_source source;
  // Requested before reading starts, so the outcome doesn't depend on timing. The text itself is
  // valid, which leaves the stop as the sole cause of the failure.
  source.request_stop();
  EXPECT_FALSE(ReadSamplesFile("1;1\n1;2\n2;3\n2;4\n", source.get_token()));
}

TEST(WriteSamplesFile, HeaderThenClassOneThenClassTwoAndReadsBack) {
  const Samples samples = {{172.5, 1e-7}, {-0.1, 123456789012.345}};
  // The decimal mark follows the field separator passed in: a point with ',', a comma with ';'.
  EXPECT_EQ(WriteSamplesFile(samples, ','),
            "класс,значение\r\n1,172.5\r\n1,1E-7\r\n2,-0.1\r\n2,123456789012.345\r\n");
  EXPECT_EQ(WriteSamplesFile(samples, ';'),
            "класс;значение\r\n1;172,5\r\n1;1E-7\r\n2;-0,1\r\n2;123456789012,345\r\n");
  for (const char separator : {',', ';'}) {
    auto back = ReadSamplesFile(WriteSamplesFile(samples, separator));
    ASSERT_TRUE(back);
    // Exact equality: the digits written must read back as the same doubles, 1e-7 and
    // 123456789012.345 included.
    EXPECT_EQ(*back, samples);
  }
}

}  // namespace
}  // namespace probclass
