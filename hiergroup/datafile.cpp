#include "datafile.h"

#include <cctype>
#include <cmath>
#include <optional>

#include "core/csv_fields.h"
#include "core/fpu.h"
#include "core/numtext.h"
#include "core/plural.h"
#include "core/translate.h"

namespace hiergroup {

namespace {

using rt::csv::Fault;
using rt::csv::Refusal;
using rt::csv::Row;

constexpr std::size_t kMinObjects = 2;

std::string Count(std::size_t count) { return rt::IntToStr(static_cast<int64_t>(count)); }

// An empty field could be a missing value of a first data row; only a text that is no number
// makes a header.
bool IsHeader(const Row& row, char separator) {
  for (std::size_t i = 0; i < row.fields.size(); ++i) {
    if (row.fields[i].empty()) continue;
    try {
      rt::csv::RealField(row, i, separator);
    } catch (const Refusal&) {
      return true;
    }
  }
  return false;
}

void RequireObjectCount(const Row& row) {
  const std::size_t n = row.fields.size();
  constexpr auto kMost = static_cast<std::size_t>(kMaxFileObjects);
  if (n >= kMinObjects && n <= kMost) return;
  // The column where the table would have to end, or to go on.
  const std::size_t column = n > kMost ? kMost + 1 : n + 1;
  throw Refusal{Fault{row.line, static_cast<int>(column),
                      rt::Fill(rt::Tr("hiergroup", "объектов %1, а нужно от %2 до %3"),
                               {Count(n), Count(kMinObjects), Count(kMost)})}};
}

// A name is one line of the picture: no line ends, tabs or other control characters.
void RequirePrintableNames(const Row& row) {
  for (std::size_t i = 0; i < row.fields.size(); ++i) {
    for (const char c : row.fields[i]) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || byte == 0x7F)
        throw Refusal{
            Fault{row.line, static_cast<int>(i) + 1,
                  rt::Tr("hiergroup",
                         "в имени объекта есть перевод строки или другой управляющий символ")}};
    }
  }
}

// A number without the blanks around it, which its text may have and the grid need not show
// (a quoted field may even hold line ends there).
std::string WithoutBlanks(const std::string& text) {
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
  std::size_t begin = 0, end = text.size();
  while (begin < end && blank(text[begin])) ++begin;
  while (end > begin && blank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

std::string NotSquare(std::size_t rows, std::size_t columns) {
  return rt::Fill(rt::Tr("hiergroup", "таблица не квадратная: строк %1, а столбцов %2"),
                  {Count(rows), Count(columns)});
}

bool IsNumber(const Row& row, std::size_t i, char separator) {
  try {
    rt::csv::RealField(row, i, separator);
    return true;
  } catch (const Refusal&) {
    return false;
  }
}

// A header naming a column of the objects' classes: it is no feature.
bool IsClassName(std::string name) {
  name = WithoutBlanks(name);
  for (const char* word : {"класс", "Класс", "КЛАСС"})
    if (name == word) return true;
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name == "class" || name == "label" || name == "target" || name == "species";
}

// Where the table is one of measured features rather than of distances: it has a column of
// classes, a first column of names, or it is not a square table with zeros on its diagonal.
bool IsFeatureTable(const std::vector<Row>& rows, std::size_t top, int classColumn,
                    char separator) {
  if (classColumn >= 0) return true;
  if (top >= rows.size()) return false;
  const Row& data = rows[top];
  if (!data.fields.empty() && !WithoutBlanks(data.fields[0]).empty() &&
      !IsNumber(data, 0, separator))
    return true;
  const std::size_t n = rows.front().fields.size();
  if (n < kMinObjects || n > static_cast<std::size_t>(kMaxFileObjects)) return false;
  if (rows.size() - top != n) return true;
  for (std::size_t i = 0; i < n; ++i) {
    const Row& row = rows[top + i];
    if (i < row.fields.size() && IsNumber(row, i, separator) &&
        rt::csv::RealField(row, i, separator) != 0)
      return true;
  }
  return false;
}

std::string CountText(std::size_t count) {
  return rt::Fill(rt::Tr("hiergroup", "объектов %1, а нужно от %2 до %3"),
                  {Count(count), Count(kMinObjects), Count(kMaxFileObjects)});
}

// Rows are objects, every column but the names and the classes a feature; the table holds the
// Euclidean distances between the rows.
TableData FeatureTableOf(const std::vector<Row>& rows, std::size_t top, int classColumn,
                         char separator, const std::stop_token& stop) {
  const Row& widest = rows[top < rows.size() ? top : 0];
  const std::size_t width = top == 1 ? rows.front().fields.size() : widest.fields.size();
  const bool namesColumn = top < rows.size() && !rows[top].fields.empty() &&
                           !WithoutBlanks(rows[top].fields[0]).empty() &&
                           !IsNumber(rows[top], 0, separator);
  std::vector<std::size_t> features;
  for (std::size_t i = namesColumn ? 1 : 0; i < width; ++i)
    if (static_cast<int>(i) != classColumn) features.push_back(i);
  if (features.empty())
    throw Refusal{
        Fault{rows.front().line, 0, rt::Tr("hiergroup", "в таблице нет столбцов с числами")}};
  const std::size_t objects = rows.size() - top;
  if (objects > static_cast<std::size_t>(kMaxFileObjects))
    throw Refusal{Fault{rows[top + kMaxFileObjects].line, 0, CountText(objects)}};

  TableData table;
  table.features = static_cast<int>(features.size());
  std::vector<rt::Real> x;
  x.reserve(objects * features.size());
  for (std::size_t r = top; r < rows.size(); ++r) {
    const Row& row = rows[r];
    rt::csv::RefuseIfStopped(stop);
    rt::csv::RequireFields(row, width);
    for (const std::size_t i : features) x.push_back(rt::csv::RealValue(row, i, separator));
    std::string name = namesColumn ? WithoutBlanks(row.fields[0]) : std::string();
    if (classColumn >= 0) {
      const std::string kind = WithoutBlanks(row.fields[static_cast<std::size_t>(classColumn)]);
      // A class that is a number names its object "x1 (0)": names of numbers alone would make
      // a header row that reads as a row of values when the table is saved and opened again.
      const bool numbered =
          name.empty() && !kind.empty() &&
          rt::csv::IsNumberField(row, static_cast<std::size_t>(classColumn), separator);
      if (numbered) name = "x" + Count(r - top + 1);
      name = name.empty() ? kind : kind.empty() ? name : name + " (" + kind + ")";
    }
    table.names.push_back(std::move(name));
  }
  if (objects < kMinObjects) throw Refusal{Fault{rows.back().line, 0, CountText(objects)}};
  Row names{rows.front().line, table.names};
  RequirePrintableNames(names);
  bool anyName = false;
  for (const std::string& name : table.names) anyName = anyName || !name.empty();
  if (!anyName) table.names.clear();

  // The distances as scipy's pdist computes them: the root of the sum of squared differences.
  // Features so large that a distance overflows refuse the file; the overflow they raise is
  // not left for the next build to find.
  const rt::fpu::FlagsKeeper keeper;
  const std::size_t m = features.size();
  std::vector<rt::Real> d(objects * objects, 0);
  for (std::size_t i = 0; i < objects; ++i) {
    rt::csv::RefuseIfStopped(stop);
    for (std::size_t j = i + 1; j < objects; ++j) {
      double sum = 0;
      for (std::size_t k = 0; k < m; ++k) {
        const double diff = x[i * m + k] - x[j * m + k];
        sum += diff * diff;
      }
      if (!std::isfinite(sum))
        throw Refusal{Fault{
            rows[top + j].line, 0,
            rt::Fill(
                rt::Tr("hiergroup", "расстояние между объектами %1 и %2 больше наибольшего числа"),
                {Count(i + 1), Count(j + 1)})}};
      d[i * objects + j] = d[j * objects + i] = std::sqrt(sum);
    }
  }
  if (objects > static_cast<std::size_t>(kMaxObjects)) {
    table.numbers = std::move(d);
    return table;
  }
  for (std::size_t i = 0; i < objects; ++i) {
    std::vector<std::string>& cells = table.cells.emplace_back();
    for (std::size_t j = 0; j < objects; ++j) cells.push_back(rt::FloatToStr(d[i * objects + j]));
  }
  return table;
}

TableData TableOf(const rt::csv::Document& document, const std::stop_token& stop) {
  const char separator = document.separator;
  const std::vector<Row>& rows = document.rows;
  if (rows.empty()) throw Refusal{Fault{0, 0, rt::Tr("hiergroup", "файл пуст")}};
  const Row& first = rows.front();
  const bool header = IsHeader(first, separator);
  int classColumn = -1;
  for (std::size_t i = 0; header && i < first.fields.size(); ++i)
    if (classColumn < 0 && IsClassName(first.fields[i])) classColumn = static_cast<int>(i);
  if (IsFeatureTable(rows, header ? 1 : 0, classColumn, separator))
    return FeatureTableOf(rows, header ? 1 : 0, classColumn, separator, stop);
  RequireObjectCount(first);
  const std::size_t n = first.fields.size();

  TableData table;
  if (header) {
    RequirePrintableNames(first);
    table.names = first.fields;
  }
  const std::size_t top = header ? 1 : 0;
  const std::size_t tableRows = rows.size() - top;
  for (std::size_t r = top; r < rows.size(); ++r) {
    const Row& row = rows[r];
    rt::csv::RefuseIfStopped(stop);
    if (r - top == n) throw Refusal{Fault{row.line, 0, NotSquare(tableRows, n)}};
    rt::csv::RequireFields(row, n);
    if (n > static_cast<std::size_t>(kMaxObjects)) {
      // A table beyond what can be typed is kept as its numbers.
      if (table.numbers.empty()) table.numbers.reserve(n * n);
      for (std::size_t i = 0; i < n; ++i)
        table.numbers.push_back(rt::csv::RealValue(row, i, separator));
      continue;
    }
    std::vector<std::string>& cells = table.cells.emplace_back();
    for (std::size_t i = 0; i < n; ++i) {
      static_cast<void>(rt::csv::RealValue(row, i, separator));
      // A number is shown as written, with the user's decimal mark: it reads as the same Real.
      const std::string written = WithoutBlanks(row.fields[i]);
      cells.push_back(rt::csv::WithDecimalSeparator(written, separator, rt::DecimalSeparator())
                          .value_or(written));
    }
  }
  if (tableRows < n) throw Refusal{Fault{rows.back().line, 0, NotSquare(tableRows, n)}};
  return table;
}

}  // namespace

rt::csv::Read<TableData> ReadTable(std::string_view bytes, std::stop_token stop) {
  auto parsed = rt::csv::Parse(bytes);
  if (const auto* fault = std::get_if<Fault>(&parsed)) return *fault;
  try {
    return TableOf(std::get<rt::csv::Document>(parsed), stop);
  } catch (const Refusal& refusal) {
    return refusal.fault;
  }
}

std::string FeaturesNote(int features) {
  return rt::Tr("hiergroup",
                "Расстояния вычислены по %n признаку (евклидово расстояние)|"
                "Расстояния вычислены по %n признакам (евклидово расстояние)|"
                "Расстояния вычислены по %n признакам (евклидово расстояние)",
                nullptr, features);
}

std::string WriteTable(const TableData& table, char separator) {
  std::string bytes;
  if (!table.names.empty()) bytes += rt::csv::WriteRow(table.names, separator);
  for (const std::vector<std::string>& row : table.cells)
    bytes += rt::csv::WriteRow(row, separator);
  // A byte-order mark at the start of a file is no text of it: a first name that begins with
  // one keeps it behind a mark of the file's own.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kByteOrderMark)) bytes.insert(0, kByteOrderMark);
  return bytes;
}

}  // namespace hiergroup
