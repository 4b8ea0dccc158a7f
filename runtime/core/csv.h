// Data files as a spreadsheet writes them: UTF-8 with or without a byte-order mark, fields
// separated by commas or by semicolons (whichever the first line uses; semicolons win), quoted
// as RFC 4180 says, CR LF or LF line ends, blank lines skipped. This file turns a file's bytes
// into rows of texts with their line numbers, and rows back into bytes; reading a field as a
// number is csv_fields.h's, the file on disk csv_file.h's, and what the texts mean (numbers,
// names, a header row) each program's business.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/expected.h"

namespace rt::csv {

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

// A program's data read from a file's bytes, or the first fault in reading order.
template <class Data>
using Read = Expected<Data, Fault>;

// Why read bytes make no data, or nothing: what a check without a window wants of a reading.
template <class Data>
std::optional<Fault> FaultOf(const Read<Data>& read) {
  if (read) return std::nullopt;
  return read.error();
}

// Every row of a file at once.
std::variant<Document, Fault> Parse(std::string_view bytes);

// The rows one by one, each handed to `take` with the file's separator as soon as it is read
// and dropped after it: a reader that goes through the rows in order never holds a large file
// twice. The file's own faults (encoding, quotes) come back as Parse finds them, those of the
// rows before a fault's row having been taken; what `take` throws (a reader's refusal) ends the
// reading and goes on to the caller.
using RowTaker = std::function<void(const Row& row, char separator)>;
std::optional<Fault> ForEachRow(std::string_view bytes, const RowTaker& take);

// One line of a file: the fields joined by `separator`, each quoted where it holds the
// separator, a semicolon, a quote or a line end, ended by "\r\n" as spreadsheets write.
std::string WriteRow(const std::vector<std::string>& fields, char separator);
// The separator a saved file takes: semicolons where the locale writes decimal commas.
char SaveSeparator();

}  // namespace rt::csv
