// The course of one press of probclass: the stages it went through, in order. One step is one
// stage completed (or the message or error that ended the press); its numbers are those the
// press's result (Classification) holds for that stage, plus the crossings of the weighted
// densities, worked out here because the scan itself stops at the first one.
#pragma once

#include <cstddef>
#include <vector>

#include "core/extended.h"

namespace probclass {

using rt::Extended;

enum class CourseStep {
  Message,    // the priors were rejected: the press's only step
  Samples,    // both samples drawn: size, mean and deviation of each class
  Densities,  // the densities weighted by the priors
  Threshold,  // the scan's threshold and its false-alarm sum, with the crossings
  Miss,       // the miss sum from the threshold on
  Figures,    // the three figures from the two sums
  Failure,    // the floating-point error that stopped the press
};

// Where p1 f1(x) = p2 f2(x) within the scanned range: none, one or two points, from the
// densities' formulas (no scan), in increasing order.
struct Crossings {
  int count = 0;
  Extended at[2] = {0, 0};
};

struct Course {
  std::vector<CourseStep> steps;
  Crossings crossings;  // from CourseStep::Threshold on

  void Append(CourseStep step) { steps.push_back(step); }
  // The heap bytes the course holds.
  std::size_t Bytes() const { return steps.capacity() * sizeof(CourseStep); }
};

}  // namespace probclass
