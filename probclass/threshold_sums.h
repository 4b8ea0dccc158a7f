// The sums of a press along the scan's grid, so that the false-alarm, miss and total figures at
// any grid threshold within the picture come without summing again: the running false-alarm
// sum in the scan's own order (a scan stopping at a grid point has exactly that sum there) and
// a running sum of the miss terms, whose difference from the threshold's grid point moves the
// press's miss sum to another threshold. At the press's threshold both are the press's sums,
// bit for bit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <vector>

#include "densities.h"

namespace probclass {

// The grid kept: from kScanStart to the right edge of the picture.
inline constexpr Extended kThresholdGridEnd = 640;

class ThresholdSums {
 public:
  // From a press that reached its figures. A stop requested on `stop` abandons the work;
  // the sums are then not Complete.
  explicit ThresholdSums(const Classification& press, std::stop_token stop = {});

  bool Complete() const { return complete_; }

  int64_t Count() const { return static_cast<int64_t>(falseAlarm_.size()); }
  // x of grid point i: kScanStart plus i steps, added one by one as the scan adds them.
  Extended At(int64_t i) const;
  // The grid's ends as a typed threshold's range: the scan's start and the last grid point,
  // each worked out at once, without the rounding that adding the steps one by one leaves.
  Extended First() const { return kScanStart; }
  Extended Last() const { return kScanStart + static_cast<Extended>(Count() - 1) * kStep; }
  // The grid point nearest to x, within the grid.
  int64_t Nearest(Extended x) const;
  // The grid point of the press's threshold; -1 when it lies beyond the grid.
  int64_t ProgramIndex() const { return program_; }

  // The sums a press with its threshold at grid point i would have.
  Extended FalseAlarmSum(int64_t i) const { return falseAlarm_[static_cast<std::size_t>(i)]; }
  Extended MissSum(int64_t i) const {
    return missSum_ + (missAtThreshold_ - missRun_[static_cast<std::size_t>(i)]);
  }
  // The figures from those sums as the press forms them; none where that arithmetic raises a
  // floating-point error.
  std::optional<Figures> FiguresAt(int64_t i) const;
  // The textbook's figures from the sums at grid point i.
  TextbookFigures TextbookAt(int64_t i) const {
    return TextbookFiguresOf(p1_, p2_, FalseAlarmSum(i), MissSum(i));
  }

  std::size_t Bytes() const;

 private:
  static constexpr int64_t kCheckpointEvery = 1024;

  Extended p1_, p2_, missSum_;
  std::vector<Extended> checkpoints_;  // x of every kCheckpointEvery-th grid point
  std::vector<Extended> falseAlarm_;   // weighted class-2 terms before each grid point
  std::vector<Extended> missRun_;      // weighted class-1 terms before each grid point
  Extended missAtThreshold_ = 0;       // missRun_ at the press's threshold
  int64_t program_ = -1;
  bool complete_ = false;
};

}  // namespace probclass
