// "Построить разделяющие функции" for frames of growing width (up to 1000 units the curve is
// sampled every 0.001 units, wider frames coarser): the whole press through the window, and
// its two parts alone, the computation (reading, training, frame) and the drawing of its
// result on an image of the paint area's size. Then data files of growing numbers of test
// points: reading one, and opening one in the window (training, each test point classified
// and dotted, the picture described). Then the window "Ход решения": showing one step of the
// course (its details and its picture at device pixel ratio 2) for the same frames, over the
// longest training (the pass limit), and the training with and without recording its course.
#include <benchmark/benchmark.h>

#include <chrono>

#include <QImage>
#include <QLineEdit>
#include <memory>
#include <string>

#include "core/background.h"
#include "core/fpu.h"
#include "course_view.h"
#include "qt/step_table.h"
#include "datafile.h"
#include "core/numtext.h"
#include "form.h"
#include "plot.h"
#include "qt/form_builder.h"
#include "qt/image_canvas.h"
#include "separating.h"
#include "testing/window_testing.h"

namespace {

using namespace potentials;

// Texts of training points whose frame, widened by 3 on each side, is `width` units wide.
TrainingTexts PointTexts(double width) {
  const double a = width / 2 - 3;
  const double values[8] = {a, a, a / 2, a / 2, -a, -a, -a / 2, -a / 2};
  TrainingTexts texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = rt::FloatToStr(values[i]);
  return texts;
}

void ReportWidth(benchmark::State& state, const PlotFrame& frame, double width) {
  if (frame.XMax - frame.XMin != width) state.SkipWithError("frame width");
  state.SetLabel("frame " + rt::FloatToStr(width));
}

void BM_Button1Click(benchmark::State& state) {
  rt::testing::App();
  rt::testing::BoxRecorder boxes;
  TForm1 form;
  const double width = static_cast<double>(state.range(0));
  const TrainingTexts texts = PointTexts(width);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string name = "Edit" + std::to_string(i + 1);
    rt::testing::Type(rt::testing::Find<QLineEdit>(&form, name.c_str()), texts[i]);
  }
  for (auto _ : state) {
    rt::fpu::Clear();
    form.Button1Click();
  }
  ReportWidth(state, form.State().Frame, width);
}

void BM_BuildSeparating(benchmark::State& state) {
  const double width = static_cast<double>(state.range(0));
  const TrainingTexts texts = PointTexts(width);
  SeparatingResult r;
  for (auto _ : state) {
    rt::fpu::Clear();
    r = BuildSeparating({}, {}, texts);
    benchmark::DoNotOptimize(r);
  }
  ReportWidth(state, r.frame, width);
}

void BM_DrawPlot(benchmark::State& state) {
  rt::testing::App();
  const double width = static_cast<double>(state.range(0));
  rt::fpu::Clear();
  const SeparatingResult r = BuildSeparating({}, {}, PointTexts(width));
  QImage image(kAreaWidth, kAreaHeight, QImage::Format_ARGB32_Premultiplied);
  rt::ImageCanvas canvas(image, rt::WindowFont());
  for (auto _ : state) {
    image.fill(Qt::transparent);
    DrawPlot(r, canvas);
  }
  ReportWidth(state, r.frame, width);
}

// A file of the worked example's training points and `count` test points spread over its frame.
std::string FileOfTestPoints(int64_t count) {
  PointsData data{{{{1, 1}, {2, 2}, {-1, -1}, {-2, -2}}}, {}};
  for (int64_t i = 0; i < count; ++i)
    data.tests.push_back(
        {static_cast<double>(i % 41) / 4 - 5, static_cast<double>(i % 37) / 4 - 4.5});
  return WritePoints(data, ';');
}

void BM_ReadPoints(benchmark::State& state) {
  const std::string file = FileOfTestPoints(state.range(0));
  for (auto _ : state) {
    auto read = ReadPoints(file);
    benchmark::DoNotOptimize(read);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}

void BM_OpenData(benchmark::State& state) {
  rt::testing::App();
  rt::testing::BoxRecorder boxes;
  const std::string file = FileOfTestPoints(state.range(0));
  TForm1 form;
  for (auto _ : state) {
    rt::fpu::Clear();
    if (form.OpenData(file)) state.SkipWithError("refused");
  }
  if (form.State().Tests.size() != static_cast<std::size_t>(state.range(0)))
    state.SkipWithError("not every test point classified");
}

// A file of `perClass` training points of each class from two overlapping clouds, no test
// points, opened in the window: reading, training (up to the pass limit) and drawing all the
// points and the curve.
void BM_OpenTrainingSet(benchmark::State& state) {
  rt::testing::App();
  rt::testing::BoxRecorder boxes;
  const int64_t perClass = state.range(0);
  PointsData data;
  for (int64_t i = 0; i < 2 * perClass; ++i) {
    const double sign = i < perClass ? 1 : -1;
    data.training.push_back({sign * 3 + static_cast<double>(i * 7 % 101) / 10 - 5,
                             sign * 2 + static_cast<double>(i * 13 % 97) / 10 - 4.8});
  }
  data.class1 = static_cast<int32_t>(perClass);
  const std::string file = WritePoints(data, ';');
  TForm1 form;
  for (auto _ : state) {
    rt::fpu::Clear();
    (void)form.OpenData(file, "clouds.csv");
  }
  state.counters["passes"] = form.State().Training.PassCount;
  state.counters["steps"] = static_cast<double>(form.State().Course->size());
}

// Texts of a training that runs to the pass limit (point 1 is also a point of class 2: points
// 4 and 1 pull the function back and forth) in a frame `width` units wide.
TrainingTexts PassLimitTexts(double width) {
  const double a = width - 7;
  const double values[8] = {-1, -1, -1, -1, a, a, -1, -1};
  TrainingTexts texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = rt::FloatToStr(values[i]);
  return texts;
}

// One step after the other, as the window shows it: its details, and its picture drawn on a
// cleared image of the paint area's size at device pixel ratio 2. With `kept` the plots stay
// for the next steps, as the window keeps them, and the course's functions are drawn ahead
// first, as the window does after its first showing (the counter ahead_ms: how long that took,
// the first showing included); without, every step's plot is drawn anew as on its first
// showing.
void ShowSteps(benchmark::State& state, const TrainingTexts& texts, std::size_t minSteps,
               bool kept = true) {
  rt::testing::App();
  rt::fpu::Clear();
  SeparatingResult r = BuildSeparating({}, {}, texts);
  if (r.failure || r.course.size() < minSteps) state.SkipWithError("training");
  const auto course = std::make_shared<const Course>(std::move(r.course));
  const auto plots = std::make_shared<PlotCache>();
  const CourseView keeping(course, course->size(), plots);
  const QSize size(kAreaWidth, kAreaHeight);
  QImage image(size * 2, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(2);
  rt::ImageCanvas canvas(image, rt::WindowFont());
  if (kept) {
    const auto start = std::chrono::steady_clock::now();
    keeping.Draw(keeping.Count() - 1, canvas);
    rt::Background<bool> ahead(keeping.WorkAhead(canvas.Fineness()));
    (void)ahead.Get();
    state.counters["ahead_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  int64_t step = 0;
  for (auto _ : state) {
    const CourseView fresh(course, course->size(), std::make_shared<PlotCache>());
    const CourseView& view = kept ? keeping : fresh;
    const QStringList details = rt::ToQt(view.Details(step));
    benchmark::DoNotOptimize(details);
    image.fill(Qt::transparent);
    view.Draw(step, canvas);
    step = (step + 1) % view.Count();
  }
  state.counters["steps"] = static_cast<double>(keeping.Count());
  ReportWidth(state, r.frame, static_cast<double>(state.range(0)));
}

void BM_ShowStep(benchmark::State& state) {
  ShowSteps(state, PointTexts(static_cast<double>(state.range(0))), 10);
}

void BM_ShowStepFirstTime(benchmark::State& state) {
  ShowSteps(state, PointTexts(static_cast<double>(state.range(0))), 10, false);
}

void BM_ShowStepOfThePassLimit(benchmark::State& state) {
  ShowSteps(state, PassLimitTexts(static_cast<double>(state.range(0))),
            2 + 4 * static_cast<std::size_t>(kMaxPasses));
}

// The training alone, with its course recorded (range 1) or not (range 0).
void BM_TrainSeparating(benchmark::State& state) {
  rt::fpu::Clear();
  const SeparatingResult read = BuildSeparating({}, {}, PassLimitTexts(10));
  const bool recording = state.range(0) != 0;
  for (auto _ : state) {
    Training t = read.training;
    Course course;
    const bool success = recording ? TrainSeparating(t, &course) : TrainSeparating(t);
    benchmark::DoNotOptimize(success);
    benchmark::DoNotOptimize(course);
  }
  state.SetLabel(recording ? "recording" : "not recording");
}

void Widths(benchmark::internal::Benchmark* b) {
  b->Arg(10)
      ->Arg(1000)
      ->Arg(1000000)
      ->Arg(1000000000000000)
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
}

BENCHMARK(BM_Button1Click)->Apply(Widths);
BENCHMARK(BM_BuildSeparating)->Apply(Widths)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawPlot)->Apply(Widths);
BENCHMARK(BM_ReadPoints)->Arg(10)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowStep)->Apply(Widths);
BENCHMARK(BM_ShowStepFirstTime)->Apply(Widths);
BENCHMARK(BM_ShowStepOfThePassLimit)->Apply(Widths);
BENCHMARK(BM_TrainSeparating)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenData)
    ->Arg(10)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTrainingSet)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
