// The golden record of the window: fixed sequences of presses of both buttons, as a user makes
// them, and what the window shows after each, from the worked examples to every error a press
// can stop with. The files under golden/ were made once and must not change.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "core/numtext.h"
#include "core/random.h"
#include "form.h"
#include "qt/startup.h"
#include "testing/golden.h"
#include "testing/window_testing.h"

namespace {

using rt::testing::Find;

struct Press {
  // Eight texts for Edit1 to Edit8 and "Построить разделяющие функции", or two for Edit9 and
  // Edit10 and "Распределить объект тестовой выборки".
  std::vector<std::string> texts;
  char separator = '.';
  // Pressed with Enter in the last field typed instead of a click.
  bool enter = false;
};

Press Train(std::vector<std::string> texts, char separator = '.') {
  return {std::move(texts), separator};
}
Press Test(std::string x, std::string y, char separator = '.') {
  return {{std::move(x), std::move(y)}, separator};
}

const std::vector<std::string> kDiagonalPairs = {"1", "1", "2", "2", "-1", "-1", "-2", "-2"};

struct GoldenCase {
  const char* name;
  std::vector<Press> presses;
  // Not 0: after the presses above, trainings and test points drawn from this seed.
  uint32_t seed = 0;
};

const GoldenCase kCases[] = {
    {"diagonal_pairs_then_test_points",
     {Train(kDiagonalPairs), Test("3", "0"), Test("-3", "0"), Test("1", "-1"), Test("40", "0"),
      Test("1e300", "-1e300"), Test("-1e300", "1e300")}},
    {"worked_examples_in_turn",
     {Train({"1", "1", "-1", "-1", "1", "-1", "-1", "1"}), Test("0.5", "0.5"),
      Train({"1", "0", "2", "0", "-1", "0", "-2", "0"}), Test("0", "7"),
      Train({"1", "1", "2", "2", "1", "1", "3", "3"}), Test("5", "-2"), Test("-7", "0.25"),
      Train({"0", "0", "1", "1", "2", "0", "0", "2"}), Test("0", "0"), Test("1", "0.5"),
      Train({"-1", "-1", "-1", "-1", "1", "1", "-1", "-1"}), Test("-1", "-1"),
      Train({"0.5", "0.5", "1", "2", "-1", "-1", "-2", "-0.5"}), Test("0.25", "-3"),
      Train({"-2", "-2", "-2", "-1", "-2", "0", "0", "-2"}), Test("0", "1"), Test("1", "1")}},
    {"test_points_before_any_training",
     {Test("3", "4"), Test("-1e300", "1e300"), Test("0", "0"), Train(kDiagonalPairs),
      Test("3", "0")}},
    // A bad text in each training field in turn, after a training: the area is cleared, the
    // memo keeps its line, the coefficients are zero and the old frame places the test dot.
    {"bad_training_fields",
     {Train(kDiagonalPairs), Test("3", "0"), Train({"", "5", "5", "5", "5", "5", "5", "5"}),
      Test("3", "0"), Train({"7", "abc", "5", "5", "5", "5", "5", "5"}),
      Train({"7", "7", "1,5", "5", "5", "5", "5", "5"}),
      Train({"7", "7", "7", "1e5000", "5", "5", "5", "5"}),
      Train({"7", "7", "7", "7", "1e400", "5", "5", "5"}),
      Train({"7", "7", "7", "7", "7", " ", "5", "5"}),
      Train({"7", "7", "7", "7", "7", "7", "--1", "5"}),
      Train({"7", "7", "7", "7", "7", "7", "7", "0x10"}), Test("3", "0"), Test("7", "7"),
      Train({"", "", "", "", "", "", "", ""}), Test("-3", "0")}},
    {"bad_test_fields",
     {Train(kDiagonalPairs), Test("", "0"), Test("3", "abc"), Test("1e400", "0"),
      Test("3", "1e5000"), Test("1e308", "0"), Test("-1e308", "1e308"), Test("3", "0"),
      Test("inf", "0")}},
    // Overflows in the training: at the first point's potential the coefficients stay zero;
    // at the value of the second point the first potential stays in force.
    {"training_overflows",
     {Train(kDiagonalPairs), Test("3", "0"),
      Train({"1e308", "1", "2", "2", "-1", "-1", "-2", "-2"}), Test("3", "0"),
      Train({"1", "1", "1e308", "1", "-1", "-1", "-2", "-2"}), Test("3", "0"), Test("-3", "-3")}},
    // Equal points too far out for the widening by 3: the frame divides by zero, after the
    // failure message; the test dots then use the new bounds with the scales of before.
    {"frame_without_width",
     {Train({"1e17", "1e17", "1e17", "1e17", "1e17", "1e17", "1e17", "1e17"}), Test("1e17", "1e17"),
      Train(kDiagonalPairs), Test("3", "0"),
      Train({"1e17", "1", "1e17", "2", "1e17", "3", "1e17", "4"}), Test("1e17", "2"),
      Test("-3", "0"), Train({"1", "1e17", "2", "1e17", "3", "1e17", "4", "1e17"}),
      Test("2", "1e17")}},
    // Ordinates beyond the Real range next to a pole: the axes stay, the dots and the formula
    // do not come.
    {"curve_overflows",
     {Train(kDiagonalPairs), Train({"1", "1e-305", "2", "0", "0.5", "3e-305", "-1", "0"}),
      Test("3", "0"), Test("-3", "0"),
      Train({"0", "1e-160", "-2", "-200000", "2e150", "0", "-1e-160", "1e-20"}), Test("1", "1")}},
    {"comma_separator",
     {Train({"1", "1", "2", "2", "-1", "-1", "-2", "-2,5"}, ','), Test("3,5", "0", ','),
      Test("-3,5", "0,25", ','), Test("0.5", "0", ','),
      Train({"0,5", "0,5", "1", "2", "-1", "-1", "-2", "-0.5"}, ','),
      Train({"0.5", "0.5", "1", "2", "-1", "-1", "-2", "-0.5"}), Test("0,5", "0")}},
    {"far_and_wide_frames",
     {Train({"1e15", "1e15", "2e15", "2e15", "-1e15", "-1e15", "-2e15", "-2e15"}),
      Test("3e15", "0"), Test("-1e15", "1e15"),
      Train({"50", "50", "20", "20", "-50", "-50", "-20", "-25"}), Test("10", "-12"),
      Train({"1e10", "1e10", "-1e10", "-1e10", "1e10", "-1e10", "-1e10", "1e10"}),
      Test("-1e9", "2e10"), Train({"-2e6", "-2e6", "-2e6", "-1e6", "-2e6", "0", "0", "-2e6"}),
      Test("1e6", "1e-7"), Train({"1e50", "0", "1e50", "1e50", "-1e50", "1", "0", "-1e50"})}},
    {"enter_in_the_fields",
     {{kDiagonalPairs, '.', true},
      {{"3", "0"}, '.', true},
      {{"1", "-1"}, '.', true},
      {{"7", "", "5", "5", "5", "5", "5", "5"}, '.', true}}},
    {"seed_1", {}, 1},
    {"seed_2", {}, 2},
    {"seed_3", {Train(kDiagonalPairs)}, 3},
};

// A coordinate in quarters from -5 to 5.
std::string RandomCoordinate(rt::RandomSource& random) {
  return rt::FloatToStr((random.Random(41) - 20) / 4.0);
}

// Two trainings of random points, each followed by two random test points.
std::vector<Press> RandomPresses(uint32_t seed) {
  rt::SeededRandom random(seed);
  std::vector<Press> presses;
  for (int training = 0; training < 2; ++training) {
    std::vector<std::string> texts;
    for (int i = 0; i < 8; ++i) texts.push_back(RandomCoordinate(random));
    presses.push_back(Train(texts));
    for (int test = 0; test < 2; ++test) {
      const std::string x = RandomCoordinate(random);
      presses.push_back(Test(x, RandomCoordinate(random)));
    }
  }
  return presses;
}

std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : " | ") + text;
  return joined;
}

class PotentialsGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(PotentialsGolden, WindowShowsWhatItShowedBefore) {
  rt::testing::App();
  rt::SetProgramTitleFrom("potentials");
  const GoldenCase& c = GetParam();
  std::vector<Press> presses = c.presses;
  if (c.seed != 0) {
    rt::SetDecimalSeparator('.');
    const std::vector<Press> drawn = RandomPresses(c.seed);
    presses.insert(presses.end(), drawn.begin(), drawn.end());
  }
  TForm1 form;
  form.show();
  bool active = false;
  rt::testing::GoldenLog log(&form);
  log.Take("start");
  int n = 0;
  for (const Press& p : presses) {
    rt::SetDecimalSeparator(p.separator);
    const bool training = p.texts.size() == 8;
    const int first = training ? 1 : 9;
    QLineEdit* last = nullptr;
    for (std::size_t i = 0; i < p.texts.size(); ++i) {
      const std::string name = "Edit" + std::to_string(first + static_cast<int>(i));
      last = Find<QLineEdit>(&form, name.c_str());
      rt::testing::Type(last, p.texts[i]);
    }
    if (p.enter) {
      if (!active) rt::testing::Activate(&form);
      active = true;
      last->setFocus();
      rt::testing::Key(Qt::Key_Return);
    } else {
      rt::testing::Click(Find<QPushButton>(&form, training ? "Button1" : "Button2"));
    }
    log.Take("press " + std::to_string(++n) + (training ? ": train " : ": test ") +
             Joined(p.texts) + (p.enter ? " (Enter)" : ""));
  }
  rt::SetDecimalSeparator('.');
  EXPECT_TRUE(log.Matches(PATREC_GOLDEN_DIR, c.name));
}

INSTANTIATE_TEST_SUITE_P(Presses, PotentialsGolden, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
