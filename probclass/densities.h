// The computation of probclass: two random samples of one integer feature, a normal density
// estimated for each class, the Bayes threshold for the given priors and the error figures.
// Plain data in and out: one press is one call of Classify, whose result the window draws and
// writes; the steps it runs stand alone as well, for tests and benchmarks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/errors.h"
#include "core/extended.h"
#include "core/random.h"
#include "core/translate.h"
#include "course.h"
#include "samples.h"
#include "stepwise.h"

namespace probclass {

using rt::Extended;

inline constexpr int kSampleSize = 10000;
// Each class's values are Random(kValueRange) shifted by its offset: class 1 from
// -kClassOffset, class 2 from +kClassOffset.
inline constexpr int32_t kValueRange = 640;
inline constexpr int32_t kClassOffset = 100;
// The extended value nearest to 0.001.
inline constexpr Extended kStep = 0.001L;
// The scan starts at the lowest value of class 1.
inline constexpr Extended kScanStart = -kClassOffset;
inline constexpr Extended kMissLimit = 1000;

// The rejection rule of the priors: their extended sum must be exactly 1 and each must lie in
// 0 .. 1 (-0 counts as 0). A tiny negative prior can still round the sum to 1, and the
// computation assumes probabilities.
bool PriorsAccepted(Extended p1, Extended p2);
// The message of rejected priors. The "C" of "Cумма" is the Latin letter, as the program has
// always shown it.
inline constexpr const char* kPriorsRejectedText = PATREC_TR(
    "probclass", "Каждое значение должно быть меньше 1. Cумма вероятностей должна быть равна 1!");

// A normal density with its mean and deviation.
struct ClassDensity {
  Extended mu = 0;
  Extended sigma = 0;
  // f(x) = exp(-0.5 ((x - mu) / sigma)^2) / (sqrt(2 pi) sigma)
  Extended operator()(Extended x) const;
};

struct Estimates {
  ClassDensity class1;
  ClassDensity class2;
};

// Draws the two samples (for each i: class 1 as Random(kValueRange) - kClassOffset, then
// class 2 as Random(kValueRange) + kClassOffset) and estimates mean and deviation (divisor
// kSampleSize) of each class; the values drawn go to `drawn` where one is given.
Estimates EstimateClasses(rt::RandomSource& random, Samples* drawn = nullptr);

struct ThresholdScan {
  Extended threshold = 0;      // T
  Extended falseAlarmSum = 0;  // weighted class-2 area left of T
};

// Both stepwise sums evaluate their densities on all cores by default; Sharing{1} is the plain
// single-threaded loop. The shared scan also skips the class-1 density wherever the comparison
// is certain without it. Every sharing gives the same figures, bit for bit.

// Steps from -100 by 0.001 to the first x where the weighted class-1 density no longer exceeds
// the weighted class-2 one; T lies one step beyond it.
ThresholdScan ScanThreshold(Extended p1, Extended p2, const Estimates& estimates,
                            const Sharing& sharing = {});

// The weighted class-1 area from T up to 1000, stepwise.
Extended MissSum(Extended threshold, Extended p1, const ClassDensity& class1,
                 const Sharing& sharing = {});

struct Figures {
  Extended falseAlarm = 0;
  Extended miss = 0;
  Extended total = 0;
};

Figures FinalFigures(Extended p1, Extended p2, Extended falseAlarmSum, Extended missSum);

// The textbook's figures from the same sums, shown beside the program's (which divide both sums
// by p(C1)): P(x < T | C2) = false-alarm sum / p(C2), P(x >= T | C1) = miss sum / p(C1), and the
// error probability P_e = false-alarm sum + miss sum. A conditional figure whose prior is 0 is
// none.
struct TextbookFigures {
  std::optional<Extended> falseAlarm;
  std::optional<Extended> miss;
  Extended error = 0;
};

TextbookFigures TextbookFiguresOf(Extended p1, Extended p2, Extended falseAlarmSum,
                                  Extended missSum);

// The steps of a press in their order.
enum class Stage { None, Estimates, Scan, Miss, Figures };

// Everything one press computes. A press of accepted priors runs every step unless one raises
// a floating-point error; the result then holds the steps completed before it and the error,
// so that the window can show what it showed up to there and then the same error.
struct Classification {
  Extended p1 = 0;
  Extended p2 = 0;
  bool accepted = false;  // rejected priors compute nothing
  Stage reached = Stage::None;
  Estimates estimates;                 // from Stage::Estimates on
  ThresholdScan scan;                  // from Stage::Scan on
  Extended missSum = 0;                // from Stage::Miss on
  Figures figures;                     // at Stage::Figures
  std::optional<rt::Failure> failure;  // the floating-point error that stopped the press
  Course course;    // the stages as they were completed; empty when the press did not record it
  Samples samples;  // the values drawn, from Stage::Estimates on, when the press records

  bool Reached(Stage stage) const { return reached >= stage; }
};

// Where the weighted densities cross between kScanStart and the end of the scanned range
// (`scanEnd`), from their formulas; none where a prior is 0 or a deviation is not positive.
Crossings WeightedCrossings(Extended p1, Extended p2, const Estimates& estimates, Extended scanEnd);

// One press: the check of the priors, then (only if they pass) the generator seeded as the
// program seeds it at each press, the samples and estimates, the threshold scan, the miss sum
// and the figures. With `record` the result also holds the course of the press.
Classification Classify(Extended p1, Extended p2, rt::RandomSource& random,
                        const Sharing& sharing = {}, bool record = true);

}  // namespace probclass
