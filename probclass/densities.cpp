#include "densities.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "extmath.h"
#include "fpu.h"

namespace probclass {

namespace {

Extended SqrtTwoPi() {
  static const Extended value = std::sqrt(2 * std::numbers::pi_v<Extended>);
  return value;
}

// ClassDensity with its divisor sqrt(2 pi) sigma formed once, for the shared-out sums: the
// same operations on the same values, so the same densities.
struct Density {
  explicit Density(const ClassDensity& d)
      : mu(d.mu), sigma(d.sigma), divisor(SqrtTwoPi() * d.sigma) {}
  Extended operator()(Extended x) const {
    const Extended z = (x - mu) / sigma;
    return rt::Exp(-0.5L * (z * z)) / divisor;
  }
  Extended mu, sigma, divisor;
};

}  // namespace

bool PriorsAccepted(Extended p1, Extended p2) {
  return p1 + p2 == 1 && p1 >= 0 && p2 >= 0 && p1 <= 1 && p2 <= 1;
}

Extended ClassDensity::operator()(Extended x) const {
  const Extended z = (x - mu) / sigma;
  return rt::Exp(-0.5L * (z * z)) / (SqrtTwoPi() * sigma);
}

Estimates EstimateClasses(rt::RandomSource& random) {
  std::vector<int32_t> class1(kSampleSize), class2(kSampleSize);
  for (int i = 0; i < kSampleSize; ++i) {
    class1[i] = random.Random(kValueRange) - kClassOffset;
    class2[i] = random.Random(kValueRange) + kClassOffset;
  }
  Extended sum1 = 0, sum2 = 0;
  for (int i = 0; i < kSampleSize; ++i) {
    sum1 += class1[i];
    sum2 += class2[i];
  }
  Estimates e;
  e.class1.mu = sum1 / kSampleSize;
  e.class2.mu = sum2 / kSampleSize;
  Extended squares1 = 0, squares2 = 0;
  for (int i = 0; i < kSampleSize; ++i) {
    squares1 += (class1[i] - e.class1.mu) * (class1[i] - e.class1.mu);
    squares2 += (class2[i] - e.class2.mu) * (class2[i] - e.class2.mu);
  }
  e.class1.sigma = std::sqrt(squares1 / kSampleSize);
  e.class2.sigma = std::sqrt(squares2 / kSampleSize);
  rt::fpu::Check();
  return e;
}

ThresholdScan ScanThreshold(Extended p1, Extended p2, const Estimates& estimates,
                            const Sharing& sharing) {
  if (sharing.threads > 1 && p2 != 0) {
    // The first pass always runs, as with the starting values 1 and 0 below.
    const StepSum scan = SumSteps(
        kScanStart, kStep,
        [p1, p2, class1 = Density(estimates.class1), class2 = Density(estimates.class2)](
            Extended x, Extended) {
          const Extended g1 = p1 * class1(x);
          const Extended g2 = p2 * class2(x);
          return StepTerm{g2 * kStep, g1 > g2};
        },
        sharing);
    rt::fpu::Check();
    return {scan.next, scan.sum};
  }
  Extended x = kScanStart;
  Extended g1 = 1, g2 = 0;
  Extended falseAlarmSum = 0;
  if (p2 != 0) {
    // The test uses the values of the previous x, so the first pass always runs. The loop
    // ends at the latest where both densities have underflowed to zero.
    while (g1 > g2) {
      g1 = p1 * estimates.class1(x);
      g2 = p2 * estimates.class2(x);
      falseAlarmSum = falseAlarmSum + g2 * kStep;
      x = x + kStep;
    }
  }
  rt::fpu::Check();
  return {x, falseAlarmSum};
}

Extended MissSum(Extended threshold, Extended p1, const ClassDensity& class1,
                 const Sharing& sharing) {
  if (sharing.threads > 1 && threshold < kMissLimit) {
    const StepSum miss = SumSteps(
        threshold, kStep,
        [p1, density = Density(class1)](Extended x, Extended next) {
          return StepTerm{density(x) * kStep * p1, next < kMissLimit};
        },
        sharing);
    rt::fpu::Check();
    return miss.sum;
  }
  Extended x = threshold;
  Extended sum = 0;
  while (x < kMissLimit) {
    sum = sum + class1(x) * kStep * p1;
    x = x + kStep;
  }
  rt::fpu::Check();
  return sum;
}

Figures FinalFigures(Extended p1, Extended p2, Extended falseAlarmSum, Extended missSum) {
  Figures f;
  if (p1 == 0) {
    f.falseAlarm = 1;
    f.miss = 0;
  } else if (p2 == 0) {
    f.falseAlarm = 0;
    f.miss = 0;
  } else {
    f.falseAlarm = falseAlarmSum / p1;
    f.miss = missSum / p1;
  }
  f.total = f.falseAlarm + f.miss;
  rt::fpu::Check();
  return f;
}

}  // namespace probclass
