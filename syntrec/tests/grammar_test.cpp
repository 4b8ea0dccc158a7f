/*
 * Checks the rules that decide whether a table of placed parts is a spider. A case starts from the
 * same correct spider, changes it through the small helpers or directly, and compares the message
 * Analyse returns with the expected one. Cases with two faults pin the order of the rules, since
 * the first broken rule names the verdict. A final test calls the three rule groups directly, to
 * show that a fault in one is not reported by another.
 */
#include "grammar.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "spider.h"

namespace syntrec {
namespace {

// The numbers in the cases are offsets from this spider: abdomen at (250, 400), so its centre C is
// (250, 300); left legs at x 175, 165, 165, 175; cephalothorax at (250, 200); eyes at (235, 150)
// and (265, 150). Moving a part in kSpider shifts the boundary cases off their limits.
PrimitiveTable Spider() {
  PrimitiveTable t;
  for (const Placement& p : kSpider) t.Place(p.kind, p.x, p.y);
  return t;
}

// Both ends are included, so the kinds from first to last must be numbered without gaps. Presence
// is left as it is: moving an absent part does not place it.
void Shift(PrimitiveTable& t, int first, int last, int32_t dx, int32_t dy) {
  for (int k = first; k <= last; ++k) {
    t[k].x += dx;
    t[k].y += dy;
  }
}
// The cephalothorax with its eyes and chelicerae, moved together.
void ShiftHead(PrimitiveTable& t, int32_t dx, int32_t dy) {
  Shift(t, kCephalothorax, kRightChelicera, dx, dy);
}
// One x for all four legs makes the difference between neighbours 0, so the limit of 30 between
// them cannot fail first. Heights stay as they were, which leaves the distance from C as the only
// thing tested.
void SetLeftLegsX(PrimitiveTable& t, int32_t x) {
  for (int k = kLeftUpperLeg; k <= kLeftLowerLeg; ++k) t[k].x = x;
}

// The name also becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
struct Case {
  const char* name;
  std::function<void(PrimitiveTable&)> change;
  std::string verdict;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Verdicts : public testing::TestWithParam<Case> {};

TEST_P(Verdicts, FirstFailingRuleNamesTheVerdict) {
  PrimitiveTable t = Spider();
  GetParam().change(t);
  // Copied after the change and before the analysis, so the last comparison fails if Analyse
  // alters the table it judges.
  const PrimitiveTable before = t;
  EXPECT_EQ(Analyse(t).message, GetParam().verdict);
  EXPECT_EQ(t, before);
}

// Many cases come in pairs on either side of a limit. Most limits are themselves failures: left
// legs 50 or 120 from C fail, 51 and 119 pass. The distance between neighbouring legs is the
// exception, as 30 passes and 31 fails.
const Case kCases[] = {
    {"CorrectSpider", [](PrimitiveTable&) {}, kRecognised},
    {"CorrectSpiderWithPatternAndStigmata",
     [](PrimitiveTable& t) {
       for (const Placement& p : {kSpiderPattern, kSpiderStigmata}) t.Place(p.kind, p.x, p.y);
     },
     kRecognised},
    {"EmptyTable", [](PrimitiveTable& t) { t.Clear(); }, kNoAbdomen},
    {"AbdomenAlone",
     [](PrimitiveTable& t) {
       // With only the abdomen left, both sides lack legs; the left count is the one reported, so
       // it is asked before the right.
       t.Clear();
       t.Place(kAbdomen, 200, 300);
     },
     kLeftCount},
    {"ThreeLeftLegs", [](PrimitiveTable& t) { t[kLeftMiddleLeg2].present = 0; }, kLeftCount},
    {"ThreeRightLegs", [](PrimitiveTable& t) { t[kRightLowerLeg].present = 0; }, kRightCount},
    // The count of the right legs comes before the place of the left ones.
    {"ThreeRightLegsWithLeftLegsFarAway",
     [](PrimitiveTable& t) {
       // Puts the upper left leg at x = 25, which is 225 from C and far beyond the limit of 120,
       // so the left side would fail too if it were reached.
       Shift(t, kLeftUpperLeg, kLeftLowerLeg, -150, 0);
       t[kRightLowerLeg].present = 0;
     },
     kRightCount},
    {"LeftLegsAtEqualHeight", [](PrimitiveTable& t) { t[kLeftMiddleLeg1].y = 250; }, kLeftOrder},
    {"LeftLegsUpsideDown", [](PrimitiveTable& t) { std::swap(t[12].y, t[15].y); }, kLeftOrder},
    {"LeftNeighbours30Apart", [](PrimitiveTable& t) { t[kLeftMiddleLeg1].x = 145; }, kRecognised},
    {"LeftNeighbours31Apart", [](PrimitiveTable& t) { t[kLeftMiddleLeg1].x = 144; }, kLeftOrder},
    {"RightLegsAtEqualHeight", [](PrimitiveTable& t) { t[kRightLowerLeg].y = 320; }, kRightOrder},
    {"RightNeighbours31Apart", [](PrimitiveTable& t) { t[kRightLowerLeg].x = 366; }, kRightOrder},
    {"LeftLegs50Left", [](PrimitiveTable& t) { SetLeftLegsX(t, 200); }, kLeftSide},
    {"LeftLegs51Left", [](PrimitiveTable& t) { SetLeftLegsX(t, 199); }, kRecognised},
    {"LeftLegs120Left", [](PrimitiveTable& t) { SetLeftLegsX(t, 130); }, kLeftSide},
    {"LeftLegs119Left", [](PrimitiveTable& t) { SetLeftLegsX(t, 131); }, kRecognised},
    {"LeftLegs40Below", [](PrimitiveTable& t) { Shift(t, 12, 15, 0, 40); }, kLeftSide},
    {"LeftLegs39Below", [](PrimitiveTable& t) { Shift(t, 12, 15, 0, 39); }, kRecognised},
    {"LeftLegs40Above", [](PrimitiveTable& t) { Shift(t, 12, 15, 0, -40); }, kLeftSide},
    {"RightLegs120Right",
     [](PrimitiveTable& t) { Shift(t, kRightUpperLeg, kRightLowerLeg, 45, 0); }, kRightSide},
    {"RightLegs40Below", [](PrimitiveTable& t) { Shift(t, 16, 19, 0, 40); }, kRightSide},
    {"PatternAtDistance100", [](PrimitiveTable& t) { t.Place(kAbdomenPattern, 310, 380); },
     kPattern},
    {"PatternAtSquaredDistance9841", [](PrimitiveTable& t) { t.Place(kAbdomenPattern, 310, 379); },
     kRecognised},
    {"StigmataAt30Above", [](PrimitiveTable& t) { t.Place(kStigmata, 250, 270); }, kStigmataMsg},
    {"StigmataAt29Above", [](PrimitiveTable& t) { t.Place(kStigmata, 250, 271); }, kRecognised},
    {"AbsentPatternAndStigmataAreNotLookedAt",
     [](PrimitiveTable& t) {
       t[kAbdomenPattern] = {0, 0, 0};
       // A position that would break the rule if the part were present, so the case passes only
       // when presence is asked first.
       t[kStigmata] = {-500, 900, 0};
     },
     kRecognised},
    {"LeftWing", [](PrimitiveTable& t) { t.Place(kLeftWing, 250, 300); }, kWings},
    {"RightWingAnywhere", [](PrimitiveTable& t) { t.Place(kRightWing, 0, 0); }, kWings},
    {"WingAfterALegFault",
     [](PrimitiveTable& t) {
       t.Place(kLeftWing, 250, 300);
       // The wing is a fault as well, but the leg count is asked before it.
       t[kLeftUpperLeg].present = 0;
     },
     kLeftCount},
    {"NoCephalothorax", [](PrimitiveTable& t) { t[kCephalothorax].present = 0; }, kNoHead},
    {"NoLeftEye", [](PrimitiveTable& t) { t[kLeftEye].present = 0; }, kNoLeftEye},
    {"NoRightEye", [](PrimitiveTable& t) { t[kRightEye].present = 0; }, kNoRightEye},
    {"EyesAtTheSameX", [](PrimitiveTable& t) { t[kRightEye].x = 235; }, kEyes},
    {"EyesSwapped", [](PrimitiveTable& t) { std::swap(t[kLeftEye], t[kRightEye]); }, kEyes},
    {"Eyes50ApartInHeight", [](PrimitiveTable& t) { t[kRightEye].y = 200; }, kEyes},
    {"Eyes49ApartInHeight", [](PrimitiveTable& t) { t[kRightEye].y = 199; }, kRecognised},
    {"NoLeftChelicera", [](PrimitiveTable& t) { t[kLeftChelicera].present = 0; }, kNoLeftChelicera},
    {"NoRightChelicera", [](PrimitiveTable& t) { t[kRightChelicera].present = 0; },
     kNoRightChelicera},
    {"CheliceraeSwapped",
     [](PrimitiveTable& t) { std::swap(t[kLeftChelicera], t[kRightChelicera]); }, kChelicerae},
    {"Chelicerae25ApartInHeight", [](PrimitiveTable& t) { t[kRightChelicera].y = 175; },
     kChelicerae},
    {"CheliceraeBelowTheEyes", [](PrimitiveTable& t) { Shift(t, 5, 6, 0, 15); }, kBetweenEyes},
    {"CheliceraeBesideTheEyes", [](PrimitiveTable& t) { Shift(t, 5, 6, 15, 0); }, kBetweenEyes},
    {"Chelicerae14BelowTheEyes", [](PrimitiveTable& t) { Shift(t, 5, 6, 0, 14); }, kRecognised},
    {"Eyes20AboveCephalothorax", [](PrimitiveTable& t) { Shift(t, 3, 6, 0, 30); }, kAboveHead},
    {"Eyes21AboveCephalothorax", [](PrimitiveTable& t) { Shift(t, 3, 6, 0, 29); }, kRecognised},
    {"Eyes70AboveCephalothorax", [](PrimitiveTable& t) { Shift(t, 3, 6, 0, -20); }, kAboveHead},
    {"Eyes69AboveCephalothorax", [](PrimitiveTable& t) { Shift(t, 3, 6, 0, -19); }, kRecognised},
    {"Eyes30BesideCephalothorax", [](PrimitiveTable& t) { t[kCephalothorax].x = 280; }, kAboveHead},
    {"LeftAntenna", [](PrimitiveTable& t) { t.Place(kLeftAntenna, 100, 100); }, kAntennae},
    {"RightAntenna", [](PrimitiveTable& t) { t.Place(kRightAntenna, 100, 100); }, kAntennae},
    {"AntennaAndWingGiveTheWing",
     [](PrimitiveTable& t) {
       // Both parts are forbidden. The wing is reported although the antenna is placed first, so
       // the order of the rules decides, not the order of placing.
       t.Place(kLeftAntenna, 100, 100);
       t.Place(kRightWing, 100, 100);
     },
     kWings},
    {"Cephalothorax180Above", [](PrimitiveTable& t) { ShiftHead(t, 0, 20); }, kHeadAbove},
    {"Cephalothorax181Above", [](PrimitiveTable& t) { ShiftHead(t, 0, 19); }, kRecognised},
    {"Cephalothorax230Above", [](PrimitiveTable& t) { ShiftHead(t, 0, -30); }, kHeadAbove},
    {"Cephalothorax229Above", [](PrimitiveTable& t) { ShiftHead(t, 0, -29); }, kRecognised},
    {"Cephalothorax50Aside", [](PrimitiveTable& t) { ShiftHead(t, -50, 0); }, kHeadAbove},
    {"Cephalothorax49Aside", [](PrimitiveTable& t) { ShiftHead(t, 49, 0); }, kRecognised},
    // Above the top of the area: L's height (-91 + 10) div 2 is -40 when truncated toward zero
    // (39 above C, passes), -41 when rounded down (40 above C, would fail).
    {"NegativeLegMeanTruncatesTowardZero",
     [](PrimitiveTable& t) {
       // C lies 100 above the abdomen, so this puts it at y = -1.
       t[kAbdomen].y = 99;
       // The heights still increase from the upper leg to the lower, so the order rule holds. Both
       // sides get the same values, so the right legs meet the same rounding.
       const int32_t heights[] = {-91, -60, -20, 10};
       for (int i = 0; i < 4; ++i) {
         t[kLeftUpperLeg + i].y = heights[i];
         t[kRightUpperLeg + i].y = heights[i];
       }
       // The abdomen went from 400 to 99, a move of -301. The head follows by the same amount to
       // stay 200 above it, inside the open range from 180 to 230.
       ShiftHead(t, 0, -301);
     },
     kRecognised},
};

INSTANTIATE_TEST_SUITE_P(Grammar, Verdicts, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// Calls the groups one by one, because Analyse returns a single message and cannot show that the
// other groups found nothing.
TEST(Grammar, EachGroupAnswersForItsOwnRulesOnly) {
  PrimitiveTable t = Spider();
  ShiftHead(t, 0, 20);  // breaks only the relation of the groups
  EXPECT_EQ(TrunkFailure(t), std::nullopt);
  EXPECT_EQ(CephalothoraxFailure(t), std::nullopt);
  // The cephalothorax is now at 220, 180 above the abdomen at 400, which is the nearest distance
  // that fails.
  EXPECT_EQ(RelationFailure(t), kHeadAbove);

  // Presence alone breaks the rule, so the position does not matter. The head is still shifted
  // here, yet its own group reports the antenna and the trunk stays without a fault.
  t.Place(kRightAntenna, 0, 0);
  EXPECT_EQ(TrunkFailure(t), std::nullopt);
  EXPECT_EQ(CephalothoraxFailure(t), kAntennae);
}

}  // namespace
}  // namespace syntrec
