#include "core/translate.h"

#include <atomic>

namespace rt {

namespace {

std::atomic<Translator> g_translator{nullptr};

}  // namespace

void SetTranslator(Translator translator) { g_translator.store(translator); }

std::string Tr(const char* context, const char* source) {
  if (const Translator translate = g_translator.load()) {
    std::string text = translate(context, source);
    if (!text.empty()) return text;
  }
  return source;
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size()) {
      const char next = pattern[i + 1];
      if (next >= '1' && next <= '9') {
        const size_t index = static_cast<size_t>(next - '1');
        if (index < args.size()) {
          out += *(args.begin() + index);
          ++i;
          continue;
        }
      }
    }
    out += c;
  }
  return out;
}

}  // namespace rt
