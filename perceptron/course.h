// The course of a training press, kept so that the way to the decision functions can be gone
// through step by step. Numbers only: the window writes the texts.
//
// One step is one of:
// - a presentation: one training object presented in one pass (pass, class and object number,
//   its features, the K decision values before any correction, the winner and whether it was
//   tied, whether the weights were corrected, and the weight vectors after it);
// - the end of a pass (its corrections, the weight vectors it left);
// - the pass-limit verdict, after the last pass when the training ran all kPassLimit passes;
// - a classification of a test vector, appended by each press of "Распределить элемент";
// - or, alone, the stop of a press before it computed anything: the count it stopped at.
//
// The steps of a training are numbered pass by pass: the presentations of pass 1, its end, the
// presentations of pass 2, its end, ..., then the verdict where there is one. Only what changes
// is kept for each presentation (winner, tie, correction: one byte); the weight vectors are kept
// every kCheckpointEvery presentations, and those of any step are found again by replaying the
// corrections since the checkpoint before it with the training's own arithmetic, so they equal
// the training's bit for bit. The decision values are computed again from them likewise.
//
// training.h includes this header where the sample's types are defined; either header may be
// included first.
#include "training.h"

#ifndef PERCEPTRON_COURSE_H
#define PERCEPTRON_COURSE_H

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/extended.h"

namespace perceptron {

// The weight vectors of classes 1 .. kMaxClasses at [c - 1]; those beyond K keep what they held.
using WeightSet = std::array<FeatCol, kMaxClasses>;

// The training's arithmetic, shared with the course's replay so both give the same bits.
namespace arithmetic {

// dc(x) in Real when every product and sum is an exact integer (the training's exact way).
inline Real ExactValue(const FeatCol& w, const FeatCol& x, int32_t n) {
  Real sum = 0;
  for (int32_t f = 1; f <= n; ++f) sum += w[f] * x[f];
  return sum + w[n + 1];
}

// dc(x) as DecisionValue gives it: summed in Extended, rounded to Real, the constant term added
// in Extended and rounded again.
inline Real ExtendedValue(const FeatCol& w, const FeatCol& x, int32_t n) {
  rt::Extended sum = 0;
  for (int32_t f = 1; f <= n; ++f) sum += static_cast<rt::Extended>(w[f]) * x[f];
  return static_cast<Real>(static_cast<rt::Extended>(static_cast<Real>(sum)) + w[n + 1]);
}

template <bool kExact>
Real Value(const FeatCol& w, const FeatCol& x, int32_t n) {
  return kExact ? ExactValue(w, x, n) : ExtendedValue(w, x, n);
}

// A correction for object x of class i: x added to the weights of class i, subtracted from
// those of every other class 1 .. k, components 1 .. n + 1.
template <bool kExact>
void Correct(WeightSet& weights, int32_t k, int32_t n, int32_t i, const FeatCol& x) {
  for (int32_t c = 1; c <= k; ++c) {
    FeatCol& w = weights[static_cast<std::size_t>(c - 1)];
    for (int32_t f = 1; f <= n + 1; ++f) {
      if constexpr (kExact)
        w[f] = c == i ? w[f] + x[f] : w[f] - x[f];
      else
        w[f] = static_cast<Real>(c == i ? static_cast<rt::Extended>(w[f]) + x[f]
                                        : static_cast<rt::Extended>(w[f]) - x[f]);
    }
  }
}

}  // namespace arithmetic

enum class StepKind : uint8_t {
  Stop,          // the press stopped before computing: the course's only step
  Presentation,  // a training object presented
  PassEnd,       // a pass ended
  PassLimit,     // the last pass was the kPassLimit-th and corrected: the verdict
  Test,          // a test vector classified, or the failure that stopped it
};

// A press may leave its course out, for measuring what keeping it costs; the window keeps it.
enum class Recording : uint8_t { On, Off };

// Where a press stopped before computing, as its result carries it.
struct StopStep {
  enum class Count : uint8_t { Classes, Objects, Features } count = Count::Classes;
  std::optional<rt::Failure> failure;    // the count's text is not an integer
  std::optional<std::string> rangeText;  // or the count lies out of its range: its message
  friend bool operator==(const StopStep&, const StopStep&) = default;
};

// A classification of a test vector: the one step of a press of "Распределить элемент".
struct TestStep {
  int32_t features = 0;  // components of x read: N, fewer when a cell stopped the press
  int32_t classes = 0;   // decision values computed: K, fewer when a value overflowed
  FeatCol x;
  std::array<Real, kMaxClasses> values{};  // values[c - 1] = dc(x)
  int32_t cls = 0;                         // the class named; 0 after a failure
  std::optional<rt::Failure> failure;
  friend bool operator==(const TestStep&, const TestStep&) = default;
};

// What is known of a presentation without replaying anything.
struct Presentation {
  int32_t pass = 0;    // 1 ..
  int32_t cls = 0;     // the class of the object presented
  int32_t object = 0;  // its number in the class
  int32_t winner = 0;  // the class of the largest decision value, the lowest of those tied
  bool tie = false;    // another class has the winner's value
  bool corrected = false;
  friend bool operator==(const Presentation&, const Presentation&) = default;
};

class Course {
 public:
  // Weight vectors are kept before every this-many-th presentation.
  static constexpr int64_t kCheckpointEvery = 1024;

  // The course of a press that stopped before computing.
  static Course Stopped(StopStep stop);

  // The steps, 0 .. Size() - 1. Empty before any press and when not recorded.
  int64_t Size() const { return TrainingSteps() + static_cast<int64_t>(tests_.size()); }
  StepKind Kind(int64_t step) const;

  // The training: its counts, passes, verdict and the steps of its passes.
  int32_t K() const { return k_; }
  int32_t N() const { return n_; }
  int32_t Passes() const { return static_cast<int32_t>(corrections_.size()); }
  bool LimitReached() const { return limit_; }
  int32_t PresentationsPerPass() const { return static_cast<int32_t>(order_.size()); }
  // Steps of the training: its passes and the verdict, or the one stop.
  int64_t TrainingSteps() const;
  // The first step of pass p (1 .. Passes()) and the step that ends it.
  int64_t PassStart(int32_t pass) const;
  int64_t PassEndStep(int32_t pass) const { return PassStart(pass) + PresentationsPerPass(); }
  // The corrections made in pass p.
  int32_t Corrections(int32_t pass) const {
    return corrections_[static_cast<std::size_t>(pass - 1)];
  }
  // The pass of a presentation, pass end or the verdict (the last pass).
  int32_t PassOf(int64_t step) const;

  // Of a presentation step:
  Presentation PresentationAt(int64_t step) const;
  // the object presented, features 1 .. N and the constant component 1 at N + 1;
  const FeatCol& Features(int64_t step) const;
  // d1 .. dK of it under the weights before it, at [c - 1], as the training computed them.
  std::array<Real, kMaxClasses> Values(int64_t step) const;

  // The weight vectors after a presentation, pass end or the verdict (there: the training's
  // result); after a test step, those it was classified with. Replayed from a checkpoint.
  WeightSet WeightsAfter(int64_t step) const;

  // The stop of a stopped press (its course's only step).
  const StopStep& Stop() const { return *stop_; }
  // A classification step.
  const TestStep& Test(int64_t step) const {
    return tests_[static_cast<std::size_t>(step - TrainingSteps())];
  }
  // Appends the one step of a press of "Распределить элемент".
  void Append(const TestStep& step) { tests_.push_back(step); }

  // The heap bytes the course holds (capacities, not sizes).
  std::size_t Bytes() const;

  // The training's recording, in this order: Begin once the weights are set to zero, Before
  // and After around every presentation, EndPass after each pass, Finish at the end.
  void Begin(const Training& s, bool exact);
  void Before(const WeightSet& weights) {
    if (verdicts_.size() % kCheckpointEvery == 0 && !verdicts_.empty())
      checkpoints_.push_back(weights);
  }
  void After(int32_t winner, bool tie, bool corrected) {
    verdicts_.push_back(
        static_cast<uint8_t>(winner | (tie ? kTie : 0) | (corrected ? kCorrected : 0)));
  }
  void EndPass(int32_t corrections) { corrections_.push_back(corrections); }
  void Finish(bool limitReached) { limit_ = limitReached; }

 private:
  static constexpr uint8_t kWinner = 0x0f;
  static constexpr uint8_t kTie = 0x10;
  static constexpr uint8_t kCorrected = 0x20;
  static_assert(kMaxClasses <= kWinner, "the winner fits its bits");

  struct Place {
    uint16_t object;
    uint8_t cls;
  };

  // The presentation (0 .. for the whole training) of a presentation step.
  int64_t PresentationIndex(int64_t step) const;
  // The weights before presentation j, 0 .. all of them.
  WeightSet WeightsBefore(int64_t j) const;
  template <bool kExact>
  void Replay(WeightSet& weights, int64_t from, int64_t to) const;

  int32_t k_ = 0, n_ = 0;
  bool exact_ = true;
  bool limit_ = false;
  std::vector<Place> order_;            // class and object of each presentation of a pass, in order
  std::vector<FeatCol> objects_;        // the objects of a pass in the same order
  std::vector<uint8_t> verdicts_;       // every presentation: winner | tie | corrected
  std::vector<int32_t> corrections_;    // every pass
  std::vector<WeightSet> checkpoints_;  // before presentations 0, kCheckpointEvery, ...
  std::optional<StopStep> stop_;
  std::vector<TestStep> tests_;
};

}  // namespace perceptron

#endif  // PERCEPTRON_COURSE_H
