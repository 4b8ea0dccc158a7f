/*
 * Records how a grouping of objects is built, so that each step can be looked up afterwards.
 * Checked lays down state 0, with every object in a position of its own, and the criterion step;
 * each Merged derives the next state from the last one and adds a step holding that state's index;
 * Stopped adds a failure step without a new state. Checked has to run before Merged, which reads
 * the last state. Before and After turn a step back into the states around it.
 */
#include "course.h"

#include <algorithm>
#include <string>
#include <utility>

namespace hiergroup {

// Objects come out in ascending order, and a position nobody holds gives an empty list. Slot 0 is
// skipped because objects count from 1.
std::vector<int> Grouping::Objects(int position) const {
  std::vector<int> objects;
  for (std::size_t object = 1; object < PositionOfObject.size(); ++object)
    if (PositionOfObject[object] == position) objects.push_back(static_cast<int>(object));
  return objects;
}

// Positions start at 1, so 0 can stand for an object number out of range.
int Grouping::PositionOf(int object) const {
  if (object < 1 || static_cast<std::size_t>(object) >= PositionOfObject.size()) return 0;
  return PositionOfObject[static_cast<std::size_t>(object)];
}

void Course::Checked(const Matrix& read, const Matrix& transformed, bool valid) {
  valid_ = valid;
  // A build of n objects makes n states at most and n + 1 steps: no growing while it runs.
  const auto most = static_cast<std::size_t>(std::max(n_, 1));
  states_.reserve(most);
  steps_.reserve(most + 1);
  Grouping& start = states_.emplace_back();
  start.m = n_;
  start.PositionOfObject.resize(static_cast<std::size_t>(n_) + 1);
  for (int i = 1; i <= n_; ++i) start.PositionOfObject[static_cast<std::size_t>(i)] = i;
  // Above this limit the states carry positions only; Merged tests the same limit before reading
  // the matrices.
  if (n_ <= kCourseMatrixObjects) {
    for (int i = 1; i <= n_; ++i) {
      for (int j = 1; j <= n_; ++j) {
        start.values[i][j] = transformed[i][j];
        start.typed[i][j] = read[i][j];
      }
    }
  }
  steps_.push_back({StepKind::Criterion, 0, {}});
}

void Course::Merged(const Merge& merge) {
  const Grouping& before = states_.back();
  Grouping next;
  next.m = merge.m - 1;
  // Each position's new number: the others keep their order, the joined cluster goes last.
  const JoinOrder order = OrderAfterJoin(merge.m, merge.a, merge.b);
  const int joined = order.joined;
  // Prefilled with the joined position, so merge.a and merge.b need no assignment. Joining 1 and 3
  // of 4 sends 2 to 1, 4 to 2, and both 1 and 3 to 3.
  std::vector<int> newPosition(static_cast<std::size_t>(merge.m) + 1, joined);
  for (int t = 1; t < joined; ++t)
    newPosition[static_cast<std::size_t>(order.from[static_cast<std::size_t>(t)])] = t;
  next.PositionOfObject = before.PositionOfObject;
  for (std::size_t object = 1; object < next.PositionOfObject.size(); ++object)
    next.PositionOfObject[object] =
        newPosition[static_cast<std::size_t>(before.PositionOfObject[object])];
  if (n_ <= kCourseMatrixObjects) {
    // The join as JoinPair makes it; each typed value follows the entry it copies: the others'
    // as they stood, the joined cluster's from the member the smaller value comes from.
    for (int t = 1; t < joined; ++t) {
      const int i = order.from[static_cast<std::size_t>(t)];
      for (int s = 1; s < joined; ++s) {
        next.values[t][s] = before.values[i][order.from[static_cast<std::size_t>(s)]];
        next.typed[t][s] = before.typed[i][order.from[static_cast<std::size_t>(s)]];
      }
      const int nearer = NearerOf(before.values, i, merge.a, merge.b);
      // Both halves are written to keep the matrix symmetric; the joined cluster's diagonal entry
      // is not set here.
      next.values[t][joined] = next.values[joined][t] = before.values[i][nearer];
      next.typed[t][joined] = next.typed[joined][t] = before.typed[i][nearer];
    }
  }
  // The size is taken before the push, so it equals the new state's index; the first merge gets 1.
  steps_.push_back({StepKind::Merge, static_cast<int>(states_.size()), merge});
  states_.push_back(std::move(next));
}

void Course::Stopped(const rt::Failure& failure) {
  failure_ = failure;
  steps_.push_back({StepKind::Failure, 0, {}});
}

const Grouping& Course::Before(std::size_t step) const {
  const CourseStep& at = Step(step);
  if (at.kind == StepKind::Merge) return State(static_cast<std::size_t>(at.number - 1));
  return After(step);
}

const Grouping& Course::After(std::size_t step) const {
  // Static because a reference is returned; it serves a failure recorded before any state exists.
  static const Grouping kNone;
  const CourseStep& at = Step(step);
  switch (at.kind) {
    case StepKind::Criterion:
      return State(0);
    case StepKind::Merge:
      return State(static_cast<std::size_t>(at.number));
    case StepKind::Failure:
      return states_.empty() ? kNone : states_.back();
  }
  return kNone;
}

std::vector<Merge> Course::Merges() const {
  std::vector<Merge> merges;
  for (const CourseStep& step : steps_)
    if (step.kind == StepKind::Merge) merges.push_back(step.merge);
  return merges;
}

std::size_t Course::Bytes() const {
  // Capacities are counted, not sizes, so reserved but unused room is included.
  std::size_t bytes = steps_.capacity() * sizeof(CourseStep) +
                      states_.capacity() * sizeof(Grouping) +
                      (failure_ ? rt::HeapBytes(failure_->text) : 0);
  for (const Grouping& state : states_)
    bytes += state.PositionOfObject.capacity() * sizeof(int) + state.values.Bytes() +
             state.typed.Bytes();
  return bytes;
}

}  // namespace hiergroup
