#include "datafile.h"

#include <array>
#include <cmath>

#include "core/csv_fields.h"
#include "core/numtext.h"
#include "core/translate.h"

namespace syntrec {

namespace {

using rt::csv::Fault;
using rt::csv::Refusal;
using rt::csv::Row;

// The columns: the kind's number, its name (not read), x, y.
constexpr std::size_t kNumberColumn = 0, kXColumn = 2, kYColumn = 3;
constexpr std::size_t kColumns = 4;

// Refuses the field with `pattern` in the window's language: the field's text for %1, `arg2`
// and `arg3` for %2 and %3.
[[noreturn]] void Refuse(const Row& row, std::size_t column, const char* pattern,
                         const std::string& arg2 = {}, const std::string& arg3 = {}) {
  throw Refusal{Fault{row.line, static_cast<int>(column) + 1,
                      rt::Fill(rt::Tr("syntrec", pattern), {row.fields.at(column), arg2, arg3})}};
}

// A whole number from `least` to `most`; `range` (%1 the field, %2 and %3 the bounds) says
// what it is when it lies outside.
int32_t WholeField(const Row& row, std::size_t column, char separator, int32_t least, int32_t most,
                   const char* range) {
  const rt::Extended value = rt::csv::RealField(row, column, separator);
  if (value != std::trunc(value))
    Refuse(row, column, PATREC_TR("syntrec", "«%1» — не целое число"));
  if (value < least || value > most)
    Refuse(row, column, range, rt::IntToStr(least), rt::IntToStr(most));
  return static_cast<int32_t>(value);
}

// A header names the columns: none of the number columns holds a number.
bool IsHeader(const Row& row, char separator) {
  for (const std::size_t column : {kNumberColumn, kXColumn, kYColumn}) {
    if (column < row.fields.size() && rt::csv::IsNumberField(row, column, separator)) return false;
  }
  return true;
}

}  // namespace

rt::csv::Read<std::vector<Placement>> ReadScene(std::string_view bytes, std::stop_token stop) {
  auto parsed = rt::csv::Parse(bytes);
  if (const auto* fault = std::get_if<Fault>(&parsed)) return *fault;
  const rt::csv::Document& document = std::get<rt::csv::Document>(parsed);
  const char separator = document.separator;
  const char* const coordinateRange =
      PATREC_TR("syntrec", "«%1» — координата должна быть от %2 до %3");
  std::vector<Placement> parts;
  // The line each kind was found on, 0 while it was not.
  std::array<int, kKindCount + 1> lineOf{};
  try {
    for (std::size_t i = 0; i < document.rows.size(); ++i) {
      const Row& row = document.rows[i];
      rt::csv::RefuseIfStopped(stop);
      rt::csv::RequireFields(row, kColumns);
      if (i == 0 && IsHeader(row, separator)) continue;
      const int32_t kind =
          WholeField(row, kNumberColumn, separator, 1, kKindCount,
                     PATREC_TR("syntrec", "«%1» — номер примитива должен быть от %2 до %3"));
      if (lineOf[kind] != 0)
        Refuse(row, kNumberColumn,
               PATREC_TR("syntrec", "«%1» — этот примитив уже есть в строке %2"),
               rt::IntToStr(lineOf[kind]));
      lineOf[kind] = row.line;
      const int32_t x = WholeField(row, kXColumn, separator, kLeastFileCoordinate,
                                   kMostFileCoordinate, coordinateRange);
      const int32_t y = WholeField(row, kYColumn, separator, kLeastFileCoordinate,
                                   kMostFileCoordinate, coordinateRange);
      parts.push_back({kind, x, y});
    }
  } catch (const Refusal& refusal) {
    return refusal.fault;
  }
  return parts;
}

std::string WriteScene(const std::vector<Placement>& parts, char separator) {
  // Header and names in the window's language: the reader knows a header by its number
  // columns holding no numbers and never reads the names, so a file saved in either language
  // opens in both.
  std::string file = rt::csv::WriteRow(
      {rt::Tr("syntrec", "Номер"), rt::Tr("syntrec", "Примитив"), "x", "y"}, separator);
  for (const Placement& p : parts)
    file += rt::csv::WriteRow(
        {rt::IntToStr(p.kind), KindCaption(p.kind), rt::IntToStr(p.x), rt::IntToStr(p.y)},
        separator);
  return file;
}

}  // namespace syntrec
