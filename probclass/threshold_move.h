// Where the student has moved the threshold of a press at its figures: a grid point of the scan,
// the sums it needs (built ahead by the step window's tool, which hands them over once built)
// and the figures there beside the program's.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "course_view.h"
#include "threshold_sums.h"

namespace probclass {

class ThresholdMove {
 public:
  explicit ThresholdMove(std::shared_ptr<const PressCourse> course) : course_(std::move(course)) {}

  const PressCourse& Course() const { return *course_; }
  // The sums of the press, built elsewhere; they must outlive the move. Moves need them.
  void Take(const ThresholdSums& sums) { sums_ = &sums; }
  bool HasSums() const { return sums_ != nullptr; }
  const ThresholdSums& Sums() const { return *sums_; }
  // The grid point moved to; none at the program's threshold.
  std::optional<int64_t> Index() const { return index_; }
  // The moved threshold; none until the first move, and back at the program's.
  std::optional<Extended> Moved() const;
  // The threshold shown: the moved one, else the program's.
  Extended Shown() const;
  // The grid point the arrows move from: the moved one, else the program's (the last when
  // the program's lies beyond the grid).
  int64_t Current() const;
  // Moves to grid point `index`, kept within the grid.
  void MoveTo(int64_t index);
  // The figures at the program's threshold and at the moved one, a line each.
  std::string Figures() const;

 private:
  std::shared_ptr<const PressCourse> course_;
  const ThresholdSums* sums_ = nullptr;
  std::optional<int64_t> index_;
};

}  // namespace probclass
