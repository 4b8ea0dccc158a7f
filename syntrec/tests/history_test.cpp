// Undo and redo of steps, on plain states: each step back and forth once, a step that changes
// nothing, a new step after undoing, and the oldest steps forgotten past the depth.
#include "history.h"

#include <gtest/gtest.h>

#include <string>

namespace syntrec {
namespace {

TEST(History, StepsGoBackAndForthOneAtATime) {
  History<std::string> history(10);
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Undo("start"), std::nullopt);
  EXPECT_EQ(history.Redo("start"), std::nullopt);
  history.Record("start", "a");
  history.Record("a", "ab");
  EXPECT_TRUE(history.CanUndo());
  EXPECT_EQ(history.Undo("ab"), "a");
  EXPECT_EQ(history.Undo("a"), "start");
  EXPECT_EQ(history.Undo("start"), std::nullopt);
  EXPECT_FALSE(history.CanUndo());
  EXPECT_TRUE(history.CanRedo());
  // What redo brings back is the state as undo found it.
  EXPECT_EQ(history.Redo("start, analysed"), "a");
  EXPECT_EQ(history.Redo("a"), "ab");
  EXPECT_EQ(history.Redo("ab"), std::nullopt);
  EXPECT_EQ(history.Undo("ab"), "a");
  EXPECT_EQ(history.Undo("a"), "start, analysed");
}

TEST(History, AStepThatChangesNothingIsNoneAndANewStepEndsTheRedo) {
  History<std::string> history(10);
  history.Record("a", "a");
  EXPECT_FALSE(history.CanUndo());
  history.Record("a", "b");
  history.Record("b", "c");
  EXPECT_EQ(history.Undo("c"), "b");
  history.Record("b", "b");  // nothing changed: what was undone can still be redone
  EXPECT_TRUE(history.CanRedo());
  history.Record("b", "d");
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Undo("d"), "b");
  EXPECT_EQ(history.Undo("b"), "a");
}

TEST(History, OnlyTheLastDepthStepsCanBeUndone) {
  History<int> history(3);
  for (int state = 0; state < 5; ++state) history.Record(state, state + 1);
  EXPECT_EQ(history.Undo(5), 4);
  EXPECT_EQ(history.Undo(4), 3);
  EXPECT_EQ(history.Undo(3), 2);
  EXPECT_EQ(history.Undo(2), std::nullopt);
  for (int state = 2; state < 5; ++state) EXPECT_EQ(history.Redo(state), state + 1);
}

}  // namespace
}  // namespace syntrec
