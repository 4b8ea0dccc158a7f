/*
 * Turns a recorded build into what the step window shows: a table row and detail text for each
 * step, a picture of the tree up to that step, and a sentence describing the picture. The view's
 * methods only read the build stored by the constructor. A step's kind decides the wording, which
 * grouping states are read and how many brackets are drawn. A cut is a separate input, a count of
 * merges that picks the state whose clusters are coloured and listed; the free functions convert
 * between that count and a pixel row.
 */
#include "course_view.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/errors.h"
#include "core/numtext.h"
#include "core/plural.h"
#include "core/step_source.h"
#include "core/translate.h"
#include "dendrogram.h"
#include "merges_text.h"

namespace hiergroup {

namespace {

std::string Number(int64_t value) { return rt::IntToStr(value); }

// A reciprocal the grouping searches; a typed 0 (no similarity) has an infinite one.
std::string ValueText(rt::Real value) {
  return std::isinf(value) ? std::string("∞") : rt::FloatToStr(value);
}

// The cut's line: grey, so that it never reads as one of the merges.
constexpr rt::Color kCutColor{128, 128, 128};

}  // namespace

const std::vector<rt::Color>& ClusterColors() {
  // Ten colours apart from each other and from the chosen pair's red.
  static const std::vector<rt::Color> colors = {
      {0, 0, 255},  {0, 128, 0},   {255, 0, 255}, {255, 128, 0}, {0, 128, 128},
      {128, 64, 0}, {128, 0, 128}, {128, 128, 0}, {0, 0, 128},   {0, 192, 192}};
  return colors;
}

rt::Color ClusterColor(std::size_t index) {
  // The remainder makes the palette cyclic: index 9 takes the last of the ten colours and index 10
  // the first again, so clusters ten positions apart share a colour.
  return ClusterColors()[index % ClusterColors().size()];
}

std::size_t MergesBelow(const Dendrogram& dendrogram, int32_t y) {
  // Pixel rows grow downwards, so a lower bracket has the larger level. The scan stops at the
  // first bracket on or above the line and relies on the brackets standing in merge order. With
  // levels 300, 250, 100 and y = 200 it returns 2; a bracket exactly at y is not counted.
  std::size_t merges = 0;
  while (merges < dendrogram.brackets.size() && dendrogram.brackets[merges].level > y) ++merges;
  return merges;
}

// Inverse of MergesBelow where the two neighbouring levels differ: with levels 300, 250, 100 and
// merges = 2 the line stands at (250 + 100) / 2 = 175, and MergesBelow gives 2 again. Two brackets
// on one level put the line on both, and MergesBelow then counts neither, so the merge count
// cannot be recovered from the row in that case.
int32_t CutLine(const Dendrogram& dendrogram, std::size_t merges) {
  const std::vector<Bracket>& brackets = dendrogram.brackets;
  // A count beyond the last bracket is taken as all of them, which keeps both index expressions
  // below in range.
  merges = std::min(merges, brackets.size());
  const int32_t below = merges == 0 ? kBaseline : brackets[merges - 1].level;
  const int32_t above = merges < brackets.size() ? brackets[merges].level : 0;
  // The sum is formed in 64 bits so it cannot overflow. Levels one pixel apart, such as 101 and
  // 100, round down to 100, which still leaves only the lower bracket under the line.
  return static_cast<int32_t>((static_cast<int64_t>(below) + above) / 2);
}

CourseView::CourseView(Hierarchy built, std::vector<std::string> names, std::string note)
    : built_(std::move(built)), names_(std::move(names)), note_(std::move(note)) {}

int64_t CourseView::Count() const { return static_cast<int64_t>(built_.course.size()); }

std::vector<std::string> CourseView::Columns() const {
  return {(rt::Tr("hiergroup", "Шаг")), (rt::Tr("hiergroup", "Кластеров")),
          (rt::Tr("hiergroup", "Пара")), (rt::Tr("hiergroup", "Уровень"))};
}

std::string CourseView::Cluster(const Grouping& state, int position) const {
  return ClusterText(state.Objects(position), names_);
}

// An index outside the course, a negative one included since it becomes a huge unsigned number,
// makes Step throw std::out_of_range.
std::vector<std::string> CourseView::Row(int64_t step) const {
  const Course& course = built_.course;
  const CourseStep& at = course.Step(static_cast<std::size_t>(step));
  switch (at.kind) {
    case StepKind::Criterion:
      return {(rt::Fill(course.valid() ? rt::Tr("hiergroup", "Критерий «%1»: таблица верна")
                                       : rt::Tr("hiergroup", "Критерий «%1»: таблица неверна"),
                        {built_.maximum ? rt::Tr("hiergroup", "Максимум")
                                        : rt::Tr("hiergroup", "Минимум")})),
              (Number(built_.n)),
              {},
              {}};
    case StepKind::Merge: {
      // The pair's positions are valid only in the state before the merge; in the state after it
      // the joined cluster stands at the last position, so the same numbers could mean other
      // clusters.
      const Grouping& before = course.Before(static_cast<std::size_t>(step));
      return {(rt::Fill(rt::Tr("hiergroup", "Объединение %1"), {Number(at.number)})),
              (Number(at.merge.m)),
              (rt::Fill(rt::Tr("hiergroup", "%1 и %2"),
                        {Cluster(before, at.merge.a), Cluster(before, at.merge.b)})),
              (LevelText(at.merge.h, built_.maximum))};
    }
    case StepKind::Failure:
      break;
  }
  // Reached only by a failure step. The error text takes the first column and the other three stay
  // blank.
  return {(rt::Fill(rt::Tr("hiergroup", "Ошибка: %1"),
                    {course.failure() ? course.failure()->text : ""})),
          {},
          {},
          {}};
}

std::string CourseView::Clusters(const Grouping& state) const {
  std::string text;
  for (int position = 1; position <= state.m; ++position)
    text += "  " + Number(position) + ": " + Cluster(state, position) + "\n";
  return text;
}

// The entries of the clusters' matrix a row each, tab-separated under a row of positions; under
// "Максимум" each typed value with the reciprocal the grouping searches beside it.
std::string CourseView::MatrixText(const Grouping& state) const {
  // Needs a state whose matrices were kept, so callers first compare the number of objects with
  // kCourseMatrixObjects.
  std::string text;
  for (int j = 1; j <= state.m; ++j) text += "\t" + Number(j);
  text += "\n";
  for (int i = 1; i <= state.m; ++i) {
    text += Number(i);
    for (int j = 1; j <= state.m; ++j) {
      text += "\t" + rt::FloatToStr(state.typed[i][j]);
      // An entry whose searched value is zero gets no brackets. Under "Максимум" a typed 4
      // searched as 0.25 shows both numbers, and a typed 0 shows the infinity sign beside it.
      if (built_.maximum && state.values[i][j] != 0)
        text += " (" + ValueText(state.values[i][j]) + ")";
    }
    text += "\n";
  }
  return text;
}

// Rebuilds one matrix row from the build's table, for courses too large to keep a matrix per
// state. After the last merge there is no other cluster, so the text is empty.
std::string CourseView::JoinedRowText(const Grouping& after) const {
  // A merge puts the cluster it forms at the last position, so the count of clusters is also its
  // position.
  const int joined = after.m;
  const Matrix& table = built_.DistMatrix;
  std::vector<int> members;
  for (int object = 1; object <= built_.n; ++object)
    if (after.PositionOf(object) == joined) members.push_back(object);
  // The single-link value: the smallest between a member and an object of the other cluster.
  std::vector<rt::Real> row(static_cast<std::size_t>(joined) + 1,
                            std::numeric_limits<rt::Real>::infinity());
  // Each outside object lowers the entry of its own cluster, so one pass over the objects fills
  // the whole row. If objects 1 and 4 are joined and another cluster holds 2 and 3, with table
  // values 5 and 7 from object 1 and 3 and 6 from object 4, that cluster's entry ends at 3.
  for (int object = 1; object <= built_.n; ++object) {
    const int position = after.PositionOf(object);
    if (position == joined) continue;
    rt::Real& value = row[static_cast<std::size_t>(position)];
    for (const int member : members) value = std::min(value, table[member][object]);
  }
  std::string text;
  for (int position = 1; position < joined; ++position)
    text += "  " + Number(position) + ": " +
            LevelText(row[static_cast<std::size_t>(position)], built_.maximum) + "\n";
  return text;
}

// Builds the whole text with line ends in it and splits it into lines once at the end; blank lines
// between the sections come from the doubled line ends.
std::vector<std::string> CourseView::Details(int64_t step) const {
  const Course& course = built_.course;
  const auto index = static_cast<std::size_t>(step);
  const CourseStep& at = course.Step(index);
  const std::string criterion =
      built_.maximum ? rt::Tr("hiergroup", "Максимум") : rt::Tr("hiergroup", "Минимум");
  std::string text;
  switch (at.kind) {
    case StepKind::Criterion: {
      // State 0 exists whenever a criterion step was recorded, for an invalid table too, so the
      // rejected values can still be shown.
      const Grouping& start = course.State(0);
      if (!note_.empty()) text += note_ + ".\n";
      text += rt::Fill(rt::Tr("hiergroup", "Критерий: %1"), {criterion}) + "\n";
      text += rt::Fill(rt::Tr("hiergroup", "Объектов: %1"), {Number(built_.n)}) + "\n\n";
      if (built_.maximum) {
        text +=
            rt::Tr(
                "hiergroup",
                "Таблица: введённые значения и в скобках обратные им, которые ищет группирование") +
            "\n";
      } else {
        text +=
            rt::Tr("hiergroup", "Таблица: введённые значения, первыми объединяются самые малые") +
            "\n";
      }
      if (built_.n <= kCourseMatrixObjects) {
        text += MatrixText(start) + "\n";
      } else {
        text += rt::Fill(rt::Tr("hiergroup",
                                "(объектов больше %1: таблица в ходе решения не "
                                "показывается, шаги показывают строку объединённого "
                                "кластера)"),
                         {Number(kCourseMatrixObjects)}) +
                "\n\n";
      }
      text += course.valid()
                  ? rt::Tr("hiergroup",
                           "Проверка пройдена: таблица симметрична, без отрицательных значений, с "
                           "нулями на диагонали.")
                  : rt::Tr("hiergroup", kInvalidMatrixText);
      text += "\n";
      break;
    }
    case StepKind::Merge: {
      const Grouping& before = course.Before(index);
      const Grouping& after = course.After(index);
      const Merge& merge = at.merge;
      // Joining n objects into one cluster takes n - 1 merges, so the total is known even if an
      // error stops the build earlier.
      text += rt::Fill(rt::Tr("hiergroup", "Объединение %1 из %2"),
                       {Number(at.number), Number(built_.n - 1)}) +
              "\n\n";
      text += rt::Fill(rt::Tr("hiergroup", "Кластеры (%1):"), {Number(before.m)}) + "\n" +
              Clusters(before) + "\n";
      if (built_.n <= kCourseMatrixObjects) {
        text += (built_.maximum ? rt::Tr("hiergroup",
                                         "Матрица шага: введённые значения и в скобках обратные им")
                                : rt::Tr("hiergroup", "Матрица шага:")) +
                "\n" + MatrixText(before) + "\n";
      }
      text += rt::Fill(rt::Tr("hiergroup", "Выбрана пара: кластеры %1 и %2, %3 и %4"),
                       {Number(merge.a), Number(merge.b), Cluster(before, merge.a),
                        Cluster(before, merge.b)}) +
              "\n";
      std::string level = LevelText(merge.h, built_.maximum);
      // Adds the searched number itself after the level's text. Zero and infinity are left out,
      // having no finite reciprocal pair to show.
      if (built_.maximum && merge.h != 0 && std::isfinite(merge.h))
        level += " = " + rt::FloatToStr(merge.h);
      text += rt::Fill(rt::Tr("hiergroup", "Уровень: %1"), {level}) + "\n\n";
      text += rt::Fill(rt::Tr("hiergroup", "Кластеры после объединения (%1):"), {Number(after.m)}) +
              "\n" + Clusters(after) + "\n";
      // Small tables show the full matrix of the new state; larger ones only the row that the
      // merge changed, worked out from the table.
      if (built_.n <= kCourseMatrixObjects)
        text += rt::Tr("hiergroup", "Матрица после объединения:") + "\n" + MatrixText(after);
      else
        text +=
            rt::Fill(rt::Tr("hiergroup", "Строка объединённого кластера %1:"), {Number(after.m)}) +
            "\n" + JoinedRowText(after);
      break;
    }
    case StepKind::Failure: {
      text += rt::Tr("hiergroup", "Построение остановлено ошибкой:") + "\n";
      text += rt::ErrorBoxText(course.failure() ? course.failure()->text : "") + "\n";
      // State 0 is not a merge, so four states mean three merges. With no states at all the count
      // is given as 0 rather than -1.
      text +=
          rt::Fill(rt::Tr("hiergroup", "Сделано объединений: %1"),
                   {Number(course.States() > 0 ? static_cast<int64_t>(course.States()) - 1 : 0)}) +
          "\n";
      break;
    }
  }
  return rt::Lines(text);
}

// Merge number k shows k brackets, its own included, and the criterion step shows none. A failure
// step keeps the tree as far as it was built.
std::size_t CourseView::Shown(std::size_t step) const {
  const CourseStep& at = built_.course.Step(step);
  switch (at.kind) {
    case StepKind::Criterion:
      return 0;
    case StepKind::Merge:
      return static_cast<std::size_t>(at.number);
    case StepKind::Failure:
      break;
  }
  // The check for zero matters because the subtraction is unsigned and would wrap to a huge count.
  return built_.course.States() > 0 ? built_.course.States() - 1 : 0;
}

void CourseView::Draw(int64_t step, rt::Canvas& canvas) const {
  DrawCut(step, std::nullopt, 0, canvas);
}

void CourseView::DrawCut(int64_t step, std::optional<std::size_t> cut, int32_t line,
                         rt::Canvas& canvas) const {
  // Nothing before the check passed, as in the main window.
  if (!built_.valid) return;
  // The axis is drawn before the tree is looked for, so a valid build without a dendrogram still
  // shows its scale.
  DrawScale(built_.axis, canvas);
  if (!built_.dendrogram) return;
  const auto index = static_cast<std::size_t>(step);
  DendrogramPart part{Shown(index), {}};
  if (cut) {
    // Each merge under the cut in the colour of the cluster it belongs to.
    const Grouping& cutState = built_.course.State(*cut);
    // Clusters only grow, so any object of a merged pair leads to the cluster that holds the merge
    // at the cut. The object must be looked up in state k - 1, where position a has its meaning,
    // and then found again in the cut's state, whose position gives the colour. The cut may not
    // exceed the merges made, or State throws.
    for (std::size_t k = 1; k <= *cut; ++k) {
      const int object = built_.course.State(k - 1).Objects(built_.merges[k - 1].a).front();
      part.colors.push_back(
          ClusterColor(static_cast<std::size_t>(cutState.PositionOf(object) - 1)));
    }
  }
  if (Chosen(index, cut)) {
    // Brackets between the cut and the chosen merge are filled with black. With a cut after 2
    // merges and the step at merge 5, two entries are cluster colours, two are black and the fifth
    // turns red. A chosen step is a merge numbered from 1, so the index below cannot go under
    // zero.
    part.colors.resize(std::max(part.colors.size(), part.shown), rt::clBlack);
    part.colors[part.shown - 1] = kChosenColor;
  }
  DrawDendrogramPart(*built_.dendrogram, part, canvas);
  // The line is drawn after the tree so that it lies over the brackets, across the full width of
  // the picture.
  if (cut) {
    canvas.SetPenColor(kCutColor);
    canvas.MoveTo(0, line);
    canvas.LineTo(kAreaWidth, line);
  }
}

// The clusters come in position order, so entry i of the list has the colour ClusterColor(i) in
// the picture.
std::vector<std::string> CourseView::CutClusters(std::size_t merges) const {
  std::vector<std::string> clusters;
  const Grouping& state = built_.course.State(merges);
  for (int position = 1; position <= state.m; ++position)
    clusters.push_back(Cluster(state, position));
  return clusters;
}

// A merge whose number equals the cut already lies under it: with a cut after 3 merges, steps of
// merges 1 to 3 lose the red and merge 4 keeps it.
bool CourseView::Chosen(std::size_t step, std::optional<std::size_t> cut) const {
  return built_.course.Step(step).kind == StepKind::Merge && !(cut && Shown(step) <= *cut);
}

std::string CourseView::DescribeCut(int64_t step, std::optional<std::size_t> cut) const {
  const Course& course = built_.course;
  const auto index = static_cast<std::size_t>(step);
  const CourseStep& at = course.Step(index);
  // Without a tree the picture is blank: the check failed, or an error stopped the build (a
  // value that is not a number, an axis that cannot be scaled).
  if (!built_.valid || !built_.dendrogram) {
    return built_.failure ? rt::Tr("hiergroup", "Рисунок пуст: построение остановлено ошибкой")
                          : rt::Tr("hiergroup", "Рисунок пуст: таблица не прошла проверку");
  }
  const auto& all = built_.merges;
  // Takes the same leading merges that the picture shows, so text and drawing agree; the minimum
  // keeps the end iterator within the list.
  const std::vector<Merge> made(
      all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(Shown(index), all.size())));
  std::string text =
      made.empty() ? rt::Fill(rt::Tr("hiergroup", "Ось значений и %1 листьев, объединений ещё нет"),
                              {Number(built_.n)})
                   : MergesText(made, built_.n, built_.maximum, names_);
  if (Chosen(index, cut)) {
    const Grouping& before = course.Before(index);
    text += "; " + rt::Fill(rt::Tr("hiergroup", "красным выбранная пара %1 и %2"),
                            {Cluster(before, at.merge.a), Cluster(before, at.merge.b)});
  }
  return text;
}

std::string CourseView::DescribeCutClusters(int64_t step, std::optional<std::size_t> cut) const {
  std::string description = DescribeCut(step, cut);
  if (cut) {
    std::string listed;
    for (const std::string& cluster : CutClusters(*cut))
      listed += (listed.empty() ? "" : "; ") + cluster;
    // Each merge removes one cluster: 10 objects cut after 7 merges leave 3. The count also
    // selects the plural form of the phrase.
    const int64_t clusters = built_.n - static_cast<int64_t>(*cut);
    description += "; " + rt::Fill(rt::Tr("hiergroup",
                                          "разрез на %n кластер: %1|разрез на %n кластера: %1|"
                                          "разрез на %n кластеров: %1",
                                          nullptr, clusters),
                                   {listed});
  }
  return description;
}

// A complete course has state 0 and n - 1 merges, which makes n states: 5 objects need 5. Then
// every cut from 0 to n - 1 merges has a state to read.
bool CourseView::Cuttable() const {
  return built_.dendrogram && built_.course.States() == static_cast<std::size_t>(built_.n);
}

}  // namespace hiergroup
