// Cost of one analysis, one synthesis, and a synthesis drawn on the paint area's image: the
// work behind "Анализировать" and "Синтезировать", through the calls their handlers make.
#include <benchmark/benchmark.h>

#include <QImage>

#include "grammar.h"
#include "qt/form_builder.h"
#include "qt/image_canvas.h"
#include "shapes.h"
#include "synthesis.h"
#include "testing/window_testing.h"

namespace {

syntrec::PrimitiveTable SynthesisedTable() {
  rt::ClockRandom random;
  syntrec::PrimitiveTable table;
  syntrec::SynthesizeSpider(table, random);
  return table;
}

void BM_AnalyseSpider(benchmark::State& state) {
  const syntrec::PrimitiveTable table = SynthesisedTable();
  for (auto _ : state) benchmark::DoNotOptimize(syntrec::Analyse(table));
}
BENCHMARK(BM_AnalyseSpider);

void BM_SynthesizeSpider(benchmark::State& state) {
  rt::ClockRandom random;
  syntrec::PrimitiveTable table;
  for (auto _ : state) {
    benchmark::DoNotOptimize(syntrec::SynthesizeSpider(table, random));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SynthesizeSpider);

void BM_DrawSynthesisedSpider(benchmark::State& state) {
  rt::testing::App();
  QImage image(433, 505, QImage::Format_ARGB32_Premultiplied);
  rt::ImageCanvas canvas(image, rt::WindowFont());
  rt::ClockRandom random;
  syntrec::PrimitiveTable table;
  for (auto _ : state) {
    image.fill(Qt::transparent);
    canvas.SetBrushColor(rt::clBtnFace);
    syntrec::DrawSynthesis(syntrec::SynthesizeSpider(table, random), canvas);
  }
}
BENCHMARK(BM_DrawSynthesisedSpider);

}  // namespace

BENCHMARK_MAIN();
