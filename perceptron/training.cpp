#include "training.h"

#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/numtext.h"
#include "core/translate.h"

namespace perceptron {

Real VecMult(FeatCol v1, FeatCol v2, uint8_t n) {
  rt::Extended sum = 0;
  for (int32_t i = 1; i <= n; ++i) sum += static_cast<rt::Extended>(v1[i]) * v2[i];
  return rt::ToReal(sum);
}

Real DecisionValue(const Training& s, int32_t c, const FeatCol& x) {
  const FeatCol& w = s.Weights(c);
  const rt::Extended d =
      static_cast<rt::Extended>(VecMult(w, x, static_cast<uint8_t>(s.N))) + w[s.N + 1];
  return rt::ToReal(d);
}

namespace {

// Makes room for `objects` objects of class c in the store.
void Reserve(Training& s, int32_t c, int32_t objects) {
  std::vector<FeatCol>& stored = s.sample[static_cast<std::size_t>(c - 1)];
  if (stored.size() < static_cast<std::size_t>(objects))
    stored.resize(static_cast<std::size_t>(objects));
}

}  // namespace

void GenerateSample(Training& s, rt::RandomSource& random) {
  for (int32_t c = 1; c <= s.K; ++c) Reserve(s, c, s.M);
  random.Randomize();
  for (int32_t c = 1; c <= s.K; ++c)
    for (int32_t o = 1; o <= s.M; ++o)
      for (int32_t f = 1; f <= s.N; ++f)
        s.Object(c, o)[f] = random.Random(kFeatureRange) - kFeatureOffset;
  for (int32_t c = 1; c <= s.K; ++c)
    for (int32_t o = 1; o <= s.M; ++o) s.Object(c, o)[s.N + 1] = 1;
  s.fewer = {};
  s.drawn = {s.K, s.M, s.N};
}

Sample SampleOf(const Training& s) {
  Sample sample;
  sample.features = s.drawn.N;
  for (int32_t c = 1; c <= s.drawn.K; ++c) {
    std::vector<FeatCol>& objects = sample.classes.emplace_back();
    for (int32_t o = 1; o <= s.drawn.M - s.fewer[static_cast<std::size_t>(c - 1)]; ++o) {
      // Components beyond the constant one are left from earlier samples: not the sample's.
      FeatCol& object = objects.emplace_back();
      for (int32_t f = 1; f <= s.drawn.N + 1; ++f) object[f] = s.Object(c, o)[f];
    }
  }
  return sample;
}

namespace {

// dc(x) during training (arithmetic::Value), exactly as DecisionValue gives it, without the x87 unit where that is
// safe. When every component of the sample is an integer of magnitude at most kExactComponent,
// every weight stays an integer within kMaxWeight (a pass presents at most kMaxClasses *
// kMaxSampleObjects objects, each correction moves a weight by one component), and every
// product and partial sum is an integer far below 2^53: Real arithmetic is then exact and gives
// the Extended result. The drawn samples (-10 .. 9) are always such.
constexpr int64_t kExactComponent = 10000;
constexpr int64_t kMaxWeight =
    int64_t{kPassLimit} * kMaxClasses * kMaxSampleObjects * kExactComponent;
static_assert(kFeatureOffset <= kExactComponent &&
                  kFeatureRange - kFeatureOffset <= kExactComponent,
              "drawn samples take the exact way");
static_assert((kMaxFeatures + 1) * kMaxWeight * kExactComponent < (int64_t{1} << 53),
              "decision values during training must stay exact integers in a Real");
// Any other sample is trained in Extended, each result rounded once into a Real as DecisionValue
// and VecMult round theirs. Its features lie within kMaxFeatureMagnitude, so weights stay within
// kPassLimit * kMaxClasses * kMaxSampleObjects times that: no decision value or weight can
// overflow a Real, and rounding needs no overflow check.
static_assert(static_cast<double>(kMaxFeatures + 1) * kPassLimit * kMaxClasses * kMaxSampleObjects *
                      kMaxFeatureMagnitude * kMaxFeatureMagnitude <
                  1e300,
              "training a sample within the feature limit must not overflow");

bool ExactInReal(const Training& s) {
  for (int32_t c = 1; c <= s.K; ++c)
    for (int32_t o = 1; o <= s.Objects(c); ++o)
      for (int32_t f = 1; f <= s.N + 1; ++f) {
        const Real x = s.Object(c, o)[f];
        if (!(std::fabs(x) <= kExactComponent) || x != std::trunc(x)) return false;
      }
  return true;
}

// What a presentation found.
struct Verdict {
  int32_t winner;
  bool tie;
  bool corrected;
};

// Presents object x of class i; corrects the weights when another class wins or the winner
// shares its value with another class.
template <bool kExact>
Verdict Present(Training& s, int32_t i, const FeatCol& x) {
  std::array<Real, kMaxClasses + 1> d{};
  for (int32_t c = 1; c <= s.K; ++c) d[c] = arithmetic::Value<kExact>(s.Weights(c), x, s.N);
  int32_t m = 1;
  for (int32_t c = 1; c <= s.K; ++c)
    if (d[c] > d[m]) m = c;
  bool tie = false;
  for (int32_t c = 1; c <= s.K; ++c)
    if (c != m && d[c] == d[m]) tie = true;
  if (m == i && !tie) return {m, tie, false};
  arithmetic::Correct<kExact>(s.weights, s.K, s.N, i, x);
  return {m, tie, true};
}

// The training; with kRecord every presentation goes into `course` as it is made.
template <bool kExact, bool kRecord>
TrainingResult TrainWith(Training& s, Course* course) {
  TrainingResult r;
  r.course.reserve(kPassLimit);
  if constexpr (kRecord) course->Begin(s, kExact);
  std::array<int32_t, kMaxClasses + 1> objects{};
  for (int32_t i = 1; i <= s.K; ++i) objects[static_cast<std::size_t>(i)] = s.Objects(i);
  bool corrected = true;
  while (corrected && r.passes < kPassLimit) {
    Pass pass;
    // Classes alternate: object 1 of every class, then object 2 of every class that has one, ...
    for (int32_t o = 1; o <= s.M; ++o)
      for (int32_t i = 1; i <= s.K; ++i) {
        if (o > objects[static_cast<std::size_t>(i)]) continue;
        if constexpr (kRecord) course->Before(s.weights);
        const Verdict v = Present<kExact>(s, i, s.Object(i, o));
        if constexpr (kRecord) course->After(v.winner, v.tie, v.corrected);
        if (v.corrected) ++pass.corrections;
      }
    corrected = pass.corrections > 0;
    pass.weights = s.weights;
    r.course.push_back(pass);
    ++r.passes;
    if constexpr (kRecord) course->EndPass(pass.corrections);
  }
  r.limitReached = r.passes == kPassLimit;
  if constexpr (kRecord) course->Finish(r.limitReached);
  return r;
}

void ZeroWeights(Training& s) {
  for (int32_t c = 1; c <= s.K; ++c)
    for (int32_t f = 1; f <= s.N + 1; ++f) s.Weights(c)[f] = 0;
}

}  // namespace

TrainingResult Train(Training& s) {
  ZeroWeights(s);
  return ExactInReal(s) ? TrainWith<true, false>(s, nullptr) : TrainWith<false, false>(s, nullptr);
}

TrainingResult Train(Training& s, Course& course) {
  ZeroWeights(s);
  return ExactInReal(s) ? TrainWith<true, true>(s, &course) : TrainWith<false, true>(s, &course);
}

namespace {

// The class of the largest of d1 .. dk, the lowest on a tie; 1 when k is 0.
int32_t Largest(const std::array<Real, kMaxClasses>& d, int32_t k) {
  int32_t best = 1;
  for (int32_t c = 2; c <= k; ++c)
    if (d[static_cast<std::size_t>(c - 1)] > d[static_cast<std::size_t>(best - 1)]) best = c;
  return best;
}

// d1(x) .. dK(x) into `d`, class by class, counting them in `computed`: a value beyond the Real
// range stops at its class.
void DecisionValues(const Training& s, const FeatCol& x, std::array<Real, kMaxClasses>& d,
                    int32_t& computed) {
  for (int32_t c = 1; c <= s.K; ++c) {
    d[static_cast<std::size_t>(c - 1)] = DecisionValue(s, c, x);
    computed = c;
  }
}

}  // namespace

int32_t Classify(const Training& s, const FeatCol& x) {
  std::array<Real, kMaxClasses> d{};
  int32_t computed = 0;
  DecisionValues(s, x, d, computed);
  return Largest(d, s.K);
}

std::string ClassHeaderLine(int32_t c) {
  return rt::Fill(rt::Tr("perceptron", "%1 класс:"), {rt::IntToStr(c)});
}

std::string SampleRowLine(const FeatCol& object, int32_t n) {
  std::string line = "(";
  for (int32_t f = 1; f <= n; ++f) line += rt::FloatToStr(object[f]) + ";";
  return line + ")";
}

std::string DecisionFunctionLine(int32_t c, const FeatCol& weights, int32_t n) {
  // Appended piece by piece: GCC 12 misreports "literal" + string at -O3 (-Wrestrict).
  std::string line = "d";
  line += rt::IntToStr(c);
  line += "(x)=";
  line += rt::FloatToStr(weights[1]);
  line += "x1";
  for (int32_t f = 2; f <= n + 1; ++f) {
    // A negative weight brings its own minus sign.
    if (weights[f] >= 0) line += '+';
    line += rt::FloatToStr(weights[f]);
    if (f <= n) {
      line += 'x';
      line += rt::IntToStr(f);
    }
  }
  return line;
}

std::vector<std::string> SampleListing(const Training& s) {
  std::vector<std::string> lines;
  for (int32_t c = 1; c <= s.K; ++c) {
    lines.push_back(ClassHeaderLine(c));
    for (int32_t o = 1; o <= s.Objects(c); ++o) lines.push_back(SampleRowLine(s.Object(c, o), s.N));
  }
  return lines;
}

std::vector<std::string> DecisionFunctionListing(const Training& s) {
  std::vector<std::string> lines;
  for (int32_t c = 1; c <= s.K; ++c) lines.push_back(DecisionFunctionLine(c, s.Weights(c), s.N));
  return lines;
}

std::string ClassMessage(int32_t c) {
  return rt::Fill(rt::Tr("perceptron", "Представленный объект относится к %1-му классу."),
                  {rt::IntToStr(c)});
}

namespace {

// What a press and an opened sample do alike once the sample is in place: list it, train on
// it, list the decision functions.
void ListAndTrain(TrainingRun& run, Recording recording) {
  Training& t = run.training;
  run.sampleLines = SampleListing(t);
  run.trained = recording == Recording::On ? Train(t, run.course) : Train(t);
  run.functionLines = DecisionFunctionListing(t);
  run.gridRows = t.N;
}

}  // namespace

TrainingRun TrainOnRandomSample(const Training& kept, const CountTexts& counts,
                                rt::RandomSource& random, Recording recording) {
  TrainingRun run;
  run.training = kept;
  Training& t = run.training;
  const struct {
    const std::string& text;
    int32_t max;
    const char* rangeText;
    int32_t& count;
    StopStep::Count which;
  } reads[] = {{counts.classes, kMaxClasses, kClassesRangeText, t.K, StopStep::Count::Classes},
               {counts.objects, kMaxObjects, kObjectsRangeText, t.M, StopStep::Count::Objects},
               {counts.features, kMaxFeatures, kFeaturesRangeText, t.N, StopStep::Count::Features}};
  // Each count is stored as soon as it is read: a later bad text leaves the earlier ones new.
  // Out of its range a count would overrun the stores of the sample and the weights.
  for (const auto& read : reads) {
    int32_t value = 0;
    run.failure = rt::FailureOf([&] { value = rt::StrToInt(read.text); });
    if (!run.failure && !CountInRange(value, read.max))
      run.rangeText = rt::Tr("perceptron", read.rangeText);
    if (run.failure || run.rangeText) {
      // The stop is the course's one step, holding what the result holds.
      if (recording == Recording::On)
        run.course = Course::Stopped({read.which, run.failure, run.rangeText});
      // A refused count refuses the whole press: the counts read before it would otherwise
      // meet weights trained for other counts.
      if (run.rangeText) run.training = kept;
      return run;
    }
    read.count = value;
  }
  GenerateSample(t, random);
  ListAndTrain(run, recording);
  return run;
}

TrainingRun TrainOnSample(const Training& kept, const Sample& sample, Recording recording) {
  TrainingRun run;
  run.training = kept;
  Training& t = run.training;
  t.K = static_cast<int32_t>(sample.classes.size());
  t.M = 0;
  for (const std::vector<FeatCol>& objects : sample.classes)
    t.M = std::max(t.M, static_cast<int32_t>(objects.size()));
  t.N = sample.features;
  t.fewer = {};
  for (int32_t c = 1; c <= t.K; ++c) {
    const std::vector<FeatCol>& objects = sample.classes[static_cast<std::size_t>(c - 1)];
    Reserve(t, c, static_cast<int32_t>(objects.size()));
    t.fewer[static_cast<std::size_t>(c - 1)] = t.M - static_cast<int32_t>(objects.size());
    for (int32_t o = 1; o <= t.Objects(c); ++o)
      for (int32_t f = 1; f <= t.N + 1; ++f)
        t.Object(c, o)[f] = objects[static_cast<std::size_t>(o - 1)][f];
  }
  t.drawn = {t.K, t.M, t.N};
  ListAndTrain(run, recording);
  return run;
}

Classification ClassifyTestVector(const Training& s, const std::vector<std::string>& cells) {
  Classification r;
  TestStep& step = r.step;
  r.failure = rt::FailureOf([&] {
    for (int32_t f = 1; f <= s.N; ++f) {
      const auto row = static_cast<std::size_t>(f - 1);
      r.x[f] = rt::ToReal(rt::StrToFloat(row < cells.size() ? cells[row] : std::string()));
      step.features = f;
    }
    DecisionValues(s, r.x, r.values, step.classes);
  });
  step.x = r.x;
  step.values = r.values;
  step.failure = r.failure;
  if (r.failure) return r;
  r.cls = Largest(r.values, s.K);
  step.cls = r.cls;
  r.message = ClassMessage(r.cls);
  return r;
}

}  // namespace perceptron
