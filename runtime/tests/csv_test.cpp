/*
 * Feeds short literal texts to the CSV reader and writer and compares the resulting fields, row
 * lines, separators and faults. Parse takes nothing but the text, so the separator is always found
 * from the content. Whole-text parsing goes through Parsed, which turns a fault into a test
 * failure, while the fault cases call the reader directly. Reading row by row is held against the
 * whole-document result, and written rows are parsed again.
 */
#include "core/csv.h"
#include "core/csv_fields.h"
#include "core/csv_file.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

using rt::csv::Document;
using rt::csv::Fault;

// A fault is recorded without ending the test, and an empty Document comes back. Callers must
// therefore assert the row count before indexing rows.
Document Parsed(std::string_view text) {
  auto result = rt::csv::Parse(text);
  if (auto* fault = std::get_if<Fault>(&result))
    ADD_FAILURE() << "line " << fault->line << ", column " << fault->column << ": " << fault->why;
  return std::get_if<Document>(&result) ? std::get<Document>(result) : Document{};
}

// Drops the line numbers, so texts that differ only in blank lines compare equal.
std::vector<std::vector<std::string>> Fields(const Document& d) {
  std::vector<std::vector<std::string>> rows;
  for (const auto& row : d.rows) rows.push_back(row.fields);
  return rows;
}

TEST(Csv, SpreadsheetDialectsGiveTheSameFields) {
  const std::vector<std::vector<std::string>> expected = {{"a", "1.5"}, {"b c", "2"}};
  struct Case {
    const char* text;
    char separator;
  } cases[] = {
      {"a,1.5\nb c,2\n", ','},
      {"a,1.5\r\nb c,2\r\n", ','},
      {"\xEF\xBB\xBF"
       "a,1.5\nb c,2",
       ','},
      {"a;1.5\n\nb c;2\n", ';'},
      {"\r\n\na,1.5\nb c,2\n", ','},
      {"\"a\";\"1.5\"\r\n\"b c\";2\r\n", ';'},
  };
  for (const Case& c : cases) {
    const Document d = Parsed(c.text);
    EXPECT_EQ(d.separator, c.separator) << c.text;
    EXPECT_EQ(Fields(d), expected) << c.text;
  }
}

TEST(Csv, QuotesKeepSeparatorsQuotesAndLineEndsAndRowsKnowTheirLines) {
  const Document d = Parsed("x;\"1;2\"\n\n\"say \"\"hi\"\"\";\"two\nlines\"\nlast;3\n");
  ASSERT_EQ(d.rows.size(), 3u);
  EXPECT_EQ(d.rows[0].fields, (std::vector<std::string>{"x", "1;2"}));
  EXPECT_EQ(d.rows[1].fields, (std::vector<std::string>{"say \"hi\"", "two\nlines"}));
  EXPECT_EQ(d.rows[2].fields, (std::vector<std::string>{"last", "3"}));
  EXPECT_EQ(d.rows[0].line, 1);
  EXPECT_EQ(d.rows[1].line, 3);
  EXPECT_EQ(d.rows[2].line, 5);
}

TEST(Csv, FaultsNameLineColumnAndWhy) {
  struct Case {
    // A std::string, since the case with a zero byte needs its explicit length of 7; a plain C
    // string would end after "1,2\n".
    std::string text;
    int line, column;
    const char* why;
  } cases[] = {
      {"", 0, 0, "файл пуст"},
      {"\xEF\xBB\xBF\r\n\n", 0, 0, "файл пуст"},
      {"1,2\n3,\xFF\n", 2, 2, "текст не в кодировке UTF-8"},
      {"1;2\n3;\xC3\x28\n", 2, 2, "текст не в кодировке UTF-8"},
      {std::string("1,2\n\0,4", 7), 2, 1, "это не текст, а двоичные данные"},
      {"1,2\n3,4\"x\n", 2, 2, "кавычки не на своём месте"},
      {"1,2\n3,\"4\n5\n", 2, 2, "кавычка не закрыта"},
  };
  for (const Case& c : cases) {
    auto result = rt::csv::Parse(c.text);
    ASSERT_TRUE(std::holds_alternative<Fault>(result)) << c.why;
    const Fault& f = std::get<Fault>(result);
    EXPECT_EQ(f.line, c.line) << c.why;
    EXPECT_EQ(f.column, c.column) << c.why;
    EXPECT_EQ(f.why, c.why);
  }
}

// Row by row: each row as Parse gives it, the rows before a fault of the file taken, and a
// reader's refusal stopping the reading at its row.
TEST(Csv, RowsOneByOne) {
  const std::string text = "x;\"1;2\"\n\n\"two\nlines\";3\nlast;4\n";
  std::vector<std::pair<int, std::vector<std::string>>> taken;
  char separator = 0;
  const auto take = [&](const rt::csv::Row& row, char fileSeparator) {
    separator = fileSeparator;
    taken.emplace_back(row.line, row.fields);
  };
  EXPECT_FALSE(rt::csv::ForEachRow(text, take));
  EXPECT_EQ(separator, ';');
  const Document whole = Parsed(text);
  ASSERT_EQ(taken.size(), whole.rows.size());
  for (std::size_t i = 0; i < taken.size(); ++i) {
    EXPECT_EQ(taken[i].first, whole.rows[i].line);
    EXPECT_EQ(taken[i].second, whole.rows[i].fields);
  }

  // The callback appends, so the earlier rows must go before the count of 2 below can mean this
  // reading alone.
  taken.clear();
  const std::optional<Fault> fault = rt::csv::ForEachRow("1,2\n3,4\n5,6\"x\n7,8\n", take);
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->line, 3);
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[1].second, (std::vector<std::string>{"3", "4"}));

  int rows = 0;
  try {
    // Rows 3 and 4 must not be delivered once row 2 is refused, hence the final count of 2.
    rt::csv::ForEachRow("1\n2\n3\n4\n", [&](const rt::csv::Row& row, char) {
      ++rows;
      if (row.line == 2) rt::csv::Refuse(row, 0, "no");
    });
    ADD_FAILURE() << "the refusal did not reach the caller";
  } catch (const rt::csv::Refusal& refusal) {
    EXPECT_EQ(refusal.fault.line, 2);
  }
  EXPECT_EQ(rows, 2);
}

TEST(Csv, WrittenRowsReadBack) {
  const std::vector<std::string> fields = {"plain",      "semi;colon", "com,ma", "quote\"d",
                                           "two\nlines", " padded",    ""};
  for (const char separator : {',', ';'}) {
    // The second row shows that the first one ended properly despite its inner line end and its
    // empty last field.
    const std::string text =
        rt::csv::WriteRow(fields, separator) + rt::csv::WriteRow({"1", "2"}, separator);
    const Document d = Parsed(text);
    ASSERT_EQ(d.rows.size(), 2u);
    EXPECT_EQ(d.rows[0].fields, fields);
  }
  // Quoting depends on the separator in use: the comma in 1,5 stays bare between semicolons.
  EXPECT_EQ(rt::csv::WriteRow({"a", "1,5"}, ';'), "a;1,5\r\n");
  EXPECT_EQ(rt::csv::WriteRow({"a", "1,5"}, ','), "a,\"1,5\"\r\n");
}

// The second argument is the field separator, the third the decimal mark wanted. Text without a
// mark, such as -2E3, passes unchanged.
TEST(Csv, DecimalMarks) {
  using rt::csv::WithDecimalSeparator;
  EXPECT_EQ(WithDecimalSeparator("1.5", ',', ','), "1,5");
  EXPECT_EQ(WithDecimalSeparator("1,5", ';', '.'), "1.5");
  EXPECT_EQ(WithDecimalSeparator("1,5", ';', ','), "1,5");
  EXPECT_EQ(WithDecimalSeparator("-2E3", ',', '.'), "-2E3");
  EXPECT_EQ(WithDecimalSeparator("1,5", ',', ','), std::nullopt);  // a quoted comma
  // Two marks are refused; swapping the comma would give 1.5.3, which is no number.
  EXPECT_EQ(WithDecimalSeparator("1.5,3", ';', '.'), std::nullopt);
}

TEST(Csv, ReadFileRefusesWhatIsNoReadableFile) {
  using rt::csv::ReadFile;
  auto missing = ReadFile("/nonexistent/file.csv");
  ASSERT_TRUE(std::holds_alternative<Fault>(missing));
  EXPECT_EQ(std::get<Fault>(missing).why, "такого файла нет");
  // Relies on /tmp being an existing directory on the test machine.
  auto folder = ReadFile("/tmp");
  ASSERT_TRUE(std::holds_alternative<Fault>(folder));
  EXPECT_EQ(std::get<Fault>(folder).why, "это папка, а не файл");
}

}  // namespace
