#include "threshold_sums.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <system_error>
#include <thread>

#include "core/errors.h"
#include "core/fpu.h"
#include "stepwise.h"

namespace probclass {

ThresholdSums::ThresholdSums(const Classification& press, std::stop_token stop)
    : p1_(press.p1), p2_(press.p2), missSum_(press.missSum) {
  const Extended threshold = press.scan.threshold;
  const ClassDensity& class1 = press.estimates.class1;
  const ClassDensity& class2 = press.estimates.class2;
  // The press's own errors were shown with it; nothing here may leave a flag behind.
  const rt::fpu::FlagsKeeper keep;
  std::fenv_t environment;
  std::fegetenv(&environment);

  // The grid: x from kScanStart by repeated additions of the step, as the scan forms it.
  int64_t count = 0;
  Extended x = kScanStart;
  for (; x <= kThresholdGridEnd; ++count) {
    if (count % kCheckpointEvery == 0) checkpoints_.push_back(x);
    if (x == threshold) program_ = count;
    x = x + kStep;
  }
  const Extended gridEnd = x;
  const auto points = static_cast<std::size_t>(count);

  // The terms at every grid point, exactly as the scan and the miss sum form them, first
  // stored where their running sums go. Only the densities take time, so they are shared out
  // over the cores; each thread runs the chain of additions from the start itself, so every x
  // is the same wherever it is evaluated.
  falseAlarm_.resize(points);
  missRun_.resize(points);
  const auto evaluate = [&](std::size_t from, std::size_t to) {
    std::fesetenv(&environment);
    Extended at = kScanStart;
    for (std::size_t i = 0; i < from; ++i) at = at + kStep;
    for (std::size_t i = from; i < to; ++i) {
      if (i % 4096 == 0 && stop.stop_requested()) return;
      const Extended g2 = p2_ * class2(at);
      falseAlarm_[i] = g2 * kStep;
      missRun_[i] = class1(at) * kStep * p1_;
      at = at + kStep;
    }
  };
  const std::size_t parts = std::clamp<std::size_t>(points / 4096, 1, CoreCount());
  {
    std::vector<std::jthread> team;
    std::size_t part = 1;
    try {
      for (; part < parts; ++part)
        team.emplace_back(evaluate, points * part / parts, points * (part + 1) / parts);
    } catch (const std::system_error&) {
      // No thread to be had: this one evaluates the rest.
      evaluate(points * part / parts, points);
    }
    evaluate(0, points / parts);
  }
  if (stop.stop_requested()) return;

  // Each term replaced by the running sum before it, added in the scan's order.
  Extended falseAlarm = 0, miss = 0;
  for (std::size_t i = 0; i < points; ++i) {
    const Extended falseAlarmTerm = falseAlarm_[i], missTerm = missRun_[i];
    falseAlarm_[i] = falseAlarm;
    missRun_[i] = miss;
    falseAlarm = falseAlarm + falseAlarmTerm;
    miss = miss + missTerm;
  }
  if (program_ >= 0) {
    missAtThreshold_ = missRun_[static_cast<std::size_t>(program_)];
  } else {
    // The threshold beyond the grid: the miss terms on to it, as far as the miss sum goes.
    x = gridEnd;
    while (x < threshold && x < kMissLimit) {
      miss = miss + class1(x) * kStep * p1_;
      x = x + kStep;
    }
    missAtThreshold_ = miss;
  }
  complete_ = true;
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
  return (checkpoints_.capacity() + falseAlarm_.capacity() + missRun_.capacity()) *
         sizeof(Extended);
}

}  // namespace probclass
