// The scan on opened samples against a reference written from its rules alone (sample_scan.h's
// comment), over a table of priors, for heights files as a spreadsheet writes them: class 1
// with the smaller mean, class 1 with the larger one, and unequal deviations with two crossings.
#include "sample_scan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/numtext.h"
#include "datafile.h"

namespace probclass {
namespace {

using L = long double;

// What the rules give for one pair of priors. `other` stays empty unless there is a second
// crossing to report.
struct Reference {
  L threshold = 0;
  std::optional<L> other;
  L falseAlarm = 0, miss = 0, total = 0;
};

// Item by item as the rules say, with nothing shared with the scan but the samples.
Reference Expected(L p1, L p2, const Samples& s) {
  struct Class {
    L mean = 0, sd = 0, min = 0, max = 0;
  };
  // The deviation divides by the number of values, not by one less: 1, 2, 3 give the mean 2 and
  // the deviation sqrt(2/3). The mean must be finished before the second loop reads it.
  const auto estimate = [](const std::vector<double>& v) {
    Class c;
    for (const double x : v) c.mean += x;
    c.mean /= static_cast<L>(v.size());
    for (const double x : v) c.sd += (x - c.mean) * (x - c.mean);
    c.sd = std::sqrt(c.sd / static_cast<L>(v.size()));
    c.min = *std::min_element(v.begin(), v.end());
    c.max = *std::max_element(v.begin(), v.end());
    return c;
  };
  const Class c1 = estimate(s.class1), c2 = estimate(s.class2);
  // Each class reaches three of its own deviations past its extreme values, and the wider reach
  // wins at each end.
  const L lo = std::min(c1.min - 3 * c1.sd, c2.min - 3 * c2.sd);
  const L hi = std::max(c1.max + 3 * c1.sd, c2.max + 3 * c2.sd);
  const L h = (hi - lo) / 1100000;
  const int n = 1100000;
  // L is the class with the smaller mean, R the other; equal means make class 1 the L. The search
  // for crossings then needs no case for which class lies lower.
  const bool oneIsL = c1.mean <= c2.mean;
  const auto weighted = [](L p, const Class& c, L x) {
    const L z = (x - c.mean) / c.sd;
    return p * std::exp(-0.5L * z * z) / (std::sqrt(2 * std::numbers::pi_v<L>) * c.sd);
  };
  const auto gL = [&](L x) { return oneIsL ? weighted(p1, c1, x) : weighted(p2, c2, x); };
  const auto gR = [&](L x) { return oneIsL ? weighted(p2, c2, x) : weighted(p1, c1, x); };

  std::vector<L> xs(n + 1), lv(n + 1), rv(n + 1);
  // x grows by repeated addition, not as lo + k * h, so rounding gathers along the grid and the
  // last point need not be exactly hi.
  L x = lo;
  for (int k = 0; k <= n; ++k, x += h) {
    xs[k] = x;
    lv[k] = gL(x);
    rv[k] = gR(x);
  }
  std::vector<int> crossings;
  for (int k = 1; k <= n; ++k) {
    // The curve that was strictly above has to stop being so. Points where the curves are equal
    // count once: with L at 3, 2, 1 and R at 1, 2, 3 only k = 1 is a crossing, since at k = 2
    // neither curve was above before.
    if ((lv[k - 1] > rv[k - 1] && lv[k] <= rv[k]) || (rv[k - 1] > lv[k - 1] && rv[k] <= lv[k]))
      crossings.push_back(k);
  }
  Reference r;
  int kT = 0;  // grid points with k < kT are below T
  // One curve is nowhere overtaken, so the whole grid goes to one side. kT = n + 1 puts every
  // point below the threshold, the last one included; kT = 0 puts none there.
  if (crossings.empty()) {
    const bool lAbove = lv[0] > rv[0];
    kT = lAbove ? n + 1 : 0;
    r.threshold = lAbove ? hi : lo;
  } else {
    const L middle = (c1.mean + c2.mean) / 2;
    // The crossing nearest the midpoint of the means becomes the threshold; on a tie the strict
    // comparison keeps the lower one.
    kT = crossings[0];
    for (const int k : crossings)
      if (std::fabs(xs[k] - middle) < std::fabs(xs[kT] - middle)) kT = k;
    r.threshold = xs[kT];
    // Of the remaining crossings the one farthest from the threshold is reported. With a single
    // crossing `far` stays at kT and `other` stays empty.
    int far = kT;
    for (const int k : crossings)
      if (std::fabs(xs[k] - xs[kT]) > std::fabs(xs[far] - xs[kT])) far = k;
    if (far != kT) r.other = xs[far];
  }
  L falseAlarm = 0, miss = 0;
  for (int k = 0; k <= n; ++k) {
    // Class 1 owns the points below kT when it is L, and those from kT upwards when it is R.
    const bool onClass1Side = (k < kT) == oneIsL;
    const L g1 = oneIsL ? lv[k] : rv[k], g2 = oneIsL ? rv[k] : lv[k];
    if (onClass1Side)
      falseAlarm += g2 * h;
    else
      miss += g1 * h;
  }
  // Both sums are divided by p1, so p1 = 0 needs a fixed answer: false alarm 1, miss 0. With p2 =
  // 0 all figures stay 0.
  if (p1 == 0) {
    r.falseAlarm = 1;
  } else if (p2 != 0) {
    r.falseAlarm = falseAlarm / p1;
    r.miss = miss / p1;
  }
  r.total = r.falseAlarm + r.miss;
  return r;
}

// Heights in centimetres, one decimal, between 150 and 200, as a spreadsheet with semicolons
// and decimal commas writes them; read through the data file.
Samples HeightsFile(int n1, double mean1, double sd1, int n2, double mean2, double sd2) {
  // The fixed seed repeats the same heights on every run, so a failure can be reproduced.
  std::mt19937_64 random(12345);
  // The top 53 bits scaled by 2^-53; the added half keeps the result above 0, where the logarithm
  // below would be infinite.
  const auto uniform = [&random] { return (static_cast<double>(random() >> 11) + 0.5) * 0x1p-53; };
  const auto height = [&](double mean, double sd) {
    const double z =
        std::sqrt(-2 * std::log(uniform())) * std::cos(2 * std::numbers::pi * uniform());
    // Rounds to one decimal, then clamps: 171.26 becomes 1712.6, 1713 and 171.3.
    return std::clamp(std::round((mean + sd * z) * 10) / 10, 150.0, 200.0);
  };
  std::string text = "группа;рост, см\r\n";
  // Rows of the two classes alternate until the shorter class runs out: 120 and 95 values give 95
  // pairs, then 25 rows of class 1.
  for (int i = 0; i < std::max(n1, n2); ++i) {
    if (i < n1) text += "1;" + rt::FloatToStr(height(mean1, sd1)) + "\r\n";
    if (i < n2) text += "2;" + rt::FloatToStr(height(mean2, sd2)) + "\r\n";
  }
  for (char& c : text)
    if (c == '.') c = ',';
  auto read = ReadSamplesFile(text);
  // ASSERT_TRUE needs a function returning void, so a refused file is recorded here and empty
  // samples are returned.
  EXPECT_TRUE(read) << (read ? "" : read.error().why);
  return read ? *read : Samples{};
}

TEST(ClassifySamples, FollowTheRulesOverATableOfPriors) {
  struct File {
    const char* name;
    Samples samples;
    bool twoCrossings;
  };
  const std::vector<File> files = {
      {"class 1 lower", HeightsFile(120, 165, 7, 95, 178, 7.5), false},
      {"class 1 higher", HeightsFile(110, 181, 6, 130, 164, 6.5), false},
      {"unequal deviations", HeightsFile(150, 172, 3, 140, 176, 10), true},
  };
  for (const File& file : files) {
    for (const L p1 : {0.0L, 0.1L, 0.3L, 0.5L, 0.7L, 0.9L, 1.0L}) {
      const L p2 = 1 - p1;
      SCOPED_TRACE(std::string(file.name) + ", p1 = " + std::to_string(static_cast<double>(p1)));
      const SampleClassification got = ClassifySamples(p1, p2, file.samples);
      ASSERT_TRUE(got.Complete()) << got.refused;
      const Reference want = Expected(p1, p2, file.samples);
      // The grid step for these heights is around 1e-4, so a threshold one grid point off already
      // fails.
      EXPECT_NEAR(got.scan.threshold, want.threshold, 1e-9);
      EXPECT_NEAR(got.figures.falseAlarm, want.falseAlarm, 1e-9);
      EXPECT_NEAR(got.figures.miss, want.miss, 1e-9);
      EXPECT_NEAR(got.figures.total, want.total, 1e-9);
      ASSERT_EQ(got.scan.otherCrossing.has_value(), want.other.has_value());
      if (want.other) {
        EXPECT_NEAR(*got.scan.otherCrossing, *want.other, 1e-9);
      }
      // Only equal priors promise a threshold between the means; at p1 = 0 or 1 it lies at an end
      // of the range.
      if (p1 == 0.5L) {
        // Between the two clouds, inside the picture's range; both crossings where the
        // deviations differ.
        const L m1 = got.estimates.class1.mu, m2 = got.estimates.class2.mu;
        EXPECT_GT(got.scan.threshold, std::min(m1, m2));
        EXPECT_LT(got.scan.threshold, std::max(m1, m2));
        EXPECT_EQ(got.scan.class1Below, m1 < m2);
        EXPECT_EQ(got.scan.otherCrossing.has_value(), file.twoCrossings);
        if (got.scan.otherCrossing) {
          EXPECT_GT(*got.scan.otherCrossing, got.scan.lo);
          EXPECT_LT(*got.scan.otherCrossing, got.scan.hi);
        }
      }
    }
  }
}

TEST(ClassifySamples, RefusesWhatGivesNoDensityAndStopsWhenAsked) {
  const Samples zero = {{170, 170, 170}, {160, 165}};
  const SampleClassification flat = ClassifySamples(0.5L, 0.5L, zero);
  EXPECT_FALSE(flat.Complete());
  // The refusal has to name the class whose values are all equal, and it is not reported as a
  // failure of the arithmetic.
  EXPECT_NE(flat.refused.find("класса 1"), std::string::npos) << flat.refused;
  EXPECT_FALSE(flat.failure);

  // A step the values' magnitude swallows: refused, not scanned forever.
  const Samples narrow = {{1e15, 1e15, 1e15 + 0.125}, {1e15, 1e15 + 0.125}};
  // The range is 0.5 wide, so the step is about 4.5e-7, while neighbouring Extended values near
  // 1e15 lie about 6e-5 apart: x + h would be x again.
  EXPECT_FALSE(ClassifySamples(0.5L, 0.5L, narrow).refused.empty());

  const Samples good = {{1, 2, 3}, {5, 6, 8}};
  EXPECT_FALSE(ClassifySamples(0.6L, 0.6L, good).accepted);
  std::stop_source stop;
  // Asked before the call, so the outcome does not depend on timing.
  stop.request_stop();
  const SampleClassification stopped = ClassifySamples(0.5L, 0.5L, good, stop.get_token());
  EXPECT_TRUE(stopped.stopped);
  EXPECT_FALSE(stopped.Complete());
  rt::Progress progress;
  EXPECT_TRUE(ClassifySamples(0.5L, 0.5L, good, {}, &progress).Complete());
  EXPECT_EQ(progress.Done(), progress.Total());
  // One unit per grid point, both ends included, hence one more than the steps.
  EXPECT_EQ(progress.Total(), kSampleGridSteps + 1);
}

}  // namespace
}  // namespace probclass
