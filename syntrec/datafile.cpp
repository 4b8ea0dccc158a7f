#include "datafile.h"

#include <array>
#include <cmath>

#include "core/numtext.h"

namespace syntrec {

namespace {

using rt::csv::Fault;
using rt::csv::Refusal;
using rt::csv::Row;

// The columns: the kind's number, its name (not read), x, y.
constexpr std::size_t kNumberColumn = 0, kXColumn = 2, kYColumn = 3;
constexpr std::size_t kColumns = 4;

[[noreturn]] void Refuse(const Row& row, std::size_t column, const std::string& why) {
  throw Refusal{Fault{row.line, static_cast<int>(column) + 1,
                      "«" + row.fields.at(column) + "» — " + why}};
}

// A whole number from `least` to `most`; `range` says what it is when it lies outside.
int32_t WholeField(const Row& row, std::size_t column, char separator, int32_t least,
                   int32_t most, const std::string& range) {
  const rt::Extended value = rt::csv::RealField(row, column, separator);
  if (value != std::trunc(value)) Refuse(row, column, "не целое число");
  if (value < least || value > most) Refuse(row, column, range);
  return static_cast<int32_t>(value);
}

// A header names the columns: none of the number columns holds a number.
bool IsHeader(const Row& row, char separator) {
  for (const std::size_t column : {kNumberColumn, kXColumn, kYColumn}) {
    if (column >= row.fields.size()) continue;
    try {
      rt::csv::RealField(row, column, separator);
      return false;
    } catch (const Refusal&) {
    }
  }
  return true;
}

}  // namespace

std::variant<std::vector<Placement>, Fault> ReadScene(std::string_view bytes) {
  auto parsed = rt::csv::Parse(bytes);
  if (const auto* fault = std::get_if<Fault>(&parsed)) return *fault;
  const rt::csv::Document& document = std::get<rt::csv::Document>(parsed);
  const char separator = document.separator;
  const std::string coordinateRange = "координата должна быть от " +
                                      rt::IntToStr(kLeastFileCoordinate) + " до " +
                                      rt::IntToStr(kMostFileCoordinate);
  std::vector<Placement> parts;
  // The line each kind was found on, 0 while it was not.
  std::array<int, kKindCount + 1> lineOf{};
  try {
    for (std::size_t i = 0; i < document.rows.size(); ++i) {
      const Row& row = document.rows[i];
      rt::csv::RequireFields(row, kColumns);
      if (i == 0 && IsHeader(row, separator)) continue;
      const int32_t kind = WholeField(row, kNumberColumn, separator, 1, kKindCount,
                                      "номер примитива должен быть от 1 до " +
                                          rt::IntToStr(kKindCount));
      if (lineOf[kind] != 0)
        Refuse(row, kNumberColumn, "этот примитив уже есть в строке " + rt::IntToStr(lineOf[kind]));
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
  std::string file = rt::csv::WriteRow({"Номер", "Примитив", "x", "y"}, separator);
  for (const Placement& p : parts)
    file += rt::csv::WriteRow({rt::IntToStr(p.kind), kKindCaptions[p.kind], rt::IntToStr(p.x),
                               rt::IntToStr(p.y)},
                              separator);
  return file;
}

}  // namespace syntrec
