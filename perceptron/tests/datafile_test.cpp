// The data file without a window: what good files hold, how a sample is written, that a written
// file reads back (here and in Python's csv module), and that numbers read as the program reads
// them.
#include "datafile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "core/csv_fields.h"
#include "core/numtext.h"
#include "data_examples.h"

namespace perceptron {
namespace {

Sample Read(const std::string& text) {
  auto read = ReadSampleFile(text);
  if (const auto* fault = std::get_if<rt::csv::Fault>(&read)) {
    ADD_FAILURE() << "line " << fault->line << ", column " << fault->column << ": " << fault->why;
    return {};
  }
  return std::get<Sample>(read);
}

// Sets the decimal separator of the user's locale while it lives.
class DecimalSeparator {
 public:
  explicit DecimalSeparator(char separator) { rt::SetDecimalSeparator(separator); }
  ~DecimalSeparator() { rt::SetDecimalSeparator('.'); }
};

TEST(ReadSampleFile, GoodFilesGiveTheirSamplesWhateverTheLocalesDecimalSeparator) {
  for (const char locale : {'.', ','}) {
    DecimalSeparator separator(locale);
    for (const GoodFile& file : GoodFiles())
      EXPECT_EQ(Read(file.text), file.sample) << file.name << ", locale " << locale;
  }
}

TEST(WriteSampleFile, HeaderThenClassByClassInTheProgramsNumberTexts) {
  const Sample sample = MakeSample(2, {{{2.5, -4}, {1e-7, 1e20}}, {{-0.1, 123456789012.345}}});
  const char* commas =
      "класс,x1,x2\r\n"
      "1,2.5,-4\r\n"
      "1,1E-7,1E20\r\n"
      "2,-0.1,123456789012.345\r\n";
  const char* semicolons =
      "класс;x1;x2\r\n"
      "1;2,5;-4\r\n"
      "1;1E-7;1E20\r\n"
      "2;-0,1;123456789012,345\r\n";
  for (const char locale : {'.', ','}) {
    DecimalSeparator separator(locale);
    EXPECT_EQ(WriteSampleFile(sample, ','), commas) << locale;
    EXPECT_EQ(WriteSampleFile(sample, ';'), semicolons) << locale;
  }
  // Before any training there is no sample: the header alone.
  EXPECT_EQ(WriteSampleFile(Sample{}, ','), "класс\r\n");
}

TEST(WriteSampleFile, EveryGoodFileReadsBackWithEitherSeparator) {
  for (const GoodFile& file : GoodFiles())
    for (const char separator : {',', ';'})
      EXPECT_EQ(Read(WriteSampleFile(file.sample, separator)), file.sample)
          << file.name << " " << separator;
}

// Python's csv module, an independent reader, finds the same classes and the same values in a
// written file: it prints each row's class and the shortest texts of its values, which read back
// to exactly the Reals written.
TEST(WriteSampleFile, PythonsCsvModuleReadsTheSameValues) {
  if (std::system("python3 -c pass > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
  const Sample sample = MakeSample(
      3, {{{2.5, -4, 0.1}, {1e-7, 1e100, -1.5e-300}}, {{-0.3, 123456789012.345, 7}}, {{0, 1, -1}}});
  const auto folder =
      std::filesystem::temp_directory_path() / ("perceptron_python_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  for (const char separator : {',', ';'}) {
    const std::string path = (folder / "sample.csv").string();
    std::ofstream(path, std::ios::binary) << WriteSampleFile(sample, separator);
    const std::string out = (folder / "values.txt").string();
    const std::string command =
        "python3 -c \"import csv, sys\n"
        "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
        "    rows = list(csv.reader(f, delimiter=sys.argv[2]))\n"
        "print(' '.join(rows[0]))\n"
        "for row in rows[1:]:\n"
        "    print(int(row[0]), *(repr(float(v.replace(',', '.'))) for v in row[1:]))\" '" +
        path + "' '" + separator + "' > '" + out + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(out);
    std::string header;
    std::getline(in, header);
    EXPECT_EQ(header, "класс x1 x2 x3");
    for (std::size_t c = 0; c < sample.classes.size(); ++c)
      for (const FeatCol& object : sample.classes[c]) {
        std::string line;
        ASSERT_TRUE(std::getline(in, line)) << separator;
        std::istringstream fields(line);
        std::size_t cls = 0;
        fields >> cls;
        EXPECT_EQ(cls, c + 1) << line;
        for (int32_t f = 1; f <= sample.features; ++f) {
          std::string text;
          fields >> text;
          EXPECT_EQ(std::strtod(text.c_str(), nullptr), object[f]) << line << " " << separator;
        }
      }
    std::string rest;
    EXPECT_FALSE(std::getline(in, rest)) << rest;
  }
  std::filesystem::remove_all(folder);
}

// Most numbers of a large file are plain decimals, read by a shortcut: it must give the very
// Real the program's own reading gives, in either locale, at the edges of its reach too.
TEST(ReadSampleFile, NumbersReadAsTheProgramReadsThem) {
  std::vector<std::string> texts = {
      "0",
      "-0",
      "+0",
      "7",
      "-7",
      ".5",
      "5.",
      "+.5",
      "-.5",
      "0.1",
      "0.3",
      "-2.675",
      "1.0000000000000002",
      "9999999999999999999",
      "99999999999999999999",
      "0.0000000000000000001",
      "123456789.0123456789",
      "1844674407370955161.5",
      "9007199254740993",
      "0.1000000000000000055511151231257827",
      "4.35",
      "1.05",
      "2.5e3",
      " 1.5",
      "1.5 ",
      "0000000000000000000001.5",
      "1e100",
      "-1e100",
  };
  // Random decimals with up to 19 digits and any position of the mark.
  std::mt19937_64 random(20240601);
  for (int i = 0; i < 20000; ++i) {
    std::string digits = std::to_string(random() % 10000000000000000000u);
    const std::size_t mark = random() % (digits.size() + 1);
    if (random() % 4 != 0) digits.insert(mark, ".");
    texts.push_back((random() % 2 != 0 ? "-" : "") + digits);
  }
  for (const char locale : {'.', ','}) {
    DecimalSeparator separator(locale);
    for (const char fileSeparator : {',', ';'})
      for (const std::string& text : texts) {
        std::string field = text;
        if (fileSeparator == ';' && field.find('.') != std::string::npos && field.size() % 2 == 0)
          field[field.find('.')] = ',';  // a decimal comma for half of them
        const std::string file = std::string("1") + fileSeparator + field + "\n";
        const rt::csv::Row row{1, {"1", field}};
        const Real expected = rt::csv::RealValue(row, 1, fileSeparator);
        const Sample read = Read(file);
        ASSERT_EQ(read.classes.size(), 1u) << field;
        const Real got = read.classes[0][0][1];
        EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0)
            << field << ": " << got << " instead of " << expected;
      }
  }
}

}  // namespace
}  // namespace perceptron
