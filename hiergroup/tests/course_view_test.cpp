// The window "Ход решения" of hiergroup: opened with Ctrl+T, following each build at its last
// step, the details of the worked examples' steps, what each step's picture shows (the merges
// made so far, the chosen pair in red, nothing of the merges to come), builds that stop, the
// cut of the tree, and the English window without Russian.
#include "course_view.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <sstream>

#include "core/numtext.h"
#include "form.h"
#include "qt/grid.h"
#include "qt/main_window.h"
#include "qt/paint_area.h"
#include "qt/step_window.h"
#include "tables.h"
#include "testing/language_testing.h"
#include "testing/window_testing.h"

namespace {

using hiergroup::Example;
using hiergroup::kJoiningLate;
using hiergroup::kThreeObjects;
using rt::testing::Find;

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool HasLine(const std::string& text, const std::string& line) {
  for (const std::string& l : Lines(text))
    if (l == line) return true;
  return false;
}

class CourseViewTest : public ::testing::Test {
 protected:
  CourseViewTest() {
    rt::testing::App();
    separator_ = rt::DecimalSeparator();
    // The details write numbers with the locale's separator, as the main window does.
    rt::SetDecimalSeparator(',');
    auto client = std::make_unique<TForm1>();
    form = client.get();
    window = std::make_unique<rt::MainWindow>(std::move(client));
    rt::testing::Activate(window.get());
  }
  ~CourseViewTest() override { rt::SetDecimalSeparator(separator_); }

  QWidget* Open() { return rt::testing::OpenStepWindow(form); }
  void Choose(int n) { Find<QListWidget>(form, "ListBox1")->setCurrentRow(n - 2); }
  void TypeUpper(int n, const std::vector<std::string>& upper) {
    auto* grid = Find<rt::StringGrid>(form, "StringGrid1");
    std::size_t k = 0;
    for (int i = 0; i < n; ++i) {
      grid->SetCell(i, i, "0");
      for (int j = i + 1; j < n; ++j) {
        grid->SetCell(j, i, upper.at(k));
        grid->SetCell(i, j, upper.at(k));
        ++k;
      }
    }
  }
  // Types the example under the criterion and builds it; the boxes a build shows are kept.
  void Build(const Example& example, bool maximum) {
    Choose(example.n);
    std::vector<std::string> upper;
    for (const rt::Real value : example.upper) upper.push_back(rt::FloatToStr(value));
    TypeUpper(example.n, upper);
    Press(maximum);
  }
  void Press(bool maximum) {
    Find<QRadioButton>(form, maximum ? "RadioButton1" : "RadioButton2")->setChecked(true);
    Find<QPushButton>(form, "Button1")->click();
  }
  QTableView* Table() { return Find<QTableView>(form, "StepTable"); }
  int Rows() { return Table()->model()->rowCount(); }
  int Row() { return Table()->currentIndex().row(); }
  std::string Cell(int row, int column) {
    return Table()->model()->index(row, column).data().toString().toStdString();
  }
  void GoTo(int row) { Table()->selectRow(row); }
  std::string Details() {
    return Find<QPlainTextEdit>(form, "StepDetails")->toPlainText().toStdString();
  }
  rt::PaintBox* Picture() { return Find<rt::PaintBox>(form, "StepPicture"); }
  QColor Pixel(int x, int y) { return Picture()->image().pixelColor(x, y); }
  // The layout the main window drew of the last build, for where each merge's bracket stands.
  hiergroup::Dendrogram Layout(const Example& example, bool maximum) {
    return *hiergroup::HierarchyOf(hiergroup::Symmetric(example.n, example.upper), example.n,
                                   maximum)
                .dendrogram;
  }
  // A point of a bracket's level line that no later bracket rises from (they rise from its
  // middle).
  static int MiddleX(const hiergroup::Bracket& b) { return b.from.x + (b.to.x - b.from.x) / 4; }

  QWidget* form;
  std::unique_ptr<rt::MainWindow> window;
  rt::testing::BoxRecorder boxes;

 private:
  char separator_;
};

TEST_F(CourseViewTest, OpensWithCtrlTAndFollowsEachBuildAtItsLastStep) {
  QWidget* steps = Open();
  ASSERT_NE(steps, nullptr);
  EXPECT_EQ(steps->windowTitle().toStdString(),
            "Ход решения — Классификация объектов методом иерархического группирования");
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(Find<QLabel>(form, "StepHint")->text().toStdString(), "Нажмите «Построить иерархию».");

  Build(kThreeObjects, true);
  ASSERT_EQ(Rows(), 3);
  EXPECT_EQ(Row(), 2);
  EXPECT_EQ(Cell(0, 1), "Критерий «Максимум»: таблица верна");
  EXPECT_EQ(Cell(2, 1), "Объединение 2");
  EXPECT_EQ(Cell(2, 3), "(x1, x3) и x2");
  EXPECT_EQ(Cell(2, 4), "1/3");
  EXPECT_TRUE(HasLine(Details(), "Объединение 2 из 2")) << Details();

  // The next build replaces the course; "Заполнить матрицу" makes none.
  Build(kJoiningLate, false);
  EXPECT_EQ(Rows(), 5);
  EXPECT_EQ(Row(), 4);
  Find<QPushButton>(form, "Button2")->click();
  EXPECT_EQ(Rows(), 5);
  // The buttons and keys move through the steps.
  Find<QPushButton>(form, "FirstStep")->click();
  EXPECT_EQ(Row(), 0);
  QTest::keyClick(Table(), Qt::Key_Down);
  EXPECT_EQ(Row(), 1);
  EXPECT_TRUE(HasLine(Details(), "Объединение 1 из 4")) << Details();
  EXPECT_TRUE(boxes.Boxes().empty());
}

// The worked examples' steps as worked out by hand: the clusters, the matrices and the pair.
TEST_F(CourseViewTest, DetailsOfTheWorkedExamples) {
  struct Case {
    const Example* example;
    bool maximum;
    int step;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      // (1, 2) = 1, (1, 3) = 5, (2, 3) = 3 under "Максимум": the reciprocals beside the values.
      {&kThreeObjects,
       true,
       0,
       {"Критерий: Максимум", "\t1\t2\t3", "1\t0\t1 (1)\t5 (0,2)",
        "2\t1 (1)\t0\t3 (0,333333333333333)",
        "Проверка пройдена: таблица симметрична, без отрицательных значений, с нулями на "
        "диагонали."}},
      {&kThreeObjects,
       true,
       1,
       {"Объединение 1 из 2", "Кластеры (3):", "  3: x3", "Выбрана пара: кластеры 1 и 3, x1 и x3",
        "Уровень: 1/5 = 0,2", "Кластеры после объединения (2):", "  1: x2", "  2: (x1, x3)",
        "1\t0\t3 (0,333333333333333)"}},
      {&kThreeObjects,
       true,
       2,
       {"Выбрана пара: кластеры 2 и 1, (x1, x3) и x2", "Уровень: 1/3 = 0,333333333333333",
        "  1: (x1, x2, x3)", "1\t0"}},
      // kJoiningLate under "Минимум": x3 joins {x4, x5} at 5 from the three clusters left.
      {&kJoiningLate,
       false,
       3,
       {"Объединение 3 из 4", "Кластеры (3):", "  1: x3", "  2: (x4, x5)", "  3: (x1, x2)",
        "Матрица шага:", "1\t0\t5\t8", "2\t5\t0\t6", "3\t8\t6\t0",
        "Выбрана пара: кластеры 2 и 1, (x4, x5) и x3", "Уровень: 5", "  1: (x1, x2)",
        "  2: (x3, x4, x5)", "1\t0\t6"}},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.example->n) + " objects, step " + std::to_string(c.step));
    Build(*c.example, c.maximum);
    GoTo(c.step);
    for (const std::string& line : c.lines)
      EXPECT_TRUE(HasLine(Details(), line)) << line << "\n" << Details();
  }
}

// Step by step the picture grows by one bracket, the one just made in red on the lines of the
// pair it joins; the merges still to come are not drawn, their leaves already named.
TEST_F(CourseViewTest, EachPictureShowsTheMergesSoFarAndTheChosenPairInRed) {
  Open();
  Build(kJoiningLate, false);
  const hiergroup::Dendrogram tree = Layout(kJoiningLate, false);
  ASSERT_EQ(tree.brackets.size(), 4u);
  for (int step = 0; step < 5; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    GoTo(step);
    for (int k = 0; k < 4; ++k) {
      const hiergroup::Bracket& b = tree.brackets[static_cast<std::size_t>(k)];
      const QColor middle = Pixel(MiddleX(b), b.level);
      if (k + 1 < step) {
        EXPECT_EQ(middle, kBlack) << "merge " << k + 1;
      } else if (k + 1 == step) {
        EXPECT_EQ(middle, kRed) << "merge " << k + 1;
      } else {
        EXPECT_NE(middle, kBlack) << "merge " << k + 1;
      }
      if (k + 1 != step) {
        EXPECT_NE(middle, kRed) << "merge " << k + 1;
      }
      if (k + 1 == step) {
        // Both ends stand on the chosen clusters' tops.
        EXPECT_EQ(Pixel(b.from.x, b.level + 1), kRed);
        EXPECT_EQ(Pixel(b.to.x, b.level + 1), kRed);
      }
    }
    // Every leaf is named from the start: ink in the label's box of each object's leaf.
    for (int object = 1; object <= 5; ++object) {
      bool ink = false;
      for (int y = hiergroup::kBaseline - 15; y < hiergroup::kBaseline - 2; ++y)
        for (int x = tree.leaves[object] + 5; x < tree.leaves[object] + 15; ++x)
          ink = ink || (Pixel(x, y).alpha() == 255 && qGray(Pixel(x, y).rgb()) < 100);
      EXPECT_TRUE(ink) << "x" << object;
    }
  }
  // The first merge joins x4 and x5: the red lines rise from their leaves.
  GoTo(1);
  EXPECT_EQ(Pixel(tree.leaves[4], hiergroup::kBaseline - 20), kRed);
  EXPECT_EQ(Pixel(tree.leaves[5], hiergroup::kBaseline - 20), kRed);
  EXPECT_NE(Pixel(tree.leaves[1], hiergroup::kBaseline - 20), kRed);
}

// A build that stops leaves its course up to the stop, the stop the last step, and shows its
// error box.
TEST_F(CourseViewTest, AStoppedBuildEndsAtItsStop) {
  struct Case {
    const char* name;
    std::vector<std::string> upper;
    int rows;
    std::string last;     // a line of the last step's details
    std::string picture;  // what screen readers hear of the blank picture
  };
  const std::vector<Case> cases = {
      {"not a number",
       {"1", "a", "3"},
       1,
       "'a' is not a valid floating point value.",
       "Рисунок пуст: построение остановлено ошибкой"},
      {"negative",
       {"1", "-5", "3"},
       1,
       "Матрица расстояний не симметрична, или имеет отрицательные коэффициенты, или "
       "диагональные элементы ненулевые!",
       "Рисунок пуст: таблица не прошла проверку"},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Choose(3);
    TypeUpper(3, c.upper);
    Press(false);
    ASSERT_EQ(Rows(), c.rows);
    EXPECT_EQ(Row(), c.rows - 1);
    EXPECT_TRUE(HasLine(Details(), c.last)) << Details();
    EXPECT_EQ(Picture()->accessibleDescription().toStdString(), c.picture);
  }
  // Each press showed its box as ever.
  EXPECT_EQ(boxes.Boxes().size(), 2u);
  // The error's step is named in the table.
  Choose(3);
  TypeUpper(3, {"1", "a", "3"});
  Press(false);
  EXPECT_EQ(Cell(0, 1), "Ошибка: 'a' is not a valid floating point value");
}

// Cutting the finished tree by a number of clusters or by a level clicked on the picture: the
// clusters are listed with their objects and their merges drawn in their colours.
TEST_F(CourseViewTest, CuttingTheTreeColoursAndListsItsClusters) {
  Open();
  Build(kJoiningLate, false);
  const hiergroup::Dendrogram tree = Layout(kJoiningLate, false);
  auto* count = Find<QSpinBox>(form, "CutCount");
  auto* list = Find<QListWidget>(form, "CutClusters");
  EXPECT_EQ(count->value(), 0);
  EXPECT_EQ(list->count(), 0);

  count->setValue(2);
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text().toStdString(), "Кластер 1: (x1, x2)");
  EXPECT_EQ(list->item(1)->text().toStdString(), "Кластер 2: (x3, x4, x5)");
  EXPECT_NE(Picture()->accessibleDescription().indexOf("разрез на 2 кластера: "), -1);
  const auto color = [](std::size_t i) {
    const rt::Color c = hiergroup::ClusterColors()[i];
    return QColor(c.r, c.g, c.b);
  };
  // x4 with x5 and x3 with them in the second cluster's colour, x1 with x2 in the first's; the
  // last merge, above the cut, stays the step's red.
  EXPECT_EQ(Pixel(MiddleX(tree.brackets[0]), tree.brackets[0].level), color(1));
  EXPECT_EQ(Pixel(MiddleX(tree.brackets[1]), tree.brackets[1].level), color(0));
  EXPECT_EQ(Pixel(MiddleX(tree.brackets[2]), tree.brackets[2].level), color(1));
  EXPECT_EQ(Pixel(MiddleX(tree.brackets[3]), tree.brackets[3].level), kRed);
  // The cut's line between the third and the last merge.
  const int line = (tree.brackets[2].level + tree.brackets[3].level) / 2;
  EXPECT_EQ(Pixel(hiergroup::kAreaWidth - 2, line), QColor(128, 128, 128));

  // A click just above the first merge: x4 and x5 together, the rest alone.
  QTest::mouseClick(Picture(), Qt::LeftButton, {}, QPoint(200, tree.brackets[0].level - 1));
  EXPECT_EQ(count->value(), 4);
  ASSERT_EQ(list->count(), 4);
  EXPECT_EQ(list->item(3)->text().toStdString(), "Кластер 4: (x4, x5)");
  EXPECT_NE(Picture()->accessibleDescription().indexOf("разрез на 4 кластера: "), -1);
  EXPECT_EQ(Pixel(MiddleX(tree.brackets[1]), tree.brackets[1].level), kBlack);

  // The cut stays while the steps change; none takes it away.
  Find<QPushButton>(form, "FirstStep")->click();
  EXPECT_EQ(list->count(), 4);
  EXPECT_EQ(Pixel(200, tree.brackets[0].level - 1), QColor(128, 128, 128));
  count->setValue(0);
  EXPECT_EQ(list->count(), 0);
  EXPECT_NE(Pixel(200, tree.brackets[0].level - 1), QColor(128, 128, 128));

  // At the last merge, cut above it: one cluster, and that merge in the cluster's colour, not
  // in the step's red, which would read as a cluster apart.
  Find<QPushButton>(form, "LastStep")->click();
  QTest::mouseClick(Picture(), Qt::LeftButton, {}, QPoint(200, tree.brackets[3].level - 2));
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(Pixel(MiddleX(tree.brackets[3]), tree.brackets[3].level), color(0));
  EXPECT_EQ(Pixel(MiddleX(tree.brackets[0]), tree.brackets[0].level), color(0));
  EXPECT_EQ(Picture()->accessibleDescription().indexOf("красным"), -1);
  EXPECT_NE(Picture()->accessibleDescription().indexOf("разрез на 1 кластер: "), -1);
}

}  // namespace

// The step window of the English window: every step of a build, a stopped build and a cut tree
// without a Russian letter.
TEST(EnglishCourseView, NoRussianInAnyStep) {
  rt::testing::App();
  rt::testing::LanguageScope english(rt::Language::English);
  auto client = std::make_unique<TForm1>();
  QWidget* form = client.get();
  rt::MainWindow window(std::move(client));
  rt::testing::Activate(&window);
  rt::OpenCourse(form);
  QWidget* steps = Find<QWidget>(form, "StepWindow");
  EXPECT_EQ(rt::testing::CyrillicTexts(steps), std::vector<std::string>{});

  rt::testing::BoxRecorder boxes;
  Find<QListWidget>(form, "ListBox1")->setCurrentRow(3);  // 5 objects
  Find<QPushButton>(form, "Button2")->click();
  for (const char* criterion : {"RadioButton1", "RadioButton2"}) {
    Find<QRadioButton>(form, criterion)->setChecked(true);
    Find<QPushButton>(form, "Button1")->click();
    Find<QSpinBox>(form, "CutCount")->setValue(2);
    auto* table = Find<QTableView>(form, "StepTable");
    ASSERT_EQ(table->model()->rowCount(), 5);
    for (int row = 0; row < 5; ++row) {
      table->selectRow(row);
      EXPECT_EQ(rt::testing::CyrillicTexts(steps), std::vector<std::string>{})
          << criterion << " step " << row + 1;
    }
  }
  Find<rt::StringGrid>(form, "StringGrid1")->SetCell(1, 0, "-1");
  Find<QPushButton>(form, "Button1")->click();
  EXPECT_EQ(rt::testing::CyrillicTexts(steps), std::vector<std::string>{});
  Find<rt::StringGrid>(form, "StringGrid1")->SetCell(1, 0, "b");
  Find<QPushButton>(form, "Button1")->click();
  EXPECT_EQ(rt::testing::CyrillicTexts(steps), std::vector<std::string>{});
}
