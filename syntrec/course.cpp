#include "course.h"

namespace syntrec {

namespace {

struct RuleTable {
  const char* name;
  std::array<int, 4> kinds;  // 0 ends the list
  uint8_t points;
};

// Indexed by rule: what each rule of grammar.cpp reads. T6 and T7 read the abdomen's x and
// the upper and lower legs that make L and R; C9 the cephalothorax and the eyes that make E.
constexpr RuleTable kRules[kRuleCount] = {
    {"T1", {kAbdomen}, 0},
    {"T2", {kLeftUpperLeg, kLeftMiddleLeg1, kLeftMiddleLeg2, kLeftLowerLeg}, 0},
    {"T3", {kLeftUpperLeg, kLeftMiddleLeg1, kLeftMiddleLeg2, kLeftLowerLeg}, 0},
    {"T4", {kRightUpperLeg, kRightMiddleLeg1, kRightMiddleLeg2, kRightLowerLeg}, 0},
    {"T5", {kRightUpperLeg, kRightMiddleLeg1, kRightMiddleLeg2, kRightLowerLeg}, 0},
    {"T6", {kAbdomen, kLeftUpperLeg, kLeftLowerLeg}, kPointC | kPointL},
    {"T7", {kAbdomen, kRightUpperLeg, kRightLowerLeg}, kPointC | kPointR},
    {"T8", {kAbdomen, kAbdomenPattern}, kPointC},
    {"T9", {kAbdomen, kStigmata}, kPointC},
    {"T10", {kLeftWing, kRightWing}, 0},
    {"C1", {kCephalothorax}, 0},
    {"C2", {kLeftEye}, 0},
    {"C3", {kRightEye}, 0},
    {"C4", {kLeftEye, kRightEye}, 0},
    {"C5", {kLeftChelicera}, 0},
    {"C6", {kRightChelicera}, 0},
    {"C7", {kLeftChelicera, kRightChelicera}, 0},
    {"C8", {kLeftEye, kRightEye, kLeftChelicera, kRightChelicera}, kPointE | kPointH},
    {"C9", {kCephalothorax, kLeftEye, kRightEye}, kPointE},
    {"C10", {kLeftAntenna, kRightAntenna}, 0},
    {"F1", {kAbdomen, kCephalothorax}, 0},
};

const RuleTable& Of(Rule rule) { return kRules[static_cast<int>(rule)]; }

}  // namespace

const char* RuleName(Rule rule) { return Of(rule).name; }

std::span<const int> RuleKinds(Rule rule) {
  const std::array<int, 4>& kinds = Of(rule).kinds;
  std::size_t n = 0;
  while (n < kinds.size() && kinds[n] != 0) ++n;
  return {kinds.data(), n};
}

uint8_t RulePoints(Rule rule) { return Of(rule).points; }

}  // namespace syntrec
