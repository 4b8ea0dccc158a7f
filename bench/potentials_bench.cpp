// One whole press of "Построить разделяющие функции" (training, plot, formula) for frames of
// growing width: up to 1000 units the curve is sampled every 0.001 units, wider frames coarser.
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <string>

#include "form.h"
#include "core/fpu.h"
#include "core/numtext.h"
#include "testing/window_testing.h"

namespace {

// Training points whose frame, widened by 3 on each side, is `width` units wide.
void TypePoints(TForm1& form, double width) {
  const double a = width / 2 - 3;
  const double values[8] = {a, a, a / 2, a / 2, -a, -a, -a / 2, -a / 2};
  for (int i = 0; i < 8; ++i) {
    const std::string name = "Edit" + std::to_string(i + 1);
    rt::testing::Type(rt::testing::Find<QLineEdit>(&form, name.c_str()), rt::FloatToStr(values[i]));
  }
}

void BM_Button1Click(benchmark::State& state) {
  rt::testing::App();
  rt::testing::BoxRecorder boxes;
  TForm1 form;
  const double width = static_cast<double>(state.range(0));
  TypePoints(form, width);
  for (auto _ : state) {
    rt::fpu::Clear();
    form.Button1Click();
  }
  if (form.State().Plot.XMax - form.State().Plot.XMin != width) state.SkipWithError("frame width");
  state.SetLabel("frame " + rt::FloatToStr(width));
}

BENCHMARK(BM_Button1Click)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(1000000)
    ->Arg(1000000000000000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
