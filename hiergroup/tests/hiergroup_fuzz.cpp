// The table reader under libFuzzer: any bytes make either a fault with a place and a reason, or
// a square table of 2 to 10 numbers a row, which saved as the program saves it and read again is
// the same table, or a larger one (up to 2 000 objects) of finite numbers. The check is a
// function of its own, so that the tests replay the seed corpus (corpus/) through it.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "core/csv.h"
#include "core/errors.h"
#include "core/numtext.h"
#include "datafile.h"

namespace hiergroup::fuzz {

// What is wrong with how the reader and the writer treat `bytes`; empty when nothing is.
std::string CheckInput(std::string_view bytes) {
  const auto read = ReadTable(bytes);
  if (const auto* fault = std::get_if<rt::csv::Fault>(&read)) {
    if (fault->why.empty()) return "a fault without a reason";
    std::size_t lines = 1;
    for (const char c : bytes) lines += c == '\n';
    if (fault->line < 0 || static_cast<std::size_t>(fault->line) > lines || fault->column < 0)
      return "a fault at line " + std::to_string(fault->line) + ", column " +
             std::to_string(fault->column);
    return "";
  }
  const TableData& table = std::get<TableData>(read);
  if (table.cells.empty()) {
    // A table beyond what can be typed holds its values as numbers.
    const auto n = static_cast<std::size_t>(table.Objects());
    if (n <= static_cast<std::size_t>(kMaxObjects) ||
        n > static_cast<std::size_t>(kMaxFileObjects) || table.numbers.size() != n * n)
      return "a table of " + std::to_string(table.numbers.size()) + " numbers";
    if (!table.names.empty() && table.names.size() != n) return "names for another count";
    for (const rt::Real value : table.numbers)
      if (!std::isfinite(value)) return "a value that is no finite number";
    return "";
  }
  const std::size_t n = table.cells.size();
  if (n < 2 || n > static_cast<std::size_t>(kMaxObjects))
    return "a table of " + std::to_string(n) + " rows";
  if (!table.names.empty() && table.names.size() != n) return "names for another count";
  for (const auto& row : table.cells) {
    if (row.size() != n) return "a row of " + std::to_string(row.size()) + " cells";
    for (const std::string& text : row) {
      try {
        static_cast<void>(rt::StrToFloat(text));
      } catch (const rt::ConvertError&) {
        return "a cell that is no number: " + text;
      }
    }
  }
  const std::string saved = WriteTable(table, rt::csv::SaveSeparator());
  const auto again = ReadTable(saved);
  if (const auto* fault = std::get_if<rt::csv::Fault>(&again))
    return "the saved table is refused: " + fault->why;
  if (std::get<TableData>(again).names != table.names) return "the names changed when saved";
  if (std::get<TableData>(again).cells != table.cells) return "the cells changed when saved";
  return "";
}

}  // namespace hiergroup::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string wrong =
      hiergroup::fuzz::CheckInput({reinterpret_cast<const char*>(data), size});
  if (!wrong.empty()) {
    std::fprintf(stderr, "%s\n", wrong.c_str());
    std::abort();
  }
  return 0;
}
