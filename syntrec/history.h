// Undo and redo of the window's steps (placements, clearing, syntheses, opened files): the
// states before the steps taken and the states undone, one step at a time. What a state holds,
// and taking and restoring it, is the window's business.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

namespace syntrec {

template <class State>
class History {
 public:
  // At most `depth` steps can be undone; the oldest are forgotten first.
  explicit History(std::size_t depth) : depth_(depth) {}

  // A step took the window from `before` to `after`. One that changed nothing is no step; any
  // other can be undone, and what was undone before it can no longer be redone.
  void Record(State before, const State& after) {
    if (before == after) return;
    undo_.push_back(std::move(before));
    if (undo_.size() > depth_) undo_.pop_front();
    redo_.clear();
  }

  // The state before the last step, to show instead of `current`, which redo brings back; none
  // when there is no step to undo.
  std::optional<State> Undo(State current) { return Move(undo_, redo_, std::move(current)); }
  // The state the last undo left, `current` going back to the steps to undo; none when there
  // is nothing to redo.
  std::optional<State> Redo(State current) { return Move(redo_, undo_, std::move(current)); }

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }

 private:
  static std::optional<State> Move(std::deque<State>& from, std::deque<State>& to, State current) {
    if (from.empty()) return std::nullopt;
    State back = std::move(from.back());
    from.pop_back();
    to.push_back(std::move(current));
    return back;
  }

  std::size_t depth_;
  std::deque<State> undo_;
  std::deque<State> redo_;
};

}  // namespace syntrec
