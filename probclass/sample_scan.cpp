/*
 * Models each class by a density built from its sample's mean and deviation, then looks on a fixed
 * grid for the points where the prior-weighted densities cross. ClassifySamples drives a press,
 * filling one result stage by stage, so an early end keeps what was reached. Scan makes a single
 * pass with running sums, which lets both error sums be read off at whichever crossing is chosen
 * afterwards. The estimates must come before the scan, because its range is built from the
 * deviations.
 */
#include "sample_scan.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/errors.h"
#include "core/fpu.h"
#include "core/numtext.h"

namespace probclass {

namespace {

// Needs two passes, since the squares use the finished mean: values 1 and 3 give mean 2, squares 1
// + 1 and deviation 1. An empty vector would mean dividing by zero; ClassifySamples tests the
// sizes before calling.
ClassDensity Estimate(const std::vector<Real>& values) {
  const auto n = static_cast<Extended>(values.size());
  Extended sum = 0;
  for (const Real v : values) sum += v;
  ClassDensity d;
  d.mu = sum / n;
  Extended squares = 0;
  for (const Real v : values) squares += (v - d.mu) * (v - d.mu);
  d.sigma = std::sqrt(squares / n);
  return d;
}

// A crossing at grid point k, with the grid sums of gL and gR over the points below it.
struct Crossing {
  int32_t k = 0;
  Extended x = 0;
  Extended belowL = 0, belowR = 0;
};

// How often the scan looks at its stop token and reports progress.
constexpr int32_t kReportEvery = 1 << 16;

// Both samples must hold values, as their extremes are dereferenced at once. When `stopped` or
// `refused` gets set, the returned scan is only partly filled, so the caller tests both before
// using the threshold or the sums.
SampleScan Scan(Extended p1, Extended p2, const Samples& samples, const Estimates& e,
                const std::stop_token& stop, rt::Progress* progress, bool& stopped,
                std::string& refused) {
  SampleScan s;
  const auto [min1, max1] = std::minmax_element(samples.class1.begin(), samples.class1.end());
  const auto [min2, max2] = std::minmax_element(samples.class2.begin(), samples.class2.end());
  s.lo = std::min(*min1 - 3 * e.class1.sigma, *min2 - 3 * e.class2.sigma);
  s.hi = std::max(*max1 + 3 * e.class1.sigma, *max2 + 3 * e.class2.sigma);
  s.step = (s.hi - s.lo) / kSampleGridSteps;
  // A step the values' magnitude swallows would leave the grid standing still.
  if (!(s.lo + s.step > s.lo) || !(s.hi + s.step > s.hi)) {
    refused = rt::Tr("probclass", kTooNarrowText);
    return s;
  }

  s.class1Below = e.class1.mu <= e.class2.mu;
  const ClassDensity& fL = s.class1Below ? e.class1 : e.class2;
  const ClassDensity& fR = s.class1Below ? e.class2 : e.class1;
  const Extended pL = s.class1Below ? p1 : p2, pR = s.class1Below ? p2 : p1;

  std::vector<Crossing> crossings;
  Extended sumL = 0, sumR = 0, previousL = 0, previousR = 0;
  bool lAboveAtLo = false;
  Extended x = s.lo;
  for (int32_t k = 0; k <= kSampleGridSteps; ++k) {
    // k = 0 passes this test too, so a stop requested beforehand ends the scan before a density is
    // evaluated.
    if (k % kReportEvery == 0) {
      if (stop.stop_requested()) {
        stopped = true;
        return s;
      }
      if (progress != nullptr) progress->Set(k, kSampleGridSteps + 1);
    }
    const Extended gL = pL * fL(x), gR = pR * fR(x);
    if (k == 0) {
      lAboveAtLo = gL > gR;
    } else if ((previousL > previousR && gL <= gR) || (previousR > previousL && gR <= gL)) {
      // Requiring a strict difference at the previous point counts a tie once: gL to gR of 3:2,
      // 2:2, 1:2 records the middle point alone. The sums are stored before this point's terms are
      // added, which puts point k on the upper side.
      crossings.push_back({k, x, sumL, sumR});
    }
    sumL = sumL + gL * s.step;
    sumR = sumR + gR * s.step;
    previousL = gL;
    previousR = gR;
    x = x + s.step;
  }
  if (progress != nullptr) progress->Set(kSampleGridSteps + 1, kSampleGridSteps + 1);

  Crossing at;
  if (crossings.empty()) {
    // All points on one side: L's where gL is above gR everywhere.
    at = lAboveAtLo ? Crossing{kSampleGridSteps + 1, s.hi, sumL, sumR} : Crossing{0, s.lo, 0, 0};
  } else {
    const Extended middle = (e.class1.mu + e.class2.mu) / 2;
    const auto nearest = std::min_element(
        crossings.begin(), crossings.end(), [middle](const Crossing& a, const Crossing& b) {
          return std::fabs(a.x - middle) < std::fabs(b.x - middle);
        });
    at = *nearest;
    // With a single crossing this finds that same one again, and comparing k then leaves
    // otherCrossing empty.
    const auto furthest = std::max_element(crossings.begin(), crossings.end(),
                                           [&at](const Crossing& a, const Crossing& b) {
                                             return std::fabs(a.x - at.x) < std::fabs(b.x - at.x);
                                           });
    if (furthest->k != at.k) s.otherCrossing = furthest->x;
  }
  s.threshold = at.x;
  // L's side is below T, R's from T on.
  const Extended lAbove = sumL - at.belowL, rBelow = at.belowR;
  // If sumL is 0.5 and 0.45 of it lies below T, lAbove is 0.05: the miss sum when class 1 is L,
  // the false alarm when class 2 is.
  s.falseAlarmSum = s.class1Below ? rBelow : lAbove;
  s.missSum = s.class1Below ? lAbove : rBelow;
  return s;
}

}  // namespace

Estimates EstimateSamples(const Samples& samples) {
  return {Estimate(samples.class1), Estimate(samples.class2)};
}

SampleClassification ClassifySamples(Extended p1, Extended p2, const Samples& samples,
                                     std::stop_token stop, rt::Progress* progress) {
  SampleClassification r;
  r.p1 = p1;
  r.p2 = p2;
  r.size1 = static_cast<int64_t>(samples.class1.size());
  r.size2 = static_cast<int64_t>(samples.class2.size());
  r.accepted = PriorsAccepted(p1, p2);
  if (!r.accepted) {
    r.course.Append(CourseStep::Message);
    return r;
  }
  // Only the press's own arithmetic may stop it.
  rt::fpu::Clear();
  // A return inside the lambda leaves only the lambda, so the failure test after it still runs.
  r.failure = rt::FailureOf([&] {
    // All values of a class equal (or fewer than two): no deviation, so no density.
    for (const int c : {1, 2}) {
      const std::vector<Real>& values = c == 1 ? samples.class1 : samples.class2;
      const auto [low, high] = std::minmax_element(values.begin(), values.end());
      // The size test has to come first: for an empty class low and high are end iterators and
      // must not be dereferenced.
      if (values.size() < 2 || *low == *high) {
        r.refused = rt::Fill(rt::Tr("probclass", kZeroDeviationText), {rt::IntToStr(c)});
        return;
      }
    }
    r.estimates = EstimateSamples(samples);
    // Checked before the stages are appended, so that an error in the estimates does not leave
    // them recorded as completed.
    rt::fpu::Check();
    r.course.Append(CourseStep::Samples);
    r.course.Append(CourseStep::Densities);
    r.scan = Scan(p1, p2, samples, r.estimates, stop, progress, r.stopped, r.refused);
    if (r.stopped || !r.refused.empty()) return;
    rt::fpu::Check();
    r.course.Append(CourseStep::Threshold);
    r.figures = FinalFigures(p1, p2, r.scan.falseAlarmSum, r.scan.missSum);
    r.course.Append(CourseStep::Figures);
  });
  if (r.failure) r.course.Append(CourseStep::Failure);
  return r;
}

}  // namespace probclass
