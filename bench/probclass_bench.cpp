// One whole accepted press of probclass (samples, estimates, threshold scan, miss integral,
// figures and the drawing) through the real window: as shipped, and beside it the same press
// with the plain single-threaded sums. `--benchmark_filter=press_0.5_0.5` picks one such pair.
// Also taking a press's picture away: the PNG the clipboard and a PNG file get, and the SVG.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QLineEdit>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "densities.h"
#include "form.h"
#include "qt/fields.h"
#include "qt/paint_area.h"
#include "qt/picture_export.h"
#include "testing/window_testing.h"

namespace {

using namespace probclass;

// One press of the window as shipped, or of a window whose sums run on one thread.
void Press(benchmark::State& state, const char* p1, const char* p2, bool shipped) {
  rt::testing::App();
  TForm1 form(std::make_unique<rt::ClockRandom>(), shipped ? Sharing{} : Sharing{1});
  rt::testing::Find<QLineEdit>(&form, "Edit1")->setText(p1);
  rt::testing::Find<QLineEdit>(&form, "Edit2")->setText(p2);
  for (auto _ : state) form.Button1Click();
  if (rt::Text(rt::testing::Find<QLineEdit>(&form, "Edit5")).empty()) {
    state.SkipWithError("no figures");
  }
}

void Register(const char* p1, const char* p2) {
  const std::string name = std::string("press_") + p1 + "_" + p2;
  for (const bool shipped : {true, false}) {
    const std::string row = name + (shipped ? "" : "_single");
    benchmark::RegisterBenchmark(row.c_str(), Press, p1, p2, shipped)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(5)
        ->ReportAggregatesOnly();
  }
}

// What two cores of this machine give at best on such a loop: the plain single-threaded miss
// sum of a 0.5 prior from 320 to 1000 on one thread (`cores/1`), and on two threads at once
// the plain miss sum from 660, half as many steps each, sharing nothing (`cores/2`). Threads
// alone cannot take a press below the ratio of these two rows; the shipped press goes below
// it only by the class-1 densities its scan does not need.
void BM_Cores(benchmark::State& state) {
  const ClassDensity density{219.5L, 184.75L};
  for (auto _ : state) {
    if (state.range(0) == 1) {
      benchmark::DoNotOptimize(MissSum(320, 0.5L, density, {1}));
    } else {
      Extended other = 0;
      {
        const std::jthread thread([&other, density] { other = MissSum(660, 0.5L, density, {1}); });
        benchmark::DoNotOptimize(MissSum(660, 0.5L, density, {1}));
      }
      benchmark::DoNotOptimize(other);
    }
  }
}
BENCHMARK(BM_Cores)
    ->Name("cores")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// The picture of one press with priors 0.5 and 0.5, handed to `take` at each iteration.
template <class Take>
void TakePicture(benchmark::State& state, Take take) {
  rt::testing::App();
  TForm1 form;
  rt::testing::Find<QLineEdit>(&form, "Edit1")->setText("0.5");
  rt::testing::Find<QLineEdit>(&form, "Edit2")->setText("0.5");
  form.Button1Click();
  rt::PaintBox& box = *rt::testing::Find<rt::PaintBox>(&form, "PaintBox1");
  qsizetype bytes = 0;
  for (auto _ : state) benchmark::DoNotOptimize(bytes = take(box));
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_PicturePng(benchmark::State& state) {
  TakePicture(state, [](rt::PaintBox& box) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    rt::PictureImage(box).save(&buffer, "PNG");
    return png.size();
  });
}
void BM_PictureSvg(benchmark::State& state) {
  TakePicture(state, [](rt::PaintBox& box) { return rt::PictureSvg(box).size(); });
}

BENCHMARK(BM_PicturePng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureSvg)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  Register("0.5", "0.5");
  Register("0.99", "0.01");
  Register("1", "1e-100");
  // The repetitions of all rows run in random order, so a press and its single-threaded
  // counterpart meet the same moments of a busy machine; a flag given on the command line wins.
  std::vector<char*> args(argv, argv + argc);
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
