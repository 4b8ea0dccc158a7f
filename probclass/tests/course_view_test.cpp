// The window "Ход решения" of probclass: it follows each press at its last step, shows every
// stage's numbers as the main window writes them, pictures the stages (the areas behind the
// sums shaded between their bounds), ends a stopped press at its error, and lets the threshold
// be moved at the figures without touching the main window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <tuple>

#include "core/numtext.h"
#include "core/rounding.h"
#include "course_view.h"
#include "form.h"
#include "plot.h"
#include "qt/fields.h"
#include "qt/main_window.h"
#include "qt/message_box.h"
#include "qt/paint_area.h"
#include "qt/step_window.h"
#include "testing/language_testing.h"
#include "testing/sequence_random.h"
#include "testing/window_testing.h"

namespace {

using namespace probclass;
using rt::testing::Find;

// Class 1 alternates -100 and 100, class 2 alternates 100 and 300 (worked example: means 0 and
// 200, both deviations 100).
const std::vector<int32_t> kWorked = {0, 0, 200, 200};

// The columns of the picture that hold a colour, first and last (-1, -1 for none).
std::pair<int, int> Columns(const QImage& image, rt::Color color) {
  const QRgb rgb = qRgb(color.r, color.g, color.b);
  int first = -1, last = -1;
  const int ratio = static_cast<int>(image.devicePixelRatio());
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      if (image.pixel(x, y) == rgb) {
        if (first < 0) first = x / ratio;
        last = x / ratio;
        break;
      }
  return {first, last};
}

class ProbclassSteps : public ::testing::Test {
 protected:
  explicit ProbclassSteps(std::vector<int32_t> sequence = kWorked) {
    rt::testing::App();
    auto client = std::make_unique<TForm1>(std::make_unique<rt::SequenceRandom>(sequence));
    form = client.get();
    window = std::make_unique<rt::MainWindow>(std::move(client));
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  ~ProbclassSteps() override { rt::SetDecimalSeparator('.'); }

  void Press(const char* p1, const char* p2) {
    rt::testing::Type(Find<QLineEdit>(form, "Edit1"), p1);
    rt::testing::Type(Find<QLineEdit>(form, "Edit2"), p2);
    rt::testing::Click(Find<QPushButton>(form, "Button1"));
  }
  QWidget* Open() {
    rt::testing::Activate(window.get());
    return rt::testing::OpenStepWindow(form);
  }
  QTableView* Table() { return Find<QTableView>(form, "StepTable"); }
  int Rows() { return Table()->model()->rowCount(); }
  int Row() { return Table()->currentIndex().row(); }
  std::string Cell(int row, int column) {
    return Table()->model()->index(row, column).data().toString().toStdString();
  }
  void GoTo(int row) {
    Find<QPushButton>(form, "FirstStep")->click();
    for (int i = 0; i < row; ++i) Find<QPushButton>(form, "NextStep")->click();
  }
  std::string Details() {
    return Find<QPlainTextEdit>(form, "StepDetails")->toPlainText().toStdString();
  }
  rt::PaintBox* Picture() { return Find<rt::PaintBox>(form, "StepPicture"); }
  std::string Field(const char* name) { return rt::Text(Find<QLineEdit>(form, name)); }

  TForm1* form;
  std::unique_ptr<rt::MainWindow> window;
};

TEST_F(ProbclassSteps, FollowsEachPressAtItsLastStepWithTheWorkedNumbers) {
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(Find<QLabel>(form, "StepHint")->text().toStdString(), "Нажмите «Показать результат».");
  Press("0.5", "0.5");
  ASSERT_EQ(Rows(), 5);
  EXPECT_EQ(Row(), 4);
  const std::vector<std::string> stages = {"Выборки", "Взвешенные плотности", "Порог",
                                           "Сумма пропуска", "Ошибки"};
  for (int row = 0; row < 5; ++row) EXPECT_EQ(Cell(row, 1), stages[row]);
  // The figures as the main window's fields write them, with the sums they come from.
  const std::string fa = Field("Edit3"), miss = Field("Edit4"), total = Field("Edit5");
  EXPECT_EQ(Cell(4, 2), fa + "; " + miss + "; " + total);
  const std::string figures = Details();
  EXPECT_NE(figures.find(" / 0.5 = " + fa + "\n"), std::string::npos) << figures;
  EXPECT_NE(figures.find(" / 0.5 = " + miss + "\n"), std::string::npos) << figures;
  EXPECT_NE(figures.find("Суммарная ошибка классификации = " + fa + " + " + miss + " = " + total),
            std::string::npos)
      << figures;

  GoTo(0);
  EXPECT_EQ(Details(),
            "Объём каждой выборки: 10000\n"
            "Класс C1: среднее 0, среднеквадратичное отклонение 100\n"
            "Класс C2: среднее 200, среднеквадратичное отклонение 100");
  GoTo(1);
  EXPECT_EQ(Details().substr(0, Details().find('\n')), "p(C1) = 0.5, p(C2) = 0.5");
  GoTo(2);
  EXPECT_NE(Details().find("Взвешенные плотности пересекаются при x = 100"), std::string::npos)
      << Details();

  // A comma locale writes every number with a comma, as the main window does; a new press is
  // followed at its last step.
  rt::SetDecimalSeparator(',');
  Press("0,3", "0,7");
  EXPECT_EQ(Row(), 4);
  GoTo(1);
  EXPECT_EQ(Details().substr(0, Details().find('\n')), "p(C1) = 0,3, p(C2) = 0,7");
}

// What each stage's picture shows: the unweighted and weighted curves, the threshold, and the
// areas behind the sums shaded exactly between their bounds.
TEST_F(ProbclassSteps, EachStagesPictureShowsItsState) {
  Press("0.5", "0.5");
  ASSERT_NE(Open(), nullptr);
  const int threshold = rt::Round(rt::StrToFloat(Cell(2, 2).substr(4)));  // "T = ..."
  const auto at = [&](int row) {
    GoTo(row);
    return Picture()->image().copy();
  };
  // Samples: the bells unweighted stand twice as high as weighted by 0.5 (away from the peaks,
  // which the frame cuts off).
  const auto redTop = [](const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
      if (image.pixel(250, y) == qRgb(255, 0, 0)) return y;
    return -1;
  };
  const QImage samples = at(0), densities = at(1);
  EXPECT_NEAR(470 - redTop(samples), 2 * (470 - redTop(densities)), 3);
  for (const QImage& image : {samples, densities}) {
    EXPECT_EQ(Columns(image, rt::clGreen).first, -1);
    EXPECT_EQ(Columns(image, kFalseAlarmShade).first, -1);
  }
  // The threshold: its line and the false-alarm area left of it, no miss area yet.
  const QImage scan = at(2);
  EXPECT_EQ(Columns(scan, rt::clGreen), std::make_pair(threshold, threshold));
  EXPECT_EQ(Columns(scan, kFalseAlarmShade), std::make_pair(1, threshold - 1));
  EXPECT_EQ(Columns(scan, kMissShade).first, -1);
  // The figures: the miss area from the threshold to the frame (its sum runs on to 1000).
  const QImage figures = at(4);
  EXPECT_EQ(Columns(figures, kFalseAlarmShade), std::make_pair(1, threshold - 1));
  EXPECT_EQ(Columns(figures, kMissShade).first, threshold + 1);  // the line covers its column
  // ... up to where the weighted class-1 curve meets the zero line (x = 100 + 2.7 deviations).
  EXPECT_NEAR(Columns(figures, kMissShade).second, 370, 10);
  EXPECT_NE(rt::testing::AccessibleText(Picture(), QAccessible::Description).find("порог"),
            std::string::npos);
}

// The threshold moves by keys, typing and the mouse at the figures; the figures there stand
// beside the program's, and the main window keeps its own.
TEST_F(ProbclassSteps, TheThresholdMovesWithoutTouchingTheMainWindow) {
  Press("0.5", "0.5");
  const QImage main = Find<rt::PaintBox>(form, "PaintBox1")->image().copy();
  const std::string fa = Field("Edit3");
  ASSERT_NE(Open(), nullptr);
  auto* figures = Find<QLabel>(form, "ThresholdFigures");
  ASSERT_TRUE(figures->isVisible());
  const auto movedShown = [figures] { return figures->text().contains("При сдвинутом пороге"); };
  EXPECT_FALSE(movedShown());
  const std::string program = Field("MovedThreshold");

  Picture()->setFocus();
  QTest::keyClick(Picture(), Qt::Key_Right);
  QTest::keyClick(Picture(), Qt::Key_Right, Qt::ShiftModifier);
  const Extended moved = rt::StrToFloat(Field("MovedThreshold"));
  EXPECT_NEAR(static_cast<double>(moved - rt::StrToFloat(program)), 0.011, 1e-9);
  ASSERT_TRUE(movedShown());
  EXPECT_NE(figures->text().toStdString().find("ложная тревога " + fa), std::string::npos);
  // A screen reader hears both thresholds' figures, the textbook's beside the program's.
  const std::string heard = rt::testing::AccessibleText(figures, QAccessible::Description);
  EXPECT_EQ(heard, figures->text().toStdString());
  for (const char* part : {"При пороге программы", "При сдвинутом пороге", "P(x < T | C2)", "P_e"})
    EXPECT_NE(heard.find(part), std::string::npos) << part;
  QTest::keyClick(Picture(), Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(Picture(), Qt::Key_Left);
  EXPECT_EQ(Field("MovedThreshold"), program);
  EXPECT_FALSE(movedShown());  // back at the program's threshold

  // Typed: the moved line and the areas follow it, the green line stays.
  auto* field = Find<QLineEdit>(form, "MovedThreshold");
  rt::testing::Type(field, "300");
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(Field("MovedThreshold"), "300");
  const QImage& picture = Picture()->image();
  EXPECT_EQ(Columns(picture, rt::Color{160, 0, 160}), std::make_pair(300, 300));
  EXPECT_EQ(Columns(picture, kFalseAlarmShade).second, 299);
  EXPECT_EQ(Columns(picture, kMissShade).first, 301);
  EXPECT_EQ(Columns(picture, rt::clGreen).first, rt::Round(rt::StrToFloat(program)));
  EXPECT_EQ(Row(), 4);  // the step stays

  // Dragged with the mouse.
  QTest::mousePress(Picture(), Qt::LeftButton, {}, QPoint(250, 200));
  QTest::mouseRelease(Picture(), Qt::LeftButton, {}, QPoint(250, 200));
  EXPECT_EQ(Field("MovedThreshold"), "250");

  // Bad texts say so and move nothing.
  rt::testing::BoxRecorder boxes;
  for (const char* text : {"abc", "5000"}) {
    rt::testing::Type(field, text);
    QTest::keyClick(field, Qt::Key_Return);
  }
  ASSERT_EQ(boxes.Texts().size(), 2u);
  EXPECT_EQ(boxes.Texts()[0], "'abc' is not a valid floating point value.");
  EXPECT_EQ(boxes.Texts()[1], "Порог должен лежать от -100 до 639.999.");
  EXPECT_EQ(Columns(Picture()->image(), rt::Color{160, 0, 160}), std::make_pair(250, 250));

  // At other steps there is nothing to move.
  GoTo(2);
  EXPECT_FALSE(figures->isVisible());
  // The main window is as the press left it.
  EXPECT_EQ(Field("Edit3"), fa);
  EXPECT_EQ(Find<rt::PaintBox>(form, "PaintBox1")->image(), main);
}

TEST_F(ProbclassSteps, RejectedPriorsLeaveTheirMessageAsTheOnlyStep) {
  rt::testing::BoxRecorder boxes;
  Press("0.6", "0.6");
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(Rows(), 1);
  EXPECT_EQ(Cell(0, 1), "Сообщение");
  EXPECT_NE(Details().find("Cумма вероятностей должна быть равна 1!"), std::string::npos);
  EXPECT_EQ(form->findChild<QWidget*>("ThresholdPanel"), nullptr);
}

// The tab order of the step window, which the end-to-end check walks: the table first, then
// the details.
TEST_F(ProbclassSteps, TabGoesFromTheTableToTheDetails) {
  Press("0", "1");
  QWidget* steps = Open();
  ASSERT_NE(steps, nullptr);
  std::vector<std::string> chain;
  for (QWidget* w = steps->nextInFocusChain(); w != steps && chain.size() < 2;
       w = w->nextInFocusChain()) {
    if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) != 0)
      chain.push_back(w->objectName().toStdString());
  }
  // From the table straight to the numbers of its step.
  EXPECT_EQ(chain, (std::vector<std::string>{"StepTable", "StepDetails"}));
  EXPECT_NE(Details().find("Суммарная ошибка классификации = 1 + 0 = 1"), std::string::npos);
  // The textbook's miss figure has no prior to divide by.
  EXPECT_NE(Details().find("P(x ≥ T | C1) = — (p(C1) = 0)"), std::string::npos);
}

// A press stopped by a number that cannot be read shows that message as its one step, in
// place of the course shown before.
TEST_F(ProbclassSteps, AnUnreadableNumberIsTheOnlyStep) {
  rt::testing::BoxRecorder boxes;
  Press("0.5", "0.5");
  ASSERT_NE(Open(), nullptr);
  for (const auto& [p1, p2, message] :
       {std::tuple{"abc", "0.5", "'abc' is not a valid floating point value."},
        std::tuple{"0.5", "", "'' is not a valid floating point value."}}) {
    Press(p1, p2);
    ASSERT_EQ(Rows(), 1) << message;
    EXPECT_EQ(Cell(0, 1), message);
    EXPECT_EQ(Details(), message);
    EXPECT_EQ(boxes.Texts().back(), message);
    EXPECT_EQ(form->findChild<QWidget*>("ThresholdPanel"), nullptr);
  }
}

class ProbclassStoppedSteps : public ProbclassSteps {
 protected:
  ProbclassStoppedSteps() : ProbclassSteps({5}) {}
};

// Every value the same: the deviations are 0 and the scan divides by zero. The course ends at
// that error, after the stages completed.
TEST_F(ProbclassStoppedSteps, AFailingPressEndsAtItsError) {
  rt::testing::BoxRecorder boxes;
  Press("0.5", "0.5");
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(Rows(), 3);
  EXPECT_EQ(Row(), 2);
  EXPECT_EQ(Cell(2, 1), "Ошибка");
  EXPECT_EQ(Details(), "Floating point division by zero.");
  // The picture stops where the main window's stopped: the frame only.
  EXPECT_EQ(Picture()->image().pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(Columns(Picture()->image(), rt::clRed).first, -1);
  GoTo(1);
  EXPECT_NE(Details().find("—"), std::string::npos);
}

// The English window's step window has no Russian at any step, nor with the threshold moved.
TEST(EnglishStepWindow, ShowsNoRussianAtAnyStep) {
  rt::testing::App();
  rt::testing::LanguageScope english(rt::Language::English);
  auto client = std::make_unique<TForm1>(std::make_unique<rt::SequenceRandom>(kWorked));
  TForm1* form = client.get();
  rt::MainWindow window(std::move(client));
  window.show();
  QWidget* steps = rt::OpenCourse(form);
  ASSERT_NE(steps, nullptr);
  for (const std::string& text : rt::testing::CyrillicTexts(steps)) ADD_FAILURE() << text;
  rt::testing::BoxRecorder boxes;
  for (const auto& [p1, p2] : {std::pair{"0.5", "0.5"}, {"0", "1"}, {"0.6", "0.6"}}) {
    rt::testing::Type(Find<QLineEdit>(form, "Edit1"), p1);
    rt::testing::Type(Find<QLineEdit>(form, "Edit2"), p2);
    rt::testing::Click(Find<QPushButton>(form, "Button1"));
    const int rows = Find<QTableView>(form, "StepTable")->model()->rowCount();
    Find<QPushButton>(form, "FirstStep")->click();
    for (int row = 0; row < rows; ++row) {
      for (const std::string& text : rt::testing::CyrillicTexts(steps))
        ADD_FAILURE() << p1 << " / " << p2 << ", step " << row + 1 << ": " << text;
      Find<QPushButton>(form, "NextStep")->click();
    }
  }
  rt::testing::Type(Find<QLineEdit>(form, "Edit1"), "0.5");
  rt::testing::Type(Find<QLineEdit>(form, "Edit2"), "0.5");
  rt::testing::Click(Find<QPushButton>(form, "Button1"));
  auto* field = Find<QLineEdit>(form, "MovedThreshold");
  rt::testing::Type(field, "300");
  QTest::keyClick(field, Qt::Key_Return);
  rt::testing::Type(field, "5000");
  QTest::keyClick(field, Qt::Key_Return);
  for (const std::string& text : rt::testing::CyrillicTexts(steps)) ADD_FAILURE() << text;
  for (const std::string& text : boxes.Texts())
    EXPECT_FALSE(rt::testing::HasCyrillic(text)) << text;
  EXPECT_EQ(steps->windowTitle().toStdString(),
            "Solution steps — Classification of objects by the probabilistic approach");
}

}  // namespace
