// The window "Ход решения" with a course of a thousand steps in ten passes, every tenth step a
// change: opening it, following new presses, moving through the steps by buttons and keys,
// the choice of changes only, the jump to a pass, copying steps, closing with the main window.
#include "qt/step_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include "qt/form_builder.h"
#include "qt/main_window.h"
#include "qt/paint_area.h"
#include "testing/window_testing.h"

namespace {

using rt::testing::Find;

// Step s draws a line from (0, 0) to (s mod 200, 50) and says so.
class Counting : public rt::StepSource {
 public:
  explicit Counting(int64_t count, int tag = 0) : count_(count), tag_(tag) {}
  int64_t Count() const override { return count_; }
  std::vector<std::string> Columns() const override { return {"что", "x"}; }
  std::vector<std::string> Row(int64_t step) const override {
    return {Changes(step) ? "изменение" : "шаг", std::to_string(X(step))};
  }
  std::vector<std::string> Details(int64_t step) const override {
    return {"шаг " + std::to_string(step + 1) + " из " + std::to_string(count_) + ", метка " +
            std::to_string(tag_)};
  }
  void Draw(int64_t step, rt::Canvas& canvas) const override {
    canvas.SetPenColor(rt::clBlack);
    canvas.MoveTo(0, 0);
    canvas.LineTo(X(step), 50);
  }
  std::string Describe(int64_t step) const override {
    return "линия до " + std::to_string(X(step));
  }
  bool OffersChanges() const override { return true; }
  bool Changes(int64_t step) const override { return step % 10 == 0; }
  int32_t PassCount() const override { return static_cast<int32_t>((count_ + 99) / 100); }
  int32_t PassOf(int64_t step) const override { return static_cast<int32_t>(step / 100 + 1); }

 private:
  static int X(int64_t step) { return static_cast<int>(step % 200); }
  int64_t count_;
  int tag_;
};

class StepWindowTest : public ::testing::Test {
 protected:
  StepWindowTest() {
    rt::testing::App();
    auto client = std::make_unique<QWidget>();
    rt::SetupForm(client.get(), "Окно", 300, 200);
    form = client.get();
    rt::MakeButton(form, "Button1", {10, 10, 100, 30}, "Пуск");
    rt::OfferCourse(form, "Нажмите «Пуск».", QSize(240, 120));
    window = std::make_unique<rt::MainWindow>(std::move(client));
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  QWidget* Open() { return rt::testing::OpenStepWindow(form); }
  QTableView* Table() { return Find<QTableView>(form, "StepTable"); }
  // A key as the table gets it when it has the focus.
  void TableKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Table(), key, modifiers);
  }
  int Row() { return Table()->currentIndex().row(); }
  std::string Details() {
    return Find<QPlainTextEdit>(form, "StepDetails")->toPlainText().toStdString();
  }
  void Press(const char* name) { Find<QPushButton>(form, name)->click(); }

  QWidget* form;
  std::unique_ptr<rt::MainWindow> window;
};

TEST_F(StepWindowTest, OpensFromTheMenuAndFollowsEachPress) {
  // "Вид" holds the window, with its key.
  QMenu* view = Find<QMenu>(window.get(), "ViewMenu");
  ASSERT_EQ(view->actions().size(), 1);
  EXPECT_EQ(view->actions()[0]->text().toStdString(), "&Ход решения");
  EXPECT_EQ(view->actions()[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));

  QWidget* steps = Open();
  ASSERT_NE(steps, nullptr);
  EXPECT_EQ(steps->windowTitle().toStdString(), "Ход решения — Окно");
  EXPECT_FALSE(steps->isModal());
  // Before any press: an empty table and which button to press.
  EXPECT_EQ(Table()->model()->rowCount(), 0);
  EXPECT_TRUE(Find<QLabel>(form, "StepHint")->isVisible());
  EXPECT_EQ(Find<QLabel>(form, "StepHint")->text().toStdString(), "Нажмите «Пуск».");

  rt::ShowCourse(form, std::make_shared<Counting>(1000, 1));
  EXPECT_FALSE(Find<QLabel>(form, "StepHint")->isVisible());
  EXPECT_EQ(Table()->model()->rowCount(), 1000);
  EXPECT_EQ(Row(), 999);
  EXPECT_EQ(Details(), "шаг 1000 из 1000, метка 1");
  EXPECT_EQ(
      rt::testing::AccessibleText(Find<QWidget>(form, "StepPicture"), QAccessible::Description),
      "линия до 199");

  // A new press replaces the course and shows its last step, even one of the same length.
  rt::ShowCourse(form, std::make_shared<Counting>(1000, 2));
  EXPECT_EQ(Row(), 999);
  EXPECT_EQ(Details(), "шаг 1000 из 1000, метка 2");
  rt::ShowCourse(form, std::make_shared<Counting>(3, 3));
  EXPECT_EQ(Table()->model()->rowCount(), 3);
  EXPECT_EQ(Details(), "шаг 3 из 3, метка 3");
}

// Also its pass: the box shows the pass of the step shown, though the window was closed when
// the course came.
TEST_F(StepWindowTest, ACourseGivenBeforeOpeningShowsAtItsLastStep) {
  rt::ShowCourse(form, std::make_shared<Counting>(1000));
  QWidget* steps = Open();
  ASSERT_NE(steps, nullptr);
  EXPECT_EQ(Row(), 999);
  EXPECT_EQ(Details(), "шаг 1000 из 1000, метка 0");
  EXPECT_EQ(Find<QSpinBox>(form, "PassBox")->value(), 10);
  steps->close();
  rt::ShowCourse(form, std::make_shared<Counting>(500));
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Find<QSpinBox>(form, "PassBox")->value(), 5);
}

TEST_F(StepWindowTest, ButtonsAndKeysMoveThroughTheSteps) {
  rt::ShowCourse(form, std::make_shared<Counting>(1000));
  ASSERT_NE(Open(), nullptr);
  Press("FirstStep");
  EXPECT_EQ(Row(), 0);
  EXPECT_EQ(Details(), "шаг 1 из 1000, метка 0");
  Press("PreviousStep");  // stays at the first
  EXPECT_EQ(Row(), 0);
  Press("NextStep");
  Press("NextStep");
  EXPECT_EQ(Row(), 2);
  EXPECT_EQ(Details(), "шаг 3 из 1000, метка 0");
  Press("LastStep");
  EXPECT_EQ(Row(), 999);
  Press("NextStep");  // stays at the last
  EXPECT_EQ(Row(), 999);

  TableKey(Qt::Key_Home);
  EXPECT_EQ(Row(), 0);
  TableKey(Qt::Key_Down);
  EXPECT_EQ(Row(), 1);
  TableKey(Qt::Key_PageDown);
  EXPECT_GT(Row(), 2);
  TableKey(Qt::Key_End);
  EXPECT_EQ(Row(), 999);
  TableKey(Qt::Key_Up);
  EXPECT_EQ(Row(), 998);
  EXPECT_EQ(Details(), "шаг 999 из 1000, метка 0");

  // Every control is named for screen readers.
  for (const char* name : {"FirstStep", "PreviousStep", "NextStep", "LastStep"})
    EXPECT_FALSE(rt::testing::AccessibleText(Find<QWidget>(form, name)).empty()) << name;
  EXPECT_EQ(rt::testing::AccessibleText(Table()), "Шаги");
  EXPECT_EQ(rt::testing::AccessibleText(Find<QWidget>(form, "StepDetails")), "Подробности шага");
}

// The keyboard goes from the table to the numbers of its step; the arrows stay in the table.
TEST_F(StepWindowTest, TabGoesFromTheTableToTheDetails) {
  rt::ShowCourse(form, std::make_shared<Counting>(1000));
  ASSERT_NE(Open(), nullptr);
  QWidget* details = Find<QWidget>(form, "StepDetails");
  QWidget* next = Table()->nextInFocusChain();
  while (next != Table() &&
         !((next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled()))
    next = next->nextInFocusChain();
  EXPECT_EQ(next, details) << next->objectName().toStdString() << " "
                           << next->metaObject()->className();
  EXPECT_FALSE(Table()->tabKeyNavigation());
}

TEST_F(StepWindowTest, ChangesOnlyAndTheJumpToAPass) {
  rt::ShowCourse(form, std::make_shared<Counting>(1000));
  ASSERT_NE(Open(), nullptr);
  Press("FirstStep");
  Press("NextStep");
  Press("NextStep");
  Press("NextStep");  // step 4, no change
  auto* only = Find<QCheckBox>(form, "ChangesOnly");
  ASSERT_TRUE(only->isVisible());
  only->setChecked(true);
  EXPECT_EQ(Table()->model()->rowCount(), 100);
  // The nearest change before the step shown.
  EXPECT_EQ(Details(), "шаг 1 из 1000, метка 0");
  Press("NextStep");
  EXPECT_EQ(Details(), "шаг 11 из 1000, метка 0");

  auto* pass = Find<QSpinBox>(form, "PassBox");
  EXPECT_EQ(pass->maximum(), 10);
  EXPECT_EQ(pass->value(), 1);
  pass->setValue(7);
  EXPECT_EQ(Details(), "шаг 601 из 1000, метка 0");
  only->setChecked(false);
  EXPECT_EQ(Table()->model()->rowCount(), 1000);
  EXPECT_EQ(Row(), 600);
}

// A course where no step changed anything: "Только изменения" leaves no row, and unchecked it
// finds the step still shown.
TEST_F(StepWindowTest, ChangesOnlyWithNoChangeKeepsTheStepShown) {
  class Unchanging : public Counting {
   public:
    using Counting::Counting;
    bool Changes(int64_t) const override { return false; }
  };
  rt::ShowCourse(form, std::make_shared<Unchanging>(50));
  ASSERT_NE(Open(), nullptr);
  auto* only = Find<QCheckBox>(form, "ChangesOnly");
  only->setChecked(true);
  EXPECT_EQ(Table()->model()->rowCount(), 0);
  EXPECT_EQ(Details(), "шаг 50 из 50, метка 0");
  only->setChecked(false);
  EXPECT_EQ(Row(), 49);
  EXPECT_EQ(Details(), "шаг 50 из 50, метка 0");
}

TEST_F(StepWindowTest, CtrlCInTheTableCopiesTheSelectedStepsAsATable) {
  rt::ShowCourse(form, std::make_shared<Counting>(30));
  ASSERT_NE(Open(), nullptr);
  Press("FirstStep");
  Table()->selectionModel()->select(Table()->model()->index(10, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
  TableKey(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
            "№\tчто\tx\n1\tизменение\t0\n11\tизменение\t10\n");
}

// A course's tool: shown with each step, drawing the step's picture as its state has it, given
// the presses and keys on the picture as plain input, and redrawing the step on request.
class Marking : public rt::StepTool {
 public:
  using rt::StepTool::StepTool;
  void Show(int64_t step) override { shown.push_back(step); }
  void Draw(int64_t step, rt::Canvas& canvas) const override {
    canvas.MoveTo(0, 0);
    canvas.LineTo(mark, static_cast<int32_t>(step % 100));
  }
  std::string Describe(int64_t step) const override {
    return "метка " + std::to_string(mark) + " на шаге " + std::to_string(step + 1);
  }
  bool Input(int64_t, const rt::PictureInput& input) override {
    inputs.push_back(input);
    if (input.kind != rt::PictureInput::Kind::Press) return false;
    mark = static_cast<int32_t>(input.x);
    Redraw();
    return true;
  }
  bool TakesKeys() const override { return true; }

  std::vector<int64_t> shown;
  std::vector<rt::PictureInput> inputs;
  int32_t mark = 7;
};

TEST_F(StepWindowTest, AToolDrawsTheStepAndTakesInputOnThePicture) {
  Marking* tool = nullptr;
  rt::ShowCourse(form, std::make_shared<Counting>(30), [&tool](QWidget* parent) {
    tool = new Marking(parent);
    return tool;
  });
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(tool, nullptr);
  auto* picture = Find<rt::PaintBox>(form, "StepPicture");
  const auto described = [&] {
    return rt::testing::AccessibleText(picture, QAccessible::Description);
  };
  EXPECT_EQ(tool->shown, std::vector<int64_t>{29});
  EXPECT_EQ(described(), "метка 7 на шаге 30");
  Press("FirstStep");
  EXPECT_EQ(tool->shown.back(), 0);
  EXPECT_EQ(described(), "метка 7 на шаге 1");

  QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, QPoint(40, 12));
  QTest::mouseRelease(picture, Qt::LeftButton, Qt::NoModifier, QPoint(40, 12));
  QTest::keyClick(picture, Qt::Key_Right, Qt::ShiftModifier);
  ASSERT_EQ(tool->inputs.size(), 3u);
  EXPECT_EQ(tool->inputs[0].kind, rt::PictureInput::Kind::Press);
  EXPECT_EQ(tool->inputs[0].x, 40);
  EXPECT_EQ(tool->inputs[0].y, 12);
  EXPECT_EQ(tool->inputs[1].kind, rt::PictureInput::Kind::Release);
  EXPECT_EQ(tool->inputs[2].kind, rt::PictureInput::Kind::Key);
  EXPECT_EQ(tool->inputs[2].key, rt::PictureInput::Key::Right);
  EXPECT_TRUE(tool->inputs[2].shift);
  // The press redrew the step shown through the tool.
  EXPECT_EQ(described(), "метка 40 на шаге 1");
  EXPECT_EQ(picture->focusPolicy(), Qt::StrongFocus);

  // The next course goes without a tool.
  rt::ShowCourse(form, std::make_shared<Counting>(3));
  EXPECT_EQ(described(), "линия до 2");
}

// A press stopped by a message shows that message as its one step, and nothing drawn.
TEST_F(StepWindowTest, AFailureIsTheOneStep) {
  rt::ShowCourse(form, std::make_shared<Counting>(30));
  ASSERT_NE(Open(), nullptr);
  rt::ShowFailureStep(form, "'abc' is not a valid floating point value.");
  EXPECT_EQ(Table()->model()->rowCount(), 1);
  EXPECT_EQ(Table()->model()->headerData(1, Qt::Horizontal).toString().toStdString(), "Сообщение");
  EXPECT_EQ(Table()->model()->index(0, 1).data().toString().toStdString(),
            "'abc' is not a valid floating point value.");
  EXPECT_EQ(Details(), "'abc' is not a valid floating point value.");
  EXPECT_EQ(Find<rt::PaintBox>(form, "StepPicture")->Record().Ops().size(), 0u);
  EXPECT_FALSE(Find<QCheckBox>(form, "ChangesOnly")->isVisible());
}

TEST_F(StepWindowTest, ClosesWithTheMainWindow) {
  QWidget* steps = Open();
  ASSERT_NE(steps, nullptr);
  EXPECT_TRUE(steps->isVisible());
  window->close();
  EXPECT_FALSE(steps->isVisible());
}

}  // namespace
