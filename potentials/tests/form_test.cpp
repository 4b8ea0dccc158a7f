/*
 * Drives the real TForm1 window through its edits and buttons, then checks what a user would meet:
 * memo formula, class, message boxes, plotted pixels, accessible names and the picture's
 * description. A press of Button1 reads Edit1 to Edit8, trains and plots; a press of Button2 reads
 * Edit9 and Edit10, writes the class to Edit11 and adds a dot to the same plot. Order matters,
 * because each press works on the coefficients, points and frame left by the one before. Expected
 * pixels come from the frame fitted to the training points, so new points move every expected
 * pixel.
 */
#include "form.h"

#include <gtest/gtest.h>

#include <QImage>
#include <array>

#include "core/numtext.h"
#include "examples.h"
#include "qt/accessibility.h"
#include "qt/fields.h"
#include "qt/memo.h"
#include "qt/message_box.h"
#include "qt/paint_area.h"
#include "qt/picture_export.h"
#include "testing/picture_testing.h"
#include "testing/window_testing.h"

namespace {

using potentials::kTrainingFailedText;
using rt::testing::Find;
using BoxKind = rt::ShownBox::Kind;
using Inputs = std::array<const char*, 8>;

// Training adds 1+4x+4y+16xy for (1,1). That gives 9 at (-1,-1), the wrong sign for class 2, so
// 1-4x-4y+16xy is subtracted and f = 8x+8y remains, which the memo shows as y=-(0+8x)/(8).
const Inputs kDiagonalPairs = {"1", "1", "2", "2", "-1", "-1", "-2", "-2"};
// Green marks class 1 and red class 2; a test point on the boundary is red too. Black is the
// boundary and blue the two axes.
const QRgb kGreen = qRgb(0, 128, 0), kRed = qRgb(255, 0, 0), kBlack = qRgb(0, 0, 0),
           kBlue = qRgb(0, 0, 255);

// GoogleTest builds a new fixture for each test, so every test starts with an untrained window,
// empty fields and a blank picture.
class PotentialsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // Qt needs its application object before the first widget is constructed, so this call has to
    // precede the form.
    rt::testing::App();
    form = std::make_unique<TForm1>();
    form->show();
  }
  // The name is kept in a local string because Find takes a plain pointer, which must stay valid
  // until the search returns.
  QLineEdit* Edit(int n) {
    const std::string name = "Edit" + std::to_string(n);
    return Find<QLineEdit>(form.get(), name.c_str());
  }
  // Takes raw texts, so a test can also enter empty or malformed values. The order is x then y of
  // each point, with the two class 1 points first.
  void Train(const Inputs& values) {
    for (int i = 0; i < 8; ++i) rt::testing::Type(Edit(i + 1), values[static_cast<std::size_t>(i)]);
    rt::testing::Click(Find<QPushButton>(form.get(), "Button1"));
  }
  // Types the points' coordinates as numbers, x then y of each point in Edit1 to Edit8.
  void Train(const std::array<potentials::PlanePoint, 4>& points) {
    // Point i goes to Edit(2i+1) and Edit(2i+2): the third point, i = 2, fills Edit5 and Edit6.
    for (std::size_t i = 0; i < points.size(); ++i) {
      rt::testing::Type(Edit(static_cast<int>(2 * i + 1)), rt::FloatToStr(points[i].x));
      rt::testing::Type(Edit(static_cast<int>(2 * i + 2)), rt::FloatToStr(points[i].y));
    }
    rt::testing::Click(Find<QPushButton>(form.get(), "Button1"));
  }
  // Returns whatever Edit11 holds after the press. When a coordinate is bad the handler stops
  // early, so the result is then the class of the previous test point.
  std::string Classify(const char* x, const char* y) {
    rt::testing::Type(Edit(9), x);
    rt::testing::Type(Edit(10), y);
    rt::testing::Click(Find<QPushButton>(form.get(), "Button2"));
    return rt::Text(Edit(11));
  }
  std::vector<std::string> MemoLines() { return Find<rt::Memo>(form.get(), "Memo1")->Lines(); }
  const QImage& Picture() { return Find<rt::PaintBox>(form.get(), "PaintBox1")->image(); }
  QRgb Pixel(int x, int y) { return Picture().pixel(x, y); }
  // An untouched or cleared picture is fully transparent, so a single pixel with nonzero alpha
  // counts as drawing. The color doesn't matter.
  bool Blank() {
    const QImage& image = Picture();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qAlpha(image.pixel(x, y)) != 0) return false;
    return true;
  }

  // Held by pointer because a plain member would be constructed with the fixture, before SetUp has
  // called App().
  std::unique_ptr<TForm1> form;
};

TEST_F(PotentialsWindow, LayoutParentsCaptionsAndTabOrder) {
  EXPECT_EQ(form->windowTitle(), QString("Распознавание объектов методом потенциалов"));
  EXPECT_EQ(form->size(), QSize(788, 644));
  // Positions are relative to the named parent, not to the window. The caption stands for a
  // label's text, a group box's title or a button's text, and stays empty for other controls.
  struct Placed {
    const char* name;
    const char* parent;
    QRect bounds;
    const char* caption;
  };
  const Placed controls[] = {
      {"Label9", "Form1", {592, 116, 119, 13}, "Разделяющая функция"},
      {"Bevel1", "Form1", {24, 247, 545, 370}, ""},
      {"PaintBox1", "Form1", {24, 247, 545, 370}, ""},
      {"Label12", "Form1", {592, 440, 156, 13}, "Объект относится к классу №"},
      {"GroupBox1", "Form1", {24, 8, 545, 217}, "Обучающая выборка"},
      {"GroupBox2", "GroupBox1", {16, 16, 249, 185}, "Для первого класса"},
      {"Label2", "GroupBox2", {45, 59, 14, 13}, "y="},
      {"GroupBox4", "GroupBox2", {16, 16, 217, 73}, "Объект 1"},
      {"Label1", "GroupBox4", {28, 19, 14, 13}, "x="},
      {"Edit2", "GroupBox4", {64, 43, 121, 21}, ""},
      {"Edit1", "GroupBox4", {64, 16, 121, 21}, ""},
      {"GroupBox5", "GroupBox2", {16, 95, 217, 74}, "Объект 2"},
      {"Label3", "GroupBox5", {27, 21, 14, 13}, "x="},
      {"Label4", "GroupBox5", {27, 48, 14, 13}, "y="},
      {"Edit3", "GroupBox5", {64, 16, 121, 21}, ""},
      {"Edit4", "GroupBox2", {80, 138, 121, 21}, ""},
      {"GroupBox3", "GroupBox1", {279, 16, 250, 185}, "Для второго класса"},
      {"Label5", "GroupBox3", {40, 36, 14, 13}, "x="},
      {"Label6", "GroupBox3", {40, 60, 14, 13}, "y="},
      {"Label7", "GroupBox3", {40, 115, 14, 13}, "x="},
      {"Label8", "GroupBox3", {40, 140, 14, 13}, "y="},
      {"GroupBox6", "GroupBox3", {16, 16, 217, 73}, "Объект 1"},
      {"Edit5", "GroupBox3", {72, 32, 121, 21}, ""},
      {"Edit6", "GroupBox3", {72, 59, 121, 21}, ""},
      {"GroupBox7", "GroupBox3", {16, 95, 217, 74}, "Объект 2"},
      {"Edit7", "GroupBox3", {72, 111, 121, 21}, ""},
      {"Edit8", "GroupBox3", {72, 138, 121, 21}, ""},
      {"Button1", "Form1", {592, 24, 169, 64}, "Построить разделяющие функции"},
      {"Button2", "Form1", {592, 352, 166, 65}, "Распределить объект тестовой выборки"},
      {"Memo1", "Form1", {592, 135, 169, 89}, ""},
      {"GroupBox8", "Form1", {592, 247, 169, 89}, "Тестовая выборка"},
      {"Label10", "GroupBox8", {17, 28, 14, 13}, "x="},
      {"Label11", "GroupBox8", {17, 55, 14, 13}, "y="},
      {"Edit9", "GroupBox8", {45, 24, 121, 21}, ""},
      {"Edit10", "GroupBox8", {45, 51, 121, 21}, ""},
      {"Edit11", "Form1", {627, 459, 121, 21}, ""},
  };
  for (const Placed& p : controls) {
    QWidget* w = Find<QWidget>(form.get(), p.name);
    EXPECT_EQ(w->parentWidget()->objectName(), QString(p.parent)) << p.name;
    EXPECT_EQ(w->pos(), p.bounds.topLeft()) << p.name;
    // Position is checked for every control, but size just for those that aren't labels.
    if (auto* label = qobject_cast<QLabel*>(w)) {
      EXPECT_EQ(label->text(), QString(p.caption));  // a label may grow to fit its text
    } else {
      EXPECT_EQ(w->size(), p.bounds.size()) << p.name;
    }
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
      EXPECT_EQ(box->title(), QString(p.caption));
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
      // simplified() collapses line breaks and runs of spaces, so a caption wrapped over several
      // lines still matches.
      EXPECT_EQ(button->text().simplified(), QString(p.caption));
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      EXPECT_TRUE(edit->text().isEmpty()) << p.name;
    }
  }
  EXPECT_TRUE(MemoLines().empty());
  // The paint area lies on top of its frame.
  EXPECT_GT(form->children().indexOf(Find<QWidget>(form.get(), "PaintBox1")),
            form->children().indexOf(Find<QWidget>(form.get(), "Bevel1")));

  // Edit2 comes before Edit1, so the order can't be derived from the numbers in the names.
  const std::vector<QString> chain = {"Edit2", "Edit1", "Edit3",  "Edit4",   "Edit5",
                                      "Edit6", "Edit7", "Edit8",  "Button1", "Button2",
                                      "Memo1", "Edit9", "Edit10", "Edit11"};
  std::vector<QString> met;
  QWidget* w = Edit(2);
  // The focus chain is a ring that also passes through widgets outside the list; those are
  // skipped. The limit of 200 steps ends the walk if a listed control is missing, and the
  // comparison below then fails.
  for (int i = 0; i < 200 && met.size() < chain.size(); ++i, w = w->nextInFocusChain()) {
    if (std::find(chain.begin(), chain.end(), w->objectName()) != chain.end() &&
        (met.empty() || met.back() != w->objectName()))
      met.push_back(w->objectName());
  }
  EXPECT_EQ(met, chain);
}

TEST_F(PotentialsWindow, DiagonalPairsThenThreeTestPoints) {
  rt::testing::BoxRecorder boxes;
  Train(kDiagonalPairs);
  EXPECT_TRUE(boxes.Texts().empty());
  EXPECT_EQ(MemoLines(), std::vector<std::string>{"y=-(0+8x)/(8)"});
  // The frame runs from -5 to 5 both ways, with scales 54.5 and 36.9. Zero falls on row 370 -
  // Round(184.5) = 186 and column Round(272.5) = 272, since halves round to even.
  EXPECT_EQ(Pixel(100, 186), kBlue);   // x axis
  EXPECT_EQ(Pixel(272, 300), kBlue);   // y axis
  // Point (1,1): column 6 * 54.5 = 327, row 370 - Round(221.4) = 149.
  EXPECT_EQ(Pixel(327, 149), kGreen);  // point 1
  EXPECT_EQ(Pixel(164, 259), kRed);    // point 4
  // y = -x: x = 2.5 maps to column 409 and row 278.
  bool curve = false;
  // One row either way is tolerated, so the check rests on the curve passing here and not on how
  // the line is rasterized.
  for (int dy = -1; dy <= 1; ++dy) curve = curve || Pixel(409, 278 + dy) == kBlack;
  EXPECT_TRUE(curve);

  // With f = 8x+8y the three points give 24, -24 and 0: class 1, class 2 and the boundary.
  EXPECT_EQ(Classify("3", "0"), "1");
  EXPECT_EQ(Classify("-3", "0"), "2");
  EXPECT_EQ(Classify("1", "-1"), "Граница");
  EXPECT_TRUE(boxes.Texts().empty());
  // The dots accumulate on the plot.
  EXPECT_EQ(Pixel(436, 186), kGreen);
  // Column 2 * 54.5 = 109 for (-3,0). The boundary point (1,-1) below lands on row 370 -
  // Round(147.6) = 222.
  EXPECT_EQ(Pixel(109, 186), kRed);
  EXPECT_EQ(Pixel(327, 222), kRed);
  // Slots 1 to 4 hold the training points and slot 5 the latest test point, here (1,-1).
  EXPECT_EQ(form->State().Training.Points[5].x, 1);
}

// f = 1 + 4x: the boundary is the vertical line x = -0.25, column Round(4.75 * 54.5) = 259,
// and the two sides of it get the two classes.
TEST_F(PotentialsWindow, VerticalBoundaryOnTheXAxisSeparatesItsSides) {
  rt::testing::BoxRecorder boxes;
  Train({"1", "0", "2", "0", "-1", "0", "-2", "0"});
  EXPECT_TRUE(boxes.Texts().empty());
  EXPECT_EQ(MemoLines(), std::vector<std::string>{"x=-(1)/(4)"});
  // Black is the vertical line alone, over the full height.
  const QImage& image = Picture();
  int onTheLine = 0, elsewhere = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == kBlack) ++(x == 259 ? onTheLine : elsewhere);
  // The line is drawn after the blue x axis and covers it at the crossing, so all 370 rows are
  // black. The nearest dots, at columns 218 and 327 with radius 3, don't reach column 259.
  EXPECT_EQ(onTheLine, 370);
  EXPECT_EQ(elsewhere, 0);
  // f = 1+4x ignores y and gives 1, -3 and 0 for these three points.
  EXPECT_EQ(Classify("0", "1"), "1");
  EXPECT_EQ(Classify("-1", "1"), "2");
  EXPECT_EQ(Classify("-0.25", "0"), "Граница");
  EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(PotentialsWindow, FailureMessageInARealBoxThenTheHandlerGoesOn) {
  // No BoxRecorder here: the box really opens inside the press, and the handler can continue to
  // the memo and the plot after it is accepted.
  const rt::testing::ModalBox box = rt::testing::AcceptModalBox([&] {
    Train({"-1", "-1", "-1", "-1", "1", "1", "-1", "-1"});
  });
  EXPECT_EQ(box.text, kTrainingFailedText);
  EXPECT_FALSE(box.hasErrorIcon);
  // The point (-1,-1) belongs to both classes, so no function can satisfy the training and it runs
  // to its limit of passes.
  EXPECT_EQ(form->State().Training.PassCount, 50);
  EXPECT_EQ(MemoLines(), std::vector<std::string>{"y=-(0-8x)/(-8)"});
  EXPECT_FALSE(Blank());
}

TEST_F(PotentialsWindow, FormulaAndMessageOfEachWorkedExample) {
  for (const potentials::TrainingExample& c : potentials::kTrainingExamples) {
    // A fresh recorder for each example keeps the messages apart, while the window is shared: each
    // training must replace the formula of the one before.
    rt::testing::BoxRecorder boxes;
    Train(c.points);
    const std::vector<std::string> expected =
        c.success ? std::vector<std::string>{} : std::vector<std::string>{kTrainingFailedText};
    EXPECT_EQ(boxes.Texts(), expected) << c.name;
    EXPECT_EQ(MemoLines(), std::vector<std::string>{c.formula}) << c.name;
  }
  // The last training of all-zero coefficients: every test point is on the boundary.
  rt::testing::BoxRecorder boxes;
  // The potential of (1,1) is added for class 1 and subtracted again for the same point in class
  // 2, which leaves f = 0 everywhere.
  Train({"1", "1", "2", "2", "1", "1", "3", "3"});
  EXPECT_EQ(Classify("5", "-2"), "Граница");
  EXPECT_EQ(Classify("-7", "0.25"), "Граница");
}

TEST_F(PotentialsWindow, Button2BeforeAnyTrainingDotsTheBottomLeftCorner) {
  rt::testing::BoxRecorder boxes;
  // Without training the coefficients are zero, so f is 0 for any point. The scales are zero as
  // well, which puts the dot's center at (0,370) whatever the coordinates; (1,368) is inside the
  // part that stays visible.
  EXPECT_EQ(Classify("3", "4"), "Граница");
  EXPECT_TRUE(boxes.Texts().empty());
  EXPECT_EQ(Pixel(1, 368), kRed);
}

TEST_F(PotentialsWindow, EmptyFieldClearsTheAreaAndKeepsTheMemo) {
  rt::testing::BoxRecorder boxes;
  Train(kDiagonalPairs);
  ASSERT_FALSE(Blank());
  // Edit1 is valid and Edit2 is empty, so reading stops between the x and the y of the first
  // point.
  Train({"7", "", "5", "5", "5", "5", "5", "5"});
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].kind, BoxKind::Error);
  EXPECT_EQ(boxes.Boxes()[0].text, "'' is not a valid floating point value.");
  EXPECT_TRUE(Blank());
  EXPECT_EQ(MemoLines(), std::vector<std::string>{"y=-(0+8x)/(8)"});
  const potentials::Training& t = form->State().Training;
  // The memo still shows the old formula, but the coefficients behind it are already zero.
  EXPECT_EQ(t.Coef, (potentials::Coefficients{0, 0, 0, 0}));
  EXPECT_EQ(t.Points[1].x, 7);  // read before the bad field
  EXPECT_EQ(t.Points[2].x, 2);  // after it: the old value stays
}

TEST_F(PotentialsWindow, AllFieldsEmptyStopsAtEdit1) {
  rt::testing::BoxRecorder boxes;
  Train({"", "", "", "", "", "", "", ""});
  // Eight bad fields give one message, because the first failed conversion ends the handler.
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"'' is not a valid floating point value."});
  EXPECT_TRUE(Blank());
  EXPECT_TRUE(MemoLines().empty());
}

TEST_F(PotentialsWindow, BadTestCoordinateLeavesClassAndPlot) {
  rt::testing::BoxRecorder boxes;
  Train(kDiagonalPairs);
  EXPECT_EQ(Classify("3", "0"), "1");
  // Picture() returns a reference, so a deep copy is needed for the later comparison to be with
  // the earlier state.
  const QImage before = Picture().copy();
  EXPECT_EQ(Classify("-4", "abc"), "1");
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"'abc' is not a valid floating point value."});
  // x is stored before y is converted, so the point is half updated although the class and the
  // plot stay as they were.
  EXPECT_EQ(form->State().Training.Points[5].x, -4);
  EXPECT_TRUE(Picture() == before);
}

TEST_F(PotentialsWindow, OverflowingProductEndsTheHandler) {
  rt::testing::BoxRecorder boxes;
  Train(kDiagonalPairs);
  // The first potential needs 4 * 1e308, beyond the largest double of about 1.8e308.
  Train({"1e308", "1", "2", "2", "-1", "-1", "-2", "-2"});
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Floating point overflow."});
  EXPECT_TRUE(Blank());
  EXPECT_EQ(MemoLines(), std::vector<std::string>{"y=-(0+8x)/(8)"});
}

TEST_F(PotentialsWindow, PointsAt1e15AreDrawnWithoutError) {
  rt::testing::BoxRecorder boxes;
  Train({"1e15", "1e15", "2e15", "2e15", "-1e15", "-1e15", "-2e15", "-2e15"});
  EXPECT_TRUE(boxes.Texts().empty());
  // Same steps as for the small diagonal pairs: the constant and xy terms cancel and the linear
  // ones double from 4E15 to 8E15.
  EXPECT_EQ(MemoLines(), std::vector<std::string>{"y=-(0+8E15x)/(8E15)"});
  EXPECT_EQ(Classify("3e15", "0"), "1");
  EXPECT_FALSE(Blank());
}

// The eight training fields in the layout's order, Enter, then the test point, Enter: the
// formula, the class and the picture's description, without the mouse.
TEST_F(PotentialsWindow, KeyboardAloneFromTrainingPointsToTheClass) {
  using rt::testing::Key;
  rt::testing::Activate(form.get());
  EXPECT_EQ(rt::testing::FocusName(), "Edit2");
  const std::vector<std::string> round = {"Edit1", "Edit3",  "Edit4",   "Edit5",   "Edit6",
                                          "Edit7", "Edit8",  "Button1", "Button2", "Memo1",
                                          "Edit9", "Edit10", "Edit11",  "Edit2"};
  // Fourteen tabs make one full round and end on Edit2 again, so the typing below starts in the
  // first field.
  EXPECT_EQ(rt::testing::TabWalk(14), round);
  // Going backwards visits the same controls in reverse; Edit2, the starting point, moves from the
  // front of the reversed list to its end.
  std::vector<std::string> back(round.rbegin() + 1, round.rend());
  back.push_back("Edit2");
  EXPECT_EQ(rt::testing::TabWalk(14, true), back);

  rt::testing::BoxRecorder boxes;
  // Edit2 (y of the first object) comes first in the tab order.
  for (const char* value : {"1", "1", "2", "2", "-1", "-1", "-2"}) {
    rt::testing::TypeKeys(value);
    Key(Qt::Key_Tab);
  }
  // The eighth value is typed without a Tab, so the focus is still in Edit8 when Return is
  // pressed.
  rt::testing::TypeKeys("-2");
  Key(Qt::Key_Return);
  EXPECT_EQ(MemoLines(), std::vector<std::string>{"y=-(0+8x)/(8)"});
  for (int i = 0; i < 4; ++i) Key(Qt::Key_Tab);  // the two buttons and the memo
  EXPECT_EQ(rt::testing::FocusName(), "Edit9");
  rt::testing::TypeKeys("3");
  Key(Qt::Key_Tab);
  rt::testing::TypeKeys("0");
  // The keypad's Enter is a different key code from Return, so both are covered by this test.
  Key(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(rt::Text(Edit(11)), "1");
  EXPECT_TRUE(boxes.Texts().empty());
  EXPECT_EQ(Pixel(436, 186), kGreen);
}

// Enter presses "Построить разделяющие функции" from a training field and "Распределить объект
// тестовой выборки" from a test coordinate; the class field presses nothing.
TEST_F(PotentialsWindow, EnterPressesTheButtonThatReadsTheField) {
  rt::testing::Activate(form.get());
  auto* build = Find<QPushButton>(form.get(), "Button1");
  auto* classify = Find<QPushButton>(form.get(), "Button2");
  rt::testing::BoxRecorder boxes;
  for (int n = 1; n <= 11; ++n) {
    Edit(n)->setFocus();
    EXPECT_EQ(build->isDefault(), n <= 8) << n;
    EXPECT_EQ(classify->isDefault(), n == 9 || n == 10) << n;
    rt::testing::Key(Qt::Key_Return);  // every field empty: the error of the first one read
  }
  // Ten presses give ten errors: eight from the training fields, which stop at Edit1, and two from
  // the test fields, which stop at Edit9. Edit11 adds none.
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>(10, "'' is not a valid floating point value."));
  EXPECT_TRUE(form->State().Training.Coef == (potentials::Coefficients{0, 0, 0, 0}));
}

TEST_F(PotentialsWindow, ScreenReadersReadFieldsByClassObjectAndLabel) {
  // Edit4 to Edit8 are not children of their "Объект" boxes, yet their names include them, so a
  // name can't be built from the parent chain alone. The "=" of the labels is left out.
  const std::pair<const char*, const char*> names[] = {
      {"Edit1", "Для первого класса, Объект 1, x"},
      {"Edit2", "Для первого класса, Объект 1, y"},
      {"Edit3", "Для первого класса, Объект 2, x"},
      {"Edit4", "Для первого класса, Объект 2, y"},
      {"Edit5", "Для второго класса, Объект 1, x"},
      {"Edit6", "Для второго класса, Объект 1, y"},
      {"Edit7", "Для второго класса, Объект 2, x"},
      {"Edit8", "Для второго класса, Объект 2, y"},
      {"Edit9", "Тестовая выборка, x"},
      {"Edit10", "Тестовая выборка, y"},
      {"Edit11", "Объект относится к классу №"},
      {"Memo1", "Разделяющая функция"},
      {"Button1", "Построить разделяющие функции"},
      {"Button2", "Распределить объект тестовой выборки"},
      {"GroupBox4", "Объект 1"},
      {"PaintBox1", "График разделяющей функции"},
  };
  for (const auto& [control, name] : names)
    EXPECT_EQ(rt::testing::AccessibleText(Find<QWidget>(form.get(), control)), name) << control;
}

// The description follows the picture: cleared with it, the formula exactly as the memo shows
// it with the training points, then each test point with its class as Edit11 shows it.
TEST_F(PotentialsWindow, PictureDescriptionFollowsWhatIsDrawn) {
  const auto described = [&] {
    return rt::testing::AccessibleText(Find<QWidget>(form.get(), "PaintBox1"),
                                       QAccessible::Description);
  };
  rt::testing::BoxRecorder boxes;
  EXPECT_EQ(described(), rt::kEmptyPictureText);
  Classify("3", "4");
  EXPECT_EQ(described(), "Тестовые объекты: (3; 4) — Граница");
  // With a decimal comma, coordinates need the semicolon between them to stay readable. The value
  // -2,5 brings the separator into the description while the formula stays that of the diagonal
  // pairs.
  rt::SetDecimalSeparator(',');
  Train({"1", "1", "2", "2", "-1", "-1", "-2", "-2,5"});
  const std::string plot = "Кривая " + MemoLines().front() +
                           "; обучающие объекты класса 1: (1; 1), (2; 2), класса 2: (-1; -1), "
                           "(-2; -2,5)";
  EXPECT_EQ(described(), plot);
  Classify("3", "0");
  Classify("-3,5", "0");
  EXPECT_EQ(described(), plot + "; тестовые объекты: (3; 0) — класс 1, (-3,5; 0) — класс 2");
  Train({"7", "", "5", "5", "5", "5", "5", "5"});
  EXPECT_EQ(described(), rt::kEmptyPictureText);
  // The separator outlives this window, and other tests type numbers with a point, so it is put
  // back.
  rt::SetDecimalSeparator('.');
}

TEST_F(PotentialsWindow, SvgShowsTheBoundaryAxesAndDots) {
  rt::testing::BoxRecorder boxes;
  Train(kDiagonalPairs);
  Classify("3", "0");
  Classify("-3", "0");
  auto* box = Find<rt::PaintBox>(form.get(), "PaintBox1");
  EXPECT_TRUE(rt::testing::SvgShowsTheScreenPicture(*box));
  // Without the bevel under the area: its outline is on the screen, not in the picture.
  const QImage picture = rt::PictureImage(*box);
  // The paint area is a direct child of the form, so its geometry is already in the form's
  // coordinates. Grabbing the form includes the bevel beneath the area.
  const QImage screen = form->grab(box->geometry()).toImage();
  EXPECT_EQ(picture.pixel(1, 0), qRgb(240, 240, 240));
  EXPECT_NE(screen.pixel(1, 0), qRgb(240, 240, 240));
}

}  // namespace
