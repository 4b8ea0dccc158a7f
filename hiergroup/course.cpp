#include "course.h"

#include <algorithm>
#include <string>

namespace hiergroup {

namespace {

uint16_t Bit(int object) { return static_cast<uint16_t>(1u << (object - 1)); }

}  // namespace

std::vector<int> Grouping::Objects(int position) const {
  const uint16_t held = members.at(static_cast<std::size_t>(position));
  std::vector<int> objects;
  for (int object = 1; object <= kMaxObjects; ++object)
    if ((held & Bit(object)) != 0) objects.push_back(object);
  return objects;
}

int Grouping::PositionOf(int object) const {
  if (object < 1 || object > kMaxObjects) return 0;
  for (int position = 1; position <= m; ++position)
    if ((members[static_cast<std::size_t>(position)] & Bit(object)) != 0) return position;
  return 0;
}

void Course::Checked(const Matrix& read, const Matrix& transformed, bool valid) {
  valid_ = valid;
  // A build of n objects makes n states at most and n + 1 steps: no growing while it runs.
  const auto most = static_cast<std::size_t>(std::max(n_, 1));
  states_.reserve(most);
  steps_.reserve(most + 1);
  Grouping& start = states_.emplace_back();
  start.m = n_;
  for (int i = 1; i <= n_; ++i) {
    start.members[static_cast<std::size_t>(i)] = Bit(i);
    for (int j = 1; j <= n_; ++j) {
      start.values[i][j] = transformed[i][j];
      start.typed[i][j] = read[i][j];
    }
  }
  steps_.push_back({StepKind::Criterion, 0, {}});
}

void Course::Merged(const Merge& merge, const Matrix& after) {
  const Grouping& before = states_.back();
  Grouping next;
  next.m = merge.m - 1;
  next.members = before.members;
  Renumber(next.members, merge,
           static_cast<uint16_t>(before.members[static_cast<std::size_t>(merge.a)] |
                                 before.members[static_cast<std::size_t>(merge.b)]));
  next.members[static_cast<std::size_t>(merge.m)] = 0;
  for (int t = 1; t <= next.m; ++t)
    for (int s = 1; s <= next.m; ++s) next.values[t][s] = after[t][s];
  // Each typed value follows the entry the join copied: the others' as they stood, the joined
  // cluster's from the member JoinPair took it from.
  const JoinOrder order = OrderAfterJoin(merge.m, merge.a, merge.b);
  const int joined = order.joined;
  for (int t = 1; t < joined; ++t) {
    const int i = order.from[t];
    for (int s = 1; s < joined; ++s) next.typed[t][s] = before.typed[i][order.from[s]];
    const rt::Real typed = before.typed[i][NearerOf(before.values, i, merge.a, merge.b)];
    next.typed[t][joined] = typed;
    next.typed[joined][t] = typed;
  }
  steps_.push_back({StepKind::Merge, static_cast<int>(states_.size()), merge});
  states_.push_back(next);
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
  static const Grouping kNone;
  const CourseStep& at = Step(step);
  switch (at.kind) {
    case StepKind::Criterion: return State(0);
    case StepKind::Merge: return State(static_cast<std::size_t>(at.number));
    case StepKind::Failure: return states_.empty() ? kNone : states_.back();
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
  return steps_.capacity() * sizeof(CourseStep) + states_.capacity() * sizeof(Grouping) +
         (failure_ ? rt::HeapBytes(failure_->text) : 0);
}

}  // namespace hiergroup
