// The course of one build ("Построить иерархию"), recorded by the build while it computes.
// One step is one of: the criterion transformation with its check, one merge, or the error that
// stopped the build (always the last step). Between the merges stand the states of the
// grouping, the current clusters and the matrix between them: state k is the one after k merges,
// state 0 the table as read and as transformed. A merge step goes from state k - 1 to state k.
// Numbers only: the step window writes them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/errors.h"
#include "grouping.h"

namespace hiergroup {

// Up to this many objects the course keeps the matrix of every state; beyond, the details show
// the merge and the joined pair's row, which the build's table gives.
inline constexpr int kCourseMatrixObjects = 20;

// The current clusters and the matrix between them.
struct Grouping {
  int m = 0;  // the clusters stand at positions 1 .. m
  // The position holding each object, by object from 1 (index 0 unused).
  std::vector<int> PositionOfObject;
  // The matrix the grouping searches (the reciprocals under "Максимум"), entries 1 .. m; zeros
  // beyond. Kept for up to kCourseMatrixObjects objects.
  Matrix values{};
  // The same entries as typed: each the value read for the pair of objects its entry in
  // `values` was taken from. Equal to `values` under "Минимум".
  Matrix typed{};

  // The objects at `position`, ascending.
  std::vector<int> Objects(int position) const;
  // The position holding `object`, 0 when none does.
  int PositionOf(int object) const;
  friend bool operator==(const Grouping&, const Grouping&) = default;
};

enum class StepKind : uint8_t {
  Criterion,  // the table transformed by the criterion and checked: state 0 and the verdict
  Merge,      // one merge: the pair chosen from state number - 1 and its level; state number after
  Failure,    // the error that stopped the build
};

struct CourseStep {
  StepKind kind = StepKind::Criterion;
  int number = 0;  // Merge: which merge, from 1
  Merge merge;     // Merge: m clusters before it, positions a and b joined at level h
  friend bool operator==(const CourseStep&, const CourseStep&) = default;
};

class Course {
 public:
  Course() = default;
  explicit Course(int n) : n_(n) {}

  // Recording, in the order the build goes.
  // The criterion step: the values as read, as transformed, and the check's verdict.
  void Checked(const Matrix& read, const Matrix& transformed, bool valid);
  // A merge; the state after it follows from the one before by the join.
  void Merged(const Merge& merge);
  // The error that stopped the build: the last step.
  void Stopped(const rt::Failure& failure);

  std::size_t size() const { return steps_.size(); }
  bool empty() const { return steps_.empty(); }
  const CourseStep& Step(std::size_t step) const { return steps_.at(step); }
  const std::vector<CourseStep>& Steps() const { return steps_; }

  // The check's verdict; false before the check (and an invalid table ends the course there).
  bool valid() const { return valid_; }
  // The error that stopped the build, as the build's result carries it.
  const std::optional<rt::Failure>& failure() const { return failure_; }

  // The states reached: none when the build stopped before the check, else 1 + the merges made.
  std::size_t States() const { return states_.size(); }
  // The state after `merges` merges; State(n - k) holds k clusters.
  const Grouping& State(std::size_t merges) const { return states_.at(merges); }
  // The state a step starts from and the one it leaves: for a merge the states around it; for
  // the criterion step state 0 both; for a failure the last state reached both (an empty
  // grouping when there is none).
  const Grouping& Before(std::size_t step) const;
  const Grouping& After(std::size_t step) const;

  // The merges in order, as the build's result lists them.
  std::vector<Merge> Merges() const;

  // The heap bytes the course holds (the capacities of its vectors and texts).
  std::size_t Bytes() const;

 private:
  int n_ = 0;
  bool valid_ = false;
  std::vector<CourseStep> steps_;
  std::vector<Grouping> states_;
  std::optional<rt::Failure> failure_;
};

}  // namespace hiergroup
