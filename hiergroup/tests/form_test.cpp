#include "form.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include "core/numtext.h"
#include "qt/accessibility.h"
#include "qt/grid.h"
#include "qt/message_box.h"
#include "qt/paint_area.h"
#include "qt/picture_export.h"
#include "tables.h"
#include "testing/picture_testing.h"
#include "testing/window_testing.h"

namespace {

using hiergroup::kInvalidMatrixText;
using rt::testing::Find;

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::testing::App();
    form_ = std::make_unique<TForm1>();
    form_->show();
  }
  // A new window whose fillings are seeded with `seed`, as `--seed` does.
  void Reopen(uint32_t seed) {
    form_ = std::make_unique<TForm1>(std::make_unique<rt::SeededRandom>(seed));
    form_->show();
  }

  void Choose(const std::string& count) {
    auto* list = Find<QListWidget>(form_.get(), "ListBox1");
    const auto items = list->findItems(QString::fromStdString(count), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    list->setCurrentItem(items.front());
  }
  rt::StringGrid* Grid() { return Find<rt::StringGrid>(form_.get(), "StringGrid1"); }
  // Types the upper triangle row by row, mirrors it and puts "0" on the diagonal.
  void TypeTable(int n, const std::vector<std::string>& upper) {
    std::size_t k = 0;
    for (int i = 0; i < n; ++i) {
      Grid()->SetCell(i, i, "0");
      for (int j = i + 1; j < n; ++j) {
        Grid()->SetCell(j, i, upper.at(k));
        Grid()->SetCell(i, j, upper.at(k));
        ++k;
      }
    }
  }
  // Chooses the example's count and types its table.
  void TypeExample(const hiergroup::Example& example) {
    Choose(std::to_string(example.n));
    std::vector<std::string> upper;
    for (const rt::Real value : example.upper) upper.push_back(rt::FloatToStr(value));
    TypeTable(example.n, upper);
  }
  void Build() { rt::testing::Click(Find<QPushButton>(form_.get(), "Button1")); }
  void Fill() { rt::testing::Click(Find<QPushButton>(form_.get(), "Button2")); }
  const QImage& Picture() { return Find<rt::PaintBox>(form_.get(), "PaintBox1")->image(); }
  bool Black(int x, int y) { return Picture().pixelColor(x, y) == QColor(0, 0, 0); }
  bool Empty() {
    const QImage& image = Picture();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y).alpha() != 0) return false;
    return true;
  }

  std::unique_ptr<TForm1> form_;
};

TEST_F(FormTest, LayoutAtStart) {
  EXPECT_EQ(form_->windowTitle().toStdString(),
            "Классификация объектов методом иерархического группирования");
  EXPECT_EQ(form_->size(), QSize(789, 372));
  struct Placed {
    const char* name;
    QRect rect;
  };
  for (const Placed& p :
       {Placed{"StringGrid1", {16, 27, 263, 253}}, Placed{"PaintBox1", {320, 27, 449, 337}},
        Placed{"Bevel1", {320, 27, 449, 337}}, Placed{"RadioGroup1", {16, 286, 145, 78}},
        Placed{"RadioButton1", {24, 305, 113, 17}}, Placed{"RadioButton2", {24, 328, 113, 17}},
        Placed{"ListBox1", {176, 305, 48, 17}}, Placed{"Button2", {176, 328, 66, 36}},
        Placed{"Button1", {249, 328, 66, 36}}}) {
    EXPECT_EQ(Find<QWidget>(form_.get(), p.name)->geometry(), p.rect) << p.name;
    EXPECT_EQ(Find<QWidget>(form_.get(), p.name)->parentWidget(), form_.get()) << p.name;
  }
  EXPECT_EQ(Grid()->rowCount(), 10);
  EXPECT_EQ(Grid()->columnCount(), 10);
  EXPECT_EQ(Grid()->Cell(9, 9), "");
  auto* list = Find<QListWidget>(form_.get(), "ListBox1");
  ASSERT_EQ(list->count(), 9);
  EXPECT_EQ(list->item(0)->text(), "2");
  EXPECT_EQ(list->item(8)->text(), "10");
  EXPECT_TRUE(list->selectedItems().isEmpty());
  EXPECT_TRUE(Find<QRadioButton>(form_.get(), "RadioButton1")->isChecked());
  EXPECT_FALSE(Find<QRadioButton>(form_.get(), "RadioButton2")->isChecked());
  EXPECT_EQ(Find<QGroupBox>(form_.get(), "RadioGroup1")->title(), "Критерий классификации");
  EXPECT_EQ(Find<QPushButton>(form_.get(), "Button1")->text().simplified(), "Построить иерархию");
  EXPECT_EQ(Find<QPushButton>(form_.get(), "Button2")->text().simplified(), "Заполнить матрицу");
  EXPECT_EQ(form_->State().ObjectCount, 0);
}

TEST_F(FormTest, ChoosingACountResizesTheGridAndKeepsTheCellsThatStay) {
  Grid()->SetCell(1, 2, "7");
  Grid()->SetCell(6, 6, "9");
  Choose("5");
  EXPECT_EQ(form_->State().ObjectCount, 5);
  EXPECT_EQ(Grid()->rowCount(), 5);
  EXPECT_EQ(Grid()->columnCount(), 5);
  Choose("3");
  EXPECT_EQ(Grid()->rowCount(), 3);
  EXPECT_EQ(Grid()->columnCount(), 3);
  EXPECT_EQ(Grid()->Cell(1, 2), "7");
}

TEST_F(FormTest, FillThenBuildDrawsUnderEitherCriterion) {
  Choose("5");
  rt::testing::BoxRecorder boxes;
  for (const char* criterion : {"RadioButton1", "RadioButton2"}) {
    Find<QRadioButton>(form_.get(), criterion)->setChecked(true);
    Fill();
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(Grid()->Cell(i, i), "0");
      for (int j = i + 1; j < 5; ++j) {
        const int v = std::stoi(Grid()->Cell(i, j));
        EXPECT_TRUE(v >= 1 && v <= 10) << v;
        EXPECT_EQ(Grid()->Cell(i, j), Grid()->Cell(j, i));
      }
    }
    Build();
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_FALSE(Empty());
    EXPECT_TRUE(Black(20, 336));   // the first leaf rises from the bottom edge
    EXPECT_TRUE(Black(372, 336));  // and the fifth
  }
}

TEST_F(FormTest, WorkedExampleUnderMinimumIsDrawnWhereExpected) {
  Find<QRadioButton>(form_.get(), "RadioButton2")->setChecked(true);
  TypeExample(hiergroup::kThreeObjects);
  Build();
  EXPECT_TRUE(Black(20, 300));   // left leaf of the first bracket
  EXPECT_TRUE(Black(100, 232));  // its level
  EXPECT_TRUE(Black(93, 100));   // the bracket over it
  EXPECT_TRUE(Black(200, 21));   // at level 3
  EXPECT_TRUE(Black(313, 300));  // object 3's leaf
  EXPECT_TRUE(Black(5, 232));    // tick 1
  EXPECT_FALSE(Black(200, 100));
}

// x4 and x5 join at 3, x2 and x1 at 4, then x3 joins {x4, x5} at 5: its bracket stays beside
// {x4, x5} instead of running across the line of {x2, x1}.
TEST_F(FormTest, ObjectJoiningAClusterLateStandsBesideIt) {
  Find<QRadioButton>(form_.get(), "RadioButton2")->setChecked(true);
  TypeExample(hiergroup::kJoiningLate);
  Build();
  EXPECT_TRUE(Black(196, 300));   // x3's leaf, third from the left
  EXPECT_TRUE(Black(150, 103));   // the level-5 bracket from {x4, x5} to x3
  EXPECT_FALSE(Black(250, 103));  // ends there
  EXPECT_TRUE(Black(328, 120));   // the line of {x2, x1}, rising to level 6
  EXPECT_TRUE(Black(372, 300));   // x1's leaf, the last
}

TEST_F(FormTest, InvalidTableGivesTheMessageAndAnEmptyArea) {
  Choose("4");
  Fill();
  Build();
  ASSERT_FALSE(Empty());
  rt::testing::BoxRecorder boxes;
  for (const auto& [column, row, text] :
       std::vector<std::tuple<int, int, std::string>>{{1, 2, "100.5"}, {1, 1, "1"}}) {
    const std::string old = Grid()->Cell(column, row);
    Grid()->SetCell(column, row, text);
    Build();
    Grid()->SetCell(column, row, old);
  }
  TypeTable(4, {"-1", "2", "3", "4", "5", "6"});
  Build();
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>(3, kInvalidMatrixText));
  EXPECT_EQ(boxes.Boxes().front().kind, rt::ShownBox::Kind::Message);
  EXPECT_TRUE(Empty());
}

TEST_F(FormTest, ErrorsOfTheBuildGoToTheErrorBox) {
  rt::testing::BoxRecorder boxes;
  Build();  // no count chosen yet
  EXPECT_TRUE(Empty());
  Choose("3");
  Fill();
  Grid()->SetCell(2, 1, "abc");
  Build();
  Grid()->SetCell(2, 1, "");
  Build();
  ASSERT_EQ(boxes.Boxes().size(), 3u);
  for (const auto& box : boxes.Boxes()) EXPECT_EQ(box.kind, rt::ShownBox::Kind::Error);
  EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Floating point division by zero.",
                                                     "'abc' is not a valid floating point value.",
                                                     "'' is not a valid floating point value."}));
  EXPECT_TRUE(Empty());
  // The program goes on: a valid table builds again.
  Grid()->SetCell(2, 1, Grid()->Cell(1, 2));
  Build();
  EXPECT_FALSE(Empty());
  EXPECT_EQ(boxes.Boxes().size(), 3u);
}

TEST_F(FormTest, RealModalBoxShowsTheCheckMessage) {
  Choose("2");
  TypeTable(2, {"1"});
  Grid()->SetCell(1, 0, "2");
  const auto box = rt::testing::AcceptModalBox([this] { Build(); });
  EXPECT_EQ(box.text, kInvalidMatrixText);
  EXPECT_FALSE(box.hasErrorIcon);
  EXPECT_TRUE(Empty());
}

std::string Described(QWidget* form) {
  return rt::testing::AccessibleText(Find<QWidget>(form, "PaintBox1"), QAccessible::Description);
}

// From the grid, where the focus starts, Tab reaches the criterion, the build button, the count
// list and the fill button and comes back; arrows choose within the criterion and the list.
TEST_F(FormTest, KeyboardAloneFromCountToDendrogram) {
  using rt::testing::Key;
  rt::testing::Activate(form_.get());
  EXPECT_EQ(rt::testing::FocusName(), "StringGrid1");
  // Of the two radio buttons, the checked one is the tab stop.
  EXPECT_EQ(
      rt::testing::TabWalk(5),
      (std::vector<std::string>{"RadioButton1", "Button1", "ListBox1", "Button2", "StringGrid1"}));
  EXPECT_EQ(
      rt::testing::TabWalk(5, true),
      (std::vector<std::string>{"Button2", "ListBox1", "Button1", "RadioButton1", "StringGrid1"}));
  rt::testing::BoxRecorder boxes;
  Key(Qt::Key_Tab);
  Key(Qt::Key_Down);
  EXPECT_EQ(rt::testing::FocusName(), "RadioButton2");
  EXPECT_TRUE(Find<QRadioButton>(form_.get(), "RadioButton2")->isChecked());
  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);
  EXPECT_EQ(rt::testing::FocusName(), "ListBox1");
  // Entering the list makes "2" its current item without choosing it; Space chooses it.
  Key(Qt::Key_Space);
  EXPECT_EQ(form_->State().ObjectCount, 2);
  Key(Qt::Key_Down);
  EXPECT_EQ(form_->State().ObjectCount, 3);
  // The table typed cell by cell with the arrows: (1, 2) = 1, (1, 3) = 5, (2, 3) = 3.
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(rt::testing::FocusName(), "StringGrid1");
  Grid()->setCurrentCell(0, 0);
  const char* rows[3][3] = {{"0", "1", "5"}, {"1", "0", "3"}, {"5", "3", "0"}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      rt::testing::TypeKeys(rows[row][column]);
      Key(Qt::Key_Return);
      QCoreApplication::processEvents();
      Key(column < 2 ? Qt::Key_Right : Qt::Key_Home);
    }
    Key(Qt::Key_Down);
  }
  EXPECT_EQ(Grid()->Cell(2, 1), "3");
  Key(Qt::Key_Return);  // on a cell not being edited: "Построить иерархию"
  EXPECT_TRUE(boxes.Texts().empty());
  EXPECT_TRUE(Black(93, 100));  // the worked example's second bracket
  EXPECT_EQ(Described(form_.get()),
            "Критерий Минимум; объединения: x1 и x2 на уровне 1; (x1, x2) и x3 на уровне 3");
}

// Choosing a smaller count while the list has the focus never opens a cell editor, so the
// next key still goes to the list.
TEST_F(FormTest, ShrinkingTheGridLeavesTheFocusInTheList) {
  rt::testing::Activate(form_.get());
  Choose("5");
  Grid()->setFocus();
  Grid()->setCurrentCell(4, 4);
  rt::testing::TypeKeys("7");
  auto* list = Find<QListWidget>(form_.get(), "ListBox1");
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                    list->visualItemRect(list->currentItem()).center());
  EXPECT_EQ(Grid()->Cell(4, 4), "7");  // committed when the focus left the grid
  EXPECT_EQ(rt::testing::FocusName(), "ListBox1");
  rt::testing::Key(Qt::Key_Up);
  EXPECT_EQ(form_->State().ObjectCount, 4);
  EXPECT_EQ(rt::testing::FocusName(), "ListBox1");
  rt::testing::Key(Qt::Key_Up);
  EXPECT_EQ(form_->State().ObjectCount, 3);
  EXPECT_EQ(Grid()->rowCount(), 3);
  EXPECT_EQ(rt::testing::FocusName(), "ListBox1");
}

TEST_F(FormTest, EnterOnTheGridBuildsAndEnterInACellEditorCommitsOnly) {
  rt::testing::Activate(form_.get());
  auto* build = Find<QPushButton>(form_.get(), "Button1");
  Choose("2");
  TypeTable(2, {"4"});
  Grid()->setFocus();
  Grid()->setCurrentCell(0, 1);
  EXPECT_TRUE(build->isDefault());
  rt::testing::BoxRecorder boxes;
  rt::testing::TypeKeys("2");  // (1, 2) no longer matches (2, 1)
  EXPECT_TRUE(build->isDefault());
  rt::testing::Key(Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_TRUE(boxes.Texts().empty());
  EXPECT_TRUE(Empty());
  rt::testing::Key(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{kInvalidMatrixText});
  Find<QWidget>(form_.get(), "ListBox1")->setFocus();
  EXPECT_FALSE(build->isDefault());
}

TEST_F(FormTest, ScreenReadersReadNamesGroupsAndTheDendrogram) {
  const std::pair<const char*, const char*> names[] = {
      {"StringGrid1", "Расстояния между объектами"},
      {"ListBox1", "Количество объектов"},
      {"Button1", "Построить иерархию"},
      {"Button2", "Заполнить матрицу"},
      {"RadioButton1", "Максимум"},
      {"RadioButton2", "Минимум"},
      {"PaintBox1", "Иерархическое дерево"},
  };
  for (const auto& [control, name] : names)
    EXPECT_EQ(rt::testing::AccessibleText(Find<QWidget>(form_.get(), control)), name) << control;
  for (const char* radio : {"RadioButton1", "RadioButton2"}) {
    const auto labels =
        rt::testing::Accessible(Find<QWidget>(form_.get(), radio))->relations(QAccessible::Label);
    ASSERT_FALSE(labels.isEmpty()) << radio;
    EXPECT_EQ(labels.front().first->text(QAccessible::Name), "Критерий классификации");
  }

  EXPECT_EQ(Described(form_.get()), rt::kEmptyPictureText);
  Choose("3");
  TypeTable(3, {"1", "5", "3"});
  rt::testing::BoxRecorder boxes;
  Build();
  EXPECT_EQ(Described(form_.get()),
            "Критерий Максимум; объединения: x1 и x3 на уровне 1/5; (x1, x3) и x2 на уровне 1/3");
  Grid()->SetCell(0, 0, "1");
  Build();
  EXPECT_EQ(Described(form_.get()), rt::kEmptyPictureText);
}

TEST_F(FormTest, SvgShowsTheDendrogramWithItsTexts) {
  Choose("5");
  TypeTable(5, {"1", "5", "3", "7", "2", "6", "4", "8", "9", "10"});
  Build();
  EXPECT_TRUE(rt::testing::SvgShowsTheScreenPicture(*Find<rt::PaintBox>(form_.get(), "PaintBox1")));
}

// The table and the picture after "Заполнить матрицу" and "Построить иерархию".
struct Filled {
  std::vector<std::string> cells;
  QImage picture;
  friend bool operator==(const Filled&, const Filled&) = default;
};

TEST_F(FormTest, SameSeedFillsTheSameTableAtEveryPressAndRunAnotherSeedNot) {
  const auto run = [this](uint32_t seed, int presses) {
    Reopen(seed);
    Choose("4");
    std::vector<Filled> filled;
    for (int press = 0; press < presses; ++press) {
      Fill();
      Build();
      Filled f;
      for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) f.cells.push_back(Grid()->Cell(column, row));
      f.picture = rt::PictureImage(*Find<rt::PaintBox>(form_.get(), "PaintBox1"));
      filled.push_back(f);
    }
    return filled;
  };
  rt::testing::BoxRecorder boxes;
  const std::vector<Filled> first = run(7, 2), again = run(7, 1), other = run(8, 1);
  EXPECT_TRUE(boxes.Texts().empty());
  EXPECT_EQ(first[0], first[1]);
  EXPECT_EQ(first[0], again[0]);
  EXPECT_NE(first[0].cells, other[0].cells);
  EXPECT_NE(first[0].picture, other[0].picture);
  // The same on every machine: the values of seed 7 come from a separate implementation of
  // the generator.
  EXPECT_EQ(first[0].cells, (std::vector<std::string>{"0", "1", "5", "8",  //
                                                      "1", "0", "3", "5",  //
                                                      "5", "3", "0", "7",  //
                                                      "8", "5", "7", "0"}));
}

}  // namespace
