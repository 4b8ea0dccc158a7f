// The window "Ход решения" of potentials: opened before and after a press, following each new
// training and test point, the details of a worked training's steps, what each step's picture
// shows, the steps a press that stops ends with, and the English window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/numtext.h"
#include "course_view.h"
#include "form.h"
#include "plot.h"
#include "qt/main_window.h"
#include "qt/paint_area.h"
#include "qt/step_window.h"
#include "testing/language_testing.h"
#include "testing/window_testing.h"

namespace {

using potentials::PlanePoint;
using rt::testing::Find;
using Inputs = std::array<const char*, 8>;

// Class 1: (0.5; 0.5), (1; 2); class 2: (-1; -1), (-2; -0.5): trained in 3 passes with a
// correction - in the first and a correction + in the second.
const Inputs kFractions = {"0.5", "0.5", "1", "2", "-1", "-1", "-2", "-0.5"};
const Inputs kDiagonalPairs = {"1", "1", "2", "2", "-1", "-1", "-2", "-2"};

const QRgb kBlack = qRgb(0, 0, 0), kGreen = qRgb(0, 128, 0);

class PotentialsCourse : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::testing::App();
    auto client = std::make_unique<TForm1>();
    form = client.get();
    window = std::make_unique<rt::MainWindow>(std::move(client));
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  QLineEdit* Edit(int n) {
    const std::string name = "Edit" + std::to_string(n);
    return Find<QLineEdit>(form, name.c_str());
  }
  void Train(const Inputs& values) {
    for (int i = 0; i < 8; ++i) rt::testing::Type(Edit(i + 1), values[static_cast<std::size_t>(i)]);
    rt::testing::Click(Find<QPushButton>(form, "Button1"));
  }
  void Classify(const char* x, const char* y) {
    rt::testing::Type(Edit(9), x);
    rt::testing::Type(Edit(10), y);
    rt::testing::Click(Find<QPushButton>(form, "Button2"));
  }
  // Ctrl+T in the main window opens the step window and gives it the keyboard.
  QWidget* Open() { return rt::testing::OpenStepWindow(form); }
  QTableView* Table() { return Find<QTableView>(form, "StepTable"); }
  int Rows() { return Table()->model()->rowCount(); }
  int Row() { return Table()->currentIndex().row(); }
  void GoTo(int row) {
    Table()->selectionModel()->setCurrentIndex(
        Table()->model()->index(row, 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  std::string Cell(int row, int column) {
    return Table()->model()->index(row, column).data().toString().toStdString();
  }
  std::string Details() {
    return Find<QPlainTextEdit>(form, "StepDetails")->toPlainText().toStdString();
  }
  std::string Described() {
    return rt::testing::AccessibleText(Find<QWidget>(form, "StepPicture"),
                                       QAccessible::Description);
  }
  const QImage& Picture() { return Find<rt::PaintBox>(form, "StepPicture")->image(); }
  // The pixel of a plane point in the frame of the last training.
  QPoint PixelOf(PlanePoint q) {
    const potentials::PlotFrame& f = form->State().Frame;
    return {potentials::X(f, q.x), potentials::Y(f, q.y)};
  }
  // Whether some pixel within `radius` of `at` has this colour.
  bool Near(QPoint at, QRgb color, int radius = 1) {
    const QImage& image = Picture();
    for (int y = at.y() - radius; y <= at.y() + radius; ++y)
      for (int x = at.x() - radius; x <= at.x() + radius; ++x)
        if (image.valid(x, y) && image.pixel(x, y) == color) return true;
    return false;
  }
  // The square around the point's dot is drawn: its four corners are black.
  bool Marked(PlanePoint q) {
    const QPoint c = PixelOf(q);
    const int r = potentials::kMarkRadius;
    const QImage& image = Picture();
    for (const QPoint corner :
         {c + QPoint(-r, -r), c + QPoint(r, -r), c + QPoint(r, r), c + QPoint(-r, r)})
      if (image.pixel(corner) != kBlack) return false;
    return true;
  }
  bool Blank() {
    const QImage& image = Picture();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qAlpha(image.pixel(x, y)) != 0) return false;
    return true;
  }

  TForm1* form;
  std::unique_ptr<rt::MainWindow> window;
  rt::testing::BoxRecorder boxes;
};

TEST_F(PotentialsCourse, BeforeAnyPressTheWindowSaysWhichButtonToPress) {
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(Find<QLabel>(form, "StepHint")->text().toStdString(),
            "Нажмите «Построить разделяющие функции».");
  EXPECT_EQ(form->findChild<QWidget*>("StepWindow")->windowTitle().toStdString(),
            "Ход решения — Распознавание объектов методом потенциалов");
}

// Worked out by hand: f = K0 + K1*x + K2*y + K3*x*y, the potential of (a; b) is
// (1, 4a, 4b, 16ab).
TEST_F(PotentialsCourse, TheWorkedTrainingStepByStep) {
  Train(kFractions);
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(Rows(), 14);
  EXPECT_EQ(Row(), 13);  // the last step: the verdict
  EXPECT_EQ(Details(),
            "Итог после проходов: 3\n"
            "f(0.5; 0.5) в объекте 1 в последнем проходе = 18\n"
            "объект 1 строго на стороне класса 1: функция разделяет классы\n"
            "Функция: K0 = 1, K1 = 10, K2 = 14, K3 = 20\n"
            "Граница: y=-(1+10x)/(14+20x)");

  struct Expected {
    int row;
    std::vector<std::string> cells;  // after the step's number
    std::string details;
  };
  const Expected steps[] = {
      {0,
       {"Начало", "", "1", "1", "", "", "y=-(1+2x)/(2+4x)"},
       "Начало: функция — потенциал объекта 1 класса 1 в точке (0.5; 0.5)\n"
       "Функция: K0 = 1, K1 = 2, K2 = 2, K3 = 4\n"
       "Граница: y=-(1+2x)/(2+4x)"},
      // 1 + 2 + 4 + 8 = 15 at (1; 2): already on the side of class 1.
      {1,
       {"Предъявление", "1", "2", "1", "15", "нет", "y=-(1+2x)/(2+4x)"},
       "Проход 1, объект 2 класса 1 в точке (1; 2)\n"
       "f(1; 2) до коррекции = 15\n"
       "Коррекции нет: объект на стороне своего класса или на границе\n"
       "Функция после: K0 = 1, K1 = 2, K2 = 2, K3 = 4\n"
       "Граница: y=-(1+2x)/(2+4x)"},
      // 1 - 2 - 2 + 4 = 1 at (-1; -1), class 2 above zero: (1, -4, -4, 16) subtracted.
      {2,
       {"Предъявление", "1", "3", "2", "1", "-", "y=-(0+6x)/(6-12x)"},
       "Проход 1, объект 3 класса 2 в точке (-1; -1)\n"
       "f(-1; -1) до коррекции = 1\n"
       "Коррекция -: объект класса 2 при f > 0, его потенциал вычтен\n"
       "Функция после: K0 = 0, K1 = 6, K2 = 6, K3 = -12\n"
       "Граница: y=-(0+6x)/(6-12x)"},
      // 6 + 12 - 24 = -6 at (1; 2), class 1 below zero: (1, 4, 8, 32) added.
      {5,
       {"Предъявление", "2", "2", "1", "-6", "+", "y=-(1+10x)/(14+20x)"},
       "Проход 2, объект 2 класса 1 в точке (1; 2)\n"
       "f(1; 2) до коррекции = -6\n"
       "Коррекция +: объект класса 1 при f < 0, его потенциал прибавлен\n"
       "Функция после: K0 = 1, K1 = 10, K2 = 14, K3 = 20\n"
       "Граница: y=-(1+10x)/(14+20x)"},
  };
  for (const Expected& e : steps) {
    SCOPED_TRACE(e.row);
    GoTo(e.row);
    EXPECT_EQ(Details(), e.details);
    for (std::size_t c = 0; c < e.cells.size(); ++c)
      EXPECT_EQ(Cell(e.row, static_cast<int>(c) + 1), e.cells[c]) << c;
  }

  // Only the two corrections, and the pass to jump to.
  auto* only = Find<QCheckBox>(form, "ChangesOnly");
  ASSERT_TRUE(only->isVisible());
  only->setChecked(true);
  ASSERT_EQ(Rows(), 2);
  EXPECT_EQ(Cell(0, 0), "3");
  EXPECT_EQ(Cell(1, 0), "6");
  only->setChecked(false);
  Find<QPushButton>(form, "FirstStep")->click();
  EXPECT_EQ(Row(), 0);
  Find<QPushButton>(form, "NextStep")->click();
  EXPECT_EQ(Row(), 1);
}

TEST_F(PotentialsCourse, NumbersInTheLocalesDecimalSeparator) {
  const char separator = rt::DecimalSeparator();
  rt::SetDecimalSeparator(',');
  Train({"0,5", "0,5", "1", "2", "-1", "-1", "-2", "-0,5"});
  ASSERT_NE(Open(), nullptr);
  GoTo(0);
  const std::string details = Details();
  rt::SetDecimalSeparator(separator);
  EXPECT_EQ(details.substr(0, details.find('\n')),
            "Начало: функция — потенциал объекта 1 класса 1 в точке (0,5; 0,5)");
}

TEST_F(PotentialsCourse, FollowsEachTrainingAndTestPoint) {
  ASSERT_NE(Open(), nullptr);
  Train(kFractions);
  EXPECT_EQ(Rows(), 14);
  EXPECT_EQ(Row(), 13);
  // A new training replaces the course; each test point adds its step and shows it.
  Train(kDiagonalPairs);
  EXPECT_EQ(Rows(), 10);
  EXPECT_EQ(Row(), 9);
  Classify("3", "0");
  EXPECT_EQ(Rows(), 11);
  EXPECT_EQ(Row(), 10);
  EXPECT_EQ(Details(),
            "Тестовый объект в точке (3; 0)\n"
            "f(3; 0) = 24\n"
            "Класс: 1\n"
            "Функция обучения: K0 = 0, K1 = 8, K2 = 8, K3 = 0\n"
            "Граница: y=-(0+8x)/(8)");
  Classify("1", "-1");
  EXPECT_EQ(Rows(), 12);
  EXPECT_EQ(Cell(11, 1), "Тестовый объект");
  EXPECT_EQ(Cell(11, 4), "Граница");
  // The step before is still the first test point's.
  GoTo(10);
  EXPECT_EQ(Cell(10, 5), "24");
  EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(PotentialsCourse, APressThatStopsEndsItsCourseAtTheError) {
  struct Case {
    const char* name;
    Inputs training;
    int rows;
    std::string details;  // how they begin
  };
  const Case cases[] = {
      {"BadText",
       {"3", "4", "5", "abc", "7", "8", "9", "10"},
       1,
       "Обучение остановлено до вычислений:\n'abc' is not a valid floating point value."},
      {"OverflowPresentingPoint2",
       {"1", "1", "1e308", "1", "-1", "-1", "-2", "-2"},
       2,
       "Сбой в проходе 1 при предъявлении объекта 2 (1E308; 1):\n"
       "Floating point overflow.\n"
       "Функция в силе: K0 = 1, K1 = 4, K2 = 4, K3 = 16\n"
       "Граница: y=-(1+4x)/(4+16x)"},
      // Trained in 9 passes; a frame without width.
      {"FrameWithoutWidth",
       {"1e17", "1", "1e17", "2", "1e17", "3", "1e17", "4"},
       1 + 4 * 9 + 2,
       "Сбой при построении рамки рисунка после итога обучения:\n"
       "Floating point division by zero.\n"
       "Функция в силе: "},
  };
  ASSERT_NE(Open(), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Train(c.training);
    ASSERT_EQ(Rows(), c.rows);
    EXPECT_EQ(Row(), c.rows - 1);
    EXPECT_EQ(Details().substr(0, c.details.size()), c.details);
    // The main window drew nothing: neither does any step.
    EXPECT_TRUE(Blank());
    GoTo(0);
    EXPECT_TRUE(Blank());
    EXPECT_EQ(Described(), "Ничего не нарисовано");
  }
  EXPECT_EQ(boxes.Texts().size(), std::size(cases));

  // A test point whose coordinate is no number ends the course it appends to.
  Train(kDiagonalPairs);
  Classify("3", "abc");
  EXPECT_EQ(Rows(), 11);
  EXPECT_EQ(Row(), 10);
  EXPECT_EQ(Details(),
            "Распределение остановлено до вычислений:\n'abc' is not a valid floating point value.");
}

TEST_F(PotentialsCourse, EachPictureShowsTheCurveAfterItsStepAndMarksItsPoint) {
  Train(kFractions);
  Classify("3", "0");
  ASSERT_NE(Open(), nullptr);
  const std::array<PlanePoint, 4> points{{{0.5, 0.5}, {1, 2}, {-1, -1}, {-2, -0.5}}};
  // At x = -1 the curve after the first correction, y = 6/18, and the trained one,
  // y = -9/-6 ... on the other side of zero: -(1 - 10)/(14 - 20) = -1.5.
  const QPoint afterFirst = PixelOf({-1, 1.0 / 3}), trained = PixelOf({-1, -1.5});

  GoTo(2);  // point 3 presented, its potential subtracted
  EXPECT_TRUE(Marked(points[2]));
  EXPECT_FALSE(Marked(points[1]));
  EXPECT_TRUE(Near(afterFirst, kBlack));
  EXPECT_FALSE(Near(trained, kBlack));
  EXPECT_EQ(Described(), "Кривая y=-(0+6x)/(6-12x); отмечен объект 3 (-1; -1)");
  // The training points are dotted in their classes' colours at every step.
  EXPECT_EQ(Picture().pixel(PixelOf(points[1])), kGreen);
  EXPECT_EQ(Picture().pixel(PixelOf(points[3])), qRgb(255, 0, 0));

  GoTo(5);  // point 2 presented, its potential added: the trained curve
  EXPECT_TRUE(Marked(points[1]));
  EXPECT_FALSE(Marked(points[2]));
  EXPECT_FALSE(Near(afterFirst, kBlack));
  EXPECT_TRUE(Near(trained, kBlack));

  GoTo(13);  // the verdict is about point 1
  EXPECT_TRUE(Marked(points[0]));

  GoTo(14);  // the test point: its dot in its class's colour, marked
  EXPECT_EQ(Picture().pixel(PixelOf({3, 0})), kGreen);
  EXPECT_TRUE(Marked({3, 0}));
  EXPECT_FALSE(Marked(points[0]));
  EXPECT_EQ(Described(), "Кривая y=-(1+10x)/(14+20x); отмечен тестовый объект (3; 0) класса 1");

  // The trained step draws what the main window drew, except the mark.
  GoTo(13);
  const QImage& main = Find<rt::PaintBox>(form, "PaintBox1")->image();
  const QImage& step = Picture();
  ASSERT_EQ(main.size(), step.size());
  const QPoint mark = PixelOf(points[0]);
  int differ = 0;
  for (int y = 0; y < main.height(); ++y)
    for (int x = 0; x < main.width(); ++x)
      if (main.pixel(x, y) != step.pixel(x, y) &&
          (std::abs(x - mark.x()) > potentials::kMarkRadius ||
           std::abs(y - mark.y()) > potentials::kMarkRadius) &&
          main.pixel(x, y) != kGreen)  // the test point's dot, only in the main window
        ++differ;
  EXPECT_EQ(differ, 0);
}

// f = 1 + 4x from the start: every step's picture has the vertical line x = -0.25 (column 259)
// over the full height and no curve; the marks lie on the x axis (row 186) with the points.
TEST_F(PotentialsCourse, AVerticalBoundaryIsDrawnAsInTheMainWindow) {
  Train({"1", "0", "2", "0", "-1", "0", "-2", "0"});
  ASSERT_NE(Open(), nullptr);
  ASSERT_GT(Rows(), 1);
  for (int row = 0; row < Rows(); ++row) {
    GoTo(row);
    const QImage& image = Picture();
    int onTheLine = 0, elsewhere = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == kBlack) {
          if (x == 259)
            ++onTheLine;
          else if (std::abs(y - 186) > potentials::kMarkRadius)
            ++elsewhere;
        }
    EXPECT_EQ(onTheLine, 370) << row;
    EXPECT_EQ(elsewhere, 0) << row;
  }
  EXPECT_EQ(Described().rfind("Кривая x=-(1)/(4)", 0), 0u) << Described();
}

// Every kind of step in the English step window: its table, details and picture description.
TEST(EnglishPotentialsCourse, NoRussianLeftInAnyStep) {
  rt::testing::App();
  rt::testing::LanguageScope english(rt::Language::English);
  rt::MainWindow window(std::make_unique<TForm1>());
  window.show();
  QWidget* form = window.Client();
  rt::testing::BoxRecorder boxes;
  QWidget* steps = rt::OpenCourse(form);
  ASSERT_NE(steps, nullptr);
  EXPECT_EQ(Find<QLabel>(form, "StepHint")->text().toStdString(),
            "Press “Build the decision function”.");
  for (const std::string& text : rt::testing::CyrillicTexts(steps)) ADD_FAILURE() << text;

  const auto train = [&](const Inputs& values) {
    for (int i = 0; i < 8; ++i) {
      const std::string name = "Edit" + std::to_string(i + 1);
      rt::testing::Type(Find<QLineEdit>(form, name.c_str()), values[static_cast<std::size_t>(i)]);
    }
    rt::testing::Click(Find<QPushButton>(form, "Button1"));
  };
  const auto classify = [&](const char* x, const char* y) {
    rt::testing::Type(Find<QLineEdit>(form, "Edit9"), x);
    rt::testing::Type(Find<QLineEdit>(form, "Edit10"), y);
    rt::testing::Click(Find<QPushButton>(form, "Button2"));
  };
  auto* table = Find<QTableView>(form, "StepTable");
  const auto everyStep = [&](const char* name) {
    SCOPED_TRACE(name);
    for (int row = 0; row < table->model()->rowCount(); ++row) {
      table->selectionModel()->setCurrentIndex(
          table->model()->index(row, 0),
          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
      for (const std::string& text : rt::testing::CyrillicTexts(steps))
        ADD_FAILURE() << "step " << row + 1 << ": " << text;
    }
  };
  // Both corrections, the separating verdict, test points of a class, on the boundary, not
  // read and overflowing.
  train(kFractions);
  classify("3", "0");
  classify("-0.5", "1");
  classify("x", "0");
  classify("1e308", "1e308");
  everyStep("Fractions");
  train({"0", "0", "1", "1", "2", "0", "0", "2"});
  everyStep("FirstPointOnTheBoundary");
  train({"-1", "-1", "-1", "-1", "1", "1", "-1", "-1"});
  everyStep("PassLimit");
  train({"3", "4", "5", "abc", "7", "8", "9", "10"});
  everyStep("BadText");
  train({"1", "1", "1e308", "1", "-1", "-1", "-2", "-2"});
  everyStep("Overflow");
  train({"1e17", "1", "1e17", "2", "1e17", "3", "1e17", "4"});
  everyStep("FrameWithoutWidth");
  EXPECT_FALSE(boxes.Texts().empty());
}

}  // namespace
