// Undo and redo in the window: Ctrl+Z and Ctrl+Shift+Z take back and bring again every kind of
// step (a placement, "Очистить", "Синтезировать", an opened file) one at a time, the window
// exactly as it was each time; what is no step is not undone; a new step ends the redo.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <functional>

#include "form.h"
#include "qt/data_files.h"
#include "scene_files.h"
#include "shown.h"
#include "testing/window_testing.h"

namespace {

using rt::testing::Find;
using syntrec::testing::Differences;
using syntrec::testing::Shown;
using syntrec::testing::ShownBy;

struct WithApp {
  WithApp() { rt::testing::App(); }
};

class Undo : public testing::Test, private WithApp {
 protected:
  // The keys reach the window's actions only while it is the active window.
  Undo() { rt::testing::Activate(&form_); }

  void Click(const char* name) { rt::testing::Click(Find<QWidget>(&form_, name)); }
  void Check(int kind) { Click(("RadioButton" + std::to_string(kind)).c_str()); }
  void Press(int x, int y) {
    QTest::mousePress(Find<QWidget>(&form_, "PaintBox1"), Qt::LeftButton, Qt::NoModifier,
                      QPoint(x, y));
  }
  void Place(int kind, int x, int y) {
    Check(kind);
    Press(x, y);
  }
  void Analyse() {
    rt::testing::BoxRecorder boxes;
    Click("Button2");
  }
  QAction* Action(const char* name) {
    auto* action = form_.findChild<QAction*>(name);
    if (action == nullptr) throw std::runtime_error(std::string("no action ") + name);
    return action;
  }
  // The keys as the user presses them, wherever the focus is in the window.
  void CtrlZ() { QTest::keyClick(&form_, Qt::Key_Z, Qt::ControlModifier); }
  void CtrlShiftZ() { QTest::keyClick(&form_, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

  TForm1 form_{std::make_unique<rt::SeededRandom>(11)};
};

TEST_F(Undo, ActionsOfTheWindowWithTheirKeys) {
  EXPECT_EQ(Action("Undo")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  EXPECT_EQ(Action("Redo")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  EXPECT_TRUE(form_.actions().contains(Action("Undo")));
  EXPECT_TRUE(form_.actions().contains(Action("Redo")));
  EXPECT_FALSE(Action("Undo")->isEnabled());
  EXPECT_FALSE(Action("Redo")->isEnabled());
}

// Each step in turn, an analysis between some of them (its verdict belongs to the window as it
// was); then back to the start one step at a time, and forward again to the end.
TEST_F(Undo, EveryKindOfStepGoesBackAndForthOneAtATime) {
  QTemporaryDir dir;
  const std::string spider = dir.filePath("spider.csv").toStdString();
  std::ofstream(spider, std::ios::binary) << syntrec::kSpiderFileText;
  // What the user does before a step (checks a kind, asks for a verdict) is no step of its own:
  // undoing the step goes back to the window as it was after that.
  struct Step {
    const char* name;
    std::function<void()> before;
    std::function<void()> take;
  };
  const std::function<void()> nothing = [] {};
  const std::vector<Step> steps = {
      {"the abdomen placed", nothing, [&] { Press(200, 400); }},
      {"a leg placed", [&] { Check(12); }, [&] { Press(120, 250); }},
      {"a synthesis", [&] { Analyse(); }, [&] { Click("Button3"); }},
      {"a wing placed over it",
       [&] {
         Analyse();
         Check(10);
       },
       [&] { Press(100, 250); }},
      {"cleared", nothing, [&] { Click("Button1"); }},
      {"a file opened", [&] { Analyse(); }, [&] { rt::OpenDataFile(&form_, spider); }},
      {"an antenna placed", [&] { Check(9); }, [&] { Press(300, 100); }},
      {"another synthesis", nothing, [&] { Click("Button3"); }},
  };
  std::vector<Shown> before;
  for (const Step& step : steps) {
    step.before();
    before.push_back(ShownBy(form_));
    step.take();
    EXPECT_NE(Differences(ShownBy(form_), before.back()), "") << step.name << " changed nothing";
  }
  Analyse();
  const Shown end = ShownBy(form_);

  for (std::size_t i = steps.size(); i-- > 0;) {
    EXPECT_TRUE(Action("Undo")->isEnabled());
    CtrlZ();
    EXPECT_EQ(Differences(ShownBy(form_), before[i]), "") << "undoing " << steps[i].name;
  }
  EXPECT_FALSE(Action("Undo")->isEnabled());
  CtrlZ();
  EXPECT_EQ(Differences(ShownBy(form_), before[0]), "");

  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_TRUE(Action("Redo")->isEnabled());
    CtrlShiftZ();
    const Shown& after = i + 1 < steps.size() ? before[i + 1] : end;
    EXPECT_EQ(Differences(ShownBy(form_), after), "") << "redoing " << steps[i].name;
  }
  EXPECT_FALSE(Action("Redo")->isEnabled());
  CtrlShiftZ();
  EXPECT_EQ(Differences(ShownBy(form_), end), "");
}

// Analysing, checking a kind, a press with none checked, clearing a clear window: no steps.
TEST_F(Undo, WhatChangesNothingIsNoStep) {
  Click("Button1");
  Analyse();
  Check(5);
  Place(3, 100, 100);
  Press(150, 150);
  Analyse();
  const Shown placed = ShownBy(form_);
  CtrlZ();
  EXPECT_EQ(form_.State().Table, syntrec::PrimitiveTable{});
  EXPECT_FALSE(Action("Undo")->isEnabled());
  CtrlShiftZ();
  EXPECT_EQ(Differences(ShownBy(form_), placed), "");
}

TEST_F(Undo, ANewStepEndsWhatCouldBeRedone) {
  Press(200, 400);
  CtrlZ();
  EXPECT_TRUE(Action("Redo")->isEnabled());
  Press(250, 450);
  EXPECT_FALSE(Action("Redo")->isEnabled());
  const Shown placed = ShownBy(form_);
  CtrlShiftZ();
  EXPECT_EQ(Differences(ShownBy(form_), placed), "");
  CtrlZ();
  EXPECT_EQ(form_.State().Table, syntrec::PrimitiveTable{});
}

TEST_F(Undo, TheLastHundredStepsCanBeUndone) {
  Press(10, 500);
  const Shown first = ShownBy(form_);
  // A hundred steps more, each changing the window: clearing and placing the abdomen in turn.
  for (int step = 2; step <= 101; ++step) {
    if (step % 2 == 0)
      Click("Button1");
    else
      Press(step, 500);
  }
  for (int i = 0; i < 100; ++i) CtrlZ();
  EXPECT_FALSE(Action("Undo")->isEnabled());
  EXPECT_EQ(Differences(ShownBy(form_), first), "");
}

}  // namespace
