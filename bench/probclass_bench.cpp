// One whole accepted press of probclass: samples, estimates, the drawing, threshold scan,
// miss integral and figures, through the real window; and taking its picture away: the PNG the
// clipboard and a PNG file get, and the SVG.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QLineEdit>

#include "form.h"
#include "paintbox.h"
#include "picture.h"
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

BENCHMARK_MAIN();
