// A data file's fields read as the program reads what is typed into its fields: numbers with the
// file's decimal mark, whole numbers, a row's field count, and numbers written back with the
// decimal mark a file takes. A field that breaks the rule refuses its row, naming it.
#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <variant>

#include "core/csv.h"
#include "core/extended.h"

namespace rt::csv {

// The text of a number field with its decimal mark turned into `separator`: a point always
// counts as the mark, a comma only in a file separated by semicolons. Empty when the text holds
// more than one mark (then it is no number).
std::optional<std::string> WithDecimalSeparator(const std::string& text, char fileSeparator,
                                                char separator);

// What a reader of a program's data throws where the file breaks the program's rules.
struct Refusal {
  Fault fault;
};

// A file's bytes parsed and read by `read` (taking the Document, returning the Data), which
// throws a Refusal where the file breaks the program's rules: the data, or the first fault.
template <class Data, class Reader>
Read<Data> ReadWith(std::string_view bytes, const Reader& read) {
  auto parsed = Parse(bytes);
  if (const auto* fault = std::get_if<Fault>(&parsed)) return *fault;
  try {
    return read(std::get<Document>(parsed));
  } catch (const Refusal& refusal) {
    return refusal.fault;
  }
}

// Refuses the row at field `index` (from 0), saying why.
[[noreturn]] void Refuse(const Row& row, std::size_t index, std::string why);
// Refuses to read on once `stop` is requested: the fault has neither place nor words, since
// whoever stopped the reading no longer waits for it.
void RefuseIfStopped(const std::stop_token& stop);
// Refuses a row that has not exactly `count` fields.
void RequireFields(const Row& row, std::size_t count);
// Field `index` (from 0) read as the program reads a number typed into a field, with the file's
// decimal mark; refuses a text that is no number, naming it.
Extended RealField(const Row& row, std::size_t index, char fileSeparator);
// The same, stored as a Real; refuses a value beyond the Real range.
Real RealValue(const Row& row, std::size_t index, char fileSeparator);
int32_t IntegerField(const Row& row, std::size_t index);
// Whether field `index` (from 0) reads as a number: a header row's fields mostly do not.
bool IsNumberField(const Row& row, std::size_t index, char fileSeparator);
// Whether every field reads as a number.
bool AllNumbers(const Row& row, char fileSeparator);
// Whether every field is empty: a row of a spreadsheet's empty cells, no data.
bool BlankRow(const Row& row);
// A number as the program writes it, with the decimal mark a file of `fileSeparator` takes.
std::string NumberText(Extended value, char fileSeparator);

}  // namespace rt::csv
