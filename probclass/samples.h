// Two samples of one real feature that the user gives the program (from a data file), in
// place of the two random ones a press draws: class 1's values and class 2's, each in the order
// the file lists them.
#pragma once

#include <cstdint>
#include <vector>

#include "core/extended.h"

namespace probclass {

using rt::Real;

// How many values a class of an opened file holds: enough for a deviation, and at most what
// the scan and the picture handle in a second.
inline constexpr int32_t kMinSampleValues = 2;
inline constexpr int32_t kMaxSampleValues = 1000000;

struct Samples {
  std::vector<Real> class1;
  std::vector<Real> class2;

  bool operator==(const Samples&) const = default;
};

}  // namespace probclass
