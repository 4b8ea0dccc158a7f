#include "training.h"

#include <algorithm>

#include "core/errors.h"
#include "core/numtext.h"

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

void GenerateSample(Training& s, rt::RandomSource& random) {
  random.Randomize();
  for (int32_t c = 1; c <= s.K; ++c)
    for (int32_t o = 1; o <= s.M; ++o)
      for (int32_t f = 1; f <= s.N; ++f)
        s.Object(c, o)[f] = random.Random(kFeatureRange) - kFeatureOffset;
  for (int32_t c = 1; c <= s.K; ++c)
    for (int32_t o = 1; o <= s.M; ++o) s.Object(c, o)[s.N + 1] = 1;
}

namespace {

// dc(x) during training. The components of the sample are integers of magnitude at most
// kMaxComponent (10); a pass presents at most kMaxClasses * kMaxObjects objects and each
// correction moves a weight by one component, so after kPassLimit passes every weight is an
// integer within kMaxWeight (150000) and every product and partial sum an integer far below
// 2^53: Real arithmetic gives exactly the Extended result of DecisionValue, and nothing can
// overflow. Real lets the hot loop avoid the x87 unit.
constexpr int64_t kMaxComponent = std::max(kFeatureOffset, kFeatureRange - 1 - kFeatureOffset);
constexpr int64_t kMaxWeight = int64_t{kPassLimit} * kMaxClasses * kMaxObjects * kMaxComponent;
static_assert(kMaxComponent >= 1, "the bound covers the constant component 1 too");
static_assert((kMaxFeatures + 1) * kMaxWeight * kMaxComponent < (int64_t{1} << 53),
              "decision values during training must stay exact integers in a Real");

Real TrainingValue(const FeatCol& w, const FeatCol& x, int32_t n) {
  Real sum = 0;
  for (int32_t f = 1; f <= n; ++f) sum += w[f] * x[f];
  return sum + w[n + 1];
}

// Presents object x of class i; corrects the weights and returns true when another class wins
// or the winner shares its value with another class.
bool Present(Training& s, int32_t i, const FeatCol& x) {
  std::array<Real, kMaxClasses + 1> d{};
  for (int32_t c = 1; c <= s.K; ++c) d[c] = TrainingValue(s.Weights(c), x, s.N);
  int32_t m = 1;
  for (int32_t c = 1; c <= s.K; ++c)
    if (d[c] > d[m]) m = c;
  bool tie = false;
  for (int32_t c = 1; c <= s.K; ++c)
    if (c != m && d[c] == d[m]) tie = true;
  if (m == i && !tie) return false;
  for (int32_t c = 1; c <= s.K; ++c) {
    FeatCol& w = s.Weights(c);
    for (int32_t f = 1; f <= s.N + 1; ++f) w[f] = c == i ? w[f] + x[f] : w[f] - x[f];
  }
  return true;
}

}  // namespace

TrainingResult Train(Training& s) {
  for (int32_t c = 1; c <= s.K; ++c)
    for (int32_t f = 1; f <= s.N + 1; ++f) s.Weights(c)[f] = 0;
  TrainingResult r;
  r.course.reserve(kPassLimit);
  bool corrected = true;
  while (corrected && r.passes < kPassLimit) {
    Pass pass;
    // Classes alternate: object 1 of every class, then object 2 of every class, ...
    for (int32_t o = 1; o <= s.M; ++o)
      for (int32_t i = 1; i <= s.K; ++i)
        if (Present(s, i, s.Object(i, o))) ++pass.corrections;
    corrected = pass.corrections > 0;
    pass.weights = s.weights;
    r.course.push_back(pass);
    ++r.passes;
  }
  r.limitReached = r.passes == kPassLimit;
  return r;
}

namespace {

// The class of the largest of d1 .. dk, the lowest on a tie; 1 when k is 0.
int32_t Largest(const std::array<Real, kMaxClasses>& d, int32_t k) {
  int32_t best = 1;
  for (int32_t c = 2; c <= k; ++c)
    if (d[static_cast<std::size_t>(c - 1)] > d[static_cast<std::size_t>(best - 1)]) best = c;
  return best;
}

// d1(x) .. dK(x) into `d`, class by class: a value beyond the Real range stops at its class.
void DecisionValues(const Training& s, const FeatCol& x, std::array<Real, kMaxClasses>& d) {
  for (int32_t c = 1; c <= s.K; ++c) d[static_cast<std::size_t>(c - 1)] = DecisionValue(s, c, x);
}

}  // namespace

int32_t Classify(const Training& s, const FeatCol& x) {
  std::array<Real, kMaxClasses> d{};
  DecisionValues(s, x, d);
  return Largest(d, s.K);
}

std::string ClassHeaderLine(int32_t c) { return rt::IntToStr(c) + " класс:"; }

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
    for (int32_t o = 1; o <= s.M; ++o) lines.push_back(SampleRowLine(s.Object(c, o), s.N));
  }
  return lines;
}

std::vector<std::string> DecisionFunctionListing(const Training& s) {
  std::vector<std::string> lines;
  for (int32_t c = 1; c <= s.K; ++c) lines.push_back(DecisionFunctionLine(c, s.Weights(c), s.N));
  return lines;
}

std::string ClassMessage(int32_t c) {
  return "Представленный объект относится к " + rt::IntToStr(c) + "-му классу.";
}

TrainingRun TrainOnRandomSample(const Training& kept, const CountTexts& counts,
                                rt::RandomSource& random) {
  TrainingRun run;
  run.training = kept;
  Training& t = run.training;
  const struct {
    const std::string& text;
    int32_t max;
    const char* rangeText;
    int32_t& count;
  } reads[] = {{counts.classes, kMaxClasses, kClassesRangeText, t.K},
               {counts.objects, kMaxObjects, kObjectsRangeText, t.M},
               {counts.features, kMaxFeatures, kFeaturesRangeText, t.N}};
  // Each count is stored as soon as it is read: a later bad text leaves the earlier ones new.
  // Out of its range a count would overrun the stores of the sample and the weights.
  for (const auto& read : reads) {
    int32_t value = 0;
    run.failure = rt::FailureOf([&] { value = rt::StrToInt(read.text); });
    if (run.failure) return run;
    if (!CountInRange(value, read.max)) {
      run.rangeText = read.rangeText;
      return run;
    }
    read.count = value;
  }
  GenerateSample(t, random);
  run.sampleLines = SampleListing(t);
  run.trained = Train(t);
  run.functionLines = DecisionFunctionListing(t);
  run.gridRows = t.N;
  return run;
}

Classification ClassifyTestVector(const Training& s, const std::vector<std::string>& cells) {
  Classification r;
  r.failure = rt::FailureOf([&] {
    for (int32_t f = 1; f <= s.N; ++f) {
      const auto row = static_cast<std::size_t>(f - 1);
      r.x[f] = rt::ToReal(rt::StrToFloat(row < cells.size() ? cells[row] : std::string()));
    }
    DecisionValues(s, r.x, r.values);
  });
  if (r.failure) return r;
  r.cls = Largest(r.values, s.K);
  r.message = ClassMessage(r.cls);
  return r;
}

}  // namespace perceptron
