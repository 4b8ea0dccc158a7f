#include "scene.h"

#include "core/numtext.h"

namespace syntrec {

namespace {

// A caption as read aloud: the doubled space of "Левый  фасеточный глаз" read as one.
std::string SingleSpaced(const char* caption) {
  std::string text;
  for (const char* c = caption; *c != '\0'; ++c)
    if (*c != ' ' || (!text.empty() && text.back() != ' ')) text += *c;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

std::optional<Placement> PlaceChecked(PrimitiveTable& table, int checkedKind, int32_t x,
                                      int32_t y) {
  if (checkedKind < 1 || checkedKind > kKindCount) return std::nullopt;
  table.Place(checkedKind, x, y);
  return Placement{checkedKind, x, y};
}

std::string DescribeScene(const PrimitiveTable& table, const std::string& lastVerdict) {
  std::string parts;
  for (int kind = 1; kind <= kKindCount; ++kind) {
    const PrimitiveRow& row = table[kind];
    if (row.present == 0) continue;
    parts += parts.empty() ? "" : ", ";
    parts += SingleSpaced(kKindCaptions[kind]);
    parts += " (" + rt::IntToStr(row.x) + "; " + rt::IntToStr(row.y) + ")";
  }
  std::string text = parts.empty() ? std::string() : "Части: " + parts;
  if (!lastVerdict.empty()) {
    text += text.empty() ? "Последний анализ: " : "; последний анализ: ";
    text += lastVerdict;
  }
  return text;
}

}  // namespace syntrec
