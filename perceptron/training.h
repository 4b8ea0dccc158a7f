// The perceptron's computation: the random training sample, the multi-class perceptron
// training of one linear decision function per class, the classification of a test vector and
// the texts that list sample and decision functions; and, for each button of the window and for
// opening a sample, the one call that does all of its work and returns all it shows. Plain data,
// no window: the window reads the fields, shows the messages and writes the lines; reading and
// writing the sample as a file is datafile.h's.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/extended.h"
#include "core/random.h"
#include "core/translate.h"

namespace perceptron {

using rt::Real;

inline constexpr int32_t kMaxClasses = 10;
inline constexpr int32_t kMaxObjects = 15;
inline constexpr int32_t kMaxFeatures = 10;
// The training stops with its verdict after this many passes.
inline constexpr int32_t kPassLimit = 100;
// A count read for a store of `max` entries must lie in 1 .. max, or the store would be overrun;
// out of its range the count's message is shown (in the window's language: rt::Tr with the
// context "perceptron", as every text of the computation).
constexpr bool CountInRange(int32_t count, int32_t max) { return count >= 1 && count <= max; }
inline constexpr const char* kClassesRangeText =
    PATREC_TR("perceptron", "Количество классов должно быть от 1 до 10!");
inline constexpr const char* kObjectsRangeText =
    PATREC_TR("perceptron", "Количество объектов должно быть от 1 до 15!");
inline constexpr const char* kFeaturesRangeText =
    PATREC_TR("perceptron", "Количество признаков должно быть от 1 до 10!");

// Each feature of the sample is Random(kFeatureRange) - kFeatureOffset, an integer in -10 .. 9.
inline constexpr int32_t kFeatureRange = 20;
inline constexpr int32_t kFeatureOffset = 10;

// A sample given whole (opened from a file) may hold this many objects in a class, and classes
// of unequal size; a drawn one holds M objects in every class.
inline constexpr int32_t kMaxSampleObjects = 1000;
// The largest magnitude of a feature of a given sample: with it no training can overflow a Real.
inline constexpr Real kMaxFeatureMagnitude = 1e100;

// Features 1 .. N and, at N + 1, the constant component (training object) or the constant
// term (weight vector). Indexed from 1.
struct FeatCol {
  std::array<Real, kMaxFeatures + 1> c{};
  Real& operator[](int32_t i) { return c[static_cast<std::size_t>(i - 1)]; }
  Real operator[](int32_t i) const { return c[static_cast<std::size_t>(i - 1)]; }
  friend bool operator==(const FeatCol&, const FeatCol&) = default;
};

// The store of the training sample, [class][object]: kMaxObjects objects for each of the
// kMaxClasses classes, more where a larger sample needed them. It never shrinks: entries beyond
// the sample keep what an earlier one left there.
using SampleStore = std::array<std::vector<FeatCol>, kMaxClasses>;
inline SampleStore EmptyStore() {
  SampleStore store;
  for (std::vector<FeatCol>& objects : store) objects.resize(kMaxObjects);
  return store;
}

// A training: its counts, the sample drawn or opened for it and the weight vectors found from
// it, which the classifications that follow it use. Counts are 0 before the first training;
// classes and objects are indexed from 1.
struct Training {
  int32_t K = 0;  // classes
  int32_t M = 0;  // training objects per class: of the largest class where they differ
  int32_t N = 0;  // features
  SampleStore sample = EmptyStore();
  // How many objects fewer than M each class has: 0 in a drawn sample.
  std::array<int32_t, kMaxClasses> fewer{};
  std::array<FeatCol, kMaxClasses> weights{};
  // The counts of the sample in the store as it was drawn or opened. A press stopped by a count
  // that is not an integer changes K or M but leaves the sample, which a saved file then holds.
  struct Counts {
    int32_t K = 0, M = 0, N = 0;
  } drawn;

  FeatCol& Object(int32_t c, int32_t o) { return sample[Idx(c)][Idx(o)]; }
  const FeatCol& Object(int32_t c, int32_t o) const { return sample[Idx(c)][Idx(o)]; }
  FeatCol& Weights(int32_t c) { return weights[Idx(c)]; }
  const FeatCol& Weights(int32_t c) const { return weights[Idx(c)]; }
  // The objects of class c in the sample, while M is the sample's: after every drawing or
  // opening, but not after a press that stopped having read a new M (nothing is listed or
  // trained then).
  int32_t Objects(int32_t c) const { return M - fewer[Idx(c)]; }

 private:
  static std::size_t Idx(int32_t i) { return static_cast<std::size_t>(i - 1); }
};

// A training sample as a whole, as a file holds it: the objects of each class in order, each
// with its features 1 .. features and the constant component 1 after them.
struct Sample {
  int32_t features = 0;
  std::vector<std::vector<FeatCol>> classes;  // object o of class c at [c - 1][o - 1]
  friend bool operator==(const Sample&, const Sample&) = default;
};

// The sample in the training's store, as it was drawn or opened.
Sample SampleOf(const Training& s);

// v1[1]*v2[1] + ... + v1[n]*v2[n], summed from 0 in this order, in Extended; n = 0 gives 0.
// Throws FloatError when the sum does not fit a Real.
Real VecMult(FeatCol v1, FeatCol v2, uint8_t n);

// dc(x): the weights of class c applied to features 1 .. N of x, plus its constant term.
Real DecisionValue(const Training& s, int32_t c, const FeatCol& x);

// Fills objects 1 .. M of classes 1 .. K: seeds `random` once, then draws feature by feature,
// object by object, class by class, each Random(kFeatureRange) - kFeatureOffset; the constant
// component is 1. K, M and N must lie within their limits. Every class then has M objects.
void GenerateSample(Training& s, rt::RandomSource& random);

}  // namespace perceptron

// The course of a press, step by step (Course, TestStep, StopStep), which needs the types above.
#include "course.h"

namespace perceptron {

// One pass of the training: how many presented objects it corrected for, and the weight
// vectors as it left them (those of classes 1 .. K are the training's).
struct Pass {
  int32_t corrections = 0;
  std::array<FeatCol, kMaxClasses> weights{};
};

struct TrainingResult {
  int32_t passes = 0;
  bool limitReached = false;  // the hundredth pass was run: its message is shown
  std::vector<Pass> course;   // the passes in order, the last one's weights the result
};
inline constexpr const char* kPassLimitText = PATREC_TR(
    "perceptron", "Итерационный процесс не сходится. Решающие функции, возможно, неправильны.");

// Trains the weight vectors of classes 1 .. K from the sample: reward the true class and
// punish all the others whenever another class wins or the winner is tied. A pass presents
// object o of every class that has one, classes in order, for o = 1 .. M.
TrainingResult Train(Training& s);
// The same, recording its course, which must be empty, as it trains.
TrainingResult Train(Training& s, Course& course);

// The class of x: the largest decision value, the lowest class on a tie; 1 when K is 0.
int32_t Classify(const Training& s, const FeatCol& x);
// The message naming the class: "Представленный объект относится к 3-му классу." (all texts
// below in the window's language).
std::string ClassMessage(int32_t c);

// Memo lines: "1 класс:", "(3;-7;0;)", "d1(x)=3x1-2x2+0x3-5".
std::string ClassHeaderLine(int32_t c);
std::string SampleRowLine(const FeatCol& object, int32_t n);
std::string DecisionFunctionLine(int32_t c, const FeatCol& weights, int32_t n);

// The listing of the sample: per class its header, then its objects in order.
std::vector<std::string> SampleListing(const Training& s);
std::vector<std::string> DecisionFunctionListing(const Training& s);

// The counts as typed into their fields.
struct CountTexts {
  std::string classes, objects, features;
};

// All that a press of "Найти разделяющие функции" shows and leaves behind.
struct TrainingRun {
  // The training the classifications that follow use. After a count out of its range: the one
  // kept before, unchanged. After a count that is not an integer: the one kept before, with the
  // counts read before it in place of their old values.
  Training training;
  // Either stops the press, and the rest below is then empty: a count that is not an integer
  // (raised again by the window), or the message of a count out of its range.
  std::optional<rt::Failure> failure;
  std::optional<std::string> rangeText;  // translated
  std::vector<std::string> sampleLines;
  TrainingResult trained;  // the pass limit's message comes after the sample's lines
  std::vector<std::string> functionLines;
  int32_t gridRows = 0;  // one per feature of the test vector
  // Every step of the press, its last one what the rest shows: a stop, or the training's passes
  // and verdict. Empty when the press was told not to record it.
  Course course;
};

// Reads K, M and N in this order, each stored as soon as it is read; a count out of its range
// leaves all three as they were. Then draws the sample, lists it, trains and lists the decision
// functions.
TrainingRun TrainOnRandomSample(const Training& kept, const CountTexts& counts,
                                rt::RandomSource& random, Recording recording = Recording::On);

// All that opening a sample shows: the sample takes the place of the kept one, with K, M (its
// largest class) and N from it, and is listed and trained on as a press lists and trains a drawn
// one. The sample must keep the limits a data file is read with (datafile.h).
TrainingRun TrainOnSample(const Training& kept, const Sample& sample,
                          Recording recording = Recording::On);

// All that a press of "Распределить элемент" shows.
struct Classification {
  FeatCol x;  // the test vector, components 1 .. N, as far as read before a stop
  std::array<Real, kMaxClasses> values{};  // values[c - 1] = dc(x), as far as computed
  int32_t cls = 1;
  std::string message;  // the message box naming the class; empty after a stop
  // A cell that is not a real number, or a value beyond the Real range.
  std::optional<rt::Failure> failure;
  TestStep step;  // x, values, class and failure as the course's step, for Course::Append
};

// Classifies the test vector whose components 1 .. N are the texts of `cells` (rows from the
// top; a missing row reads as empty) with the training's weights. With N = 0, before the first
// training, no cell is read and class 1 is named.
Classification ClassifyTestVector(const Training& s, const std::vector<std::string>& cells);

}  // namespace perceptron
