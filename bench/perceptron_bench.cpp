// The perceptron's worst cases. A press: 10 classes of 15 objects with 10 features that cannot
// be separated, so the training runs all 100 passes; every row goes through the functions the
// window calls. Opening a file: the largest sample a file may hold, 10 classes of 1 000 objects
// with 10 features, read (against Python's csv module reading the same file in the same run,
// which only splits it into texts) and trained on, with the heap's peak. The press and the
// training of the largest sample each with the course recorded and without, and the course's bytes;
// showing a step of the largest course in the window "Ход решения".
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>

#include "core/csv_file.h"
#include "course_view.h"
#include "qt/step_table.h"
#include "datafile.h"
#include "form.h"
#include "qt/image_canvas.h"
#include "testing/sequence_random.h"
#include "testing/window_testing.h"
#include "training.h"
#include "heap_peak.h"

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

// The press's one call: counts read, sample drawn and listed, training with its passes,
// functions listed; with its course recorded step by step as the window does, and without.
// The sequence starts over at every press, so each draws the same sample.
void BM_TrainOnRandomSampleWorstCase(benchmark::State& state) {
  if (!WorstRun().trained.limitReached) state.SkipWithError("the sample was separated");
  const auto recording = static_cast<Recording>(state.range(0));
  rt::SequenceRandom random(Draws());
  const CountTexts counts{"10", "15", "10"};
  for (auto _ : state)
    benchmark::DoNotOptimize(TrainOnRandomSample(Training{}, counts, random, recording));
  if (recording == Recording::On)
    state.counters["course_bytes"] = static_cast<double>(WorstRun().course.Bytes());
  state.SetLabel(recording == Recording::On ? "recording the course" : "without the course");
}
BENCHMARK(BM_TrainOnRandomSampleWorstCase)
    ->Arg(static_cast<int>(Recording::Off))
    ->Arg(static_cast<int>(Recording::On))
    ->Unit(benchmark::kMillisecond);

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

// The largest file: 10 classes of 1 000 objects with 10 features, as the program saves it.
// Integers in -10 .. 9 separated by commas (the training's exact way), or reals with two
// decimals separated by semicolons with decimal commas (the training in Extended).
enum FileKind { kIntegers, kReals };

const std::string& LargestFile(FileKind kind) {
  static std::string paths[2];
  std::string& path = paths[kind];
  if (!path.empty()) return path;
  Sample sample;
  sample.features = kMaxFeatures;
  sample.classes.resize(kMaxClasses);
  uint32_t seed = 2024;
  for (auto& objects : sample.classes)
    for (int32_t o = 0; o < kMaxSampleObjects; ++o) {
      FeatCol& x = objects.emplace_back();
      for (int32_t f = 1; f <= kMaxFeatures; ++f) {
        seed = seed * 1103515245u + 12345u;
        const auto draw = static_cast<int32_t>((seed >> 16) % 2000);
        x[f] = kind == kIntegers ? draw % 20 - 10 : (draw - 1000) / 100.0;
      }
      x[kMaxFeatures + 1] = 1;
    }
  path = (std::filesystem::temp_directory_path() /
          (std::string("perceptron_bench_") + (kind == kIntegers ? "integers" : "reals") + ".csv"))
             .string();
  std::ofstream(path, std::ios::binary) << WriteSampleFile(sample, kind == kIntegers ? ',' : ';');
  return path;
}

Sample Opened(const std::string& path) {
  auto bytes = rt::csv::ReadFile(path);
  auto read = ReadSampleFile(std::get<std::string>(bytes));
  return std::get<Sample>(std::move(read));
}

// Reading the file: its bytes from the disk, split, every number read and checked.
void BM_ReadLargestFile(benchmark::State& state) {
  const std::string& path = LargestFile(static_cast<FileKind>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Opened(path));
  state.counters["peak_heap_MiB"] = PeakHeapMiB([&] { benchmark::DoNotOptimize(Opened(path)); });
  state.SetLabel(state.range(0) == kIntegers ? "integers, commas" : "reals, semicolons");
}
BENCHMARK(BM_ReadLargestFile)->Arg(kIntegers)->Arg(kReals)->Unit(benchmark::kMillisecond);

// Python's csv module reading the same file into rows of texts, timed by Python itself in CPU
// seconds (compare the CPU column of the rows above: the machine may be shared), without the
// interpreter's start; its peak as tracemalloc sees it.
void BM_PythonCsvReadsLargestFile(benchmark::State& state) {
  const std::string& path = LargestFile(static_cast<FileKind>(state.range(0)));
  const std::string out = path + ".python";
  const std::string command =
      "python3 -c \"import csv, sys, time, tracemalloc\n"
      "def read():\n"
      "    with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
      "        return list(csv.reader(f, delimiter=sys.argv[2]))\n"
      "read()\n"
      "runs = 20\n"
      "start = time.process_time()\n"
      "for _ in range(runs): read()\n"
      "seconds = (time.process_time() - start) / runs\n"
      "tracemalloc.start(); read(); peak = tracemalloc.get_traced_memory()[1]\n"
      "print(seconds, peak)\" '" +
      path + "' '" + (state.range(0) == kIntegers ? "," : ";") + "' > '" + out + "'";
  double peak = 0;
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("python3 did not run");
      break;
    }
    double seconds = 0;
    std::ifstream(out) >> seconds >> peak;
    state.SetIterationTime(seconds);
  }
  std::filesystem::remove(out);
  state.counters["peak_heap_MiB"] = peak / (1 << 20);
  state.SetLabel(state.range(0) == kIntegers ? "integers, commas" : "reals, semicolons");
}
BENCHMARK(BM_PythonCsvReadsLargestFile)
    ->Arg(kIntegers)
    ->Arg(kReals)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// Opening the file as the window does: read, then the one call that lists the sample and trains
// on it (random labels: all 100 passes).
void BM_OpenLargestFileAndTrain(benchmark::State& state) {
  const std::string& path = LargestFile(static_cast<FileKind>(state.range(0)));
  bool limit = true;
  const auto open = [&] {
    const TrainingRun run = TrainOnSample(Training{}, Opened(path));
    limit = limit && run.trained.limitReached;
    benchmark::DoNotOptimize(run);
  };
  for (auto _ : state) open();
  state.counters["peak_heap_MiB"] = PeakHeapMiB(open);
  if (!limit) state.SkipWithError("the sample was separated");
  state.SetLabel(state.range(0) == kIntegers ? "integers, commas" : "reals, semicolons");
}
BENCHMARK(BM_OpenLargestFileAndTrain)->Arg(kIntegers)->Arg(kReals)->Unit(benchmark::kMillisecond);

// The largest sample, already read, listed and trained on with its course recorded and without:
// 10^6 presentations. The course's own bytes of the recorded run as a counter.
void BM_TrainLargestSample(benchmark::State& state) {
  const Sample sample = Opened(LargestFile(kIntegers));
  const auto recording = static_cast<Recording>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(TrainOnSample(Training{}, sample, recording));
  const TrainingRun run = TrainOnSample(Training{}, sample);
  if (!run.trained.limitReached) state.SkipWithError("the sample was separated");
  if (recording == Recording::On) {
    state.counters["course_steps"] = static_cast<double>(run.course.Size());
    state.counters["course_bytes"] = static_cast<double>(run.course.Bytes());
    state.counters["course_MiB"] = static_cast<double>(run.course.Bytes()) / (1 << 20);
  }
  state.SetLabel(recording == Recording::On ? "recording the course" : "without the course");
}
BENCHMARK(BM_TrainLargestSample)
    ->Arg(static_cast<int>(Recording::Off))
    ->Arg(static_cast<int>(Recording::On))
    ->Unit(benchmark::kMillisecond);

// Showing a step of the largest course as the window does: its details, and its picture on an
// image at device pixel ratio 2. The step is the presentation whose weights are furthest from a
// checkpoint (the longest replay), in pass 52 of 100. Ten features show bars; the same sample cut
// to two features the plane with its 10 000 points and the borders of ten classes.
void BM_ShowStepOfLargestCourse(benchmark::State& state) {
  rt::testing::App();
  const auto kind = static_cast<FileKind>(state.range(0));
  const auto features = static_cast<int32_t>(state.range(1));
  Sample sample = Opened(LargestFile(kind));
  sample.features = features;
  for (auto& objects : sample.classes)
    for (FeatCol& x : objects) {
      for (int32_t f = features + 1; f <= kMaxFeatures + 1; ++f) x[f] = 0;
      x[features + 1] = 1;
    }
  const TrainingRun run = TrainOnSample(Training{}, sample);
  if (!run.trained.limitReached) state.SkipWithError("the sample was separated");
  const auto course = std::make_shared<const Course>(run.course);
  const CourseView view(course);
  const int64_t perPass = course->PresentationsPerPass();
  const int64_t presentation = 500 * Course::kCheckpointEvery + Course::kCheckpointEvery - 1;
  const int64_t step = presentation / perPass * (perPass + 1) + presentation % perPass;
  if (course->Kind(step) != StepKind::Presentation) state.SkipWithError("not a presentation");

  QImage image(QSize(CourseView::kPictureWidth, CourseView::kPictureHeight) * 2,
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(2);
  rt::ImageCanvas canvas(image, QApplication::font());
  for (auto _ : state) {
    benchmark::DoNotOptimize(rt::ToQt(view.Details(step)));
    image.fill(Qt::white);
    view.Draw(step, canvas);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["steps"] = static_cast<double>(course->Size());
  state.SetLabel(std::string(kind == kIntegers ? "integers" : "reals") +
                 (features == 2 ? ", 2 features: the plane" : ", 10 features: bars"));
}
BENCHMARK(BM_ShowStepOfLargestCourse)
    ->Args({kIntegers, kMaxFeatures})
    ->Args({kReals, kMaxFeatures})
    ->Args({kIntegers, 2})
    ->Args({kReals, 2})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The heap keeps the pages it got between runs, as Python's allocator keeps its arenas: the
  // rows then time the reading of a file, not the kernel handing the same pages out again.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
