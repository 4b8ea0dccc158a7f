// The primitive table: one row per primitive kind of the spider picture, holding the anchor
// point where the kind was placed and whether it is in the picture. Placement, clearing and
// synthesis write it; the grammar analysis reads it. Plain data, no drawing.
#pragma once

#include <array>
#include <cstdint>

namespace syntrec {

// The kinds in the order of their radio buttons; the number is the kind's row in the table.
enum Kind : int {
  kAbdomen = 1,
  kCephalothorax,
  kLeftEye,
  kRightEye,
  kLeftChelicera,
  kRightChelicera,
  kAbdomenPattern,
  kLeftAntenna,
  kRightAntenna,
  kLeftWing,
  kRightWing,
  kLeftUpperLeg,
  kLeftMiddleLeg1,
  kLeftMiddleLeg2,
  kLeftLowerLeg,
  kRightUpperLeg,
  kRightMiddleLeg1,
  kRightMiddleLeg2,
  kRightLowerLeg,
  kStigmata,
};

inline constexpr int kKindCount = 20;

// The kinds' names as their radio buttons show them, indexed by kind (slot 0 unused).
inline constexpr const char* kKindCaptions[kKindCount + 1] = {
    "",
    "Брюшко",           "Головогрудь",      "Левый  фасеточный глаз", "Правый фасеточный глаз",
    "Левый хелицер",    "Правый хелицер",   "Рисунок на брюшке",      "Левый ус",
    "Правый ус",        "Левое крыло",      "Правое крыло",           "Левая верхняя",
    "Левая средняя 1",  "Левая средняя 2",  "Левая нижняя",           "Правая верхняя",
    "Правая средняя 1", "Правая средняя 2", "Правая нижняя",          "Стигматы",
};

struct PrimitiveRow {
  int32_t x = 0;
  int32_t y = 0;
  int32_t present = 0;  // 1 = in the picture, 0 = absent (its x, y are then never read)
  friend bool operator==(const PrimitiveRow&, const PrimitiveRow&) = default;
};

// One kind put into the picture at its anchor point.
struct Placement {
  int kind;
  int32_t x, y;
  friend bool operator==(const Placement&, const Placement&) = default;
};

class PrimitiveTable {
 public:
  // Rows are addressed by kind, 1 to 20.
  PrimitiveRow& operator[](int kind) { return rows_.at(kind); }
  const PrimitiveRow& operator[](int kind) const { return rows_.at(kind); }

  void Place(int kind, int32_t x, int32_t y) { rows_.at(kind) = {x, y, 1}; }
  void Clear() { rows_.fill({}); }

  friend bool operator==(const PrimitiveTable&, const PrimitiveTable&) = default;

 private:
  std::array<PrimitiveRow, kKindCount + 1> rows_{};  // row 0 unused: kinds count from 1
};

}  // namespace syntrec
