#include "core/csv.h"

#include <csv.h>

#include <exception>

#include "core/numtext.h"
#include "core/translate.h"

namespace rt::csv {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The length of the UTF-8 sequence at `s[i]`, or 0 when it is not a valid one.
std::size_t SequenceLength(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b = byte(i);
  if (b < 0x80) return 1;
  std::size_t n = 0;
  unsigned char min2 = 0x80, max2 = 0xBF;
  if (b >= 0xC2 && b <= 0xDF) {
    n = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 3;
    if (b == 0xE0) min2 = 0xA0;  // overlong
    if (b == 0xED) max2 = 0x9F;  // surrogates
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4;
    if (b == 0xF0) min2 = 0x90;
    if (b == 0xF4) max2 = 0x8F;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  if (byte(i + 1) < min2 || byte(i + 1) > max2) return 0;
  for (std::size_t k = 2; k < n; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  return n;
}

// The field's number (from 1) of position `at` in its line, counting separators outside quotes.
int ColumnAt(std::string_view text, std::size_t lineStart, std::size_t at, char separator) {
  int column = 1;
  bool quoted = false;
  for (std::size_t i = lineStart; i < at; ++i) {
    if (text[i] == '"') quoted = !quoted;
    if (!quoted && text[i] == separator) ++column;
  }
  return column;
}

// The first line that is not blank decides: a semicolon outside quotes makes it a semicolon
// file.
char DetectSeparator(std::string_view text) {
  bool quoted = false;
  bool comma = false;
  bool blank = true;
  for (const char c : text) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n' || c == '\r') {
      if (!blank) break;
      continue;
    }
    if (c != ' ' && c != '\t') blank = false;
    if (c == ';') return ';';
    if (c == ',') comma = true;
  }
  return comma ? ',' : ';';
}

struct Collector {
  const RowTaker* take = nullptr;
  char separator = ',';
  Row row;
  int line = 1;     // the line being fed
  int rowLine = 0;  // where the row being collected starts (0: no field yet)
  // What `take` threw: the reading stops, and it goes on to the caller once the parser is
  // left (it cannot pass through the parser's C code).
  std::exception_ptr thrown;
};

void EndField(void* data, std::size_t size, void* sink) {
  auto& c = *static_cast<Collector*>(sink);
  if (c.rowLine == 0) c.rowLine = c.line;
  c.row.fields.emplace_back(data == nullptr ? "" : std::string(static_cast<char*>(data), size));
}

void EndRow(int, void* sink) {
  auto& c = *static_cast<Collector*>(sink);
  c.row.line = c.rowLine == 0 ? c.line : c.rowLine;
  if (!c.thrown) {
    try {
      (*c.take)(c.row, c.separator);
    } catch (...) {
      c.thrown = std::current_exception();
    }
  }
  c.row.fields.clear();
  c.rowLine = 0;
}

}  // namespace

std::optional<Fault> ForEachRow(std::string_view bytes, const RowTaker& take) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());

  int line = 1;
  std::size_t lineStart = 0;
  const char separator = DetectSeparator(bytes);
  for (std::size_t i = 0; i < bytes.size();) {
    if (bytes[i] == '\0')
      return Fault{line, ColumnAt(bytes, lineStart, i, separator),
                   Tr("csv", "это не текст, а двоичные данные")};
    const std::size_t n = SequenceLength(bytes, i);
    if (n == 0)
      return Fault{line, ColumnAt(bytes, lineStart, i, separator),
                   Tr("csv", "текст не в кодировке UTF-8")};
    if (bytes[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
    i += n;
  }
  bool blank = true;
  for (const char c : bytes)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') blank = false;
  if (blank) return Fault{0, 0, Tr("csv", "файл пуст")};

  csv_parser parser;
  if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL) != 0)
    return Fault{0, 0, Tr("csv", "не хватает памяти")};
  csv_set_delim(&parser, static_cast<unsigned char>(separator));
  Collector collector;
  collector.take = &take;
  collector.separator = separator;
  // Fed a line at a time, so that every field and every fault knows its line.
  std::optional<Fault> fault;
  for (std::size_t start = 0; start < bytes.size() && !fault && !collector.thrown;) {
    std::size_t end = bytes.find('\n', start);
    end = end == std::string_view::npos ? bytes.size() : end + 1;
    const std::size_t length = end - start;
    if (csv_parse(&parser, bytes.data() + start, length, EndField, EndRow, &collector) != length)
      fault = Fault{collector.line, static_cast<int>(collector.row.fields.size()) + 1,
                    Tr("csv", "кавычки не на своём месте")};
    start = end;
    if (end > 0 && bytes[end - 1] == '\n') ++collector.line;
  }
  if (!fault && !collector.thrown && csv_fini(&parser, EndField, EndRow, &collector) != 0)
    fault =
        Fault{collector.rowLine == 0 ? collector.line : collector.rowLine,
              static_cast<int>(collector.row.fields.size()) + 1, Tr("csv", "кавычка не закрыта")};
  csv_free(&parser);
  if (collector.thrown) std::rethrow_exception(collector.thrown);
  return fault;
}

std::variant<Document, Fault> Parse(std::string_view bytes) {
  Document document;
  const std::optional<Fault> fault = ForEachRow(bytes, [&](const Row& row, char separator) {
    document.separator = separator;
    document.rows.push_back(row);
  });
  if (fault) return *fault;
  if (document.rows.empty()) document.separator = DetectSeparator(bytes);
  return document;
}

std::string WriteRow(const std::vector<std::string>& fields, char separator) {
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += separator;
    const std::string& f = fields[i];
    // A semicolon is quoted in a comma file too, so that the first line tells the separator.
    if (f.find_first_of(std::string{separator, ';', '"', '\r', '\n'}) == std::string::npos &&
        (f.empty() || (f.front() != ' ' && f.back() != ' '))) {
      out += f;
      continue;
    }
    out += '"';
    for (const char c : f) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
  }
  out += "\r\n";
  return out;
}

char SaveSeparator() { return DecimalSeparator() == ',' ? ';' : ','; }

}  // namespace rt::csv
