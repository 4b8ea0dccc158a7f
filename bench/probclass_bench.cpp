// One whole accepted press of probclass: samples, estimates, the drawing, threshold scan,
// miss integral and figures, through the real window.
#include <benchmark/benchmark.h>

#include <QLineEdit>

#include "form.h"
#include "testing.h"

namespace {

void Press(benchmark::State& state, const char* p1, const char* p2) {
  rt::testing::App();
  TForm1 form;
  rt::testing::Find<QLineEdit>(&form, "Edit1")->setText(p1);
  rt::testing::Find<QLineEdit>(&form, "Edit2")->setText(p2);
  for (auto _ : state) form.Button1Click();
}

void BM_Press_Half(benchmark::State& state) { Press(state, "0.5", "0.5"); }
void BM_Press_099(benchmark::State& state) { Press(state, "0.99", "0.01"); }

BENCHMARK(BM_Press_Half)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_Press_099)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
