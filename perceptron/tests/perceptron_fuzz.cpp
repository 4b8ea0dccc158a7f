// The data file's reader under libFuzzer (tools/fuzz.sh): any bytes are read or refused without
// a crash or undefined behaviour, and a sample read is written with either separator and read
// back to the same sample, each number as the program's number text keeps it. The tests replay
// the corpus through the same check.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "core/csv.h"
#include "datafile.h"

namespace perceptron {

// What is wrong with reading `bytes`, or nothing.
std::string CheckDataFileBytes(std::string_view bytes) {
  auto read = ReadSampleFile(bytes);
  if (const auto* fault = std::get_if<rt::csv::Fault>(&read))
    return fault->why.empty() || fault->line < 0 || fault->column < 0 ? "a fault without a reason"
                                                                      : "";
  const Sample& sample = std::get<Sample>(read);
  if (sample.features < 1 || sample.features > kMaxFeatures || sample.classes.empty() ||
      sample.classes.size() > static_cast<std::size_t>(kMaxClasses))
    return "a sample beyond the limits";
  for (const auto& objects : sample.classes)
    if (objects.empty() || objects.size() > static_cast<std::size_t>(kMaxSampleObjects))
      return "a class empty or beyond the limit";

  for (const char separator : {',', ';'}) {
    const std::string written = WriteSampleFile(sample, separator);
    auto again = ReadSampleFile(written);
    if (const auto* fault = std::get_if<rt::csv::Fault>(&again))
      return "the written file is refused: " + fault->why;
    const Sample& back = std::get<Sample>(again);
    if (back.features != sample.features || back.classes.size() != sample.classes.size())
      return "the written file holds other counts";
    for (std::size_t c = 0; c < sample.classes.size(); ++c) {
      if (back.classes[c].size() != sample.classes[c].size()) return "a class changed its size";
      for (std::size_t o = 0; o < sample.classes[c].size(); ++o)
        for (int32_t f = 1; f <= sample.features + 1; ++f) {
          const Real x = sample.classes[c][o][f], y = back.classes[c][o][f];
          // 15 significant digits are written.
          if (!(std::fabs(y - x) <= 1e-14 * std::fabs(x))) return "a number changed";
        }
    }
    // Written once, a sample is written again the same.
    if (WriteSampleFile(back, separator) != written) return "the written file changed";
  }
  return "";
}

}  // namespace perceptron

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string wrong =
      perceptron::CheckDataFileBytes({reinterpret_cast<const char*>(data), size});
  if (!wrong.empty()) {
    std::fprintf(stderr, "%s\n", wrong.c_str());
    std::abort();
  }
  return 0;
}
