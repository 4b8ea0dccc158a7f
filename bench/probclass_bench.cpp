// One whole accepted press of probclass (samples, estimates, threshold scan, miss integral,
// figures and the drawing) through the real window: as shipped, and beside it the same press
// with the plain single-threaded sums. `--benchmark_filter=press_0.5_0.5` picks one such pair.
// Also taking a press's picture away: the PNG the clipboard and a PNG file get, and the SVG;
// the press with and without its course; showing a step of the course (details and picture at
// two device pixels a pixel), and moving the threshold in the step window. Opening two samples
// of 10^6 values from a file and a press on them, with the heap's peak of each.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QLineEdit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "course_view.h"
#include "qt/step_table.h"
#include "threshold_move.h"
#include "core/numtext.h"
#include "densities.h"
#include "plot.h"
#include "form.h"
#include "qt/fields.h"
#include "qt/image_canvas.h"
#include "qt/paint_area.h"
#include "qt/picture_export.h"
#include "testing/window_testing.h"
#include "core/csv_file.h"
#include "datafile.h"
#include "sample_scan.h"

#include "heap_peak.h"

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

// The other way to share a stepwise sum out, as threshold_sums.cpp shares its grid: blocks of
// steps, each split into equal parts over threads started for it, every thread running the
// chain of x additions from the block's start itself; the terms then added in step order up to
// the first step that ends the sum. Bit for bit the plain loop's sum, like SumSteps.
template <class Evaluate>
StepSum SumInBlocks(Extended x0, Extended step, const Evaluate& evaluate, unsigned threads) {
  constexpr std::size_t kBlock = std::size_t{1} << 15;
  std::vector<StepTerm> terms(kBlock);
  StepSum result;
  Extended x = x0;
  for (;;) {
    const auto part = [&terms, &evaluate, step, start = x](std::size_t from, std::size_t to) {
      Extended at = start;
      for (std::size_t i = 0; i < from; ++i) at = at + step;
      for (std::size_t i = from; i < to; ++i) {
        const Extended next = at + step;
        terms[i] = evaluate(at, next);
        at = next;
      }
    };
    {
      std::vector<std::jthread> team;
      for (unsigned t = 1; t < threads; ++t)
        team.emplace_back(part, kBlock * t / threads, kBlock * (t + 1) / threads);
      part(0, kBlock / threads);
    }
    for (std::size_t i = 0; i < kBlock; ++i) {
      result.sum = result.sum + terms[i].term;
      x = x + step;
      if (!terms[i].more) {
        result.next = x;
        return result;
      }
    }
  }
}

// The miss sum of a 0.5 prior from 320 to 1000 on all cores: the hand-made team of stepwise.h
// (`strategy:0`) and the blocks of threshold_sums.cpp's kind (`strategy:1`), one run of both.
void BM_StepwiseStrategy(benchmark::State& state) {
  const ClassDensity density{219.5L, 184.75L};
  const auto evaluate = [density](Extended x, Extended next) {
    return StepTerm{density(x) * kStep * 0.5L, next < kMissLimit};
  };
  const auto sum = [&] {
    return state.range(0) == 0 ? SumSteps(320, kStep, evaluate, Sharing{})
                               : SumInBlocks(320, kStep, evaluate, CoreCount());
  };
  const StepSum plain = SumSteps(320, kStep, evaluate, Sharing{1});
  const StepSum shared = sum();
  if (shared.sum != plain.sum || shared.next != plain.next) state.SkipWithError("not bit for bit");
  for (auto _ : state) benchmark::DoNotOptimize(sum());
}
BENCHMARK(BM_StepwiseStrategy)
    ->Name("stepwise_strategy")
    ->ArgName("strategy")
    ->Arg(0)
    ->Arg(1)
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

// The computation of one press, with its course recorded or not, in the same run.
void BM_Classify(benchmark::State& state) {
  const bool record = state.range(0) != 0;
  rt::SeededRandom random(7);
  for (auto _ : state) {
    benchmark::DoNotOptimize(Classify(0.5L, 0.5L, random, {}, record));
  }
  rt::SeededRandom again(7);
  state.counters["course_bytes"] =
      static_cast<double>(Classify(0.5L, 0.5L, again, {}, record).course.Bytes());
}
BENCHMARK(BM_Classify)
    ->Name("classify_course")
    ->ArgName("record")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// The picture of the step window at device pixel ratio 2.
struct StepPicture {
  StepPicture() : image(2 * kAreaWidth, 2 * kAreaHeight, QImage::Format_ARGB32_Premultiplied) {
    image.setDevicePixelRatio(2);
  }
  QImage image;
  QFont font;
  rt::ImageCanvas canvas{image, font};
};

PressCourse ACourse(const char* p2) {
  rt::SeededRandom random(7);
  const Extended prior = rt::StrToFloat(p2);
  return PressCourse(Classify(1 - prior, prior, random));
}

// One step shown: its details and its picture. Arg: the step (0 samples ... 4 figures).
void BM_ShowStep(benchmark::State& state) {
  rt::testing::App();
  const PressCourse course = ACourse("0.5");
  StepPicture picture;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rt::ToQt(course.Details(state.range(0))));
    picture.image.fill(Qt::transparent);
    course.Draw(state.range(0), picture.canvas);
  }
}
BENCHMARK(BM_ShowStep)->Name("show_step")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The sums along the grid, built once per course on the first move of the threshold.
void BM_ThresholdSums(benchmark::State& state) {
  rt::SeededRandom random(7);
  const Classification press = Classify(0.5L, 0.5L, random);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const ThresholdSums sums(press);
    bytes = sums.Bytes();
    benchmark::DoNotOptimize(sums.FalseAlarmSum(0));
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ThresholdSums)->Name("threshold_sums")->Unit(benchmark::kMillisecond)->UseRealTime();

// A moved threshold: its figures beside the program's and the picture of the figures again,
// alternating between two grid points so that every move is a real one.
void BM_MoveThreshold(benchmark::State& state) {
  rt::testing::App();
  const auto course = std::make_shared<const PressCourse>(ACourse("0.5"));
  const ThresholdSums sums(course->Press());
  ThresholdMove move(course);
  move.Take(sums);
  const int64_t step = course->FiguresStep();
  const int64_t at = sums.Nearest(300);
  StepPicture picture;
  int64_t k = 0;
  for (auto _ : state) {
    move.MoveTo(at + (k++ % 2 == 0 ? 1 : 1000));
    benchmark::DoNotOptimize(QString::fromStdString(move.Figures()));
    picture.image.fill(Qt::transparent);
    course->DrawAt(step, move.Moved(), picture.canvas);
  }
}
BENCHMARK(BM_MoveThreshold)->Name("move_threshold")->Unit(benchmark::kMillisecond);

// Two samples of kMaxSampleValues heights each (one decimal, semicolons and decimal commas, LF
// line ends: 15.3 MiB, under the 16 MiB a file may take), written once to a temporary file.
const std::string& LargestSamplesFile() {
  static const std::string path = [] {
    const std::string p =
        (std::filesystem::temp_directory_path() / "probclass_bench_samples.csv").string();
    std::string text = "класс;рост\n";
    uint64_t seed = 12345;
    const auto next = [&seed] {
      seed = seed * 6364136223846793005u + 1442695040888963407u;
      return static_cast<int>((seed >> 33) % 1000);
    };
    for (int c : {1, 2})
      for (int i = 0; i < probclass::kMaxSampleValues; ++i) {
        // Roughly bell-shaped: the mean of three uniform draws, in tenths of a centimetre.
        const int tenths = (c == 1 ? 1550 : 1650) + (next() + next() + next()) / 3 * 3 / 10 * 2;
        text += std::to_string(c) + ";" + std::to_string(tenths / 10) + "," +
                std::to_string(tenths % 10) + "\n";
      }
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }();
  return path;
}

probclass::Samples OpenedSamples(const std::string& path) {
  auto bytes = rt::csv::ReadFile(path);
  auto read = probclass::ReadSamplesFile(std::get<std::string>(bytes));
  return read ? std::move(*read) : probclass::Samples{};
}

// Opening the largest file: its bytes from the disk, split, every value read and checked.
void BM_OpenSamplesFile(benchmark::State& state) {
  const std::string& path = LargestSamplesFile();
  std::size_t values = 0;
  for (auto _ : state) {
    const probclass::Samples samples = OpenedSamples(path);
    values = samples.class1.size() + samples.class2.size();
    benchmark::DoNotOptimize(samples);
  }
  state.counters["values"] = static_cast<double>(values);
  state.counters["file_MiB"] = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
  state.counters["peak_heap_MiB"] =
      PeakHeapMiB([&] { benchmark::DoNotOptimize(OpenedSamples(path)); });
}
BENCHMARK(BM_OpenSamplesFile)->Name("open_samples_2x10^6")->Unit(benchmark::kMillisecond);

// A press on the opened samples: estimates, the scan of 1 100 001 grid points, the figures.
void BM_PressOpenedSamples(benchmark::State& state) {
  const probclass::Samples samples = OpenedSamples(LargestSamplesFile());
  for (auto _ : state) benchmark::DoNotOptimize(probclass::ClassifySamples(0.5L, 0.5L, samples));
  state.counters["peak_heap_MiB"] = PeakHeapMiB(
      [&] { benchmark::DoNotOptimize(probclass::ClassifySamples(0.5L, 0.5L, samples)); });
}
BENCHMARK(BM_PressOpenedSamples)->Name("press_opened_2x10^6")->Unit(benchmark::kMillisecond);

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
