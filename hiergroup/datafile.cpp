#include "datafile.h"

#include <optional>

#include "core/csv_fields.h"
#include "core/numtext.h"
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

TableData TableOf(const rt::csv::Document& document, const std::stop_token& stop) {
  const char separator = document.separator;
  const std::vector<Row>& rows = document.rows;
  if (rows.empty()) throw Refusal{Fault{0, 0, rt::Tr("hiergroup", "файл пуст")}};
  const Row& first = rows.front();
  RequireObjectCount(first);
  const std::size_t n = first.fields.size();

  TableData table;
  const bool header = IsHeader(first, separator);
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
