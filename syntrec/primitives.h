// The primitive table: one row per primitive kind of the spider picture, holding the anchor
// point where the kind was placed and whether it is in the picture. Placement, clearing and
// synthesis write it; the grammar analysis reads it. Plain data, no drawing.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/translate.h"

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

// The kinds' names as their radio buttons show them, indexed by kind (slot 0 unused); in the
// window's language through rt::Tr("syntrec", ...).
inline constexpr const char* kKindCaptions[kKindCount + 1] = {
    "",
    PATREC_TR("syntrec", "Брюшко"),
    PATREC_TR("syntrec", "Головогрудь"),
    PATREC_TR("syntrec", "Левый  фасеточный глаз"),
    PATREC_TR("syntrec", "Правый фасеточный глаз"),
    PATREC_TR("syntrec", "Левый хелицер"),
    PATREC_TR("syntrec", "Правый хелицер"),
    PATREC_TR("syntrec", "Рисунок на брюшке"),
    PATREC_TR("syntrec", "Левый ус"),
    PATREC_TR("syntrec", "Правый ус"),
    PATREC_TR("syntrec", "Левое крыло"),
    PATREC_TR("syntrec", "Правое крыло"),
    PATREC_TR("syntrec", "Левая верхняя"),
    PATREC_TR("syntrec", "Левая средняя 1"),
    PATREC_TR("syntrec", "Левая средняя 2"),
    PATREC_TR("syntrec", "Левая нижняя"),
    PATREC_TR("syntrec", "Правая верхняя"),
    PATREC_TR("syntrec", "Правая средняя 1"),
    PATREC_TR("syntrec", "Правая средняя 2"),
    PATREC_TR("syntrec", "Правая нижняя"),
    PATREC_TR("syntrec", "Стигматы"),
};

// The kind's name in the window's language.
inline std::string KindCaption(int kind) { return rt::Tr("syntrec", kKindCaptions[kind]); }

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
