#include "datafile.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "core/csv_fields.h"
#include "core/errors.h"
#include "core/fpu.h"
#include "core/numtext.h"
#include "core/translate.h"

namespace potentials {

namespace {

using rt::csv::Fault;
using rt::csv::Refusal;
using rt::csv::Refuse;
using rt::csv::Row;

constexpr std::size_t kClassColumn = 2;

bool Blank(const std::string& field) { return field.find_first_not_of(" \t") == std::string::npos; }

// How many fields of the row count: a spreadsheet pads every row to its widest one, so empty
// fields after the class column are padding; 0 for a row of empty fields only.
std::size_t UsedFields(const Row& row) {
  std::size_t used = row.fields.size();
  while (used > kClassColumn && Blank(row.fields[used - 1])) --used;
  for (std::size_t i = 0; i < used; ++i)
    if (!Blank(row.fields[i])) return used;
  return 0;
}

// A header names the columns: none of its fields is a number.
bool IsHeader(const Row& row, std::size_t used, char separator) {
  for (std::size_t i = 0; i < used; ++i)
    if (rt::csv::IsNumberField(row, i, separator)) return false;
  return true;
}

std::string CountText(std::size_t count) { return rt::IntToStr(static_cast<int64_t>(count)); }

int32_t ClassField(const Row& row) {
  const std::string& text = row.fields[kClassColumn];
  int32_t cls = 0;
  try {
    cls = rt::StrToInt(text);
  } catch (const rt::ConvertError&) {}
  if (cls != 1 && cls != 2)
    Refuse(row, kClassColumn,
           rt::Fill(rt::Tr("potentials", "«%1» — нет такого класса, есть только 1 и 2"), {text}));
  return cls;
}

bool SameReal(rt::Real a, rt::Real b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

bool ReadsAs(const std::string& text, rt::Real value) {
  try {
    return SameReal(rt::ToReal(rt::StrToFloat(text)), value);
  } catch (const rt::ConvertError&) {
  } catch (const rt::FloatError&) {}
  return false;
}

// A coordinate in a file of `separator`, with the decimal mark such a file takes.
std::string FileText(rt::Real value, char separator) {
  std::string text = CoordinateText(value);
  const char mark = separator == ';' ? ',' : '.';
  for (char& c : text)
    if (c == rt::DecimalSeparator()) c = mark;
  return text;
}

}  // namespace

rt::csv::Read<PointsData> ReadPoints(std::string_view bytes, std::stop_token stop,
                                     rt::Progress* progress) {
  // A number refused for the Real range raises the overflow flag; the press that follows an
  // opening must not find it.
  const rt::fpu::FlagsKeeper keeper;
  PointsData data;
  std::vector<PlanePoint> classes[2];
  bool first = true;
  const auto lines = progress == nullptr ? 0 : std::count(bytes.begin(), bytes.end(), '\n') + 1;
  std::size_t rows = 0;
  // Row by row: a file of a million test points is never held as texts.
  const auto take = [&](const Row& row, char separator) {
    rt::csv::RefuseIfStopped(stop);
    if (progress != nullptr && rows++ % 4096 == 0) progress->Set(row.line, lines);
    const std::size_t used = UsedFields(row);
    if (used == 0) return;
    if (first) {
      first = false;
      if (IsHeader(row, used, separator)) return;
    }
    if (used < 2)
      Refuse(row, used,
             rt::Fill(rt::Tr("potentials", "строка короче, чем нужно: полей %1, а нужно 2 или 3"),
                      {CountText(used)}));
    if (used > 3)
      Refuse(row, 3,
             rt::Fill(rt::Tr("potentials", "строка длиннее, чем нужно: полей %1, а нужно 2 или 3"),
                      {CountText(used)}));
    const PlanePoint point{rt::csv::RealValue(row, 0, separator),
                           rt::csv::RealValue(row, 1, separator)};
    if (used == 2) {
      data.tests.push_back(point);
      return;
    }
    const int32_t cls = ClassField(row);
    std::vector<PlanePoint>& points = classes[cls - 1];
    if (points.size() == static_cast<std::size_t>(kMaxPerClass))
      Refuse(row, kClassColumn,
             rt::Fill(rt::Tr("potentials",
                             "лишний обучающий объект класса %1: их может быть не больше %2"),
                      {rt::IntToStr(cls), rt::IntToStr(kMaxPerClass)}));
    points.push_back(point);
  };
  try {
    if (std::optional<Fault> fault = rt::csv::ForEachRow(bytes, take)) return *std::move(fault);
  } catch (const Refusal& refusal) {
    return refusal.fault;
  }
  for (int32_t cls = 1; cls <= 2; ++cls)
    if (classes[cls - 1].empty())
      return Fault{
          0, 0,
          rt::Fill(rt::Tr("potentials", "нет обучающих объектов класса %1: нужен хотя бы один"),
                   {rt::IntToStr(cls)})};
  data.class1 = static_cast<int32_t>(classes[0].size());
  data.training = std::move(classes[0]);
  data.training.insert(data.training.end(), classes[1].begin(), classes[1].end());
  return data;
}

std::string WritePoints(const PointsData& data, char separator) {
  // The header in the window's language: the reader takes any row without a number as one, so
  // a file saved in either language opens in both.
  std::string out = rt::csv::WriteRow({"x", "y", rt::Tr("potentials", "класс")}, separator);
  for (std::size_t i = 0; i < data.training.size(); ++i) {
    const PlanePoint& p = data.training[i];
    out += rt::csv::WriteRow({FileText(p.x, separator), FileText(p.y, separator),
                              i < static_cast<std::size_t>(data.class1) ? "1" : "2"},
                             separator);
  }
  for (const PlanePoint& p : data.tests)
    out += rt::csv::WriteRow({FileText(p.x, separator), FileText(p.y, separator), ""}, separator);
  return out;
}

std::string CoordinateText(rt::Real value) {
  const rt::fpu::FlagsKeeper keeper;
  std::string text = rt::FloatToStr(value);
  // 15 digits suffice for whatever was typed with at most 15; 17 for any Real.
  for (int digits = 16; digits <= 17 && !ReadsAs(text, value); ++digits)
    text = rt::FloatToStrDigits(value, digits);
  return text;
}

}  // namespace potentials
