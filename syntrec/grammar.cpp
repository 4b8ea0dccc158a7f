/*
 * Decides whether a primitive table shows a cross spider by running three groups of rules in a
 * fixed order: trunk, cephalothorax, then the relation of the two. Each rule goes through Check,
 * which records the step with its measured values and, when the rule fails, stores it with its
 * translated message; the group then returns false and the chain in Analyse stops. One Analysis is
 * passed by reference through the groups and gathers points, course and message. Order matters,
 * because presence rules guard the later rules that read coordinates. Y grows downwards, so a
 * smaller y is higher in the picture.
 */
#include "grammar.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace syntrec {

using rt::Point;

namespace {

// A distance below d is the same test as a squared distance below d * d, and the squared
// distance of integer points is exact.
int64_t SquaredDistance(Point a, Point b) {
  // Widened before subtracting, so the difference of two 32-bit coordinates cannot overflow.
  const int64_t dx = int64_t{a.x} - b.x;
  const int64_t dy = int64_t{a.y} - b.y;
  return dx * dx + dy * dy;
}

int32_t Abs(int32_t v) { return v < 0 ? -v : v; }

// Both ends are included, and the kinds between them must be numbered without a gap, as each
// side's legs are in Kind.
bool AllPresent(const PrimitiveTable& t, int first, int last) {
  for (int k = first; k <= last; ++k)
    if (t[k].present != 1) return false;
  return true;
}

// The four legs of one side, upper to lower, go strictly downwards, and neighbouring legs'
// body ends are at most 30 pixels apart horizontally. Tested from the lower end upwards.
bool LegsInOrder(const PrimitiveTable& t, int upper) {
  // Relies on a side's four legs being numbered in a row, upper leg first. Equal heights fail,
  // while a sideways difference of exactly 30 passes. Only neighbours are compared, so legs at x
  // 200, 230, 260 and 290 pass although the outer two are 90 apart.
  const int lower = upper + 3;
  for (int k = lower; k > upper; --k)
    if (!(t[k - 1].y < t[k].y)) return false;
  for (int k = lower; k > upper; --k)
    if (!(Abs(t[k].x - t[k - 1].x) <= 30)) return false;
  return true;
}

// The middle of one side's legs: the upper leg's x, the mean height of upper and lower leg.
Point LegPoint(const PrimitiveTable& t, int upper) {
  // Integer division drops the half: heights 250 and 351 give 300. The two middle legs have no
  // influence on the point.
  return {t[upper].x, (t[upper].y + t[upper + 3].y) / 2};
}

// Ends a group's rules with the failed rule and its message in the window's language.
bool Fail(Analysis& a, Rule rule, const char* message) {
  a.failed = rule;
  a.message = rt::Tr("syntrec", message);
  return false;
}

// Notes the rule in the course with the values it compared; a rule that does not hold ends
// the group with its message.
bool Check(Analysis& a, Rule rule, bool held, const char* message,
           std::initializer_list<int64_t> values = {}) {
  RuleStep step{rule, held, {}, 0};
  // at() checks the index, so a rule that passes more values than a step has room for throws
  // instead of writing past the end.
  for (const int64_t v : values) step.values.at(static_cast<std::size_t>(step.valueCount++)) = v;
  a.course.steps.push_back(step);
  // A rule that holds leaves `failed` and `message` untouched; the text is translated only on the
  // failing path.
  return held || Fail(a, rule, message);
}

// Absolute value in 64 bits for the measurements kept in the course. Callers widen before they
// subtract, so a difference of two 32-bit coordinates fits.
int64_t Wide(int64_t v) { return v < 0 ? -v : v; }

// Each group's rules in order, noting the derived points as they come; false at the first
// failure.
bool TrunkHolds(const PrimitiveTable& t, Analysis& a) {
  if (!Check(a, Rule::T1, t[kAbdomen].present == 1,
             PATREC_TR("syntrec", "Это не паук: нет брюшка!")))
    return false;
  // The anchor is the lowest point of an ellipse drawn 200 high, so an abdomen placed at (300,
  // 400) has C at (300, 300).
  const int32_t x1 = t[kAbdomen].x;
  // The middle of the abdomen's ellipse.
  const Point c{x1, t[kAbdomen].y - 100};
  a.abdomenCentre = c;
  if (!Check(a, Rule::T2, AllPresent(t, kLeftUpperLeg, kLeftLowerLeg),
             PATREC_TR("syntrec", "Это не паук: левых конечностей должно быть 4!")))
    return false;
  // T2 must have held before this: LegsInOrder reads all four rows without asking whether they are
  // present.
  if (!Check(a, Rule::T3, LegsInOrder(t, kLeftUpperLeg),
             PATREC_TR("syntrec", "Это не паук: левые конечности расположены не в том порядке!")))
    return false;
  const Point l = LegPoint(t, kLeftUpperLeg);
  a.leftLegs = l;
  if (!Check(a, Rule::T4, AllPresent(t, kRightUpperLeg, kRightLowerLeg),
             PATREC_TR("syntrec", "Это не паук: правых конечностей должно быть 4!")))
    return false;
  if (!Check(a, Rule::T5, LegsInOrder(t, kRightUpperLeg),
             PATREC_TR("syntrec", "Это не паук: правые конечности расположены не в том порядке!")))
    return false;
  const Point r = LegPoint(t, kRightUpperLeg);
  a.rightLegs = r;

  // All bounds are strict. With C at (300, 300), L passes with x from 181 to 249 and y from 261 to
  // 339.
  const int32_t leftGap = x1 - l.x;
  if (!Check(a, Rule::T6, (50 < leftGap && leftGap < 120) && Abs(c.y - l.y) < 40,
             PATREC_TR("syntrec", "Это не паук: левые конечности должны быть слева от брюшка!"),
             {int64_t{x1} - l.x, Wide(int64_t{c.y} - l.y)}))
    return false;
  // Subtracted the other way round from the left side, so that legs on the proper side again give
  // a positive gap.
  const int32_t rightGap = r.x - x1;
  if (!Check(a, Rule::T7, (50 < rightGap && rightGap < 120) && Abs(c.y - r.y) < 40,
             PATREC_TR("syntrec", "Это не паук: правые конечности должны быть справа от брюшка!"),
             {int64_t{r.x} - x1, Wide(int64_t{c.y} - r.y)}))
    return false;

  // The pattern is optional: when absent, the rule holds and records no value, and the row's
  // coordinates stay unread. When present, its anchor must lie less than 100 from C. With C at
  // (300, 300), an anchor at (360, 379) gives 3600 + 6241 = 9841 and passes; (360, 380) gives
  // exactly 10000 and fails.
  const PrimitiveRow& pattern = t[kAbdomenPattern];
  const bool patternThere = pattern.present == 1;
  const int64_t patternDistance = patternThere ? SquaredDistance(c, {pattern.x, pattern.y}) : 0;
  if (!Check(a, Rule::T8, pattern.present == 0 || (patternThere && patternDistance < 100 * 100),
             PATREC_TR("syntrec", "Это не паук: рисунок на брюшке не на месте!"),
             patternThere ? std::initializer_list<int64_t>{patternDistance}
                          : std::initializer_list<int64_t>{}))
    return false;
  // Optional in the same way, but within 30 of C: an offset of (18, 24) gives 324 + 576 = 900 and
  // already fails.
  const PrimitiveRow& stigmata = t[kStigmata];
  const bool stigmataThere = stigmata.present == 1;
  const int64_t stigmataDistance = stigmataThere ? SquaredDistance(c, {stigmata.x, stigmata.y}) : 0;
  if (!Check(a, Rule::T9, stigmata.present == 0 || (stigmataThere && stigmataDistance < 30 * 30),
             PATREC_TR("syntrec", "Это не паук: стигматы не на месте!"),
             stigmataThere ? std::initializer_list<int64_t>{stigmataDistance}
                           : std::initializer_list<int64_t>{}))
    return false;
  return Check(a, Rule::T10, !(t[kLeftWing].present == 1 || t[kRightWing].present == 1),
               PATREC_TR("syntrec", "Это не паук: не должно быть крыльев!"));
}

// Reads no row of the trunk, so the group can also be checked on its own.
bool CephalothoraxHolds(const PrimitiveTable& t, Analysis& a) {
  if (!Check(a, Rule::C1, t[kCephalothorax].present == 1,
             PATREC_TR("syntrec", "Это не паук: нет головогруди!")))
    return false;
  if (!Check(a, Rule::C2, t[kLeftEye].present == 1,
             PATREC_TR("syntrec", "Это не паук: нет левого глаза!")))
    return false;
  if (!Check(a, Rule::C3, t[kRightEye].present == 1,
             PATREC_TR("syntrec", "Это не паук: нет правого глаза!")))
    return false;
  const PrimitiveRow& leftEye = t[kLeftEye];
  const PrimitiveRow& rightEye = t[kRightEye];
  // The second recorded value keeps its sign: zero or less means the left eye is not to the left
  // of the right one.
  if (!Check(a, Rule::C4, Abs(leftEye.y - rightEye.y) < 50 && leftEye.x < rightEye.x,
             PATREC_TR("syntrec", "Это не паук: глаза не на месте!"),
             {Wide(int64_t{leftEye.y} - rightEye.y), int64_t{rightEye.x} - leftEye.x}))
    return false;
  // Only x is averaged; the height is the left eye's. Eyes at (290, 180) and (311, 200) give E =
  // (300, 180).
  const Point e{(leftEye.x + rightEye.x) / 2, leftEye.y};
  a.eyes = e;

  if (!Check(a, Rule::C5, t[kLeftChelicera].present == 1,
             PATREC_TR("syntrec", "Это не паук: нет левого хелицера!")))
    return false;
  if (!Check(a, Rule::C6, t[kRightChelicera].present == 1,
             PATREC_TR("syntrec", "Это не паук: нет правого хелицера!")))
    return false;
  const PrimitiveRow& leftChelicera = t[kLeftChelicera];
  const PrimitiveRow& rightChelicera = t[kRightChelicera];
  if (!Check(a, Rule::C7,
             Abs(leftChelicera.y - rightChelicera.y) < 25 && leftChelicera.x < rightChelicera.x,
             PATREC_TR("syntrec", "Это не паук: хелицеры не на месте!"),
             {Wide(int64_t{leftChelicera.y} - rightChelicera.y),
              int64_t{rightChelicera.x} - leftChelicera.x}))
    return false;
  // Built like E, with the left chelicera's height, so that C8 compares like with like.
  const Point h{(leftChelicera.x + rightChelicera.x) / 2, leftChelicera.y};
  a.chelicerae = h;

  // Each axis is tested separately, so H may lie up to 14 pixels from E both sideways and in
  // height.
  if (!Check(a, Rule::C8, Abs(e.x - h.x) < 15 && Abs(e.y - h.y) < 15,
             PATREC_TR("syntrec", "Это не паук: хелицеры должны быть между глаз!"),
             {Wide(int64_t{e.x} - h.x), Wide(int64_t{e.y} - h.y)}))
    return false;
  const PrimitiveRow& head = t[kCephalothorax];
  // The head's anchor must be 21 to 69 pixels below E: with E at height 180, head.y may run from
  // 201 to 249.
  if (!Check(a, Rule::C9, Abs(head.x - e.x) < 30 && e.y + 20 < head.y && head.y - 70 < e.y,
             PATREC_TR("syntrec", "Это не паук: хелицеры и глаза должны быть выше головогруди!"),
             {Wide(int64_t{head.x} - e.x), int64_t{head.y} - e.y}))
    return false;
  return Check(a, Rule::C10, !(t[kLeftAntenna].present == 1 || t[kRightAntenna].present == 1),
               PATREC_TR("syntrec", "Это не паук: не должно быть усов!"));
}

// Compares anchor points directly, not derived points.
bool RelationHolds(const PrimitiveTable& t, Analysis& a) {
  const PrimitiveRow& abdomen = t[kAbdomen];
  const PrimitiveRow& head = t[kCephalothorax];
  // Presence is not tested here; in Analyse, T1 and C1 have already held. The cephalothorax must
  // be anchored 181 to 229 pixels above the abdomen's anchor, which is close to the ellipse's top
  // at 200: for an abdomen at y 400, head.y may run from 171 to 219.
  return Check(a, Rule::F1,
               head.y < abdomen.y - 180 && abdomen.y - 230 < head.y && Abs(head.x - abdomen.x) < 50,
               PATREC_TR("syntrec", "Это не паук: головогрудь должна быть выше брюшка!"),
               {int64_t{abdomen.y} - head.y, Wide(int64_t{head.x} - abdomen.x)});
}

// The message of one group checked on its own.
std::optional<std::string> GroupFailure(bool (*holds)(const PrimitiveTable&, Analysis&),
                                        const PrimitiveTable& t) {
  // A fresh Analysis for each call; its points and course are dropped and only the message is
  // handed out.
  Analysis a;
  if (holds(t, a)) return std::nullopt;
  return a.message;
}

}  // namespace

Analysis Analyse(const PrimitiveTable& table) {
  Analysis a;
  // Room for the rules plus the closing recognition entry.
  a.course.steps.reserve(kRuleCount + 1);
  if (TrunkHolds(table, a) && CephalothoraxHolds(table, a) && RelationHolds(table, a)) {
    a.message = rt::Tr("syntrec", kRecognisedText);
    // The closing entry names no rule, which tells it apart from a rule that held.
    a.course.steps.push_back({std::nullopt, true, {}, 0});
  }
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
