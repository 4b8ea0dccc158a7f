#include "grammar.h"

#include <cstdint>

namespace syntrec {

using rt::Point;

namespace {

// A distance below d is the same test as a squared distance below d * d, and the squared
// distance of integer points is exact.
int64_t SquaredDistance(Point a, Point b) {
  const int64_t dx = int64_t{a.x} - b.x;
  const int64_t dy = int64_t{a.y} - b.y;
  return dx * dx + dy * dy;
}

int32_t Abs(int32_t v) { return v < 0 ? -v : v; }

bool AllPresent(const PrimitiveTable& t, int first, int last) {
  for (int k = first; k <= last; ++k)
    if (t[k].present != 1) return false;
  return true;
}

// The four legs of one side, upper to lower, go strictly downwards, and neighbouring legs'
// body ends are at most 30 pixels apart horizontally. Tested from the lower end upwards.
bool LegsInOrder(const PrimitiveTable& t, int upper) {
  const int lower = upper + 3;
  for (int k = lower; k > upper; --k)
    if (!(t[k - 1].y < t[k].y)) return false;
  for (int k = lower; k > upper; --k)
    if (!(Abs(t[k].x - t[k - 1].x) <= 30)) return false;
  return true;
}

// The middle of one side's legs: the upper leg's x, the mean height of upper and lower leg.
Point LegPoint(const PrimitiveTable& t, int upper) {
  return {t[upper].x, (t[upper].y + t[upper + 3].y) / 2};
}

// Ends a group's rules with the failed rule and its message in the window's language.
bool Fail(Analysis& a, Rule rule, const char* message) {
  a.failed = rule;
  a.message = rt::Tr("syntrec", message);
  return false;
}

// Each group's rules in order, noting the derived points as they come; false at the first
// failure.
bool TrunkHolds(const PrimitiveTable& t, Analysis& a) {
  if (t[kAbdomen].present != 1)
    return Fail(a, Rule::T1, PATREC_TR("syntrec", "Это не паук: нет брюшка!"));
  const int32_t x1 = t[kAbdomen].x;
  // The middle of the abdomen's ellipse.
  const Point c{x1, t[kAbdomen].y - 100};
  a.abdomenCentre = c;
  if (!AllPresent(t, kLeftUpperLeg, kLeftLowerLeg))
    return Fail(a, Rule::T2, PATREC_TR("syntrec", "Это не паук: левых конечностей должно быть 4!"));
  if (!LegsInOrder(t, kLeftUpperLeg))
    return Fail(
        a, Rule::T3,
        PATREC_TR("syntrec", "Это не паук: левые конечности расположены не в том порядке!"));
  const Point l = LegPoint(t, kLeftUpperLeg);
  a.leftLegs = l;
  if (!AllPresent(t, kRightUpperLeg, kRightLowerLeg))
    return Fail(a, Rule::T4,
                PATREC_TR("syntrec", "Это не паук: правых конечностей должно быть 4!"));
  if (!LegsInOrder(t, kRightUpperLeg))
    return Fail(
        a, Rule::T5,
        PATREC_TR("syntrec", "Это не паук: правые конечности расположены не в том порядке!"));
  const Point r = LegPoint(t, kRightUpperLeg);
  a.rightLegs = r;

  const int32_t leftGap = x1 - l.x;
  if (!(50 < leftGap && leftGap < 120) || !(Abs(c.y - l.y) < 40))
    return Fail(a, Rule::T6,
                PATREC_TR("syntrec", "Это не паук: левые конечности должны быть слева от брюшка!"));
  const int32_t rightGap = r.x - x1;
  if (!(50 < rightGap && rightGap < 120) || !(Abs(c.y - r.y) < 40))
    return Fail(
        a, Rule::T7,
        PATREC_TR("syntrec", "Это не паук: правые конечности должны быть справа от брюшка!"));

  const PrimitiveRow& pattern = t[kAbdomenPattern];
  if (!(pattern.present == 0 ||
        (pattern.present == 1 && SquaredDistance(c, {pattern.x, pattern.y}) < 100 * 100)))
    return Fail(a, Rule::T8, PATREC_TR("syntrec", "Это не паук: рисунок на брюшке не на месте!"));
  const PrimitiveRow& stigmata = t[kStigmata];
  if (!(stigmata.present == 0 ||
        (stigmata.present == 1 && SquaredDistance(c, {stigmata.x, stigmata.y}) < 30 * 30)))
    return Fail(a, Rule::T9, PATREC_TR("syntrec", "Это не паук: стигматы не на месте!"));
  if (t[kLeftWing].present == 1 || t[kRightWing].present == 1)
    return Fail(a, Rule::T10, PATREC_TR("syntrec", "Это не паук: не должно быть крыльев!"));
  return true;
}

bool CephalothoraxHolds(const PrimitiveTable& t, Analysis& a) {
  if (t[kCephalothorax].present != 1)
    return Fail(a, Rule::C1, PATREC_TR("syntrec", "Это не паук: нет головогруди!"));
  if (t[kLeftEye].present != 1)
    return Fail(a, Rule::C2, PATREC_TR("syntrec", "Это не паук: нет левого глаза!"));
  if (t[kRightEye].present != 1)
    return Fail(a, Rule::C3, PATREC_TR("syntrec", "Это не паук: нет правого глаза!"));
  const PrimitiveRow& leftEye = t[kLeftEye];
  const PrimitiveRow& rightEye = t[kRightEye];
  if (!(Abs(leftEye.y - rightEye.y) < 50) || !(leftEye.x < rightEye.x))
    return Fail(a, Rule::C4, PATREC_TR("syntrec", "Это не паук: глаза не на месте!"));
  const Point e{(leftEye.x + rightEye.x) / 2, leftEye.y};
  a.eyes = e;

  if (t[kLeftChelicera].present != 1)
    return Fail(a, Rule::C5, PATREC_TR("syntrec", "Это не паук: нет левого хелицера!"));
  if (t[kRightChelicera].present != 1)
    return Fail(a, Rule::C6, PATREC_TR("syntrec", "Это не паук: нет правого хелицера!"));
  const PrimitiveRow& leftChelicera = t[kLeftChelicera];
  const PrimitiveRow& rightChelicera = t[kRightChelicera];
  if (!(Abs(leftChelicera.y - rightChelicera.y) < 25) || !(leftChelicera.x < rightChelicera.x))
    return Fail(a, Rule::C7, PATREC_TR("syntrec", "Это не паук: хелицеры не на месте!"));
  const Point h{(leftChelicera.x + rightChelicera.x) / 2, leftChelicera.y};
  a.chelicerae = h;

  if (!(Abs(e.x - h.x) < 15) || !(Abs(e.y - h.y) < 15))
    return Fail(a, Rule::C8, PATREC_TR("syntrec", "Это не паук: хелицеры должны быть между глаз!"));
  const PrimitiveRow& head = t[kCephalothorax];
  if (!(Abs(head.x - e.x) < 30) || !(e.y + 20 < head.y) || !(head.y - 70 < e.y))
    return Fail(
        a, Rule::C9,
        PATREC_TR("syntrec", "Это не паук: хелицеры и глаза должны быть выше головогруди!"));
  if (t[kLeftAntenna].present == 1 || t[kRightAntenna].present == 1)
    return Fail(a, Rule::C10, PATREC_TR("syntrec", "Это не паук: не должно быть усов!"));
  return true;
}

// Compares anchor points directly, not derived points.
bool RelationHolds(const PrimitiveTable& t, Analysis& a) {
  const PrimitiveRow& abdomen = t[kAbdomen];
  const PrimitiveRow& head = t[kCephalothorax];
  if (!(head.y < abdomen.y - 180) || !(abdomen.y - 230 < head.y) ||
      !(Abs(head.x - abdomen.x) < 50))
    return Fail(a, Rule::F1,
                PATREC_TR("syntrec", "Это не паук: головогрудь должна быть выше брюшка!"));
  return true;
}

// The message of one group checked on its own.
std::optional<std::string> GroupFailure(bool (*holds)(const PrimitiveTable&, Analysis&),
                                        const PrimitiveTable& t) {
  Analysis a;
  if (holds(t, a)) return std::nullopt;
  return a.message;
}

}  // namespace

Analysis Analyse(const PrimitiveTable& table) {
  Analysis a;
  if (TrunkHolds(table, a) && CephalothoraxHolds(table, a) && RelationHolds(table, a))
    a.message = rt::Tr("syntrec", kRecognisedText);
  return a;
}

std::optional<std::string> TrunkFailure(const PrimitiveTable& table) {
  return GroupFailure(TrunkHolds, table);
}

std::optional<std::string> CephalothoraxFailure(const PrimitiveTable& table) {
  return GroupFailure(CephalothoraxHolds, table);
}

std::optional<std::string> RelationFailure(const PrimitiveTable& table) {
  return GroupFailure(RelationHolds, table);
}

}  // namespace syntrec
