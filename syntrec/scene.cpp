#include "scene.h"

#include <algorithm>
#include <array>

#include "core/numtext.h"
#include "core/translate.h"

namespace syntrec {

namespace {

// A caption as read aloud: the doubled space of "Левый  фасеточный глаз" read as one.
std::string SingleSpaced(const std::string& caption) {
  std::string text;
  for (const char c : caption)
    if (c != ' ' || (!text.empty() && text.back() != ' ')) text += c;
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

std::vector<Placement> ReplaceScene(PrimitiveTable& table, const std::vector<Placement>& parts) {
  table.Clear();
  for (const Placement& p : parts) table.Place(p.kind, p.x, p.y);
  return parts;
}

std::vector<Placement> SceneParts(const PrimitiveTable& table,
                                  const std::vector<Placement>& drawn) {
  std::array<bool, kKindCount + 1> listed{};
  std::vector<Placement> parts;
  // Latest drawing first: a kind drawn twice lies where it was drawn last.
  for (auto p = drawn.rbegin(); p != drawn.rend(); ++p) {
    if (listed.at(p->kind) || table[p->kind].present == 0) continue;
    listed[p->kind] = true;
    parts.push_back({p->kind, table[p->kind].x, table[p->kind].y});
  }
  // A present kind that was not drawn since the picture was erased cannot lie over anything
  // drawn since; it goes first.
  for (int kind = kKindCount; kind >= 1; --kind)
    if (!listed[kind] && table[kind].present != 0)
      parts.push_back({kind, table[kind].x, table[kind].y});
  std::reverse(parts.begin(), parts.end());
  return parts;
}

std::string DescribeScene(const PrimitiveTable& table, const std::string& lastVerdict) {
  std::string parts;
  for (int kind = 1; kind <= kKindCount; ++kind) {
    const PrimitiveRow& row = table[kind];
    if (row.present == 0) continue;
    parts += parts.empty() ? "" : ", ";
    parts += SingleSpaced(KindCaption(kind));
    parts += " (" + rt::IntToStr(row.x) + "; " + rt::IntToStr(row.y) + ")";
  }
  if (lastVerdict.empty())
    return parts.empty() ? std::string() : rt::Fill(rt::Tr("syntrec", "Части: %1"), {parts});
  if (parts.empty()) return rt::Fill(rt::Tr("syntrec", "Последний анализ: %1"), {lastVerdict});
  return rt::Fill(rt::Tr("syntrec", "Части: %1; последний анализ: %2"), {parts, lastVerdict});
}

}  // namespace syntrec
