// The computation of probclass on two samples the user gives (samples.h) in place of the random
// ones: the same estimates, the Bayes threshold scanned over a range that follows the data, and
// the error figures with the program's definitions. Random samples keep densities.h's scan.
//
// The scan: lo = min(min1 - 3 sigma1, min2 - 3 sigma2), hi = max(max1 + 3 sigma1, max2 +
// 3 sigma2); grid points x_0 = lo, x_k+1 = x_k + h (repeated addition), h = (hi - lo) /
// kSampleGridSteps, k = 0 .. kSampleGridSteps. The class with the smaller mean (L; class 1 on
// equal means, the other R) is decided below the threshold T, R from T on. With gL, gR the
// densities weighted by their priors, a grid point x_k (k >= 1) is a crossing where
// gL(x_k-1) > gR(x_k-1) and gL(x_k) <= gR(x_k), or the same with L and R swapped. T is the
// crossing nearest the middle of the two means (the lower of two as near); with no crossing,
// T = hi when gL is above gR at lo, lo otherwise. The other crossing, where there is one, is
// the one furthest from T (unequal deviations give two). The grid sums add g(x_k) h over the
// grid points on a side: false alarm = class 2's on class 1's side of T, miss = class 1's on
// class 2's side; the figures are FinalFigures' of those sums.
#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>

#include "core/background.h"
#include "densities.h"
#include "samples.h"

namespace probclass {

inline constexpr int32_t kSampleGridSteps = 1100000;

// Mean and deviation (divisor: the number of values) of each class, as for random samples.
Estimates EstimateSamples(const Samples& samples);

struct SampleScan {
  Extended lo = 0, hi = 0, step = 0;  // the grid
  bool class1Below = true;            // class 1 is L: decided below T
  Extended threshold = 0;             // T
  std::optional<Extended> otherCrossing;
  Extended falseAlarmSum = 0;
  Extended missSum = 0;
};

// Everything one press on opened samples computes.
struct SampleClassification {
  Extended p1 = 0;
  Extended p2 = 0;
  bool accepted = false;  // rejected priors compute nothing
  bool stopped = false;   // asked to stop before the end: nothing below holds
  std::string refused;    // why the samples give no densities (a zero deviation), or empty
  std::optional<rt::Failure> failure;  // a floating-point error that stopped the press
  int64_t size1 = 0, size2 = 0;        // the values of each class
  Estimates estimates;
  SampleScan scan;
  Figures figures;
  // The stages as they were completed: Message (rejected priors), Samples, Densities,
  // Threshold (the scan's T, its two sums and the other crossing), Figures, or Failure.
  Course course;

  bool Complete() const { return accepted && !stopped && refused.empty() && !failure; }
};

inline constexpr const char* kZeroDeviationText =
    PATREC_TR("probclass", "Все значения класса %1 равны: отклонение нулевое, плотности нет");
inline constexpr const char* kTooNarrowText =
    PATREC_TR("probclass", "Значения различаются слишком мало для шага сетки при их величине");

// One press on opened samples: the check of the priors, the estimates, the scan and the
// figures. Stops early, with `stopped`, once `stop` is requested; reports the grid points done
// to `progress`.
SampleClassification ClassifySamples(Extended p1, Extended p2, const Samples& samples,
                                     std::stop_token stop = {}, rt::Progress* progress = nullptr);

}  // namespace probclass
