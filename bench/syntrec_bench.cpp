// Cost of one analysis, one synthesis, a synthesis drawn on the paint area's image, and a scene
// file opened: the work behind "Анализировать", "Синтезировать" and opening a file, through the
// calls their handlers make; and showing one step of their courses in the step window (details
// and picture at two device pixels a pixel).
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstdint>
#include <variant>
#include <vector>

#include "course_view.h"
#include "qt/step_table.h"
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

// The step window's picture at ratio 2, cleared as the window clears it before each step.
struct StepPicture {
  StepPicture() : image(433 * 2, 505 * 2, QImage::Format_ARGB32_Premultiplied) {
    image.setDevicePixelRatio(2);
  }
  QImage image;
  rt::ImageCanvas canvas{image, rt::WindowFont()};
};

// Shows each step in turn: its details, its picture, what the picture says.
void ShowEveryStep(benchmark::State& state, const rt::StepSource& view) {
  StepPicture picture;
  int64_t step = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rt::ToQt(view.Details(step)));
    picture.image.fill(Qt::white);
    picture.canvas.SetBrushColor(rt::clWhite);
    view.Draw(step, picture.canvas);
    benchmark::DoNotOptimize(view.Describe(step));
    step = (step + 1) % view.Count();
  }
}

// The largest scene: every part of a spider drawn, then every kind placed once more over it
// (the buttons stay free after a synthesis), analysed to the recognition's 22 steps.
void BM_ShowAnalysisStep(benchmark::State& state) {
  rt::testing::App();
  // The first seed whose spider has both the pattern and the stigmata.
  syntrec::PrimitiveTable table;
  syntrec::SynthesisResult spider;
  for (uint32_t seed = 1; spider.count < 16; ++seed) {
    rt::SeededRandom random(seed);
    spider = syntrec::SynthesizeSpider(table, random);
  }
  std::vector<syntrec::Placement> drawn(spider.placed.begin(),
                                        spider.placed.begin() + spider.count);
  for (int i = 0; i < spider.count; ++i) drawn.push_back(spider.placed[i]);
  const syntrec::AnalysisView view(syntrec::Analyse(table), table, drawn);
  state.counters["steps"] = static_cast<double>(view.Count());
  ShowEveryStep(state, view);
}
BENCHMARK(BM_ShowAnalysisStep)->Unit(benchmark::kMicrosecond);

void BM_ShowSynthesisStep(benchmark::State& state) {
  rt::testing::App();
  rt::SeededRandom random(1);
  syntrec::PrimitiveTable table;
  const syntrec::SynthesisView view(syntrec::SynthesizeSpider(table, random));
  ShowEveryStep(state, view);
}
BENCHMARK(BM_ShowSynthesisStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
