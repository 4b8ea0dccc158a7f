#include "threshold_sums.h"

#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/fpu.h"

namespace probclass {

ThresholdSums::ThresholdSums(const Classification& press)
    : p1_(press.p1), p2_(press.p2), missSum_(press.missSum) {
  const Extended threshold = press.scan.threshold;
  const ClassDensity& class1 = press.estimates.class1;
  const ClassDensity& class2 = press.estimates.class2;
  // The press's own errors were shown with it; nothing here may leave a flag behind.
  const rt::fpu::FlagsKeeper keep;
  const auto points = static_cast<std::size_t>((kThresholdGridEnd - kScanStart) / kStep) + 2;
  falseAlarm_.reserve(points);
  missRun_.reserve(points);
  checkpoints_.reserve(points / kCheckpointEvery + 1);
  Extended x = kScanStart, falseAlarm = 0, miss = 0;
  for (int64_t i = 0; x <= kThresholdGridEnd; ++i) {
    if (i % kCheckpointEvery == 0) checkpoints_.push_back(x);
    if (x == threshold) program_ = i;
    falseAlarm_.push_back(falseAlarm);
    missRun_.push_back(miss);
    // The terms exactly as the scan and the miss sum form them.
    const Extended g2 = p2_ * class2(x);
    falseAlarm = falseAlarm + g2 * kStep;
    miss = miss + class1(x) * kStep * p1_;
    x = x + kStep;
  }
  if (program_ >= 0) {
    missAtThreshold_ = missRun_[static_cast<std::size_t>(program_)];
  } else {
    // The threshold beyond the grid: the miss terms on to it, as far as the miss sum goes.
    while (x < threshold && x < kMissLimit) {
      miss = miss + class1(x) * kStep * p1_;
      x = x + kStep;
    }
    missAtThreshold_ = miss;
  }
}

Extended ThresholdSums::At(int64_t i) const {
  Extended x = checkpoints_[static_cast<std::size_t>(i / kCheckpointEvery)];
  for (int64_t k = i % kCheckpointEvery; k > 0; --k) x = x + kStep;
  return x;
}

int64_t ThresholdSums::Nearest(Extended x) const {
  if (!(x > kScanStart)) return 0;  // also NaN
  const Extended steps = std::round((x - kScanStart) / kStep);
  if (!(steps < static_cast<Extended>(Count() - 1))) return Count() - 1;
  return static_cast<int64_t>(steps);
}

std::optional<Figures> ThresholdSums::FiguresAt(int64_t i) const {
  const rt::fpu::FlagsKeeper keep;
  Figures figures;
  rt::fpu::Clear();
  if (rt::FailureOf([&] { figures = FinalFigures(p1_, p2_, FalseAlarmSum(i), MissSum(i)); })) {
    return std::nullopt;
  }
  return figures;
}

std::size_t ThresholdSums::Bytes() const {
  return (checkpoints_.capacity() + falseAlarm_.capacity() + missRun_.capacity()) * sizeof(Extended);
}

}  // namespace probclass
