// What each press computes, read off its result on worked examples: the placement of a press
// on the picture, the analysis with the points it derives, the synthesised spider, and the
// picture's description; with the drawings made from those results.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "grammar.h"
#include "scene.h"
#include "shapes.h"
#include "spider.h"
#include "synthesis.h"
#include "testing/recording_canvas.h"
#include "testing/sequence_random.h"

namespace syntrec {
namespace {

using rt::Point;
using Ops = std::vector<std::string>;

// Builds a new table on every call, so a case can damage its spider without affecting the next
// one. The pattern and stigmata are left out.
PrimitiveTable Spider() {
  PrimitiveTable t;
  for (const Placement& p : kSpider) t.Place(p.kind, p.x, p.y);
  return t;
}

// The expected points can be checked by hand against the placed parts. C lies 100 above the
// abdomen's anchor (250, 400). L is halfway between the upper left leg (175, 250) and the lower
// one (175, 350), and R likewise on the right. E is the middle of the eyes at x 235 and 265, and H
// the middle of the chelicerae at 243 and 257, so the two coincide at (250, 150).
TEST(PressResults, RecognisedSpiderCarriesEveryDerivedPoint) {
  const Analysis a = Analyse(Spider());
  EXPECT_TRUE(a.Recognised());
  EXPECT_EQ(a.failed, std::nullopt);
  EXPECT_EQ(a.message, kRecognisedText);
  EXPECT_EQ(a.abdomenCentre, (Point{250, 300}));
  EXPECT_EQ(a.leftLegs, (Point{175, 300}));
  EXPECT_EQ(a.rightLegs, (Point{325, 300}));
  EXPECT_EQ(a.eyes, (Point{250, 150}));
  EXPECT_EQ(a.chelicerae, (Point{250, 150}));
}

// The failed rule names the message, and only the points whose rules held before it are set.
TEST(PressResults, FailedAnalysisStopsDerivingPointsAtItsRule) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table below cannot capture anything.
    void (*change)(PrimitiveTable&);
    Rule failed;
    std::string message;
    int pointsSet;  // of C, L, R, E, H in that order
  };
  // Each case breaks the correct spider in one place, and the cases run from the earliest failing
  // rule to the latest, so pointsSet never falls from one to the next.
  const Case cases[] = {
      {"empty", [](PrimitiveTable& t) { t.Clear(); }, Rule::T1, kNoAbdomen, 0},
      {"abdomen alone",
       [](PrimitiveTable& t) {
         t.Clear();
         t.Place(kAbdomen, 200, 300);
       },
       Rule::T2, kLeftCount, 1},
      {"left legs upside down", [](PrimitiveTable& t) { std::swap(t[12].y, t[15].y); }, Rule::T3,
       kLeftOrder, 1},
      {"three right legs", [](PrimitiveTable& t) { t[kRightLowerLeg].present = 0; }, Rule::T4,
       kRightCount, 2},
      {"wing", [](PrimitiveTable& t) { t.Place(kLeftWing, 0, 0); }, Rule::T10, kWings, 3},
      {"eyes swapped", [](PrimitiveTable& t) { std::swap(t[kLeftEye], t[kRightEye]); }, Rule::C4,
       kEyes, 3},
      {"no right chelicera", [](PrimitiveTable& t) { t[kRightChelicera].present = 0; }, Rule::C6,
       kNoRightChelicera, 4},
      {"antenna", [](PrimitiveTable& t) { t.Place(kRightAntenna, 0, 0); }, Rule::C10, kAntennae, 5},
      {"head too low",
       [](PrimitiveTable& t) {
         // Kinds 2 to 6 are the cephalothorax, eyes and chelicerae. Moving them down together
         // keeps the head's own offsets intact, so E and H are still derived; only the distance to
         // the abdomen changes, from 200 to 180.
         for (int k = kCephalothorax; k <= kRightChelicera; ++k) t[k].y += 20;
       },
       Rule::F1, kHeadAbove, 5},
  };
  for (const Case& c : cases) {
    PrimitiveTable t = Spider();
    c.change(t);
    const Analysis a = Analyse(t);
    EXPECT_FALSE(a.Recognised()) << c.name;
    EXPECT_EQ(a.failed, c.failed) << c.name;
    EXPECT_EQ(a.message, c.message) << c.name;
    // A second analysis of the same table must reach the same verdict.
    EXPECT_EQ(a.message, Analyse(t).message) << c.name;
    // The order here has to match the order that pointsSet counts in.
    const std::vector<bool> set = {a.abdomenCentre.has_value(), a.leftLegs.has_value(),
                                   a.rightLegs.has_value(), a.eyes.has_value(),
                                   a.chelicerae.has_value()};
    // The points set must form a prefix: 2 gives true, true, false, false, false. Comparing all
    // five also catches a point derived after the failed rule.
    std::vector<bool> expected(5, false);
    for (int i = 0; i < c.pointsSet; ++i) expected[i] = true;
    EXPECT_EQ(set, expected) << c.name;
  }
}

// Returns only the operations made by draw, because ClearOps drops the two colour settings before
// it runs. The pen starts red, so a black pen in the result was set by draw itself.
Ops Recorded(const std::function<void(rt::Canvas&)>& draw) {
  rt::RecordingCanvas canvas;
  canvas.SetBrushColor(rt::clBtnFace);
  canvas.SetPenColor(rt::clRed);
  canvas.ClearOps();
  draw(canvas);
  return canvas.Ops();
}

// Kind 0 stands for no kind checked: nothing is placed, yet drawing that result still sets the pen
// to black.
TEST(PressResults, PressPlacesTheCheckedKindOrOnlySetsThePen) {
  PrimitiveTable table;
  const std::optional<Placement> wing = PlaceChecked(table, kLeftWing, 200, 250);
  EXPECT_EQ(wing, (Placement{kLeftWing, 200, 250}));
  EXPECT_EQ(table[kLeftWing], (PrimitiveRow{200, 250, 1}));
  EXPECT_EQ(Recorded([&](rt::Canvas& c) { DrawPlacement(wing, c); }),
            (Ops{"Pen(0,0,0)", "MoveTo(200,310)", "LineTo(200,190)", "LineTo(150,140)",
                 "Arc(100,90,440,410,150,140,150,360)", "MoveTo(150,360)", "LineTo(200,310)"}));

  // The wing is still in the table here, so the lone pen operation below also shows that
  // DrawPlacement draws the placement it is given and not the table.
  const PrimitiveTable before = table;
  const std::optional<Placement> none = PlaceChecked(table, 0, 300, 100);
  EXPECT_EQ(none, std::nullopt);
  EXPECT_EQ(table, before);
  EXPECT_EQ(Recorded([&](rt::Canvas& c) { DrawPlacement(none, c); }), (Ops{"Pen(0,0,0)"}));
}

// The draws are consumed in a fixed order, so each value has to stand at its own position among
// the 34. The abdomen's 60 and 200 are added to 180 and 250, which gives (240, 450).
TEST(PressResults, SynthesisListsItsPartsInDrawingOrder) {
  // Every part at its nominal offset from an abdomen at (240, 450); pattern present, stigmata
  // absent.
  std::vector<int32_t> draws = {60, 200};
  // Two draws for each of the eight legs; a draw of 10 cancels the jitter's -10, so the left upper
  // leg lands at (240 - 75, 450 - 150) = (165, 300).
  draws.insert(draws.end(), 16, 10);
  // Pattern x, y and flag 1, stigmata x, y and flag 0, then the cephalothorax's x and y, whose
  // middle value is 5.
  draws.insert(draws.end(), {10, 10, 1, 10, 10, 0, 5, 5});
  draws.insert(draws.end(), 8, 4);
  rt::SequenceRandom random(draws);
  PrimitiveTable table;
  const SynthesisResult spider = SynthesizeSpider(table, random);

  const std::vector<Placement> expected = {
      {kAbdomen, 240, 450},         {kLeftUpperLeg, 165, 300},    {kLeftMiddleLeg1, 155, 330},
      {kLeftMiddleLeg2, 155, 370},  {kLeftLowerLeg, 165, 400},    {kRightUpperLeg, 315, 300},
      {kRightMiddleLeg1, 325, 330}, {kRightMiddleLeg2, 325, 370}, {kRightLowerLeg, 315, 400},
      {kAbdomenPattern, 240, 435},  {kCephalothorax, 240, 250},   {kLeftEye, 225, 200},
      {kRightEye, 255, 200},        {kLeftChelicera, 233, 200},   {kRightChelicera, 247, 200},
  };
  // Only the first count entries of placed belong to the result.
  EXPECT_EQ(std::vector<Placement>(spider.placed.begin(), spider.placed.begin() + spider.count),
            expected);
  EXPECT_EQ(table[kStigmata].present, 0);

  // The parts follow one another without gaps, so an index is the sum of the operations before it:
  // the pattern starts at 1 + 24 = 25, and the left eye at 25 + 13 + 5 = 43.
  const Ops ops = Recorded([&](rt::Canvas& c) { DrawSynthesis(spider, c); });
  // Abdomen 1, legs 8 x 3, pattern 13, cephalothorax 5, eyes 2, chelicerae 2 x 3 operations.
  ASSERT_EQ(ops.size(), 51u);
  EXPECT_EQ(ops.front(), "Ellipse(150,250,330,450)");
  EXPECT_EQ(ops[25], "MoveTo(220,435)");           // the pattern after the legs
  EXPECT_EQ(ops[43], "Ellipse(218,193,232,207)");  // the left eye
  EXPECT_EQ(ops.back(), "LineTo(240,185)");        // the right chelicera's tip
}

// Parts are listed by kind number and not in the order of placing: the eye is placed first here,
// but the abdomen leads the text. With no parts and no verdict the description is empty.
TEST(PressResults, DescriptionTellsThePartsAndTheLastVerdict) {
  PrimitiveTable table;
  EXPECT_EQ(DescribeScene(table, ""), "");
  EXPECT_EQ(DescribeScene(table, kNoAbdomen), "Последний анализ: Это не паук: нет брюшка!");
  table.Place(kLeftEye, 156, -9);
  table.Place(kAbdomen, 200, 400);
  // Coordinates without the present mark: the stigmata must stay out of the description.
  table[kStigmata] = {250, 300, 0};
  EXPECT_EQ(DescribeScene(table, ""), "Части: Брюшко (200; 400), Левый фасеточный глаз (156; -9)");
  EXPECT_EQ(DescribeScene(table, kLeftCount),
            "Части: Брюшко (200; 400), Левый фасеточный глаз (156; -9); последний анализ: Это не "
            "паук: левых конечностей должно быть 4!");
}

}  // namespace
}  // namespace syntrec
