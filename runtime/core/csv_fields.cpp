/*
 * Turns the fields of a parsed row into numbers, and whatever does not fit into a Refusal with the
 * row's line, a column counted from 1 and a translated reason. Conversion errors are caught here
 * and become refusals, which ReadWith hands back as a fault. RealValue, IsNumberField and, through
 * it, AllNumbers all go through RealField, which first has WithDecimalSeparator put the locale's
 * mark into the text. The field readers use at(), so an index beyond the row raises
 * std::out_of_range instead of a Refusal; RequireFields, called first, rules that out for indexes
 * below its count.
 */
#include "core/csv_fields.h"

#include "core/errors.h"
#include "core/numtext.h"
#include "core/plural.h"
#include "core/translate.h"

namespace rt::csv {

// In a ';' file with separator '.', "1,5" becomes "1.5", while "1.234,5" holds two marks and gives
// nullopt.
std::optional<std::string> WithDecimalSeparator(const std::string& text, char fileSeparator,
                                                char separator) {
  std::string out = text;
  int marks = 0;
  for (char& c : out) {
    if (c == '.' || (c == ',' && fileSeparator == ';')) {
      ++marks;
      c = separator;
    } else if (c == separator) {
      // The locale's own mark that this file does not use as one (a comma in a comma file
      // cannot reach here unquoted; quoted, it is no decimal mark).
      return std::nullopt;
    }
  }
  if (marks > 1) return std::nullopt;
  return out;
}

void Refuse(const Row& row, std::size_t index, std::string why) {
  throw Refusal{Fault{row.line, static_cast<int>(index) + 1, std::move(why)}};
}

void RefuseIfStopped(const std::stop_token& stop) {
  if (stop.stop_requested()) throw Refusal{Fault{}};
}

void RequireFields(const Row& row, std::size_t count) {
  // The count of fields the row has takes its form in English ("1 field"); the Russian text is
  // one form for every count.
  const auto fields = static_cast<int64_t>(row.fields.size());
  const std::string needed = IntToStr(static_cast<int64_t>(count));
  // The place named is the first missing field: with 3 needed and 2 present, index 2 is reported
  // as column 3.
  if (row.fields.size() < count)
    Refuse(row, row.fields.size(),
           Fill(Tr("csv", "строка короче, чем нужно: полей %n, а нужно %1", nullptr, fields),
                {needed}));
  // Here it is the first surplus field: with 3 needed and 5 present, column 4.
  if (row.fields.size() > count)
    Refuse(row, count,
           Fill(Tr("csv", "строка длиннее, чем нужно: полей %n, а нужно %1", nullptr, fields),
                {needed}));
}

Extended RealField(const Row& row, std::size_t index, char fileSeparator) {
  const std::string& text = row.fields.at(index);
  const auto local = WithDecimalSeparator(text, fileSeparator, DecimalSeparator());
  try {
    if (local) return StrToFloat(*local);
  } catch (const ConvertError&) {}
  // Reached both when the marks were rejected and when the conversion failed; the message quotes
  // the field as the file has it, before its mark was changed.
  Refuse(row, index, Fill(Tr("csv", "«%1» — не число"), {text}));
}

Real RealValue(const Row& row, std::size_t index, char fileSeparator) {
  const Extended value = RealField(row, index, fileSeparator);
  try {
    return ToReal(value);
  } catch (const FloatError&) {
    Refuse(row, index, Fill(Tr("csv", "«%1» — слишком большое число"), {row.fields.at(index)}));
  }
}

int32_t IntegerField(const Row& row, std::size_t index) {
  const std::string& text = row.fields.at(index);
  try {
    return StrToInt(text);
  } catch (const ConvertError&) {
    Refuse(row, index, Fill(Tr("csv", "«%1» — не целое число"), {text}));
  }
}

bool IsNumberField(const Row& row, std::size_t index, char fileSeparator) {
  try {
    RealField(row, index, fileSeparator);
    return true;
  } catch (const Refusal&) {
    return false;
  }
}

bool AllNumbers(const Row& row, char fileSeparator) {
  // A row without fields passes, as it does in BlankRow.
  for (std::size_t i = 0; i < row.fields.size(); ++i)
    if (!IsNumberField(row, i, fileSeparator)) return false;
  return true;
}

bool BlankRow(const Row& row) {
  for (const std::string& field : row.fields)
    if (!field.empty()) return false;
  return true;
}

std::string NumberText(Extended value, char fileSeparator) {
  std::string text = FloatToStr(value);
  const char mark = fileSeparator == ';' ? ',' : '.';
  for (char& c : text)
    if (c == DecimalSeparator()) c = mark;
  return text;
}

}  // namespace rt::csv
