#include "datafile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/csv_fields.h"
#include "core/numtext.h"
#include "core/translate.h"

namespace perceptron {

namespace {

using rt::csv::Refusal;
using rt::csv::Row;

[[noreturn]] void Refuse(const Row& row, int column, std::string why) {
  throw Refusal{{row.line, column, std::move(why)}};
}

// A header names the columns: its first field, where a data row has its class number, is no
// number at all.
bool IsHeader(const Row& row, char separator) { return !rt::csv::IsNumberField(row, 0, separator); }

// The number of features the first data row gives every row.
int32_t FeatureCount(const Row& row) {
  const auto features = static_cast<int32_t>(row.fields.size()) - 1;
  if (features < 1)
    Refuse(row, 2, rt::Tr("perceptron", "после номера класса нет ни одного признака"));
  if (features > kMaxFeatures)
    Refuse(row, kMaxFeatures + 2,
           rt::Fill(rt::Tr("perceptron", "признаков больше %1"), {rt::IntToStr(kMaxFeatures)}));
  return features;
}

int32_t ClassNumber(const Row& row) {
  const int32_t c = rt::csv::IntegerField(row, 0);
  if (c < 1 || c > kMaxClasses)
    Refuse(row, 1,
           rt::Fill(rt::Tr("perceptron", "«%1» — номер класса не от 1 до %2"),
                    {row.fields[0], rt::IntToStr(kMaxClasses)}));
  return c;
}

// 10^0 .. 10^19, each exact in Extended.
constexpr std::array<rt::Extended, 20> kPowersOfTen = [] {
  std::array<rt::Extended, 20> powers{};
  rt::Extended p = 1;
  for (rt::Extended& power : powers) {
    power = p;
    p *= 10;
  }
  return powers;
}();

// A plain decimal (a sign, at most 19 digits, at most one decimal mark of the file, nothing
// else), the form of nearly every number a spreadsheet writes, read without the general reader,
// which costs most of the time a large file takes. Its digits m and decimals k are exact in
// Extended, so m / 10^k is the one correctly rounded division that gives the Extended value the
// general reader gives; stored once into a Real as that one stores it. Anything else: nothing.
std::optional<Real> PlainDecimal(const std::string& text, char separator) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  uint64_t digits = 0;
  int count = 0, decimals = 0;
  bool mark = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      if (++count > 19) return std::nullopt;
      digits = digits * 10 + static_cast<uint64_t>(c - '0');
      decimals += mark ? 1 : 0;
    } else if (!mark && (c == '.' || (c == ',' && separator == ';'))) {
      mark = true;
    } else {
      return std::nullopt;
    }
  }
  if (count == 0) return std::nullopt;
  const rt::Extended value =
      static_cast<rt::Extended>(digits) / kPowersOfTen[static_cast<std::size_t>(decimals)];
  return static_cast<Real>(negative ? -value : value);
}

FeatCol Object(const Row& row, int32_t features, char separator) {
  FeatCol x;
  for (int32_t f = 1; f <= features; ++f) {
    const auto field = static_cast<std::size_t>(f);
    const auto plain = PlainDecimal(row.fields[field], separator);
    x[f] = plain ? *plain : rt::csv::RealValue(row, field, separator);
    if (std::fabs(x[f]) > kMaxFeatureMagnitude)
      Refuse(row, f + 1,
             rt::Fill(rt::Tr("perceptron", "«%1» — по модулю больше %2"),
                      {row.fields[field], rt::FloatToStr(kMaxFeatureMagnitude)}));
  }
  x[features + 1] = 1;
  return x;
}

Sample Read(const rt::csv::Document& document, const std::stop_token& stop) {
  Sample sample;
  const Row* header = nullptr;
  // Where each class is first met: a missing class is named at the first row beyond it.
  std::vector<const Row*> firstRow(kMaxClasses, nullptr);
  sample.classes.resize(kMaxClasses);
  for (std::size_t r = 0; r < document.rows.size(); ++r) {
    const Row& row = document.rows[r];
    rt::csv::RefuseIfStopped(stop);
    if (rt::csv::BlankRow(row)) continue;
    if (header == nullptr && sample.features == 0 && IsHeader(row, document.separator)) {
      header = &row;
      continue;
    }
    // Column by column: the class first; the first data row then sets the number of features,
    // which the header must name too.
    const int32_t c = ClassNumber(row);
    if (sample.features == 0) {
      sample.features = FeatureCount(row);
      if (header != nullptr) rt::csv::RequireFields(*header, row.fields.size());
    }
    rt::csv::RequireFields(row, static_cast<std::size_t>(sample.features) + 1);
    std::vector<FeatCol>& objects = sample.classes[static_cast<std::size_t>(c - 1)];
    if (objects.size() == static_cast<std::size_t>(kMaxSampleObjects))
      Refuse(row, 1,
             rt::Fill(rt::Tr("perceptron", "в классе %1 больше %2 объектов"),
                      {rt::IntToStr(c), rt::IntToStr(kMaxSampleObjects)}));
    if (firstRow[static_cast<std::size_t>(c - 1)] == nullptr) {
      firstRow[static_cast<std::size_t>(c - 1)] = &row;
      // Room at once for as many objects as the class can still get: no regrowing.
      objects.reserve(
          std::min(document.rows.size() - r, static_cast<std::size_t>(kMaxSampleObjects)));
    }
    objects.push_back(Object(row, sample.features, document.separator));
  }
  if (sample.features == 0)
    throw Refusal{{0, 0, rt::Tr("perceptron", "в файле нет ни одного объекта")}};

  while (sample.classes.back().empty()) sample.classes.pop_back();
  for (std::size_t missing = 0; missing < sample.classes.size(); ++missing) {
    if (!sample.classes[missing].empty()) continue;
    const Row* beyond = nullptr;
    std::size_t beyondClass = 0;
    for (std::size_t c = missing + 1; c < firstRow.size(); ++c)
      if (firstRow[c] != nullptr && (beyond == nullptr || firstRow[c]->line < beyond->line)) {
        beyond = firstRow[c];
        beyondClass = c;
      }
    Refuse(*beyond, 1,
           rt::Fill(rt::Tr("perceptron", "класс %1 есть, а класса %2 нет"),
                    {rt::IntToStr(static_cast<int64_t>(beyondClass) + 1),
                     rt::IntToStr(static_cast<int64_t>(missing) + 1)}));
  }
  return sample;
}

}  // namespace

rt::csv::Read<Sample> ReadSampleFile(std::string_view bytes, std::stop_token stop) {
  return rt::csv::ReadWith<Sample>(
      bytes, [&](const rt::csv::Document& document) { return Read(document, stop); });
}

std::string WriteSampleFile(const Sample& sample, char separator) {
  // The header in the window's language: the reader takes any header whose first field is no
  // number, so a file saved in one language opens in the other.
  std::vector<std::string> fields = {rt::Tr("perceptron", "класс")};
  for (int32_t f = 1; f <= sample.features; ++f) fields.push_back("x" + rt::IntToStr(f));
  std::string text = rt::csv::WriteRow(fields, separator);
  for (std::size_t c = 0; c < sample.classes.size(); ++c)
    for (const FeatCol& object : sample.classes[c]) {
      fields = {rt::IntToStr(static_cast<int64_t>(c) + 1)};
      for (int32_t f = 1; f <= sample.features; ++f)
        fields.push_back(rt::csv::NumberText(object[f], separator));
      text += rt::csv::WriteRow(fields, separator);
    }
  return text;
}

}  // namespace perceptron
