// A build ("Построить иерархию") of ten objects: the whole press through the window, and apart
// the two calls the press makes: BuildHierarchy (reading the texts, the criterion, the check,
// the axis, the grouping and the layout) and DrawHierarchy onto the cleared paint area. Then
// opening a data file of ten named objects: the reader alone, and the window's whole opening.
// And the step window's share: showing one step of the course of ten objects (its row, its
// details and its picture at device pixel ratio 2), plain and with the tree cut.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>

#include "core/numtext.h"
#include "course_view.h"
#include "qt/step_table.h"
#include "datafile.h"
#include "dendrogram.h"
#include "form.h"
#include "hierarchy.h"
#include "qt/form_builder.h"
#include "qt/grid.h"
#include "qt/image_canvas.h"
#include "qt/handler.h"
#include "qt/paint_area.h"
#include "testing/window_testing.h"

namespace {

constexpr int kObjects = 10;

// Typed values: the kind of table "Заполнить матрицу" gives, or one reaching 10^9 or 10^300.
enum Table { kRandomFill = 0, kBillion = 1, kHuge = 2 };

std::string Value(Table table, int i, int j) {
  const int base = (i * 7 + j * 3) % 15 + 1;  // 1 .. 15, as a filled table
  switch (table) {
    case kRandomFill:
      return rt::IntToStr(base);
    case kBillion:
      return rt::FloatToStr(base * 1e9L / 15);
    case kHuge:
      return rt::FloatToStr(base * 1e300L / 15);
  }
  return "0";
}

hiergroup::GridTexts Cells(Table table) {
  hiergroup::GridTexts cells(kObjects, std::vector<std::string>(kObjects, "0"));
  for (int i = 0; i < kObjects; ++i)
    for (int j = i + 1; j < kObjects; ++j) cells[i][j] = cells[j][i] = Value(table, i, j);
  return cells;
}

bool Maximum(const benchmark::State& state) { return state.range(0) == 1; }
Table TableOf(const benchmark::State& state) { return static_cast<Table>(state.range(1)); }

void BM_Press(benchmark::State& state) {
  rt::testing::App();
  TForm1 form;
  form.show();
  rt::testing::Find<QListWidget>(&form, "ListBox1")->setCurrentRow(kObjects - 2);  // "10"
  auto* grid = rt::testing::Find<rt::StringGrid>(&form, "StringGrid1");
  const hiergroup::GridTexts cells = Cells(TableOf(state));
  for (int row = 0; row < kObjects; ++row)
    for (int column = 0; column < kObjects; ++column)
      grid->SetCell(column, row, cells[row][column]);
  rt::testing::Find<QRadioButton>(&form, Maximum(state) ? "RadioButton1" : "RadioButton2")
      ->setChecked(true);
  rt::testing::BoxRecorder boxes;
  for (auto _ : state) rt::RunHandler([&] { return form.Button1Click(); });
  if (!boxes.Boxes().empty()) state.SkipWithError(boxes.Texts().front().c_str());
}

void BM_Build(benchmark::State& state) {
  rt::testing::App();
  const hiergroup::GridTexts cells = Cells(TableOf(state));
  for (auto _ : state) {
    const hiergroup::Hierarchy built = hiergroup::BuildHierarchy(cells, kObjects, Maximum(state));
    benchmark::DoNotOptimize(built.dendrogram);
  }
}

void BM_Draw(benchmark::State& state) {
  rt::testing::App();
  TForm1 form;
  form.show();
  auto* area = rt::testing::Find<rt::PaintBox>(&form, "PaintBox1");
  const hiergroup::Hierarchy built =
      hiergroup::BuildHierarchy(Cells(TableOf(state)), kObjects, Maximum(state));
  if (built.failure) state.SkipWithError(built.failure->text.c_str());
  for (auto _ : state) {
    area->Repaint();
    hiergroup::DrawHierarchy(built, area->canvas());
  }
}

// Step 0 is the criterion, 1 .. 9 the merges; `cut` clusters, none for 0.
void BM_ShowStep(benchmark::State& state) {
  rt::testing::App();
  const int64_t step = state.range(2);
  const int cut = static_cast<int>(state.range(3));
  const hiergroup::CourseView view(
      hiergroup::BuildHierarchy(Cells(TableOf(state)), kObjects, Maximum(state)), {});
  if (view.Built().failure) state.SkipWithError(view.Built().failure->text.c_str());
  QImage image(hiergroup::kAreaWidth * 2, hiergroup::kAreaHeight * 2,
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(2);
  rt::ImageCanvas canvas(image, rt::WindowFont());
  const std::optional<std::size_t> merges =
      cut > 0 ? std::optional<std::size_t>(kObjects - cut) : std::nullopt;
  const int32_t line = hiergroup::CutLine(*view.Built().dendrogram, merges.value_or(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(rt::ToQt(view.Row(step)));
    benchmark::DoNotOptimize(rt::ToQt(view.Details(step)));
    benchmark::DoNotOptimize(view.Describe(step));
    image.fill(Qt::white);
    view.DrawCut(step, merges, line, canvas);
  }
}

// A file as a spreadsheet in a Russian locale saves the table: names, semicolons, decimal
// commas.
std::string TableFile(Table table) {
  std::string bytes;
  for (int i = 0; i < kObjects; ++i)
    bytes += (i > 0 ? ";" : "") + std::string("Город ") + rt::IntToStr(i + 1);
  bytes += "\r\n";
  const hiergroup::GridTexts cells = Cells(table);
  for (const auto& row : cells) {
    for (std::size_t j = 0; j < row.size(); ++j) {
      std::string text = row[j];
      for (char& c : text)
        if (c == '.') c = ',';
      bytes += (j > 0 ? ";" : "") + text;
    }
    bytes += "\r\n";
  }
  return bytes;
}

void BM_ReadTable(benchmark::State& state) {
  const std::string bytes = TableFile(static_cast<Table>(state.range(0)));
  for (auto _ : state) {
    auto read = hiergroup::ReadTable(bytes);
    benchmark::DoNotOptimize(read);
  }
  if (!std::holds_alternative<hiergroup::TableData>(hiergroup::ReadTable(bytes)))
    state.SkipWithError("the table file is refused");
}

void BM_OpenInWindow(benchmark::State& state) {
  rt::testing::App();
  TForm1 form;
  form.show();
  const std::string bytes = TableFile(static_cast<Table>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(form.OpenData(bytes));
}

// A table of measured features: n objects of 4 features drawn from a seeded normal
// distribution, semicolons and decimal commas; or the file HIERGROUP_BENCH_FEATURES names, so
// that scipy can group the very same table.
std::string FeatureFile(int n) {
  if (const char* path = std::getenv("HIERGROUP_BENCH_FEATURES"); path != nullptr && n == 0) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::mt19937 random(1);
  std::normal_distribution<double> normal;
  std::string bytes = "a;b;c;d\n";
  for (int i = 0; i < n; ++i) {
    for (int k = 0; k < 4; ++k) {
      std::string text = rt::FloatToStr(normal(random));
      for (char& c : text)
        if (c == '.') c = ',';
      bytes += (k > 0 ? ";" : "") + text;
    }
    bytes += "\n";
  }
  return bytes;
}

// The grouping alone, from the distances in memory to the list of merges (as scipy's linkage
// is timed): of the file HIERGROUP_BENCH_FEATURES names (0) or of n random objects.
void BM_GroupOnly(benchmark::State& state) {
  const auto read = hiergroup::ReadTable(FeatureFile(static_cast<int>(state.range(0))));
  if (!read) {
    state.SkipWithError("the feature table is refused");
    return;
  }
  const int n = read->Objects();
  hiergroup::Matrix matrix(n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      matrix[i][j] = read->numbers[static_cast<std::size_t>((i - 1) * n + (j - 1))];
  double sum = 0;
  for (auto _ : state) {
    const std::vector<hiergroup::Merge> merges = hiergroup::GroupObjects(matrix, n);
    sum = 0;
    for (const hiergroup::Merge& merge : merges) sum += merge.h;
    benchmark::DoNotOptimize(sum);
  }
  state.counters["objects"] = n;
  state.counters["levels_sum"] = sum;
}

// A file of n objects opened in the window, built under "Минимум" and drawn: the whole way from
// the bytes of the file to the picture and the course.
void BM_OpenBuildDraw(benchmark::State& state) {
  rt::testing::App();
  const std::string bytes = FeatureFile(static_cast<int>(state.range(0)));
  rt::testing::BoxRecorder boxes;
  for (auto _ : state) {
    TForm1 form;
    form.show();
    benchmark::DoNotOptimize(form.OpenData(bytes));
    rt::RunHandler([&] { return form.Button1Click(); });
  }
  if (!boxes.Boxes().empty()) state.SkipWithError(boxes.Texts().front().c_str());
}

// Every cost under both criteria, for each of the three tables.
void BothCriteriaEachTable(benchmark::internal::Benchmark* b) {
  b->ArgNames({"maximum", "table"})->ArgsProduct({{1, 0}, {kRandomFill, kBillion, kHuge}});
}

BENCHMARK(BM_Press)->Apply(BothCriteriaEachTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Build)->Apply(BothCriteriaEachTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Draw)->Apply(BothCriteriaEachTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowStep)
    ->ArgNames({"maximum", "table", "step", "cut"})
    ->ArgsProduct({{1, 0}, {kRandomFill, kHuge}, {0, 5, 9}, {0, 3}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadTable)
    ->ArgNames({"table"})
    ->ArgsProduct({{kRandomFill, kBillion, kHuge}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenInWindow)->ArgNames({"table"})->Arg(kRandomFill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GroupOnly)
    ->ArgNames({"objects"})
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenBuildDraw)
    ->ArgNames({"objects"})
    ->Arg(150)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
