#include "datafile.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/csv_fields.h"
#include "core/numtext.h"
#include "core/translate.h"

namespace probclass {

namespace {

using rt::csv::Refusal;
using rt::csv::Row;

[[noreturn]] void Refuse(int line, int column, std::string why) {
  throw Refusal{{line, column, std::move(why)}};
}

// A header names the columns: its first field, where a data row has its class number, is no
// number at all.
bool IsHeader(const Row& row, char separator) { return !rt::csv::IsNumberField(row, 0, separator); }

int32_t ClassNumber(const Row& row) {
  const int32_t c = rt::csv::IntegerField(row, 0);
  if (c != 1 && c != 2)
    Refuse(row.line, 1,
           rt::Fill(rt::Tr("probclass", "«%1» — номер класса не 1 и не 2"), {row.fields[0]}));
  return c;
}

// A class's values, checked once the whole file is read.
void CheckClass(const std::vector<Real>& values, int32_t c) {
  const std::string number = rt::IntToStr(c);
  if (values.empty())
    Refuse(0, 0, rt::Fill(rt::Tr("probclass", "в файле нет значений класса %1"), {number}));
  if (values.size() < static_cast<std::size_t>(kMinSampleValues))
    Refuse(0, 0,
           rt::Fill(rt::Tr("probclass", "в классе %1 меньше %2 значений"),
                    {number, rt::IntToStr(kMinSampleValues)}));
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  if (*low == *high)
    Refuse(0, 0,
           rt::Fill(rt::Tr("probclass",
                           "все значения класса %1 равны: отклонение нулевое, плотности нет"),
                    {number}));
}

}  // namespace

rt::csv::Read<Samples> ReadSamplesFile(std::string_view bytes, std::stop_token stop,
                                       rt::Progress* progress) {
  // Row by row: two samples of a million values are never held as texts. The lines tell how
  // far the reading is and how many values a class can still get.
  const auto lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
  Samples samples;
  bool header = false, anyRow = false;
  std::size_t rows = 0;
  const auto take = [&](const Row& row, char separator) {
    rt::csv::RefuseIfStopped(stop);
    if (progress != nullptr && rows++ % 4096 == 0)
      progress->Set(row.line, static_cast<int64_t>(lines));
    if (rt::csv::BlankRow(row)) return;
    if (!header && !anyRow && IsHeader(row, separator)) {
      header = true;
      rt::csv::RequireFields(row, 2);
      return;
    }
    anyRow = true;
    const int32_t c = ClassNumber(row);
    rt::csv::RequireFields(row, 2);
    std::vector<Real>& values = c == 1 ? samples.class1 : samples.class2;
    if (values.size() == static_cast<std::size_t>(kMaxSampleValues))
      Refuse(row.line, 1,
             rt::Fill(rt::Tr("probclass", "в классе %1 больше %2 значений"),
                      {rt::IntToStr(c), rt::IntToStr(kMaxSampleValues)}));
    // Room at once for as many values as the class can still get: no regrowing.
    if (values.empty()) {
      const std::size_t left = lines - std::min(lines, static_cast<std::size_t>(row.line)) + 1;
      values.reserve(std::min(left, static_cast<std::size_t>(kMaxSampleValues)));
    }
    // RealValue refuses what is no finite number (inf and nan among them) and what a Real does
    // not hold.
    values.push_back(rt::csv::RealValue(row, 1, separator));
  };
  try {
    if (std::optional<rt::csv::Fault> fault = rt::csv::ForEachRow(bytes, take))
      return *std::move(fault);
    CheckClass(samples.class1, 1);
    CheckClass(samples.class2, 2);
  } catch (const Refusal& refusal) {
    return refusal.fault;
  }
  samples.class1.shrink_to_fit();
  samples.class2.shrink_to_fit();
  return samples;
}

std::string WriteSamplesFile(const Samples& samples, char separator) {
  // The header in the window's language: the reader takes any header whose first field is no
  // number, so a file saved in one language opens in the other.
  std::string text =
      rt::csv::WriteRow({rt::Tr("probclass", "класс"), rt::Tr("probclass", "значение")}, separator);
  text.reserve(text.size() + 24 * (samples.class1.size() + samples.class2.size()));
  for (const int c : {1, 2})
    for (const Real value : c == 1 ? samples.class1 : samples.class2)
      text +=
          rt::csv::WriteRow({rt::IntToStr(c), rt::csv::NumberText(value, separator)}, separator);
  return text;
}

}  // namespace probclass
