// libFuzzer target of the data file's reader (built with clang by a script of its own; the
// tests replay the corpus through the same check). Whatever the bytes, the reader either
// refuses them or gives points, the same under either decimal separator of the locale; points
// it gives write, with either field separator, into a file that reads back to the same points,
// bit for bit, and is the same whatever the locale.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "core/csv.h"
#include "core/numtext.h"
#include "datafile.h"

namespace potentials_fuzz {
// Why the bytes break the reader's promises, or "" when they keep them. Leaves the locale's
// decimal separator as it found it.
std::string Check(std::string_view bytes);
}  // namespace potentials_fuzz
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace potentials_fuzz {

namespace {

using potentials::PlanePoint;
using potentials::PointsData;
using rt::csv::Fault;
using Read = std::variant<PointsData, Fault>;

bool Same(rt::Real a, rt::Real b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}
bool Same(const PlanePoint& a, const PlanePoint& b) { return Same(a.x, b.x) && Same(a.y, b.y); }

bool Same(const PointsData& a, const PointsData& b) {
  if (a.tests.size() != b.tests.size() || a.training.size() != b.training.size() ||
      a.class1 != b.class1)
    return false;
  for (std::size_t i = 0; i < a.training.size(); ++i)
    if (!Same(a.training[i], b.training[i])) return false;
  for (std::size_t i = 0; i < a.tests.size(); ++i)
    if (!Same(a.tests[i], b.tests[i])) return false;
  return true;
}

bool Same(const Read& a, const Read& b) {
  if (a.index() != b.index()) return false;
  if (const auto* fa = std::get_if<Fault>(&a)) {
    const Fault& fb = std::get<Fault>(b);
    return fa->line == fb.line && fa->column == fb.column && fa->why == fb.why;
  }
  return Same(std::get<PointsData>(a), std::get<PointsData>(b));
}

Read ReadUnder(char mark, std::string_view bytes) {
  rt::SetDecimalSeparator(mark);
  return potentials::ReadPoints(bytes);
}

std::string Written(char mark, const PointsData& data, char separator) {
  rt::SetDecimalSeparator(mark);
  return potentials::WritePoints(data, separator);
}

std::string CheckedUnderBothLocales(std::string_view bytes) {
  const Read point = ReadUnder('.', bytes);
  if (!Same(point, ReadUnder(',', bytes))) return "read differently under a decimal comma";
  const auto* data = std::get_if<PointsData>(&point);
  if (data == nullptr) return "";
  for (const char separator : {',', ';'}) {
    const std::string file = Written('.', *data, separator);
    if (file != Written(',', *data, separator)) return "written differently under a decimal comma";
    for (const char mark : {'.', ','}) {
      const Read again = ReadUnder(mark, file);
      if (const auto* fault = std::get_if<Fault>(&again))
        return "the written file is refused: line " + std::to_string(fault->line) + ", column " +
               std::to_string(fault->column) + ": " + fault->why + "\n" + file;
      if (!Same(std::get<PointsData>(again), *data))
        return "the written file reads to other points\n" + file;
    }
  }
  return "";
}

}  // namespace

std::string Check(std::string_view bytes) {
  const char mark = rt::DecimalSeparator();
  const std::string why = CheckedUnderBothLocales(bytes);
  rt::SetDecimalSeparator(mark);
  return why;
}

}  // namespace potentials_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string why =
      potentials_fuzz::Check(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!why.empty()) {
    std::fprintf(stderr, "potentials data file: %s\n", why.c_str());
    std::abort();
  }
  return 0;
}
