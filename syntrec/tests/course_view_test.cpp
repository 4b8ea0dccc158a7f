// The step window of syntrec: opened with Ctrl+T, following each "Анализировать" and
// "Синтезировать", every number of a worked example's steps, what each step's picture singles
// out (read off its pixels), a failing analysis' course ending at its failure, and the English
// window's step window without a Russian word.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "datafile.h"
#include "form.h"
#include "qt/main_window.h"
#include "qt/paint_area.h"
#include "qt/step_window.h"
#include "spider.h"
#include "testing/language_testing.h"
#include "testing/sequence_random.h"
#include "testing/window_testing.h"

namespace {

using rt::testing::Find;
using syntrec::Placement;

constexpr const char* kCaption = "Распознавание объектов с помощью синтаксических методов";

std::vector<Placement> Spider(std::vector<int> without = {}) {
  std::vector<Placement> parts;
  for (const Placement& p : syntrec::kSpider)
    if (std::find(without.begin(), without.end(), p.kind) == without.end()) parts.push_back(p);
  return parts;
}

// The pixels of one colour in a picture, in logical pixels.
struct Ink {
  int count = 0;
  QRect bounds;
};

Ink InkOf(const QImage& image, QRgb colour) {
  Ink ink;
  const double ratio = image.devicePixelRatio();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == (colour | 0xFF000000)) {
        ++ink.count;
        ink.bounds |= QRect(static_cast<int>(x / ratio), static_cast<int>(y / ratio), 1, 1);
      }
  return ink;
}

// Each edge of `actual` within `slack` pixels of `expected`'s: figures drawn without their
// lines' last pixels.
testing::AssertionResult Near(const QRect& actual, const QRect& expected, int slack = 1) {
  const int worst = std::max(
      {std::abs(actual.left() - expected.left()), std::abs(actual.top() - expected.top()),
       std::abs(actual.right() - expected.right()), std::abs(actual.bottom() - expected.bottom())});
  if (worst <= slack) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "(" << actual.left() << ", " << actual.top() << ")-(" << actual.right() << ", "
         << actual.bottom() << "), expected (" << expected.left() << ", " << expected.top() << ")-("
         << expected.right() << ", " << expected.bottom() << ")";
}

constexpr QRgb kRed = 0xFF0000, kBlue = 0x0000FF, kBlack = 0x000000;

class SyntrecSteps : public testing::Test {
 protected:
  // Every draw of a synthesis at 0.
  explicit SyntrecSteps(std::unique_ptr<rt::RandomSource> random =
                            std::make_unique<rt::SequenceRandom>(std::vector<int32_t>{0})) {
    rt::testing::App();
    auto client = std::make_unique<TForm1>(std::move(random));
    form = client.get();
    window = std::make_unique<rt::MainWindow>(std::move(client));
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  QWidget* Open() { return rt::testing::OpenStepWindow(form); }
  void OpenScene(const std::vector<Placement>& parts) {
    ASSERT_EQ(form->OpenData(syntrec::WriteScene(parts, ',')), std::nullopt);
  }
  std::vector<std::string> Analyse() {
    rt::testing::BoxRecorder boxes;
    rt::testing::Click(Find<QPushButton>(form, "Button2"));
    return boxes.Texts();
  }
  void Synthesise() { rt::testing::Click(Find<QPushButton>(form, "Button3")); }
  QTableView* Table() { return Find<QTableView>(form, "StepTable"); }
  int Rows() { return Table()->model()->rowCount(); }
  int Row() { return Table()->currentIndex().row(); }
  std::string Cell(int row, int column) {
    return Table()->model()->index(row, column).data().toString().toStdString();
  }
  std::string Details() {
    return Find<QPlainTextEdit>(form, "StepDetails")->toPlainText().toStdString();
  }
  // Step number `step` (from 1), reached with the buttons.
  void GoTo(int step) {
    Find<QPushButton>(form, "FirstStep")->click();
    for (int i = 1; i < step; ++i) Find<QPushButton>(form, "NextStep")->click();
    ASSERT_EQ(Row(), step - 1);
  }
  QImage Picture() { return Find<rt::PaintBox>(form, "StepPicture")->image(); }
  std::string Described() {
    return rt::testing::AccessibleText(Find<QWidget>(form, "StepPicture"),
                                       QAccessible::Description);
  }

  TForm1* form;
  std::unique_ptr<rt::MainWindow> window;
};

TEST_F(SyntrecSteps, OpensWithCtrlTAndFollowsEachPress) {
  QWidget* steps = Open();
  ASSERT_NE(steps, nullptr);
  EXPECT_EQ(steps->windowTitle().toStdString(), std::string("Ход решения — ") + kCaption);
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(Find<QLabel>(form, "StepHint")->text().toStdString(),
            "Нажмите «Анализировать» или «Синтезировать».");

  OpenScene(Spider());
  EXPECT_EQ(Rows(), 0);  // opening a scene makes no course
  EXPECT_EQ(Analyse(), std::vector<std::string>{syntrec::kRecognised});
  // 21 rules and the recognition, the last shown.
  EXPECT_EQ(Rows(), 22);
  EXPECT_EQ(Row(), 21);
  EXPECT_EQ(Details(),
            "Все правила выполнены\n"
            "Итог: " +
                syntrec::kRecognised +
                "\n"
                "Примитивы:\n"
                "  Брюшко: (250; 400)\n"
                "  Головогрудь: (250; 200)\n"
                "  Левый фасеточный глаз: (235; 150)\n"
                "  Правый фасеточный глаз: (265; 150)\n"
                "  Левый хелицер: (243; 150)\n"
                "  Правый хелицер: (257; 150)\n"
                "  Левая верхняя: (175; 250)\n"
                "  Левая средняя 1: (165; 280)\n"
                "  Левая средняя 2: (165; 320)\n"
                "  Левая нижняя: (175; 350)\n"
                "  Правая верхняя: (325; 250)\n"
                "  Правая средняя 1: (335; 280)\n"
                "  Правая средняя 2: (335; 320)\n"
                "  Правая нижняя: (325; 350)\n"
                "Точки:\n"
                "  C = (250; 300): середина брюшка\n"
                "  L = (175; 300): середина левых конечностей\n"
                "  R = (325; 300): середина правых конечностей\n"
                "  E = (250; 150): между глазами\n"
                "  H = (250; 150): между хелицерами");

  Synthesise();
  EXPECT_EQ(Rows(), syntrec::kSynthesisSteps);
  EXPECT_EQ(Row(), syntrec::kSynthesisSteps - 1);
  EXPECT_EQ(Cell(Row(), 1), "Правый хелицер");

  // Placing a part makes no course: the synthesis stays.
  form->Button1Click();
  form->MouseDown(Qt::LeftButton, Qt::NoModifier, 250, 400);
  EXPECT_EQ(Rows(), syntrec::kSynthesisSteps);
  // The window follows the next analysis, a failing one.
  Analyse();
  EXPECT_EQ(Rows(), 2);
}

// The worked spider, rule T6: the values it compared, the parts it read, the points it made.
TEST_F(SyntrecSteps, EveryNumberOfARule) {
  OpenScene(Spider());
  Analyse();
  ASSERT_NE(Open(), nullptr);
  GoTo(6);
  EXPECT_EQ(Cell(5, 1), "T6");
  EXPECT_EQ(Cell(5, 2), "левые конечности слева от брюшка");
  EXPECT_EQ(Cell(5, 3), "выполнено");
  EXPECT_EQ(Cell(5, 4), "75; 0");
  EXPECT_EQ(Details(),
            "Правило T6: левые конечности слева от брюшка\n"
            "Условие: x брюшка − Lx = 75 (нужно больше 50 и меньше 120), |Cy − Ly| = 0 (нужно "
            "меньше 40)\n"
            "Итог: выполнено\n"
            "Примитивы:\n"
            "  Брюшко: (250; 400)\n"
            "  Левая верхняя: (175; 250)\n"
            "  Левая нижняя: (175; 350)\n"
            "Точки:\n"
            "  C = (250; 300): середина брюшка\n"
            "  L = (175; 300): середина левых конечностей");
  EXPECT_EQ(Described(),
            "Правило T6: левые конечности слева от брюшка, выполнено; отмечены: "
            "Брюшко, Левая верхняя, Левая нижняя");

  // C4 compares the eyes: |150 - 150| and 265 - 235.
  GoTo(14);
  EXPECT_EQ(Cell(13, 4), "0; 30");
  // F1: 400 - 200 and |250 - 250|.
  GoTo(21);
  EXPECT_EQ(Cell(20, 1), "F1");
  EXPECT_EQ(Cell(20, 4), "200; 0");
}

// What each step's picture singles out, read off its pixels: the parts the rule read in red,
// within their figures' bounds, the points it compared in blue, the rest black.
TEST_F(SyntrecSteps, ThePictureMarksThePartsOfTheRule) {
  OpenScene(Spider());
  Analyse();
  ASSERT_NE(Open(), nullptr);
  GoTo(6);
  // The abdomen's ellipse spans 160..340 x 200..400; the upper leg reaches up to (135; 180),
  // the lower one down to (135; 420).
  const Ink red = InkOf(Picture(), kRed);
  ASSERT_GT(red.count, 0);
  EXPECT_TRUE(Near(red.bounds, QRect(QPoint(135, 180), QPoint(340, 420))));
  // The other parts stay black: the cephalothorax above the abdomen, the right legs beside it.
  const Ink black = InkOf(Picture(), kBlack);
  EXPECT_LT(black.bounds.top(), 150);
  EXPECT_GT(black.bounds.right(), 370);
  // C and L marked with crosses.
  const Ink blue = InkOf(Picture(), kBlue);
  ASSERT_GT(blue.count, 0);
  EXPECT_TRUE(Near(blue.bounds, QRect(QPoint(170, 295), QPoint(256, 306))));

  // T10 reads the wings, which are not there: nothing red, no point.
  GoTo(10);
  EXPECT_EQ(InkOf(Picture(), kRed).count, 0);
  EXPECT_EQ(InkOf(Picture(), kBlue).count, 0);
  EXPECT_EQ(Described(), "Правило T10: нет крыльев, выполнено");

  // The recognition: every part red, none left black.
  GoTo(22);
  EXPECT_EQ(InkOf(Picture(), kBlack).count, 0);
  EXPECT_GT(InkOf(Picture(), kRed).count, 0);
}

TEST_F(SyntrecSteps, AFailingAnalysisEndsAtItsFailure) {
  OpenScene(Spider({syntrec::kLeftMiddleLeg1}));
  EXPECT_EQ(Analyse(), std::vector<std::string>{syntrec::kLeftCount});
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Rows(), 2);
  EXPECT_EQ(Row(), 1);
  EXPECT_EQ(Cell(1, 1), "T2");
  EXPECT_EQ(Cell(1, 3), "не выполнено");
  EXPECT_EQ(Details(),
            "Правило T2: четыре левые конечности\n"
            "Условие: все четыре левые конечности есть на рисунке\n"
            "Итог: не выполнено. " +
                syntrec::kLeftCount +
                "\n"
                "Примитивы:\n"
                "  Левая верхняя: (175; 250)\n"
                "  Левая средняя 1: нет\n"
                "  Левая средняя 2: (165; 320)\n"
                "  Левая нижняя: (175; 350)");
  // Only the three left legs there are red: all of them left of the abdomen.
  const Ink red = InkOf(Picture(), kRed);
  ASSERT_GT(red.count, 0);
  EXPECT_TRUE(Near(red.bounds, QRect(QPoint(95, 180), QPoint(175, 420))));

  // An empty picture fails at once: one step.
  form->Button1Click();
  EXPECT_EQ(Analyse(), std::vector<std::string>{syntrec::kNoAbdomen});
  EXPECT_EQ(Rows(), 1);
  EXPECT_EQ(Cell(0, 1), "T1");
  EXPECT_EQ(Cell(0, 3), "не выполнено");
  EXPECT_EQ(InkOf(Picture(), kRed).count + InkOf(Picture(), kBlack).count, 0);
}

// Every draw at 0: the abdomen at (180; 250), each leg 10 up and left of its nominal point, no
// pattern, no stigmata.
TEST_F(SyntrecSteps, TheSynthesisPartByPart) {
  Synthesise();
  ASSERT_NE(Open(), nullptr);
  GoTo(2);
  EXPECT_EQ(Details(),
            "Примитив: Левая верхняя\n"
            "Относительно: Брюшко (180; 250)\n"
            "x: от 95 до 114, выпало 95\n"
            "y: от 90 до 109, выпало 90\n"
            "Итог: поставлен в (95; 90)");
  // The leg just placed red, from (95; 90) to (55; 20); the abdomen under it black.
  const Ink red = InkOf(Picture(), kRed);
  EXPECT_TRUE(Near(red.bounds, QRect(QPoint(55, 20), QPoint(95, 90))));
  EXPECT_TRUE(Near(InkOf(Picture(), kBlack).bounds, QRect(QPoint(90, 50), QPoint(270, 250))));
  EXPECT_EQ(Described(), "Частей на рисунке: 2; отмечена последняя: Левая верхняя (95; 90)");

  GoTo(1);
  EXPECT_EQ(Details(),
            "Примитив: Брюшко\n"
            "Первая часть: её место выбирается на всём поле\n"
            "x: от 180 до 304, выпало 180\n"
            "y: от 250 до 504, выпало 250\n"
            "Итог: поставлен в (180; 250)");
  EXPECT_EQ(InkOf(Picture(), kBlack).count, 0);

  // The pattern comes out absent: nothing new drawn, nothing red.
  GoTo(10);
  EXPECT_EQ(Cell(9, 1), "Рисунок на брюшке");
  EXPECT_EQ(Cell(9, 4), "не поставлен");
  EXPECT_EQ(Details(),
            "Примитив: Рисунок на брюшке\n"
            "Относительно: Брюшко (180; 250)\n"
            "x: от 170 до 189, выпало 170\n"
            "y: от 225 до 244, выпало 225\n"
            "Есть ли на рисунке: выпало 0 (1: есть, 0: нет)\n"
            "Итог: не поставлен");
  EXPECT_EQ(InkOf(Picture(), kRed).count, 0);

  // The last step draws what the main window shows, the last part red.
  GoTo(syntrec::kSynthesisSteps);
  QImage main = Find<rt::PaintBox>(form, "PaintBox1")->image();
  QImage step = Picture();
  ASSERT_EQ(main.size(), step.size());
  int differ = 0;
  for (int y = 0; y < main.height(); ++y)
    for (int x = 0; x < main.width(); ++x) {
      const bool mainInk = main.pixel(x, y) == (kBlack | 0xFF000000);
      const QRgb s = step.pixel(x, y);
      differ += mainInk != (s == (kBlack | 0xFF000000) || s == (kRed | 0xFF000000));
    }
  EXPECT_EQ(differ, 0);

  // Draws at 0 put the head parts above the picture; the cephalothorax reaches into it, from
  // (145; 45) to (205; 45) and up beyond the top.
  GoTo(12);
  EXPECT_TRUE(Near(InkOf(Picture(), kRed).bounds, QRect(QPoint(145, 0), QPoint(205, 45))));
}

TEST(EnglishStepWindowTest, NoRussianInAnyStep) {
  rt::testing::App();
  if (!QFile::exists(":/patrec/i18n/program_en.qm")) GTEST_SKIP() << "no English built in";
  const rt::testing::LanguageScope english(rt::Language::English);
  rt::MainWindow window(
      std::make_unique<TForm1>(std::make_unique<rt::SequenceRandom>(std::vector<int32_t>{-1})));
  window.show();
  auto* form = static_cast<TForm1*>(window.Client());
  QWidget* steps = rt::OpenCourse(form);
  ASSERT_NE(steps, nullptr);
  for (const std::string& text : rt::testing::CyrillicTexts(steps)) ADD_FAILURE() << text;
  EXPECT_EQ(Find<QLabel>(form, "StepHint")->text().toStdString(),
            "Press “Analyse” or “Synthesise”.");

  const auto everyStep = [&](const char* what) {
    SCOPED_TRACE(what);
    auto* table = Find<QTableView>(form, "StepTable");
    Find<QPushButton>(form, "FirstStep")->click();
    for (int row = 0; row < table->model()->rowCount(); ++row) {
      for (const std::string& text : rt::testing::CyrillicTexts(steps))
        ADD_FAILURE() << "step " << row + 1 << ": " << text;
      Find<QPushButton>(form, "NextStep")->click();
    }
  };
  // A failure with values, a failure with an absent part, the recognition with the pattern and
  // stigmata; the synthesis with them (every draw at its largest).
  const std::vector<std::vector<Placement>> scenes = {
      Spider({syntrec::kRightEye}),
      [] {
        std::vector<Placement> parts = Spider();
        parts.push_back({syntrec::kAbdomenPattern, 310, 380});
        return parts;
      }(),
      [] {
        std::vector<Placement> parts = Spider();
        parts.push_back(syntrec::kSpiderPattern);
        parts.push_back(syntrec::kSpiderStigmata);
        return parts;
      }(),
  };
  for (const auto& scene : scenes) {
    ASSERT_EQ(form->OpenData(syntrec::WriteScene(scene, ',')), std::nullopt);
    rt::testing::BoxRecorder boxes;
    rt::testing::Click(Find<QPushButton>(form, "Button2"));
    everyStep("analysis");
  }
  const QAbstractItemModel* rows = Find<QTableView>(form, "StepTable")->model();
  EXPECT_EQ(rows->index(5, 2).data().toString().toStdString(), "left legs left of the abdomen");
  rt::testing::Click(Find<QPushButton>(form, "Button3"));
  everyStep("synthesis");
}

}  // namespace
