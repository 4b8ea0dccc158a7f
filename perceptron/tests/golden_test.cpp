// The golden record of the window: fixed seeds and sequences, every kind of press, what the
// window shows after each. The files under golden/ were made once and must not change.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "core/numtext.h"
#include "core/random.h"
#include "form.h"
#include "qt/grid.h"
#include "qt/startup.h"
#include "testing/golden.h"
#include "testing/sequence_random.h"
#include "testing/window_testing.h"

namespace {

using rt::testing::Find;

// A press of "Найти разделяющие функции" after typing the three counts, or of "Распределить
// элемент" after typing the cells of the test vector from the top row down (rows not given keep
// their text).
struct Press {
  enum class Button { Find, Classify } button;
  std::vector<std::string> texts;
  char separator = '.';
};

Press Counts(std::string k, std::string m, std::string n) {
  return {Press::Button::Find, {std::move(k), std::move(m), std::move(n)}};
}
Press Test(std::vector<std::string> cells, char separator = '.') {
  return {Press::Button::Classify, std::move(cells), separator};
}

struct GoldenCase {
  const char* name;
  // A seed of the window's random source, or a fixed sequence when `sequence` is not empty.
  uint32_t seed;
  std::vector<int32_t> sequence;
  std::vector<Press> presses;
  // Typed key by key and pressed with Enter instead of set and clicked.
  bool byKeys = false;
};

const GoldenCase kCases[] = {
    // Class 1 at x = 2, class 2 at x = -4: d1(x) = 2x + 1, d2(x) = -2x - 1; both sides, the tie
    // at -0.5, and the number texts a cell may hold.
    {"two_points_by_hand",
     0,
     {12, 6},
     {Counts("2", "1", "1"), Test({"5"}), Test({"-5"}), Test({"-0.5"}), Test({" 3 "}),
      Test({"1E2"}), Test({"-0"}), Test({".5"}), Test({"-1e-400"}), Test({"4.9e-324"})}},
    // Class 1 at (2, -4), class 2 at (-4, 2): d1(x) = 2x1 - 4x2 + 1 = -d2(x). Every error a cell
    // can cause; sums that overflow a Real only on their way are held in Extended.
    {"two_features_cell_errors",
     0,
     {12, 6, 6, 12},
     {Counts("2", "1", "2"), Test({"1", "abc"}), Test({"", "1"}), Test({"1e400", "1"}),
      Test({"1e5000", "1"}), Test({"inf", "1"}), Test({"nan", "1"}), Test({"1,5", "1"}),
      Test({"2", "-4"}), Test({"1.7976931348623159e308", "0"}),
      Test({"1.7976931348623158e308", "0"}), Test({"0", "1.7976931348623158e308"}),
      Test({"-1e308", "0"}), Test({"1e308", "5e307"}), Test({"-4e307", "-2e307"}),
      Test({"-1", "0.25"})}},
    // Every message and conversion error of the counts; a count out of range is met before a
    // later bad text, a bad text before a later count out of range.
    {"count_messages_and_errors",
     7,
     {},
     {Counts("2", "2", "2"), Counts("11", "1", "1"), Counts("0", "1", "1"), Counts("-1", "1", "1"),
      Counts("1", "16", "1"), Counts("1", "0", "1"), Counts("1", "1", "11"), Counts("1", "1", "0"),
      Counts("+2", " 1 ", "-0"), Counts("11", "abc", "1"), Counts("abc", "16", "1"),
      Counts("", "1", "1"), Counts("2", "", "1"), Counts("2", "2", ""), Counts("2.5", "1", "1"),
      Counts("99999999999", "1", "1"), Counts("1", "1", "1e1"), Counts("10", "15", "10"),
      Counts(" 3", "+2 ", "1")}},
    // A press stopped by a text that is not an integer keeps the counts read before it, with
    // the old sample and weights: the classifications after it use the new number of classes
    // and the old features. One refused by a count out of its range keeps the training whole.
    {"failed_press_keeps_counts_read_before",
     7,
     {},
     {Counts("3", "2", "2"), Test({"1", "1"}), Counts("2", "1", "1"), Test({"1"}),
      Counts("3", "abc", "1"), Test({"1"}), Test({"-9"}), Test({"9"}), Counts("4", "16", "5"),
      Test({"-7"}), Test({"7"}), Counts("5", "3", "x"), Test({"0"}), Test({"-3"}),
      Counts("3", "2", "11"), Test({"1"}), Counts("2", "1", "2"), Test({"1", "1"})}},
    // Classifying before any training reads no cell and names class 1; a press that fails
    // after the number of classes keeps it with no features.
    {"classify_before_training",
     0,
     {5, 14},
     {Test({"abc", ""}), Counts("x", "1", "1"), Test({"abc"}), Counts("3", "", "1"), Test({"abc"}),
      Counts("3", "1", "0"), Test({""}), Counts("2", "1", "1"), Test({"abc"}), Test({"-6"})}},
    // The same object in every class: no training separates it, the message comes after the
    // sample and before the decision functions.
    {"inseparable_pass_limit",
     0,
     {3},
     {Counts("2", "3", "2"), Test({"1", "1"}), Counts("1", "3", "2"), Test({"5", "5"}),
      Counts("3", "1", "1"), Test({"-2"}), Counts("10", "15", "10"),
      Test({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"})}},
    // The grid follows the number of features; cells that stay keep their text.
    {"grid_rows_follow_features",
     11,
     {},
     {Counts("2", "2", "4"), Test({"1", "-2", "3", "-4"}), Counts("2", "2", "1"), Test({"3"}),
      Counts("2", "2", "3"), Test({"1"}), Test({"1", "2", "3"}), Counts("3", "3", "abc"),
      Test({"-1", "-2", "-3"})}},
    {"seed7_small",
     7,
     {},
     {Counts("2", "2", "3"), Test({"1", "2", "3"}), Test({"-10", "0", "9"}), Counts("2", "2", "3"),
      Test({"0.5", "-0.25", "1e-3"})}},
    {"seed1_three_classes",
     1,
     {},
     {Counts("3", "5", "2"), Test({"0", "0"}), Test({"9", "-9"}), Test({"-9", "9"}),
      Test({"-9", "-9"})}},
    {"seed3_one_class", 3, {}, {Counts("1", "4", "3"), Test({"9", "-9", "0"})}},
    {"seed42_largest",
     42,
     {},
     {Counts("10", "15", "10"), Test({"1", "-2", "3", "-4", "5", "-6", "7", "-8", "9", "-10"}),
      Test({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"})}},
    {"seed5_comma_locale",
     5,
     {},
     {Counts("2", "2", "2"), Test({"0,5", "-1,25"}, ','), Test({"0.5", "1"}, ','),
      Test({"1,5e2", "-3"}, ','), Test({",5", "1"}, ',')}},
    // Keyboard alone: the counts with Enter, the cells edited and committed, Enter to classify.
    {"keys_alone",
     0,
     {12, 6},
     {Counts("2", "1", "1"), Test({"-3"}), Test({"x"}), Counts("2", "", "1"), Test({"4"})},
     true},
};

std::string Describe(const Press& p) {
  std::string text = p.button == Press::Button::Find ? "Button1" : "Button2";
  const char* glue = p.button == Press::Button::Find ? " / " : " | ";
  for (std::size_t i = 0; i < p.texts.size(); ++i)
    text.append(i == 0 ? " " : glue).append(p.texts[i]);
  return text;
}

// Replaces the text of the field with focus, key by key.
void RetypeFocused(const std::string& text) {
  rt::testing::Key(Qt::Key_A, Qt::ControlModifier);
  if (text.empty())
    rt::testing::Key(Qt::Key_Backspace);
  else
    rt::testing::TypeKeys(text);
}

class PerceptronGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(PerceptronGolden, WindowShowsWhatItShowedBefore) {
  rt::testing::App();
  rt::SetProgramTitleFrom("perceptron");
  const GoldenCase& c = GetParam();
  std::unique_ptr<rt::RandomSource> random;
  if (c.sequence.empty())
    random = std::make_unique<rt::SeededRandom>(c.seed);
  else
    random = std::make_unique<rt::SequenceRandom>(c.sequence);
  TForm1 form(std::move(random));
  if (c.byKeys)
    rt::testing::Activate(&form);
  else
    form.show();
  auto* grid = Find<rt::StringGrid>(&form, "StringGrid1");
  const char* edits[] = {"Edit1", "Edit2", "Edit3"};
  rt::testing::GoldenLog log(&form);
  log.Take("start");
  int n = 0;
  for (const Press& p : c.presses) {
    rt::SetDecimalSeparator(p.separator);
    if (p.button == Press::Button::Find) {
      for (std::size_t i = 0; i < 3; ++i) {
        auto* edit = Find<QLineEdit>(&form, edits[i]);
        if (c.byKeys) {
          edit->setFocus();
          RetypeFocused(p.texts[i]);
        } else {
          rt::testing::Type(edit, p.texts[i]);
        }
      }
      if (c.byKeys)
        rt::testing::Key(Qt::Key_Return);
      else
        rt::testing::Click(Find<QPushButton>(&form, "Button1"));
    } else {
      for (std::size_t row = 0; row < p.texts.size(); ++row) {
        if (c.byKeys) {
          grid->setFocus();
          grid->setCurrentCell(static_cast<int>(row), 0);
          rt::testing::Key(Qt::Key_F2);  // opens the cell's editor
          RetypeFocused(p.texts[row]);
          rt::testing::Key(Qt::Key_Return);  // commits the cell
          QCoreApplication::processEvents();
        } else {
          grid->SetCell(0, static_cast<int>(row), p.texts[row]);
        }
      }
      if (c.byKeys) {
        grid->setFocus();
        rt::testing::Key(Qt::Key_Return);
      } else {
        rt::testing::Click(Find<QPushButton>(&form, "Button2"));
      }
    }
    log.Take("press " + std::to_string(++n) + ": " + Describe(p));
  }
  rt::SetDecimalSeparator('.');
  EXPECT_TRUE(log.Matches(PATREC_GOLDEN_DIR, c.name));
}

INSTANTIATE_TEST_SUITE_P(Presses, PerceptronGolden, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
