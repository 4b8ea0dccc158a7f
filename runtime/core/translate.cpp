/*
 * Looks up texts through two optional translators and fills in their counts and arguments. Either
 * Tr asks its translator first and falls back to the source when none is set or the result is
 * empty; with a count, the fallback picks a Russian form before the number is inserted.
 */
#include "core/translate.h"

#include <atomic>

#include "core/plural.h"

namespace rt {

namespace {

// Atomic, so a translator can be installed while other threads look up texts.
std::atomic<Translator> g_translator{nullptr};
std::atomic<CountTranslator> g_counts{nullptr};

// Which of the Russian forms a count takes: 1, 21, 101 one; 2-4, 22-24 a few; else many.
std::size_t RussianForm(int64_t n) {
  // Negating as unsigned keeps the smallest int64_t, which has no positive counterpart, well
  // defined.
  const uint64_t m = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  // The teens break the last-digit rule: 21 takes the first form, but 11 and 111 take the third,
  // as 12 to 14 do.
  if (m % 10 == 1 && m % 100 != 11) return 0;
  if (m % 10 >= 2 && m % 10 <= 4 && (m % 100 < 12 || m % 100 > 14)) return 1;
  return 2;
}

// The form'th of the "|"-separated forms, the last one where there are fewer.
std::string_view Form(std::string_view forms, std::size_t form) {
  // Each round drops one form from the front. For "a|b" and form 2, the second round finds no bar
  // and "b" stays.
  for (; form > 0; --form) {
    const std::size_t bar = forms.find('|');
    if (bar == std::string_view::npos) break;
    forms.remove_prefix(bar + 1);
  }
  return forms.substr(0, forms.find('|'));
}

std::string WithCount(std::string_view text, int64_t n) {
  const std::string count = std::to_string(n);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += count;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

void SetTranslator(Translator translator) { g_translator.store(translator); }

void SetCountTranslator(CountTranslator translator) { g_counts.store(translator); }

std::string Tr(const char* context, const char* source) {
  if (const Translator translate = g_translator.load()) {
    std::string text = translate(context, source);
    if (!text.empty()) return text;
  }
  return source;
}

std::string Tr(const char* context, const char* source, std::nullptr_t, int64_t n) {
  if (const CountTranslator translate = g_counts.load()) {
    // The translator has already chosen the form for n, so its text is not split at bars.
    const std::string text = translate(context, source, n);
    if (!text.empty()) return WithCount(text, n);
  }
  return WithCount(Form(source, RussianForm(n)), n);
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
        // A number without an argument stays in the text as written. Only one digit is read, so
        // "%10" is the first argument followed by "0".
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
