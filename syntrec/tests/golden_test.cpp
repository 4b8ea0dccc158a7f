// The golden record of the window: fixed seeds and sequences, every kind of press, what the
// window shows after each. The files under golden/ were made once and must not change.
#include <gtest/gtest.h>

#include <algorithm>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/random.h"
#include "form.h"
#include "qt/paint_area.h"
#include "qt/startup.h"
#include "testing/golden.h"
#include "testing/sequence_random.h"
#include "testing/window_testing.h"

namespace {

using rt::testing::Find;

// One thing the user does: checks a kind's button and presses on the picture there, presses on
// the picture as it is, checks a button, presses one of the three buttons, or presses a key.
struct Act {
  enum What { Place, Press, Check, Clear, Analyse, Synthesise, Key } what;
  int kind = 0;                                      // Place, Check
  int x = 0, y = 0;                                  // Place, Press
  Qt::MouseButton button = Qt::LeftButton;           // Press
  int key = 0;                                       // Key
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;  // Key
};

Act Place(int kind, int x, int y) { return {Act::Place, kind, x, y}; }
Act PressAt(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
  return {Act::Press, 0, x, y, button};
}
Act Check(int kind) { return {Act::Check, kind}; }
Act KeyPress(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return {Act::Key, 0, 0, 0, Qt::LeftButton, key, modifiers};
}
const Act kClear{Act::Clear};
const Act kAnalyse{Act::Analyse};
const Act kSynthesise{Act::Synthesise};

struct GoldenCase {
  const char* name;
  // A seed of the window's random source, or a fixed sequence when `sequence` is not empty.
  uint32_t seed;
  std::vector<int32_t> sequence;
  std::vector<Act> acts;
};

// The 34 draws of a synthesis that put every part at its nominal offset: abdomen (240, 450),
// so its centre is (240, 350); left legs (165, 300), (155, 330), (155, 370), (165, 400), the
// right ones mirrored about x = 240; pattern (240, 435) present; stigmata drawn at (240, 350)
// but absent; cephalothorax (240, 250); eyes (225, 200) and (255, 200); chelicerae (233, 200)
// and (247, 200).
std::vector<int32_t> NominalSpider() {
  std::vector<int32_t> draws = {60, 200};
  draws.insert(draws.end(), 16, 10);       // legs
  draws.insert(draws.end(), {10, 10, 1});  // pattern, present
  draws.insert(draws.end(), {10, 10, 0});  // stigmata, absent
  draws.insert(draws.end(), {5, 5});       // cephalothorax
  draws.insert(draws.end(), 8, 4);         // eyes and chelicerae
  return draws;
}

// The nominal spider synthesised, then one part placed with the mouse where it breaks a rule.
GoldenCase Spoiled(const char* name, int kind, int x, int y) {
  return {name, 0, NominalSpider(), {kSynthesise, Place(kind, x, y), kAnalyse}};
}

// A spider placed part by part, asked after each group of parts: every missing part's
// message in turn, the recognition, then an antenna and a wing that spoil it.
std::vector<Act> PartByPart() {
  return {kAnalyse,
          Place(1, 250, 400),
          kAnalyse,
          Place(12, 175, 250),
          Place(13, 165, 280),
          Place(14, 165, 320),
          kAnalyse,
          Place(15, 175, 350),
          kAnalyse,
          Place(16, 325, 250),
          Place(17, 335, 280),
          Place(18, 335, 320),
          Place(19, 325, 350),
          kAnalyse,
          Place(2, 250, 200),
          kAnalyse,
          Place(3, 235, 150),
          kAnalyse,
          Place(4, 265, 150),
          kAnalyse,
          Place(5, 243, 150),
          kAnalyse,
          Place(6, 257, 150),
          kAnalyse,
          Place(20, 250, 300),
          kAnalyse,
          Place(7, 250, 385),
          kAnalyse,
          kAnalyse,
          Place(9, 100, 100),
          kAnalyse,
          Place(10, 400, 250),
          kAnalyse,
          kClear,
          kAnalyse};
}

const GoldenCase kCases[] = {
    // The abdomen is checked at start; a press with nothing checked only sets the pen; any
    // mouse button places.
    {"presses_without_and_with_a_checked_kind",
     1,
     {},
     {kAnalyse, PressAt(100, 100), PressAt(200, 200), kAnalyse, PressAt(300, 300, Qt::RightButton),
      Check(8), PressAt(300, 300, Qt::RightButton), Check(2), PressAt(100, 300, Qt::MiddleButton),
      Check(11), PressAt(432, 504), Check(9), PressAt(0, 0), kAnalyse, kClear, kAnalyse,
      PressAt(50, 50), kClear}},
    {"spider_placed_part_by_part", 1, {}, PartByPart()},
    // The filled abdomen hides the cross placed before it, not the one placed after it; the
    // stigmata's black dots leave the brush as it was for the eyes after them.
    {"order_of_placement_in_the_picture",
     1,
     {},
     {Place(7, 200, 380), Place(1, 200, 400), Place(20, 200, 300), Place(3, 185, 150), kAnalyse,
      kClear, Place(1, 200, 400), Place(7, 200, 380), Place(4, 215, 150), kAnalyse}},
    // Every rule a synthesised spider can break by one part placed after it.
    Spoiled("spoiled_left_legs_at_equal_height", 13, 155, 300),
    Spoiled("spoiled_right_legs_at_equal_height", 19, 315, 370),
    Spoiled("spoiled_left_legs_too_low", 15, 165, 480),
    Spoiled("spoiled_right_legs_too_low", 19, 315, 480),
    Spoiled("spoiled_pattern_at_distance_100", 7, 300, 430),
    Spoiled("spoiled_stigmata_30_above_the_centre", 20, 240, 320),
    Spoiled("spoiled_by_a_wing", 10, 100, 250),
    Spoiled("spoiled_eyes_at_the_same_x", 4, 225, 200),
    Spoiled("spoiled_chelicerae_swapped", 6, 220, 200),
    Spoiled("spoiled_chelicerae_below_the_eyes", 5, 233, 215),
    Spoiled("spoiled_eyes_20_above_the_cephalothorax", 2, 240, 220),
    Spoiled("spoiled_by_an_antenna", 8, 150, 100),
    Spoiled("spoiled_cephalothorax_230_above_the_abdomen", 1, 240, 480),
    // Synthesis drops an antenna placed before, leaves its button disabled and the checked
    // button checked; the next press places that kind over the synthesised spider.
    {"synthesis_keeps_the_buttons",
     7,
     {},
     {Place(8, 50, 50), Check(11), kSynthesise, kAnalyse, kSynthesise, kAnalyse, PressAt(120, 130),
      kAnalyse, kSynthesise, kClear}},
    {"seed1_three_syntheses", 1, {}, {kSynthesise, kAnalyse, kSynthesise, kSynthesise, kAnalyse}},
    {"seed2024_syntheses_after_a_verdict",
     2024,
     {},
     {kAnalyse, kSynthesise, kSynthesise, kAnalyse, Place(1, 100, 480), kAnalyse}},
    // The lowest corner of every range: eyes and chelicerae above the top edge, pattern and
    // stigmata absent.
    {"smallest_draws", 0, {0}, {kSynthesise, kAnalyse}},
    // The highest corner: right legs cut off at the right edge, pattern and stigmata present.
    {"largest_draws", 0, {-1}, {kSynthesise, kAnalyse, kSynthesise}},
    // Arrows choose a kind, Space and Enter press the focused buttons.
    {"keyboard_alone",
     3,
     {},
     {KeyPress(Qt::Key_Down), KeyPress(Qt::Key_Tab, Qt::ShiftModifier), KeyPress(Qt::Key_Space),
      KeyPress(Qt::Key_Tab, Qt::ShiftModifier), KeyPress(Qt::Key_Return),
      KeyPress(Qt::Key_Tab, Qt::ShiftModifier), KeyPress(Qt::Key_Space), PressAt(200, 100)}},
};

std::string Describe(const Act& a) {
  const std::string at = std::to_string(a.x) + "," + std::to_string(a.y);
  switch (a.what) {
    case Act::Place:
      return "place " + std::to_string(a.kind) + " at " + at;
    case Act::Press:
      return "press button " + std::to_string(int(a.button)) + " at " + at;
    case Act::Check:
      return "check " + std::to_string(a.kind);
    case Act::Clear:
      return "clear";
    case Act::Analyse:
      return "analyse";
    case Act::Synthesise:
      return "synthesise";
    case Act::Key:
      return "key " + std::to_string(a.key) + " modifiers " + std::to_string(int(a.modifiers));
  }
  return {};
}

class SyntrecGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(SyntrecGolden, WindowShowsWhatItShowedBefore) {
  rt::testing::App();
  rt::SetProgramTitleFrom("syntrec");
  const GoldenCase& c = GetParam();
  std::unique_ptr<rt::RandomSource> random;
  if (c.sequence.empty())
    random = std::make_unique<rt::SeededRandom>(c.seed);
  else
    random = std::make_unique<rt::SequenceRandom>(c.sequence);
  TForm1 form(std::move(random));
  // Keys go to the focused control, which only an active window has.
  if (std::any_of(c.acts.begin(), c.acts.end(), [](const Act& a) { return a.what == Act::Key; }))
    rt::testing::Activate(&form);
  else
    form.show();
  auto* paint = Find<rt::PaintBox>(&form, "PaintBox1");
  auto radio = [&](int kind) {
    return Find<QRadioButton>(&form, ("RadioButton" + std::to_string(kind)).c_str());
  };
  rt::testing::GoldenLog log(&form);
  log.Take("start");
  int n = 0;
  for (const Act& a : c.acts) {
    switch (a.what) {
      case Act::Place:
        rt::testing::Click(radio(a.kind));
        QTest::mousePress(paint, Qt::LeftButton, Qt::NoModifier, QPoint(a.x, a.y));
        break;
      case Act::Press:
        QTest::mousePress(paint, a.button, Qt::NoModifier, QPoint(a.x, a.y));
        break;
      case Act::Check:
        rt::testing::Click(radio(a.kind));
        break;
      case Act::Clear:
        rt::testing::Click(Find<QPushButton>(&form, "Button1"));
        break;
      case Act::Analyse:
        rt::testing::Click(Find<QPushButton>(&form, "Button2"));
        break;
      case Act::Synthesise:
        rt::testing::Click(Find<QPushButton>(&form, "Button3"));
        break;
      case Act::Key:
        rt::testing::Key(a.key, a.modifiers);
        break;
    }
    log.Take("act " + std::to_string(++n) + ": " + Describe(a));
  }
  EXPECT_TRUE(log.Matches(PATREC_GOLDEN_DIR, c.name));
}

INSTANTIATE_TEST_SUITE_P(Presses, SyntrecGolden, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
