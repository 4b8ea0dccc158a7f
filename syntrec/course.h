// The course of the two presses that compute. "Анализировать": one step per rule of the grammar
// in the order the analysis checks it, held or failed, with the values it compared; the course
// ends at the first failed rule, or, when every rule held, with the recognition. "Синтезировать":
// one step per primitive in the order it is placed, with the range its coordinates were drawn
// from. Plain data, no sentences: the step window composes the texts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "primitives.h"

namespace syntrec {

// The rules in the order they are tested: the trunk group T1 to T10, the cephalothorax group
// C1 to C10, the relation of the groups F1.
enum class Rule {
  T1,
  T2,
  T3,
  T4,
  T5,
  T6,
  T7,
  T8,
  T9,
  T10,
  C1,
  C2,
  C3,
  C4,
  C5,
  C6,
  C7,
  C8,
  C9,
  C10,
  F1,
};
inline constexpr int kRuleCount = static_cast<int>(Rule::F1) + 1;

// The points the analysis derives on its way (see Analysis), as flags of what a rule uses.
enum DerivedPoint : uint8_t {
  kPointC = 1,   // the middle of the abdomen
  kPointL = 2,   // the middle of the left legs
  kPointR = 4,   // the middle of the right legs
  kPointE = 8,   // between the eyes
  kPointH = 16,  // between the chelicerae
};

// The rule's name ("T1" ... "F1"), the kinds of the table it reads and the derived points it
// compares.
const char* RuleName(Rule rule);
std::span<const int> RuleKinds(Rule rule);
uint8_t RulePoints(Rule rule);

// One rule checked. `values` are what the rule compared with its bounds, in the order of its
// conditions (all of them, even past the one that decided): T6 x(abdomen) - Lx and |Cy - Ly|;
// T7 Rx - x(abdomen) and |Cy - Ry|; T8 and T9 the squared distance from C to the pattern /
// stigmata when it is there (none when absent); C4 and C7 |y(left) - y(right)| and
// x(right) - x(left); C8 |Ex - Hx| and |Ey - Hy|; C9 |x(cephalothorax) - Ex| and
// y(cephalothorax) - Ey; F1 y(abdomen) - y(cephalothorax) and |x(cephalothorax) - x(abdomen)|;
// the other rules test presence or order only and compare no value.
struct RuleStep {
  std::optional<Rule> rule;  // none: the recognition after every rule held
  bool held = true;
  std::array<int64_t, 2> values{};
  int32_t valueCount = 0;
  friend bool operator==(const RuleStep&, const RuleStep&) = default;
};

struct AnalysisCourse {
  std::vector<RuleStep> steps;
  // The course's own heap bytes.
  std::size_t Bytes() const { return steps.capacity() * sizeof(RuleStep); }
};

// One primitive of a synthesis: its coordinates drawn as from + Random(span) in each of x and
// y (the abdomen from fixed ranges, every other part around the part it hangs from), then, for
// the pattern and the stigmata, whether it is there at all.
struct PlacementStep {
  int kind = 0;
  int parent = 0;  // the kind whose anchor it hangs from; 0 for the abdomen
  int32_t fromX = 0, fromY = 0;
  int32_t spanX = 0, spanY = 0;
  int32_t x = 0, y = 0;
  bool optional = false;  // its presence was drawn
  bool present = true;    // false: left out, neither placed nor drawn
  friend bool operator==(const PlacementStep&, const PlacementStep&) = default;
};

// Every synthesis has the same steps: abdomen, eight legs, pattern, stigmata, cephalothorax,
// eyes and chelicerae.
inline constexpr int kSynthesisSteps = 16;

struct SynthesisCourse {
  std::array<PlacementStep, kSynthesisSteps> steps{};
  int count = 0;
  std::size_t Bytes() const { return 0; }  // held in place
};

}  // namespace syntrec
