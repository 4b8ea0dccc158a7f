/*
 * Drives the real form as a user does: types two priors into Edit1 and Edit2, clicks Button1, then
 * reads the figures from Edit3 to Edit5 and the picture from PaintBox1. The picture is judged by
 * its pixels, its recorded canvas operations or its accessible description. Boxes that a press
 * shows are collected by a recorder made before the press. The fixture's form has no fixed seed,
 * so its figures for ordinary priors are checked within tolerances, while extreme priors have
 * exact results. The tests at the end build their own seeded forms, where whole pictures can be
 * compared.
 */
#include "form.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include "core/numtext.h"
#include "priors.h"
#include "qt/accessibility.h"
#include "qt/fields.h"
#include "qt/message_box.h"
#include "qt/paint_area.h"
#include "qt/picture_export.h"
#include "qt/startup.h"
#include "testing/picture_testing.h"
#include "testing/window_testing.h"

namespace {

using rt::testing::Find;

// GoogleTest builds a new fixture for each test, so every test starts with empty fields and a
// blank paint area.
class ProbclassWindow : public ::testing::Test {
 protected:
  // The title has to be set for the box tests, which expect the caption "Probclass".
  ProbclassWindow() {
    rt::SetProgramTitleFrom("probclass");
    form.show();
  }
  // The separator outlives the form. Resetting it in the destructor works even when an ASSERT
  // leaves a test early; otherwise a comma would make the next test's "0.5" a bad text.
  ~ProbclassWindow() override { rt::SetDecimalSeparator('.'); }

  QLineEdit* Edit(const char* name) { return Find<QLineEdit>(&form, name); }
  std::string Text(const char* name) { return Edit(name)->text().toStdString(); }
  // Both priors are in place before the click, because the click does the whole calculation before
  // it returns and callers read the results straight away.
  void Press(const std::string& p1, const std::string& p2) {
    rt::testing::Type(Edit("Edit1"), p1);
    rt::testing::Type(Edit("Edit2"), p2);
    rt::testing::Click(Find<QPushButton>(&form, "Button1"));
  }
  std::string Described() {
    return rt::testing::AccessibleText(Find<QWidget>(&form, "PaintBox1"), QAccessible::Description);
  }
  // Whether anything is drawn on the paint area.
  bool Drawn() {
    const QImage& image = Find<rt::PaintBox>(&form, "PaintBox1")->image();
    // Any pixel that isn't fully transparent counts, black included, and an image without pixels
    // counts as not drawn.
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qAlpha(image.pixel(x, y)) != 0) return true;
    return false;
  }

  // Must stay above the form: members are built in declaration order, and Qt needs its application
  // object before the first widget. Destruction runs the other way, so the form goes first.
  QApplication& app = rt::testing::App();
  TForm1 form;
};

TEST_F(ProbclassWindow, LayoutAndStartState) {
  EXPECT_EQ(form.windowTitle(), "Классификация объектов при вероятностном подходе");
  EXPECT_EQ(form.size(), QSize(679, 655));
  // The clipboard test grabs this same rectangle from the window, so a change of layout has to be
  // made in both places.
  EXPECT_EQ(Find<QWidget>(&form, "PaintBox1")->geometry(), QRect(21, 72, 640, 473));
  EXPECT_EQ(Find<QPushButton>(&form, "Button1")->text(), "Показать результат");
  for (const char* e : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"}) EXPECT_EQ(Text(e), "");
  EXPECT_FALSE(Drawn());
}

TEST_F(ProbclassWindow, AcceptedPriorsDrawAndWriteTheFigures) {
  rt::testing::BoxRecorder boxes;
  Press("0.5", "0.5");
  EXPECT_TRUE(boxes.Boxes().empty());
  const double falseAlarm = static_cast<double>(rt::StrToFloat(Text("Edit3")));
  const double miss = static_cast<double>(rt::StrToFloat(Text("Edit4")));
  const double total = static_cast<double>(rt::StrToFloat(Text("Edit5")));
  // The samples differ from run to run, hence the margins. The total is the sum of the two
  // figures, so its margin is wider.
  EXPECT_NEAR(falseAlarm, 0.29, 0.03);
  EXPECT_NEAR(miss, 0.29, 0.03);
  EXPECT_NEAR(total, 0.59, 0.04);
  const QImage& image = Find<rt::PaintBox>(&form, "PaintBox1")->image();
  // qRgb gives alpha 255, so an untouched transparent pixel would not pass as black.
  EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
  int green = 0;
  // With equal priors the threshold falls near 320, inside the columns 300 to 339. Exactly one
  // green pixel in row 100 means a line that is present, vertical and one pixel wide.
  for (int x = 300; x < 340; ++x) green += image.pixel(x, 100) == qRgb(0, 128, 0);
  EXPECT_EQ(green, 1);
}

TEST_F(ProbclassWindow, CommaLocaleAndTheExtremePriors) {
  rt::SetDecimalSeparator(',');
  rt::testing::BoxRecorder boxes;
  // With p(C2) = 0 there is no scan and T stays at -100; the figures come out as 0 although the
  // miss integral itself is above 0.
  Press("1", "0");
  EXPECT_EQ(Text("Edit3"), "0");
  EXPECT_EQ(Text("Edit4"), "0");
  EXPECT_EQ(Text("Edit5"), "0");
  Press("0", "1");
  EXPECT_EQ(Text("Edit3"), "1");
  EXPECT_EQ(Text("Edit4"), "0");
  EXPECT_EQ(Text("Edit5"), "1");
  Press("0,3", "0,7");
  EXPECT_TRUE(boxes.Boxes().empty());
  // The extreme priors give whole numbers, which hold no separator, so it takes a fractional
  // figure to show that output uses the comma too.
  EXPECT_NE(Text("Edit3").find(','), std::string::npos);
  // The picture's description has the figures exactly as the fields show them.
  EXPECT_TRUE(Described().ends_with("; вероятность ложной тревоги " + Text("Edit3") +
                                    ", вероятность пропуска обнаружения ошибки " + Text("Edit4") +
                                    ", суммарная ошибка классификации " + Text("Edit5")))
      << Described();
}

TEST_F(ProbclassWindow, RejectedPriorsShowTheMessageAndChangeNothing) {
  rt::testing::BoxRecorder boxes;
  // A marker that a rejected press must neither overwrite nor clear.
  rt::SetText(Edit("Edit3"), "kept");
  std::size_t rejected = 0;
  // The table also feeds the test of PriorsAccepted, so a row added there is tried here through
  // the window as well.
  for (const probclass::PriorsExample& c : probclass::kPriorsExamples) {
    if (c.accepted) continue;
    Press(c.p1, c.p2);
    ++rejected;
  }
  ASSERT_EQ(boxes.Boxes().size(), rejected);
  for (const rt::ShownBox& box : boxes.Boxes()) {
    EXPECT_EQ(box.kind, rt::ShownBox::Kind::Message);
    EXPECT_EQ(box.caption, "Probclass");
    EXPECT_EQ(box.text,
              "Каждое значение должно быть меньше 1. C"
              "умма вероятностей должна быть равна 1!");
  }
  EXPECT_EQ(Text("Edit3"), "kept");
  EXPECT_FALSE(Drawn());
  EXPECT_EQ(Described(), rt::kEmptyPictureText);
}

// A tiny negative prior beside 1 sums to exactly 1 in Extended; it is still no probability.
TEST_F(ProbclassWindow, NegativePriorIsRejectedKeepingPictureAndFields) {
  rt::testing::BoxRecorder boxes;
  // An accepted press comes first, so that there is a picture and a set of figures to lose.
  Press("0.5", "0.5");
  ASSERT_TRUE(boxes.Boxes().empty());
  // A deep copy, so that later drawing on the paint area cannot change the picture it is compared
  // with.
  const QImage picture = Find<rt::PaintBox>(&form, "PaintBox1")->image().copy();
  const std::vector<std::string> figures = {Text("Edit3"), Text("Edit4"), Text("Edit5")};
  // Extended resolves steps of about 5e-20 just below 1, so 1 - 1e-30 rounds back to 1 and the sum
  // alone cannot reject these pairs. Both orders are tried, since either field may hold the
  // negative value.
  for (auto [p1, p2] : {std::pair{"-1e-30", "1"}, {"1", "-1e-30"}}) Press(p1, p2);
  ASSERT_EQ(boxes.Boxes().size(), 2u);
  for (const rt::ShownBox& box : boxes.Boxes()) {
    EXPECT_EQ(box.kind, rt::ShownBox::Kind::Message);
    EXPECT_EQ(box.text,
              "Каждое значение должно быть меньше 1. C"
              "умма вероятностей должна быть равна 1!");
  }
  EXPECT_EQ(Find<rt::PaintBox>(&form, "PaintBox1")->image(), picture);
  EXPECT_EQ((std::vector<std::string>{Text("Edit3"), Text("Edit4"), Text("Edit5")}), figures);

  // Minus zero is zero: the figures of p(C1) = 0.
  Press("-0", "1");
  // Still the two boxes from before: this press added none.
  EXPECT_EQ(boxes.Boxes().size(), 2u);
  EXPECT_EQ(Text("Edit3"), "1");
  EXPECT_EQ(Text("Edit4"), "0");
  EXPECT_EQ(Text("Edit5"), "1");
}

TEST_F(ProbclassWindow, BadTextGivesTheConversionErrorAndDrawsNothing) {
  rt::testing::BoxRecorder boxes;
  Press("", "0.5");
  // The first text is valid here, so the error comes from the second field: with '.' as separator
  // the comma is no part of a number.
  Press("0.5", "0,5");
  ASSERT_EQ(boxes.Boxes().size(), 2u);
  EXPECT_EQ(boxes.Boxes()[0].kind, rt::ShownBox::Kind::Error);
  EXPECT_EQ(boxes.Boxes()[0].text, "'' is not a valid floating point value.");
  EXPECT_EQ(boxes.Boxes()[1].text, "'0,5' is not a valid floating point value.");
  EXPECT_EQ(Text("Edit3"), "");
  EXPECT_FALSE(Drawn());
}

// A first prior so small that its sum with 1 is exactly 1 passes the check, and the false-alarm
// sum divided by it overflows: the whole picture stands, threshold line included, then the
// error box; the fields and the description keep what they had before the figures.
TEST_F(ProbclassWindow, TinyFirstPriorOverflowsAfterTheWholePicture) {
  rt::testing::BoxRecorder boxes;
  rt::SetText(Edit("Edit3"), "kept");
  // Class 2 wins at the first step, so the false-alarm sum is a single term of about 4e-8. Divided
  // by 1e-4940 it gives about 4e4932, above the largest Extended of about 1.2e4932.
  Press("1e-4940", "1");
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].kind, rt::ShownBox::Kind::Error);
  EXPECT_EQ(boxes.Boxes()[0].text, "Floating point overflow.");
  EXPECT_EQ(Text("Edit3"), "kept");
  EXPECT_EQ(Text("Edit5"), "");
  EXPECT_EQ(Described(), rt::kEmptyPictureText);
  const auto& ops = Find<rt::PaintBox>(&form, "PaintBox1")->Record().Ops();
  // The last three operations are indexed from the end; with fewer, the unsigned subtraction would
  // wrap round.
  ASSERT_GE(ops.size(), 3u);
  const rt::CanvasOp& pen = ops[ops.size() - 3];
  EXPECT_EQ(pen.kind, rt::CanvasOp::Kind::Pen);
  EXPECT_EQ(pen.color, rt::clGreen);
  // T = -99.999: the line stands left of the area.
  EXPECT_EQ(ops[ops.size() - 2].kind, rt::CanvasOp::Kind::MoveTo);
  EXPECT_EQ(ops.back().kind, rt::CanvasOp::Kind::LineTo);
  // -99.999 rounds to -100, where cutting off the fraction would give -99. Row 472 is the last of
  // the area's 473.
  EXPECT_EQ(ops.back().v[0], -100);
  EXPECT_EQ(ops.back().v[1], 472);
}

TEST_F(ProbclassWindow, TheMessageIsARealModalBox) {
  rt::testing::Type(Edit("Edit1"), "0.33");
  rt::testing::Type(Edit("Edit2"), "0.66");
  // No recorder here: the click does not return until the box is closed, so it is passed as a
  // callback to the helper that accepts the box.
  const rt::testing::ModalBox box =
      rt::testing::AcceptModalBox([&] { rt::testing::Click(Find<QPushButton>(&form, "Button1")); });
  EXPECT_EQ(box.caption, "Probclass");
  EXPECT_FALSE(box.hasErrorIcon);
  EXPECT_NE(box.text.find("Cумма"), std::string::npos);
}

// A picture stays when the window repaints; only a new press clears it.
TEST_F(ProbclassWindow, PictureSurvivesARepaintOfTheWindow) {
  rt::testing::BoxRecorder boxes;
  Press("0.5", "0.5");
  // repaint() paints at once, unlike update(), so the check below sees the state after painting.
  form.repaint();
  EXPECT_TRUE(Drawn());
}

// From the button that has the focus at start, Tab goes through the fields in order and back
// round; typing both priors and Enter gives the figures, the picture and its description.
TEST_F(ProbclassWindow, KeyboardAloneFromPriorsToFigures) {
  using rt::testing::Key;
  rt::testing::Activate(&form);
  EXPECT_EQ(rt::testing::FocusName(), "Button1");
  // Six steps for six controls bring the focus back to Button1. The backward walk and the typing
  // below both start from there.
  EXPECT_EQ(rt::testing::TabWalk(6),
            (std::vector<std::string>{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Button1"}));
  EXPECT_EQ(rt::testing::TabWalk(6, true),
            (std::vector<std::string>{"Edit5", "Edit4", "Edit3", "Edit2", "Edit1", "Button1"}));
  rt::testing::BoxRecorder boxes;
  Key(Qt::Key_Tab);
  rt::testing::TypeKeys("0");
  Key(Qt::Key_Tab);
  rt::testing::TypeKeys("1");
  Key(Qt::Key_Return);
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(Text("Edit3"), "1");
  EXPECT_EQ(Text("Edit4"), "0");
  EXPECT_EQ(Text("Edit5"), "1");
  EXPECT_TRUE(Drawn());
  const std::string d = Described();
  const std::string head =
      "Плотности классов C1 (красная) и C2 (синяя), умноженные на p(C1) и "
      "p(C2); порог ";
  const std::string tail =
      " (зелёная линия); вероятность ложной тревоги 1, вероятность пропуска "
      "обнаружения ошибки 0, суммарная ошибка классификации 1";
  // Stops the test before the substr below, whose length would be wrong if the head or the tail
  // did not match. What lies between them must read as a number.
  ASSERT_TRUE(d.starts_with(head) && d.ends_with(tail)) << d;
  EXPECT_NO_THROW(rt::StrToFloat(d.substr(head.size(), d.size() - head.size() - tail.size())));
}

// Enter presses "Показать результат" from either prior, which is then the default button; in
// the result fields Enter presses nothing.
TEST_F(ProbclassWindow, EnterInAPriorPressesTheButton) {
  rt::testing::Activate(&form);
  auto* button = Find<QPushButton>(&form, "Button1");
  rt::testing::BoxRecorder boxes;
  // Two fields with two keys each, Return and the keypad's Enter, make the four errors expected
  // below.
  for (const char* field : {"Edit1", "Edit2"}) {
    Edit(field)->setFocus();
    EXPECT_TRUE(button->isDefault()) << field;
    EXPECT_TRUE(rt::testing::Accessible(button)->state().defaultButton) << field;
    rt::testing::Key(Qt::Key_Return);  // both empty: the conversion error of Edit1
    rt::testing::Key(Qt::Key_Enter, Qt::KeypadModifier);
  }
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>(4, "'' is not a valid floating point value."));
  for (const char* field : {"Edit3", "Edit4", "Edit5"}) {
    Edit(field)->setFocus();
    EXPECT_FALSE(button->isDefault()) << field;
    rt::testing::Key(Qt::Key_Return);
  }
  // The count is still four, so Return in the three result fields added no box.
  EXPECT_EQ(boxes.Boxes().size(), 4u);
}

TEST_F(ProbclassWindow, ScreenReadersReadEveryControlByItsLabel) {
  const std::pair<const char*, const char*> names[] = {
      {"Edit1", "p(C1)"},
      {"Edit2", "p(C2)"},
      {"Edit3", "Вероятность ложной тревоги"},
      {"Edit4", "Вероятность пропуска обнаружения ошибки"},
      {"Edit5", "Суммарная ошибка классификации"},
      {"Button1", "Показать результат"},
      {"PaintBox1", "Плотности классов"},
  };
  for (const auto& [control, name] : names)
    EXPECT_EQ(rt::testing::AccessibleText(Find<QWidget>(&form, control)), name) << control;
  // The role lets a screen reader announce the area as a picture rather than a plain pane.
  EXPECT_EQ(rt::testing::Accessible(Find<QWidget>(&form, "PaintBox1"))->role(),
            QAccessible::Graphic);
  EXPECT_EQ(Described(), rt::kEmptyPictureText);
}

TEST_F(ProbclassWindow, CtrlCCopiesThePictureAsShownAndTheFieldsTheirText) {
  rt::testing::BoxRecorder boxes;
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  Press("0.5", "0.5");
  auto* button = Find<QPushButton>(&form, "Button1");
  // What Ctrl+C copies depends on the focus: from the button it is the picture, from a field the
  // selected text.
  button->setFocus();
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Emptied first, so that an image left by something else cannot pass for the copied one.
  clipboard->clear();
  QTest::keyClick(button, Qt::Key_C, Qt::ControlModifier);
  // Pixel for pixel what the window shows there.
  const QImage screen = form.grab(QRect(21, 72, 640, 473)).toImage();
  // QImage's comparison also fails on differing formats, so both sides are brought to the same one
  // first.
  EXPECT_EQ(clipboard->image().convertToFormat(QImage::Format_RGB32),
            screen.convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(clipboard->image().size(), QSize(640, 473));

  Edit("Edit1")->setFocus();
  Edit("Edit1")->selectAll();
  QTest::keyClick(Edit("Edit1"), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text(), "0.5");
  // Copying the text must replace the picture, not stand beside it.
  EXPECT_FALSE(clipboard->mimeData()->hasImage());
}

TEST_F(ProbclassWindow, SvgShowsTheDensitiesAndTheThreshold) {
  rt::testing::BoxRecorder boxes;
  Press("0.5", "0.5");
  EXPECT_TRUE(rt::testing::SvgShowsTheScreenPicture(*Find<rt::PaintBox>(&form, "PaintBox1")));
  // Here T = -100 puts the threshold line left of the area and class 2 is multiplied by 0, a case
  // the first press does not cover.
  Press("1", "0");
  EXPECT_TRUE(rt::testing::SvgShowsTheScreenPicture(*Find<rt::PaintBox>(&form, "PaintBox1")));
}

// What one press shows: the three figures and the picture.
struct Shown {
  std::vector<std::string> figures;
  QImage picture;
  // Compares the figures and then the picture, pixel by pixel, which lets the seed test compare
  // whole presses.
  friend bool operator==(const Shown&, const Shown&) = default;
};

// Opens a window whose samples are seeded with `seed`, as `--seed` does, and presses
// "Показать результат" `presses` times with the same priors.
std::vector<Shown> SeededPresses(uint32_t seed, int presses) {
  rt::testing::App();
  // One form and one generator serve all the presses, so equal results within a window show that a
  // press does not carry on from where the previous one left the samples.
  TForm1 form(std::make_unique<rt::SeededRandom>(seed));
  form.show();
  std::vector<Shown> shown;
  for (int i = 0; i < presses; ++i) {
    rt::testing::Type(Find<QLineEdit>(&form, "Edit1"), "0.4");
    rt::testing::Type(Find<QLineEdit>(&form, "Edit2"), "0.6");
    rt::testing::Click(Find<QPushButton>(&form, "Button1"));
    Shown s;
    for (const char* e : {"Edit3", "Edit4", "Edit5"})
      s.figures.push_back(rt::Text(Find<QLineEdit>(&form, e)));
    // Taken right after the press, because the next press clears the area.
    s.picture = rt::PictureImage(*Find<rt::PaintBox>(&form, "PaintBox1"));
    shown.push_back(s);
  }
  return shown;
}

TEST(ProbclassSeed, SameSeedShowsTheSameAtEveryPressAndRunAnotherSeedNot) {
  const std::vector<Shown> first = SeededPresses(7, 2), again = SeededPresses(7, 1),
                           other = SeededPresses(8, 1);
  // The first check compares two presses in one window, the second compares two separate windows
  // with the same seed.
  EXPECT_EQ(first[0], first[1]);
  EXPECT_EQ(first[0], again[0]);
  // Figures and picture are checked apart, since comparing whole values would pass if just one of
  // them differed.
  EXPECT_NE(first[0].figures, other[0].figures);
  EXPECT_NE(first[0].picture, other[0].picture);
}

}  // namespace
