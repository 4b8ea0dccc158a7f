// Cost of one analysis, one synthesis, and drawing a synthesised spider on the paint area's
// image: the work behind "Анализировать" and "Синтезировать".
#include <benchmark/benchmark.h>

#include <QImage>

#include "qt/form_builder.h"
#include "qt/fields.h"
#include "qt/memo.h"
#include "qt/grid.h"
#include "qt/keyboard.h"
#include "qt/accessibility.h"
#include "qt/convert.h"
#include "grammar.h"
#include "qt/paint_area.h"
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
  for (auto _ : state) benchmark::DoNotOptimize(syntrec::AnalyseSpider(table));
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
    const syntrec::SynthesisResult result = syntrec::SynthesizeSpider(table, random);
    for (int i = 0; i < result.count; ++i)
      syntrec::DrawPrimitive(canvas, result.placed[i].kind, result.placed[i].x,
                             result.placed[i].y);
  }
}
BENCHMARK(BM_DrawSynthesisedSpider);

}  // namespace

BENCHMARK_MAIN();
