/*
 * Finds everything about a step by arithmetic on its number, because each pass takes
 * PresentationsPerPass() + 1 steps, the extra one being its end. Kind must be known first: the
 * presentation getters index the order, objects and verdicts without checking that the step is a
 * presentation. Weights are not stored per step; WeightsBefore copies a checkpoint and replays the
 * corrections after it, and both Values and WeightsAfter rest on that.
 */
#include "course.h"

#include <algorithm>

namespace perceptron {

namespace {

// The heap bytes of a failure's text and of a vector.
std::size_t HeapBytes(const std::optional<rt::Failure>& failure) {
  return failure ? rt::HeapBytes(failure->text) : 0;
}

template <class T>
std::size_t HeapBytes(const std::vector<T>& v) {
  // Counts only the vector's own block; heap text owned by its elements is added separately in
  // Bytes.
  return v.capacity() * sizeof(T);
}

}  // namespace

Course Course::Stopped(StopStep stop) {
  Course course;
  course.stop_ = std::move(stop);
  return course;
}

void Course::Begin(const Training& s, bool exact) {
  k_ = s.K;
  n_ = s.N;
  exact_ = exact;
  // The order of a pass: object 1 of every class that has one, then object 2, ...
  for (int32_t o = 1; o <= s.M; ++o)
    for (int32_t c = 1; c <= s.K; ++c)
      if (o <= s.Objects(c)) {
        // With two objects in class 1 and one in class 2 the order is object 1 of class 1, object
        // 1 of class 2, object 2 of class 1. objects_ is filled in step with order_, so one index
        // serves both.
        order_.push_back({static_cast<uint16_t>(o), static_cast<uint8_t>(c)});
        objects_.push_back(s.Object(c, o));
      }
  // This is checkpoint 0; Before therefore skips the empty state and adds the later ones.
  checkpoints_.push_back(s.weights);
}

int64_t Course::TrainingSteps() const {
  if (stop_) return 1;
  return int64_t{Passes()} * (PresentationsPerPass() + 1) + (limit_ ? 1 : 0);
}

int64_t Course::PassStart(int32_t pass) const {
  return int64_t{pass - 1} * (PresentationsPerPass() + 1);
}

StepKind Course::Kind(int64_t step) const {
  // A stopped course has no passes, so the tests below would misread its step 0.
  if (stop_ && step == 0) return StepKind::Stop;
  const int64_t training = TrainingSteps();
  if (step >= training) return StepKind::Test;
  if (limit_ && step == training - 1) return StepKind::PassLimit;
  return step % (PresentationsPerPass() + 1) == PresentationsPerPass() ? StepKind::PassEnd
                                                                       : StepKind::Presentation;
}

int32_t Course::PassOf(int64_t step) const {
  if (Passes() == 0) return 0;
  // The verdict and the test steps lie past the last pass and are clamped to it. With 3
  // presentations per pass and 2 passes, step 8 gives 8 / 4 + 1 = 3, cut to 2.
  return std::min(static_cast<int32_t>(step / (PresentationsPerPass() + 1)) + 1, Passes());
}

int64_t Course::PresentationIndex(int64_t step) const {
  const int64_t perPass = PresentationsPerPass();
  // Leaves out the pass ends passed so far: with 3 presentations per pass, step 5 is 5 / 4 * 3 + 5
  // % 4 = 4, the second presentation of pass 2.
  return step / (perPass + 1) * perPass + step % (perPass + 1);
}

Presentation Course::PresentationAt(int64_t step) const {
  const Place& place = order_[static_cast<std::size_t>(step % (PresentationsPerPass() + 1))];
  const uint8_t verdict = verdicts_[static_cast<std::size_t>(PresentationIndex(step))];
  return {.pass = PassOf(step),
          .cls = place.cls,
          .object = place.object,
          .winner = verdict & kWinner,
          .tie = (verdict & kTie) != 0,
          .corrected = (verdict & kCorrected) != 0};
}

const FeatCol& Course::Features(int64_t step) const {
  return objects_[static_cast<std::size_t>(step % (PresentationsPerPass() + 1))];
}

template <bool kExact>
void Course::Replay(WeightSet& weights, int64_t from, int64_t to) const {
  const auto perPass = static_cast<int64_t>(order_.size());
  for (int64_t j = from; j < to; ++j) {
    // A presentation without a correction left the weights as they were.
    if ((verdicts_[static_cast<std::size_t>(j)] & kCorrected) == 0) continue;
    const auto at = static_cast<std::size_t>(j % perPass);
    arithmetic::Correct<kExact>(weights, k_, n_, order_[at].cls, objects_[at]);
  }
}

WeightSet Course::WeightsBefore(int64_t j) const {
  // A checkpoint is taken only when another presentation follows. After exactly 1024 presentations
  // j / kCheckpointEvery is 1 while only checkpoint 0 exists, so the index is capped and all 1024
  // are replayed.
  const auto checkpoint =
      std::min(static_cast<std::size_t>(j / kCheckpointEvery), checkpoints_.size() - 1);
  WeightSet weights = checkpoints_[checkpoint];
  const auto from = static_cast<int64_t>(checkpoint) * kCheckpointEvery;
  // The replay must use the arithmetic the training used, or the rounding could differ.
  if (exact_)
    Replay<true>(weights, from, j);
  else
    Replay<false>(weights, from, j);
  return weights;
}

std::array<Real, kMaxClasses> Course::Values(int64_t step) const {
  const WeightSet weights = WeightsBefore(PresentationIndex(step));
  const FeatCol& x = Features(step);
  std::array<Real, kMaxClasses> values{};
  for (int32_t c = 1; c <= k_; ++c) {
    const FeatCol& w = weights[static_cast<std::size_t>(c - 1)];
    values[static_cast<std::size_t>(c - 1)] =
        exact_ ? arithmetic::Value<true>(w, x, n_) : arithmetic::Value<false>(w, x, n_);
  }
  return values;
}

WeightSet Course::WeightsAfter(int64_t step) const {
  if (stop_ || checkpoints_.empty()) return {};
  const int64_t perPass = PresentationsPerPass();
  switch (Kind(step)) {
    case StepKind::Presentation:
      return WeightsBefore(PresentationIndex(step) + 1);
    case StepKind::PassEnd:
      // The weights a pass leaves are those before the first presentation of the next one, whether
      // or not that pass exists.
      return WeightsBefore(int64_t{PassOf(step)} * perPass);
    default:
      // The verdict and the test steps see the weights after all presentations.
      return WeightsBefore(static_cast<int64_t>(verdicts_.size()));
  }
}

std::size_t Course::Bytes() const {
  std::size_t bytes = HeapBytes(order_) + HeapBytes(objects_) + HeapBytes(verdicts_) +
                      HeapBytes(corrections_) + HeapBytes(checkpoints_) + HeapBytes(tests_);
  // The vector's block is already counted; this adds the failure texts its elements own.
  for (const TestStep& test : tests_) bytes += HeapBytes(test.failure);
  if (stop_)
    bytes += HeapBytes(stop_->failure) + (stop_->rangeText ? rt::HeapBytes(*stop_->rangeText) : 0);
  return bytes;
}

}  // namespace perceptron
