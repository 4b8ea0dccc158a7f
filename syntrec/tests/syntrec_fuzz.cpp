// The scene file's reader under a fuzzer: any bytes are read; bytes it accepts are written with
// either separator and read again, and must give the same parts. Built with libFuzzer by its own
// script; the tests replay the corpus beside it through the same entry point.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <variant>
#include <vector>

#include "core/csv.h"
#include "datafile.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "syntrec_fuzz: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto read = syntrec::ReadScene(bytes);
  if (const auto* fault = std::get_if<rt::csv::Fault>(&read)) {
    if (fault->why.empty()) Fail("a refusal without a reason");
    if (fault->line < 0 || fault->column < 0) Fail("a refusal before the first line or column");
    return 0;
  }
  const auto& parts = std::get<std::vector<syntrec::Placement>>(read);
  if (parts.size() > static_cast<std::size_t>(syntrec::kKindCount)) Fail("a kind twice");
  for (const char separator : {',', ';'}) {
    const auto again = syntrec::ReadScene(syntrec::WriteScene(parts, separator));
    const auto* same = std::get_if<std::vector<syntrec::Placement>>(&again);
    if (same == nullptr) Fail("a written scene is refused");
    if (*same != parts) Fail("a written scene reads back to other parts");
  }
  return 0;
}
