// Cost of one analysis, one synthesis, a synthesis drawn on the paint area's image, and a scene
// file opened: the work behind "Анализировать", "Синтезировать" and opening a file, through the
// calls their handlers make.
#include <benchmark/benchmark.h>

#include <QImage>
#include <variant>

#include "datafile.h"
#include "grammar.h"
#include "qt/form_builder.h"
#include "qt/image_canvas.h"
#include "scene.h"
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

// A file of every kind, as a Russian spreadsheet writes it: read whole, the table replaced and
// the parts drawn.
void BM_OpenSceneFile(benchmark::State& state) {
  rt::testing::App();
  QImage image(433, 505, QImage::Format_ARGB32_Premultiplied);
  rt::ImageCanvas canvas(image, rt::WindowFont());
  std::vector<syntrec::Placement> parts;
  for (int kind = 1; kind <= syntrec::kKindCount; ++kind)
    parts.push_back({kind, 200, 100 + 15 * kind});
  const std::string file = syntrec::WriteScene(parts, ';');
  syntrec::PrimitiveTable table;
  for (auto _ : state) {
    const auto read = syntrec::ReadScene(file);
    image.fill(Qt::transparent);
    canvas.SetBrushColor(rt::clBtnFace);
    syntrec::DrawParts(
        syntrec::ReplaceScene(table, std::get<std::vector<syntrec::Placement>>(read)), canvas);
  }
}
BENCHMARK(BM_OpenSceneFile);

}  // namespace

BENCHMARK_MAIN();
