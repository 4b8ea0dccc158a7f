// Data files as a spreadsheet writes them: UTF-8 with or without a byte-order mark, fields
// separated by commas or by semicolons (whichever the first line uses; semicolons win), quoted
// as RFC 4180 says, CR LF or LF line ends, blank lines skipped. This file reads a whole file
// into rows of texts with their line numbers, and writes rows back; what the texts mean
// (numbers, names, a header row) is each program's business.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/extended.h"

namespace rt::csv {

// Files above this size are refused before they are read.
inline constexpr std::size_t kMaxFileBytes = 16u << 20;

struct Row {
  int line = 0;  // where the row starts, from 1
  std::vector<std::string> fields;
};

struct Document {
  char separator = ',';
  std::vector<Row> rows;
};

// Where a file went wrong: line and column (the field's number in its row) from 1, 0 where
// the fault is the whole file's; `why` in words for the user (Russian, lower case, no full stop).
struct Fault {
  int line = 0;
  int column = 0;
  std::string why;
};

std::variant<Document, Fault> Parse(std::string_view bytes);

// The whole file's bytes; a missing file, a folder, a file without read permission or one above
// kMaxFileBytes gives a fault without a line.
std::variant<std::string, Fault> ReadFile(const std::string& path);

// One line of a file: the fields joined by `separator`, each quoted where it holds the
// separator, a semicolon, a quote or a line end, ended by "\r\n" as spreadsheets write.
std::string WriteRow(const std::vector<std::string>& fields, char separator);

// The text of a number field with its decimal mark turned into `separator`: a point always
// counts as the mark, a comma only in a file separated by semicolons. Empty when the text holds
// more than one mark (then it is no number).
std::optional<std::string> WithDecimalSeparator(const std::string& text, char fileSeparator,
                                                char separator);

// What a reader of a program's data throws where the file breaks the program's rules.
struct Refusal {
  Fault fault;
};

// Refuses a row that has not exactly `count` fields.
void RequireFields(const Row& row, std::size_t count);
// Field `index` (from 0) read as the program reads a number typed into a field, with the file's
// decimal mark; refuses a text that is no number, naming it.
Extended RealField(const Row& row, std::size_t index, char fileSeparator);
// The same, stored as a Real; refuses a value beyond the Real range.
Real RealValue(const Row& row, std::size_t index, char fileSeparator);
int32_t IntegerField(const Row& row, std::size_t index);
// Whether every field reads as a number: a header row has fields that do not.
bool AllNumbers(const Row& row, char fileSeparator);
// The separator a saved file takes: semicolons where the locale writes decimal commas.
char SaveSeparator();
// A number as the program writes it, with the decimal mark a file of `fileSeparator` takes.
std::string NumberText(Extended value, char fileSeparator);

// The message of a file that was not opened: the file, where it went wrong, and why.
std::string RefusalText(const std::string& path, const Fault& fault);
// The message of a file that was not saved.
std::string SaveFailureText(const std::string& path, const std::string& why);

}  // namespace rt::csv
