// One whole build ("Построить иерархию") of ten objects through the window: clearing, reading
// the grid, the criterion, the check, the axis, the grouping, the leaf layout and the
// dendrogram.
#include <benchmark/benchmark.h>

#include <string>

#include "qt/form_builder.h"
#include "qt/fields.h"
#include "qt/memo.h"
#include "qt/grid.h"
#include "qt/keyboard.h"
#include "qt/accessibility.h"
#include "qt/convert.h"
#include "form.h"
#include "core/numtext.h"
#include "testing/window_testing.h"

namespace {

// Typed values: the kind of table "Заполнить матрицу" gives, or one reaching 10^9 or 10^300.
enum Table { kRandomFill = 0, kBillion = 1, kHuge = 2 };

std::string Value(Table table, int i, int j) {
  const int base = (i * 7 + j * 3) % 15 + 1;  // 1 .. 15, as a filled table
  switch (table) {
    case kRandomFill: return rt::IntToStr(base);
    case kBillion: return rt::FloatToStr(base * 1e9L / 15);
    case kHuge: return rt::FloatToStr(base * 1e300L / 15);
  }
  return "0";
}

void BM_Build(benchmark::State& state) {
  const bool maximum = state.range(0) == 1;
  const auto table = static_cast<Table>(state.range(1));
  rt::testing::App();
  TForm1 form;
  form.show();
  rt::testing::Find<QListWidget>(&form, "ListBox1")->setCurrentRow(8);  // "10"
  auto* grid = rt::testing::Find<rt::StringGrid>(&form, "StringGrid1");
  for (int i = 0; i < 10; ++i) {
    grid->SetCell(i, i, "0");
    for (int j = i + 1; j < 10; ++j) {
      grid->SetCell(i, j, Value(table, i, j));
      grid->SetCell(j, i, Value(table, i, j));
    }
  }
  rt::testing::Find<QRadioButton>(&form, maximum ? "RadioButton1" : "RadioButton2")
      ->setChecked(true);
  rt::testing::BoxRecorder boxes;
  for (auto _ : state) rt::RunHandler([&] { form.Button1Click(); });
  if (!boxes.Boxes().empty()) state.SkipWithError(boxes.Texts().front().c_str());
}

BENCHMARK(BM_Build)
    ->ArgNames({"maximum", "table"})
    ->ArgsProduct({{1, 0}, {kRandomFill, kBillion, kHuge}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
