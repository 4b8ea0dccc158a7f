// The perceptron's worst case: 10 classes of 15 objects with 10 features that cannot be
// separated, so the training runs all 100 passes. Every row goes through the functions the
// window calls.
#include <benchmark/benchmark.h>

#include <QLineEdit>

#include "form.h"
#include "testing/sequence_random.h"
#include "testing/window_testing.h"
#include "training.h"

namespace {

using namespace perceptron;

// 1500 features in -10 .. 9 from a fixed sequence; random labels this many are inseparable.
std::vector<int32_t> Draws() {
  std::vector<int32_t> values;
  uint32_t seed = 12345;
  for (int i = 0; i < kMaxClasses * kMaxObjects * kMaxFeatures; ++i) {
    seed = seed * 1103515245u + 12345u;
    values.push_back(static_cast<int32_t>((seed >> 16) % 20));
  }
  return values;
}

// The window's own computation of a press on the worst counts.
TrainingRun WorstRun() {
  rt::SequenceRandom random(Draws());
  return TrainOnRandomSample(Training{}, {"10", "15", "10"}, random);
}

// The training alone, on the sample of the worst press.
void BM_TrainWorstCase(benchmark::State& state) {
  const TrainingRun run = WorstRun();
  if (!run.trained.limitReached) state.SkipWithError("the sample was separated");
  Training s = run.training;
  for (auto _ : state) {
    s = run.training;
    benchmark::DoNotOptimize(Train(s));
  }
}
BENCHMARK(BM_TrainWorstCase)->Unit(benchmark::kMillisecond);

// The press's one call: counts read, sample drawn and listed, training with its course,
// functions listed. The sequence starts over at every press, so each draws the same sample.
void BM_TrainOnRandomSampleWorstCase(benchmark::State& state) {
  if (!WorstRun().trained.limitReached) state.SkipWithError("the sample was separated");
  rt::SequenceRandom random(Draws());
  const CountTexts counts{"10", "15", "10"};
  for (auto _ : state) benchmark::DoNotOptimize(TrainOnRandomSample(Training{}, counts, random));
}
BENCHMARK(BM_TrainOnRandomSampleWorstCase)->Unit(benchmark::kMillisecond);

// The whole press of the button: sample, listing, training, pass-limit box (recorded), functions.
void BM_Button1ClickWorstCase(benchmark::State& state) {
  rt::testing::App();
  TForm1 form(std::make_unique<rt::SequenceRandom>(Draws()));
  form.findChild<QLineEdit*>("Edit1")->setText("10");
  form.findChild<QLineEdit*>("Edit2")->setText("15");
  form.findChild<QLineEdit*>("Edit3")->setText("10");
  rt::testing::BoxRecorder boxes;
  for (auto _ : state) form.Button1Click();
  if (boxes.Boxes().empty()) state.SkipWithError("no pass-limit message");
}
BENCHMARK(BM_Button1ClickWorstCase)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
