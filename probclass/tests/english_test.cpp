// The window in English: every kind of press (accepted, extreme and rejected priors, bad texts,
// presses that stop with a floating-point error, the comma separator) leaves no Russian in the
// window or in a box, and every text still fits its control.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/numtext.h"
#include "core/random.h"
#include "form.h"
#include "qt/accessibility.h"
#include "qt/main_window.h"
#include "qt/message_box.h"
#include "qt/paint_area.h"
#include "qt/picture_export.h"
#include "qt/startup.h"
#include "testing/language_testing.h"
#include "testing/sequence_random.h"
#include "testing/window_testing.h"

namespace {

using rt::testing::Find;

struct Press {
  const char* p1;
  const char* p2;
};

struct EnglishCase {
  const char* name;
  // The samples: seed 7, or this fixed sequence when it is not empty.
  std::vector<int32_t> sequence;
  char separator;
  std::vector<Press> presses;
  // The boxes the presses show, in order.
  std::vector<std::string> boxes;
};

const std::string kRejected = "Each value must be less than 1. The probabilities must add up to 1!";

const EnglishCase kCases[] = {
    {"accepted_and_extreme_priors", {}, '.', {{"0.5", "0.5"}, {"1", "0"}, {"0", "1"}}, {}},
    {"comma_separator", {}, ',', {{"0,3", "0,7"}}, {}},
    {"rejected_priors",
     {},
     '.',
     {{"0.6", "0.6"}, {"-1e-30", "1"}, {"2", "-1"}, {"0.33", "0.66"}},
     {kRejected, kRejected, kRejected, kRejected}},
    {"bad_texts",
     {},
     '.',
     {{"", "0.5"}, {"abc", "0.5"}, {"0.5", "0,5"}},
     {"'' is not a valid floating point value.", "'abc' is not a valid floating point value.",
      "'0,5' is not a valid floating point value."}},
    // The false-alarm sum divided by a tiny p(C1) overflows after the whole picture.
    {"overflow_after_the_picture", {}, '.', {{"1e-4940", "1"}}, {"Floating point overflow."}},
    // Every value the same: zero deviations stop the press while drawing.
    {"constant_sample_fails_midway",
     {5},
     '.',
     {{"0.5", "0.5"}},
     {"Floating point division by zero."}},
};

class EnglishPresses : public ::testing::TestWithParam<EnglishCase> {};

TEST_P(EnglishPresses, ShowNoRussianAndEveryTextFits) {
  rt::testing::App();
  const EnglishCase& c = GetParam();
  rt::testing::LanguageScope english(rt::Language::English);
  std::unique_ptr<rt::RandomSource> random;
  if (c.sequence.empty())
    random = std::make_unique<rt::SeededRandom>(7);
  else
    random = std::make_unique<rt::SequenceRandom>(c.sequence);
  rt::MainWindow window(std::make_unique<TForm1>(std::move(random)));
  window.show();
  QWidget* form = window.Client();
  rt::SetDecimalSeparator(c.separator);
  rt::testing::BoxRecorder boxes;
  for (const Press& p : c.presses) {
    rt::testing::Type(Find<QLineEdit>(form, "Edit1"), p.p1);
    rt::testing::Type(Find<QLineEdit>(form, "Edit2"), p.p2);
    rt::testing::Click(Find<QPushButton>(form, "Button1"));
    const std::string press = std::string(p.p1) + " / " + p.p2;
    for (const std::string& text : rt::testing::CyrillicTexts(&window))
      ADD_FAILURE() << press << ": " << text;
    for (const std::string& control : rt::testing::UnfitControls(form))
      ADD_FAILURE() << press << ": " << control;
  }
  rt::SetDecimalSeparator('.');
  EXPECT_EQ(boxes.Texts(), c.boxes);
}

INSTANTIATE_TEST_SUITE_P(Table, EnglishPresses, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The English texts themselves, so that a lost translation cannot pass as "no Russian": the
// button, the fields' names, the message of rejected priors and the picture's description with
// the figures as the fields show them; and a picture that cannot be saved says so in English.
TEST(EnglishWindow, NamesTheButtonTheFiguresAndTheMessage) {
  rt::testing::App();
  rt::testing::LanguageScope english(rt::Language::English);
  rt::MainWindow window(std::make_unique<TForm1>(std::make_unique<rt::SeededRandom>(7)));
  window.show();
  QWidget* form = window.Client();
  EXPECT_EQ(window.windowTitle(), "Classification of objects by the probabilistic approach");
  EXPECT_EQ(Find<QPushButton>(form, "Button1")->text(), "Show result");
  EXPECT_EQ(rt::testing::AccessibleText(Find<QWidget>(form, "Edit4")), "Miss probability");
  EXPECT_EQ(rt::testing::AccessibleText(Find<QWidget>(form, "PaintBox1")), "Class densities");
  EXPECT_EQ(rt::testing::AccessibleText(Find<QWidget>(form, "PaintBox1"), QAccessible::Description),
            "Nothing is drawn");
  EXPECT_EQ(Find<QWidget>(form, "Edit1")->toolTip(), "Prior probability of class C1, from 0 to 1");

  rt::testing::BoxRecorder boxes;
  const auto press = [&](const char* p1, const char* p2) {
    rt::testing::Type(Find<QLineEdit>(form, "Edit1"), p1);
    rt::testing::Type(Find<QLineEdit>(form, "Edit2"), p2);
    rt::testing::Click(Find<QPushButton>(form, "Button1"));
  };
  press("0.5", "0.6");
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].kind, rt::ShownBox::Kind::Message);
  EXPECT_EQ(boxes.Boxes()[0].text, kRejected);

  press("0", "1");
  const std::string described =
      rt::testing::AccessibleText(Find<QWidget>(form, "PaintBox1"), QAccessible::Description);
  const std::string head =
      "Densities of classes C1 (red) and C2 (blue), multiplied by p(C1) and p(C2); threshold ";
  const std::string tail =
      " (green line); false-alarm probability 1, miss probability 0, total classification error 1";
  ASSERT_TRUE(described.starts_with(head) && described.ends_with(tail)) << described;
  EXPECT_NO_THROW(
      rt::StrToFloat(described.substr(head.size(), described.size() - head.size() - tail.size())));

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::optional<std::string> refused =
      rt::SavePicture(*Find<rt::PaintBox>(form, "PaintBox1"), dir.filePath("none/picture.png"),
                      rt::PictureFormat::Png);
  ASSERT_TRUE(refused.has_value());
  EXPECT_TRUE(refused->starts_with("Could not save the picture to the file")) << *refused;
  EXPECT_FALSE(rt::testing::HasCyrillic(*refused)) << *refused;
}

}  // namespace
