#include "datafile.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <sstream>

#include <iterator>

#include <fstream>

#include "core/numtext.h"
#include "course_view.h"
#include "table_files.h"

namespace hiergroup {
namespace {

using rt::csv::Fault;

// Runs the reader with the user's decimal separator set to `separator`.
std::variant<TableData, Fault> ReadWith(char separator, std::string_view bytes) {
  rt::SetDecimalSeparator(separator);
  auto read = ReadTable(bytes);
  rt::SetDecimalSeparator('.');
  return read;
}

class GoodTable : public ::testing::TestWithParam<GoodFile> {};

// Read under either decimal separator of the user, and read again from what is saved there.
TEST_P(GoodTable, ReadsAndReadsTheSameAgainWhenSaved) {
  const GoodFile& file = GetParam();
  for (const char separator : {'.', ','}) {
    SCOPED_TRACE(std::string("user's decimal separator ") + separator);
    const auto read = ReadWith(separator, file.bytes);
    ASSERT_TRUE(std::holds_alternative<TableData>(read)) << std::get<Fault>(read).why;
    const TableData& table = std::get<TableData>(read);
    EXPECT_EQ(table.names, file.names);
    EXPECT_EQ(table.cells, separator == '.' ? file.cells : WithDecimalComma(file.cells));

    rt::SetDecimalSeparator(separator);
    const std::string saved = WriteTable(table, rt::csv::SaveSeparator());
    rt::SetDecimalSeparator('.');
    const auto again = ReadWith(separator, saved);
    ASSERT_TRUE(std::holds_alternative<TableData>(again)) << saved;
    EXPECT_EQ(std::get<TableData>(again).names, table.names);
    EXPECT_EQ(std::get<TableData>(again).cells, table.cells);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, GoodTable, ::testing::ValuesIn(GoodFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

// A table beyond what can be typed is read as its numbers, row by row, with its names.
TEST(ReadTable, ALargeTableKeepsItsNumbers) {
  std::string bytes = "x1";
  for (int c = 2; c <= 12; ++c) bytes += ";x" + std::to_string(c);
  bytes += "\n";
  for (int r = 1; r <= 12; ++r) {
    for (int c = 1; c <= 12; ++c)
      bytes += (c > 1 ? ";" : "") + (r == c ? std::string("0") : std::to_string(r + c) + ",5");
    bytes += "\n";
  }
  const auto read = ReadTable(bytes);
  ASSERT_TRUE(read.has_value()) << read.error().why;
  EXPECT_EQ(read->Objects(), 12);
  EXPECT_TRUE(read->cells.empty());
  ASSERT_EQ(read->numbers.size(), 144u);
  EXPECT_EQ(read->numbers[1], 3.5);  // row 1, column 2
  EXPECT_EQ(read->numbers[143], 0);
  EXPECT_EQ(read->names.size(), 12u);
}

TEST(WriteTable, WritesTheGridAsItStandsWithTheNames) {
  const TableData table{{"Москва", "Тверь; север"}, {{"0", "2,5"}, {"", "abc"}}, {}};
  EXPECT_EQ(WriteTable(table, ';'), "Москва;\"Тверь; север\"\r\n0;2,5\r\n;abc\r\n");
  EXPECT_EQ(WriteTable({{}, {{"0", "2.5"}, {"2.5", "0"}}, {}}, ','), "0,2.5\r\n2.5,0\r\n");
}

struct BadFile {
  const char* name;
  std::string bytes;
  Fault fault;
  friend void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }
};

class BadTable : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadTable, SaysWhereAndWhy) {
  const BadFile& file = GetParam();
  const auto read = ReadTable(file.bytes);
  ASSERT_TRUE(std::holds_alternative<Fault>(read));
  const Fault& fault = std::get<Fault>(read);
  EXPECT_EQ(fault.line, file.fault.line);
  EXPECT_EQ(fault.column, file.fault.column);
  EXPECT_EQ(fault.why, file.fault.why);
}

const BadFile kBadFiles[] = {
    {"Empty", "", {0, 0, "файл пуст"}},
    {"OnlyBlankLines", "\r\n  \n", {0, 0, "файл пуст"}},
    {"NotUtf8", "0,1\n1,\xFF\n", {2, 2, "текст не в кодировке UTF-8"}},
    {"Binary", std::string("0,1\n1\x00,0\n", 9), {2, 1, "это не текст, а двоичные данные"}},
    {"QuoteNotClosed", "0,\"1\n1,0\n", {1, 2, "кавычка не закрыта"}},
    {"RowTooShort", "0,1,2\n1,0\n2,3,0\n", {2, 3, "строка короче, чем нужно: полей 2, а нужно 3"}},
    {"RowTooLong", "0,1\n1,0,5\n", {2, 3, "строка длиннее, чем нужно: полей 3, а нужно 2"}},
    {"RowShorterThanTheHeader",
     "A;B;C\n0;1\n",
     {2, 3, "строка короче, чем нужно: полей 2, а нужно 3"}},
    {"TextForANumber", "0,1\n1,abc\n", {2, 2, "«abc» — не число"}},
    {"EmptyCell", "0,,2\n1,0,3\n2,3,0\n", {1, 2, "«» — не число"}},
    // In a comma file a comma is no decimal mark, quoted or not.
    {"DecimalCommaInACommaFile", "0,1\n\"1,5\",0\n", {2, 1, "«1,5» — не число"}},
    {"TwoDecimalMarks", "0;1\n1,5.5;0\n", {2, 1, "«1,5.5» — не число"}},
    {"BeyondTheRealRange", "0,1e400\n1e400,0\n", {1, 2, "«1e400» — слишком большое число"}},
    {"OneObject", "5\n", {1, 2, "объектов 1, а нужно от 2 до 2000"}},
    {"OneNamedObject", "Москва\n0\n", {1, 2, "объектов 1, а нужно от 2 до 2000"}},
    {"TooManyObjects",
     [] {
       std::string row = "0";
       for (int i = 1; i < 2001; ++i) row += ",1";
       return row + "\n";
     }(),
     {1, 2001, "объектов 2001, а нужно от 2 до 2000"}},
    // Past the objects a large table has, a row that is short says so as in a small one.
    {"LargeTableRowTooShort",
     [] {
       std::string rows;
       for (int r = 0; r < 12; ++r) {
         for (int c = 0; c < (r == 5 ? 11 : 12); ++c)
           rows += (c > 0 ? ";" : "") + std::string(r == c ? "0" : "1");
         rows += "\n";
       }
       return rows;
     }(),
     {6, 12, "строка короче, чем нужно: полей 11, а нужно 12"}},
    // Not square: a table of features, whose rows must be as long as its first.
    {"FeatureRowTooLong",
     "0,1,2\n1,0,3,4\n",
     {2, 4, "строка длиннее, чем нужно: полей 4, а нужно 3"}},
    {"FeatureTextForANumber", "Имя;a;b\nx;1;2\ny;3;z\n", {3, 3, "«z» — не число"}},
    {"FeatureOneObject", "Имя;a;b\nx;1;2\n", {2, 0, "объектов 1, а нужно от 2 до 2000"}},
    {"FeatureNoNumbers", "Имя;species\nx;a\ny;b\n", {1, 0, "в таблице нет столбцов с числами"}},
    // Features whose distance overflows: refused at the later object's row.
    {"FeatureDistanceOverflows",
     "Имя;a;b\nx;1;2\ny;3;4\nz;1e300;4\n",
     {4, 0, "расстояние между объектами 1 и 3 больше наибольшего числа"}},
    {"OnlyAHeader", "A;B\r\n", {1, 0, "таблица не квадратная: строк 0, а столбцов 2"}},
    {"LineEndInAName",
     "A,\"B\nC\"\n0,1\n1,0\n",
     {1, 2, "в имени объекта есть перевод строки или другой управляющий символ"}},
    {"TabInAName",
     "A,\"B\tC\"\n0,1\n1,0\n",
     {1, 2, "в имени объекта есть перевод строки или другой управляющий символ"}},
};

INSTANTIATE_TEST_SUITE_P(Files, BadTable, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// A reading stopped before it ends gives no table: a fault without place or words, which no
// one shows; the same bytes read to the end make a table.
TEST(ReadTable, AStoppedReadingGivesNoTable) {
  std::stop_source stop;
  stop.request_stop();
  const auto stopped = ReadTable("0,1\n1,0\n", stop.get_token());
  ASSERT_FALSE(stopped.has_value());
  EXPECT_EQ(stopped.error().line, 0);
  EXPECT_EQ(stopped.error().why, "");
  const auto read = ReadTable("0,1\n1,0\n");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->cells.size(), 2u);
  EXPECT_EQ(rt::csv::FaultOf(read), std::nullopt);
}

std::string FixtureBytes(const std::string& name) {
  std::ifstream in(std::string(HIERGROUP_CORPUS_DIR) + "/../fixtures/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// scikit-learn's iris (150 flowers, 4 measured features, a names column, the species, semicolons
// and decimal commas) reads as a table of features; grouped under "Минимум", every merge level
// equals scipy's single linkage on the Euclidean distances to 12 significant digits, and the two
// identical flowers join first, at 0.
// A class column of numbers, as scikit-learn's "target": the objects are named by their number
// and their class, so that the table saved and opened again keeps its names and its values.
TEST(ReadTable, NumberedClassesNameTheirObjects) {
  const auto read = ReadTable("a;b;target\n1;2;0\n3;4;1\n5;7;1\n");
  ASSERT_TRUE(read.has_value()) << read.error().why;
  EXPECT_EQ(read->names, (std::vector<std::string>{"x1 (0)", "x2 (1)", "x3 (1)"}));
  const auto again = ReadTable(WriteTable(*read, ';'));
  ASSERT_TRUE(again.has_value()) << again.error().why;
  EXPECT_EQ(again->names, read->names);
  EXPECT_EQ(again->cells, read->cells);
}

TEST(ReadTable, IrisGroupsAsScipysSingleLinkage) {
  const auto read = ReadTable(FixtureBytes("iris.csv"));
  ASSERT_TRUE(read.has_value()) << read.error().why;
  EXPECT_EQ(read->features, 4);
  ASSERT_EQ(read->Objects(), 150);
  ASSERT_EQ(read->names.size(), 150u);
  EXPECT_EQ(read->names[101], "Цветок 102 (virginica)");
  EXPECT_EQ(FeaturesNote(read->features),
            "Расстояния вычислены по 4 признакам (евклидово расстояние)");
  // The count's form: "по 1 признаку", "по 11 признакам", "по 21 признаку".
  for (const auto& [features, said] :
       {std::pair{1, "по 1 признаку"}, {11, "по 11 признакам"}, {21, "по 21 признаку"}})
    EXPECT_EQ(FeaturesNote(features),
              std::string("Расстояния вычислены ") + said + " (евклидово расстояние)");

  std::vector<double> expected;
  std::istringstream levels(FixtureBytes("iris_single_levels.txt"));
  for (std::string line; std::getline(levels, line);)
    if (!line.empty() && line[0] != '#') expected.push_back(std::strtod(line.c_str(), nullptr));
  ASSERT_EQ(expected.size(), 149u);

  const Hierarchy built = BuildHierarchy(TableValues{150, read->numbers, {}}, false);
  ASSERT_FALSE(built.failure.has_value());
  const std::vector<Merge> merges = built.course.Merges();
  ASSERT_EQ(merges.size(), 149u);
  for (std::size_t k = 0; k < merges.size(); ++k)
    EXPECT_NEAR(merges[k].h, expected[k], 5e-12 * std::max(1.0, expected[k])) << "merge " << k + 1;
  EXPECT_EQ(merges.front().h, 0);
  EXPECT_EQ(built.course.State(0).Objects(merges.front().a), std::vector<int>{102});
  EXPECT_EQ(built.course.State(0).Objects(merges.front().b), std::vector<int>{143});
  // The course says first where the distances come from.
  const CourseView view(built, read->names, FeaturesNote(read->features));
  EXPECT_EQ(view.Details(0).front(), FeaturesNote(4) + ".");
}

}  // namespace
}  // namespace hiergroup
