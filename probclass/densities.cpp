#include "densities.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/errors.h"
#include "core/extmath.h"
#include "core/fpu.h"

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

// Whether p1 f1(x) > p2 f2(x), told without the class-1 exponential wherever that is certain:
// ln(p1 f1(x) / (p2 f2(x))) estimated in double precision lies further than kMargin from 0,
// while the rounding of the estimate and of the extended computation of both sides together
// stays below 1e-10 (each z is formed from x - mu, so its error is relative; both sides stay
// far above the smallest normal extended value, so theirs is too). Near the crossing, close to
// underflow and far out in the tails the scan computes both sides. Priors, means or deviations
// that a double does not hold normally switch it off; otherwise no skipped computation could
// have raised an error.
class CertainOrder {
 public:
  CertainOrder(Extended p1, Extended p2, const Estimates& e)
      : usable_(Fill(p1, e.class1, side1_) && Fill(p2, e.class2, side2_)),
        low_(std::max(side1_.low, side2_.low)),
        high_(std::min(side1_.high, side2_.high)) {}

  // +1: p1 f1(x) > p2 f2(x) certainly; -1: certainly not; 0: unknown.
  int operator()(Extended x) const {
    if (!usable_ || !(x > low_ && x < high_)) return 0;
    const double l1 = side1_.Log(x), l2 = side2_.Log(x);
    if (l1 < -kTail || l2 < -kTail) return 0;
    return l1 - l2 > kMargin ? 1 : l1 - l2 < -kMargin ? -1 : 0;
  }

 private:
  static constexpr double kMargin = 1e-6;
  static constexpr double kTail = 11000;  // e^-11355 is the smallest normal extended value
  static constexpr Extended kMaxZ = 148;  // z^2 / 2 stays below kTail

  // ln(p f(x)) = scale - z^2 / 2, z = (x - mu) / sigma, for x in (low, high).
  struct Side {
    Extended mu = 0, low = 0, high = 0;
    double inverse = 0, scale = 0;
    double Log(Extended x) const {
      const double z = static_cast<double>(x - mu) * inverse;
      return scale - 0.5 * (z * z);
    }
  };

  static bool Fill(Extended p, const ClassDensity& d, Side& side) {
    // Checked before any conversion, which could itself raise an overflow.
    const auto inRange = [](Extended v, Extended low) {
      return std::isfinite(v) && std::fabs(v) >= low && std::fabs(v) <= 1e300L;
    };
    if (!inRange(p, 1e-300L) || p < 0 || !inRange(d.sigma, 1e-300L) || d.sigma < 0 ||
        !inRange(d.mu, 0)) {
      return false;
    }
    const double prior = static_cast<double>(p), sigma = static_cast<double>(d.sigma);
    side.mu = d.mu;
    side.low = d.mu - kMaxZ * d.sigma;
    side.high = d.mu + kMaxZ * d.sigma;
    side.inverse = 1 / sigma;
    side.scale = std::log(prior) - std::log(std::sqrt(2 * std::numbers::pi) * sigma);
    return true;
  }

  Side side1_, side2_;
  bool usable_;
  Extended low_, high_;
};

}  // namespace

bool PriorsAccepted(Extended p1, Extended p2) {
  return p1 + p2 == 1 && p1 >= 0 && p2 >= 0 && p1 <= 1 && p2 <= 1;
}

Extended ClassDensity::operator()(Extended x) const {
  const Extended z = (x - mu) / sigma;
  return rt::Exp(-0.5L * (z * z)) / (SqrtTwoPi() * sigma);
}

Estimates EstimateClasses(rt::RandomSource& random, Samples* drawn) {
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
  if (drawn != nullptr) {
    drawn->class1.assign(class1.begin(), class1.end());
    drawn->class2.assign(class2.begin(), class2.end());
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
    // The first pass always runs, as with the starting values 1 and 0 below. The class-1 side
    // is only compared, so it is computed only where the comparison is not certain anyway.
    const StepSum scan = SumSteps(
        kScanStart, kStep,
        [p1, p2, class1 = Density(estimates.class1), class2 = Density(estimates.class2),
         order = CertainOrder(p1, p2, estimates)](Extended x, Extended) {
          const Extended g2 = p2 * class2(x);
          const int certain = order(x);
          return StepTerm{g2 * kStep, certain != 0 ? certain > 0 : p1 * class1(x) > g2};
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

TextbookFigures TextbookFiguresOf(Extended p1, Extended p2, Extended falseAlarmSum,
                                  Extended missSum) {
  // Shown beside the press's figures, never part of its arithmetic: no flag of it stays.
  const rt::fpu::FlagsKeeper keep;
  TextbookFigures t;
  if (p2 != 0) t.falseAlarm = falseAlarmSum / p2;
  if (p1 != 0) t.miss = missSum / p1;
  t.error = falseAlarmSum + missSum;
  return t;
}

Crossings WeightedCrossings(Extended p1, Extended p2, const Estimates& estimates,
                            Extended scanEnd) {
  Crossings found;
  const ClassDensity& d1 = estimates.class1;
  const ClassDensity& d2 = estimates.class2;
  const auto usable = [](Extended v) { return std::isfinite(v) && v > 0; };
  if (!usable(p1) || !usable(p2) || !usable(d1.sigma) || !usable(d2.sigma)) return found;
  // Only the press's own arithmetic may raise the errors the window shows.
  const rt::fpu::FlagsKeeper keep;
  // ln(p1 f1(x)) = ln(p2 f2(x)) as a x^2 + b x + c = 0.
  const Extended v1 = d1.sigma * d1.sigma, v2 = d2.sigma * d2.sigma;
  const Extended a = 1 / (2 * v2) - 1 / (2 * v1);
  const Extended b = d1.mu / v1 - d2.mu / v2;
  const Extended c = std::log(p1 / d1.sigma) - std::log(p2 / d2.sigma) - d1.mu * d1.mu / (2 * v1) +
                     d2.mu * d2.mu / (2 * v2);
  Extended roots[2];
  int count = 0;
  if (std::fabs(a) * 1e12L <= std::fabs(b)) {
    if (b != 0) roots[count++] = -c / b;
  } else {
    const Extended discriminant = b * b - 4 * a * c;
    if (discriminant >= 0) {
      const Extended root = std::sqrt(discriminant);
      roots[count++] = (-b - root) / (2 * a);
      roots[count++] = (-b + root) / (2 * a);
      if (roots[0] > roots[1]) std::swap(roots[0], roots[1]);
    }
  }
  for (int i = 0; i < count; ++i) {
    if (std::isfinite(roots[i]) && roots[i] >= kScanStart && roots[i] <= scanEnd) {
      found.at[found.count++] = roots[i];
    }
  }
  return found;
}

Classification Classify(Extended p1, Extended p2, rt::RandomSource& random, const Sharing& sharing,
                        bool record) {
  Classification r;
  r.p1 = p1;
  r.p2 = p2;
  r.accepted = PriorsAccepted(p1, p2);
  const auto step = [&](CourseStep s) {
    if (record) r.course.Append(s);
  };
  if (!r.accepted) {
    step(CourseStep::Message);
    return r;
  }
  // Only the press's own arithmetic may stop it.
  rt::fpu::Clear();
  r.failure = rt::FailureOf([&] {
    random.Randomize();
    r.estimates = EstimateClasses(random, record ? &r.samples : nullptr);
    r.reached = Stage::Estimates;
    step(CourseStep::Samples);
    step(CourseStep::Densities);
    r.scan = ScanThreshold(p1, p2, r.estimates, sharing);
    r.reached = Stage::Scan;
    if (record) {
      r.course.crossings =
          WeightedCrossings(p1, p2, r.estimates, std::max(r.scan.threshold, kMissLimit));
    }
    step(CourseStep::Threshold);
    r.missSum = MissSum(r.scan.threshold, p1, r.estimates.class1, sharing);
    r.reached = Stage::Miss;
    step(CourseStep::Miss);
    r.figures = FinalFigures(p1, p2, r.scan.falseAlarmSum, r.missSum);
    r.reached = Stage::Figures;
    step(CourseStep::Figures);
  });
  if (r.failure) step(CourseStep::Failure);
  return r;
}

}  // namespace probclass
