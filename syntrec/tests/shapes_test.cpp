/*
 * Pins down the exact canvas operations that draw each kind of part around its anchor point. The
 * tests get them through Draw, which runs DrawPrimitive on a new recording canvas and returns the
 * operations as text, so both coordinates and order can be compared. Since y grows downwards, a
 * part above its anchor has smaller y values.
 */
#include "shapes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "primitives.h"
#include "testing/recording_canvas.h"

namespace syntrec {
namespace {

using Ops = std::vector<std::string>;

// The check inside covers every drawing made through this helper: whatever a shape does to the
// brush, it must leave the colour it found. ClearOps keeps the initial brush setting out of the
// returned list.
Ops Draw(int kind, int32_t x, int32_t y) {
  rt::RecordingCanvas canvas;
  canvas.SetBrushColor(rt::clBtnFace);
  canvas.ClearOps();
  DrawPrimitive(canvas, kind, x, y);
  EXPECT_EQ(canvas.BrushColor(), rt::clBtnFace) << "kind " << kind;
  return canvas.Ops();
}

// The anchor is the middle of the ellipse's bottom edge: x 200 - 90 to 200 + 90, y 400 - 200 to
// 400.
TEST(Shapes, AbdomenIsOneFilledEllipseAboveItsAnchor) {
  EXPECT_EQ(Draw(kAbdomen, 200, 400), (Ops{"Ellipse(110,200,290,400)"}));
}

TEST(Shapes, CephalothoraxIsAClosedTrapezoid) {
  EXPECT_EQ(Draw(kCephalothorax, 100, 60), (Ops{"MoveTo(70,60)", "LineTo(130,60)", "LineTo(115,10)",
                                                "LineTo(85,10)", "LineTo(70,60)"}));
}

// The arc's last four numbers are its end points: (150,140), where the first path stops, and
// (150,360), where the second begins.
TEST(Shapes, LeftWingHasItsBulgeArcBetweenTwoPaths) {
  EXPECT_EQ(Draw(kLeftWing, 200, 250),
            (Ops{"MoveTo(200,310)", "LineTo(200,190)", "LineTo(150,140)",
                 "Arc(100,90,440,410,150,140,150,360)", "MoveTo(150,360)", "LineTo(200,310)"}));
}

// The rectangle is 380 wide against 340 on the left, so these numbers cannot be had by mirroring
// the left wing's. The arc's end points also come in the opposite order, bottom first.
TEST(Shapes, RightWingArcRectangleIsWiderThanTheLeftOne) {
  EXPECT_EQ(Draw(kRightWing, 200, 250),
            (Ops{"MoveTo(200,310)", "LineTo(200,190)", "LineTo(250,140)",
                 "Arc(-80,90,300,410,250,360,250,140)", "MoveTo(250,360)", "LineTo(200,310)"}));
}

// The end points swap roles between the two, so both arcs run the same way round: from the right
// edge to the top on the left antenna, from the top to the left edge on the right one.
TEST(Shapes, AntennaeAreMirroredQuarterArcsFromTheSamePoint) {
  EXPECT_EQ(Draw(kLeftAntenna, 200, 300),
            (Ops{"MoveTo(200,300)", "Arc(0,150,200,450,200,300,100,150)"}));
  EXPECT_EQ(Draw(kRightAntenna, 200, 300),
            (Ops{"MoveTo(200,300)", "Arc(200,150,400,450,300,150,200,300)"}));
}

// The anchor is the middle of the stem's foot. The stem is 40 wide and 160 high, the crossbar 140
// wide and 40 high.
TEST(Shapes, AbdomenPatternIsTheClosedOutlineOfACross) {
  EXPECT_EQ(Draw(kAbdomenPattern, 100, 200),
            (Ops{"MoveTo(80,200)", "LineTo(120,200)", "LineTo(120,140)", "LineTo(170,140)",
                 "LineTo(170,100)", "LineTo(120,100)", "LineTo(120,40)", "LineTo(80,40)",
                 "LineTo(80,100)", "LineTo(30,100)", "LineTo(30,140)", "LineTo(80,140)",
                 "LineTo(80,200)"}));
}

TEST(Shapes, StigmataAreSixteenBlackDotsAndTheBrushIsRestored) {
  const Ops ops = Draw(kStigmata, 200, 300);
  ASSERT_EQ(ops.size(), 18u);
  EXPECT_EQ(ops.front(), "Brush(0,0,0)");
  EXPECT_EQ(ops.back(), "Brush(240,240,240)");
  // The first round (i = 1): the outer left pair, then the inner right pair.
  EXPECT_EQ((Ops(ops.begin() + 1, ops.begin() + 5)),
            (Ops{"Ellipse(146,226,154,234)", "Ellipse(146,366,154,374)", "Ellipse(276,286,284,294)",
                 "Ellipse(276,306,284,314)"}));
  // Every centre is one of (x +- 50, y +- 70), (x +- 60, y +- 50), (x +- 70, y +- 30),
  // (x +- 80, y +- 10), each exactly once.
  std::vector<std::string> expected;
  // Two sides, four offsets and two signs of y give the 16 dots. For example, -1 with {50, 70} and
  // -1 gives the centre (150, 230), hence Ellipse(146,226,154,234).
  for (int sx : {-1, 1})
    for (auto [a, b] : {std::pair{50, 70}, {60, 50}, {70, 30}, {80, 10}})
      for (int sy : {-1, 1}) {
        const int cx = 200 + sx * a, cy = 300 + sy * b;
        expected.push_back("Ellipse(" + std::to_string(cx - 4) + "," + std::to_string(cy - 4) +
                           "," + std::to_string(cx + 4) + "," + std::to_string(cy + 4) + ")");
      }
  // Leaves out the brush operations at both ends. Sorting both lists makes the comparison
  // independent of drawing order, while a missing or doubled dot still shows.
  Ops dots(ops.begin() + 1, ops.end() - 1);
  std::sort(dots.begin(), dots.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dots, expected);
}

// The right legs mirror the left ones about the anchor's x: 60 becomes 140 and 30 becomes 170.
TEST(Shapes, LegsStartAtTheBodyEnd) {
  struct Case {
    int kind;
    Ops ops;
  };
  const Case cases[] = {
      {kLeftUpperLeg, {"MoveTo(100,100)", "LineTo(60,70)", "LineTo(60,30)"}},
      {kLeftMiddleLeg1, {"MoveTo(100,100)", "LineTo(60,100)", "LineTo(30,70)"}},
      {kLeftMiddleLeg2, {"MoveTo(100,100)", "LineTo(60,100)", "LineTo(30,130)"}},
      {kLeftLowerLeg, {"MoveTo(100,100)", "LineTo(60,130)", "LineTo(60,170)"}},
      {kRightUpperLeg, {"MoveTo(100,100)", "LineTo(140,70)", "LineTo(140,30)"}},
      {kRightMiddleLeg1, {"MoveTo(100,100)", "LineTo(140,100)", "LineTo(170,70)"}},
      {kRightMiddleLeg2, {"MoveTo(100,100)", "LineTo(140,100)", "LineTo(170,130)"}},
      {kRightLowerLeg, {"MoveTo(100,100)", "LineTo(140,130)", "LineTo(140,170)"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Draw(c.kind, 100, 100), c.ops) << "kind " << c.kind;
}

// Both eyes are the same circle of radius 7, while the chelicerae mirror each other, the left one
// bending right and the right one bending left.
TEST(Shapes, EyesAndCheliceraeAroundTheirAnchor) {
  EXPECT_EQ(Draw(kLeftEye, 50, 60), (Ops{"Ellipse(43,53,57,67)"}));
  EXPECT_EQ(Draw(kRightEye, 50, 60), (Ops{"Ellipse(43,53,57,67)"}));
  EXPECT_EQ(Draw(kLeftChelicera, 50, 60), (Ops{"MoveTo(50,60)", "LineTo(52,52)", "LineTo(57,45)"}));
  EXPECT_EQ(Draw(kRightChelicera, 50, 60),
            (Ops{"MoveTo(50,60)", "LineTo(48,52)", "LineTo(43,45)"}));
}

// 0 and 21 are the numbers just outside the valid range of 1 to 20.
TEST(Shapes, EveryKindDrawsSomethingAndNoOtherNumberDoes) {
  for (int kind = 1; kind <= kKindCount; ++kind) EXPECT_FALSE(Draw(kind, 10, 10).empty()) << kind;
  EXPECT_TRUE(Draw(0, 10, 10).empty());
  EXPECT_TRUE(Draw(21, 10, 10).empty());
}

}  // namespace
}  // namespace syntrec
