// The data file's reader under libFuzzer (tools/fuzz.sh): any bytes are read or refused without
// a crash or undefined behaviour, and two samples read are written with either separator and
// read back to the same samples, each number as the program's number text keeps it. The tests
// replay the corpus through the same check.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "core/csv.h"
#include "core/csv_fields.h"
#include "datafile.h"

namespace probclass {

// What is wrong with reading `bytes`, or nothing.
std::string CheckDataFileBytes(std::string_view bytes) {
  auto read = ReadSamplesFile(bytes);
  if (const auto* fault = std::get_if<rt::csv::Fault>(&read))
    return fault->why.empty() || fault->line < 0 || fault->column < 0 ? "a fault without a reason"
                                                                      : "";
  const Samples& samples = std::get<Samples>(read);
  for (const auto* values : {&samples.class1, &samples.class2}) {
    if (values->size() < static_cast<std::size_t>(kMinSampleValues) ||
        values->size() > static_cast<std::size_t>(kMaxSampleValues))
      return "a class beyond the limits";
    for (const Real v : *values)
      if (!std::isfinite(v)) return "a value that is no finite number";
  }

  for (const char separator : {',', ';'}) {
    const std::string written = WriteSamplesFile(samples, separator);
    auto again = ReadSamplesFile(written);
    if (const auto* fault = std::get_if<rt::csv::Fault>(&again)) {
      // Numbers are written to 15 significant digits: values of a class that differ only
      // beyond them are written equal, and a class of equal values is refused.
      for (const auto* values : {&samples.class1, &samples.class2}) {
        bool equal = true;
        for (const Real v : *values)
          equal = equal && rt::csv::NumberText(v, separator) ==
                               rt::csv::NumberText(values->front(), separator);
        if (equal && fault->line == 0) return "";
      }
      return "the written file is refused: " + fault->why;
    }
    const Samples& back = std::get<Samples>(again);
    for (const int c : {1, 2}) {
      const auto& before = c == 1 ? samples.class1 : samples.class2;
      const auto& after = c == 1 ? back.class1 : back.class2;
      if (before.size() != after.size()) return "a class changed its size";
      for (std::size_t i = 0; i < before.size(); ++i)
        // 15 significant digits are written.
        if (!(std::fabs(after[i] - before[i]) <= 1e-14 * std::fabs(before[i])))
          return "a number changed";
    }
    // Written once, the samples are written again the same.
    if (WriteSamplesFile(back, separator) != written) return "the written file changed";
  }
  return "";
}

}  // namespace probclass

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string wrong =
      probclass::CheckDataFileBytes({reinterpret_cast<const char*>(data), size});
  if (!wrong.empty()) {
    std::fprintf(stderr, "%s\n", wrong.c_str());
    std::abort();
  }
  return 0;
}
