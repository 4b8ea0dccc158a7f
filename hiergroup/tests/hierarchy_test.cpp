#include "hierarchy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/fpu.h"
#include "core/numtext.h"
#include "course_view.h"
#include "merges_text.h"
#include "testing/throws_text.h"

namespace hiergroup {
namespace {

using rt::Failure;
using rt::Raise;

// The grid of a symmetric table typed from its upper triangle, "0" on the diagonal, then the
// cells of `typed` (column, row) over it.
GridTexts Cells(int n, const std::vector<std::string>& upper,
                const std::map<std::pair<int, int>, std::string>& typed = {}) {
  GridTexts cells(static_cast<std::size_t>(n),
                  std::vector<std::string>(static_cast<std::size_t>(n), "0"));
  std::size_t k = 0;
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) cells[i][j] = cells[j][i] = upper.at(k++);
  for (const auto& [at, text] : typed) cells.at(at.second).at(at.first) = text;
  return cells;
}

// (1, 2) = 1, (1, 3) = 5, (2, 3) = 3 under "Минимум": everything the window writes and draws.
TEST(HierarchyTest, ThreeObjectsUnderMinimum) {
  const Hierarchy built = BuildHierarchy(Cells(3, {"1", "5", "3"}), 3, false);
  EXPECT_EQ(built.n, 3);
  EXPECT_FALSE(built.maximum);
  EXPECT_FALSE(built.failure.has_value());
  EXPECT_TRUE(built.valid);
  EXPECT_EQ(built.DistMatrix[1][3], 5);  // as typed: the grouping works on a copy
  EXPECT_EQ(built.DistMatrix[3][2], 3);

  // R = 2 passes: B = 3, the second largest; f = 337 / 3.2.
  EXPECT_EQ(built.axis.base, 3);
  EXPECT_EQ(built.axis.PixelsPerUnit, 105.3125);
  EXPECT_EQ(built.axis.ticks,
            (std::vector<Tick>{{337, 332, "0"}, {232, 227, "1"}, {126, 121, "2"}, {21, 16, "3"}}));

  EXPECT_EQ(built.merges, (std::vector<Merge>{{3, 2, 1, 1}, {2, 2, 1, 3}}));
  ASSERT_TRUE(built.dendrogram.has_value());
  const Dendrogram& d = *built.dendrogram;
  EXPECT_EQ(d.LeafStep, 440.0 / 3);
  EXPECT_EQ(d.leaves, (LeafXs{0, 167, 20, 313}));
  ASSERT_EQ(d.brackets.size(), 2u);
  // The start pair: position 2 (object 2) stands left, both leaves labelled.
  EXPECT_EQ(
      d.brackets[0],
      (Bracket{
          Label{{25, 322}, "x2"}, {20, 337}, 232, {167, 337}, Label{{172, 322}, "x1"}, {93, 232}}));
  // Object 3, now at position 1, joins the pair's cluster at position 2 from the right.
  EXPECT_EQ(d.brackets[1],
            (Bracket{std::nullopt, {93, 232}, 21, {313, 337}, Label{{318, 322}, "x3"}, {203, 21}}));
  EXPECT_EQ(d.TopPoints[1], (rt::Point{203, 21}));
}

// Typed 3 between two objects under "Максимум": B = 1/3, f = 1011, ticks 1/1 .. 1/7.
TEST(HierarchyTest, TwoObjectsUnderMaximum) {
  const Hierarchy built = BuildHierarchy(Cells(2, {"3"}), 2, true);
  EXPECT_TRUE(built.valid);
  EXPECT_EQ(built.DistMatrix[1][2], 1.0 / 3);
  EXPECT_EQ(built.axis.base, 1.0 / 3);
  EXPECT_EQ(built.axis.PixelsPerUnit, 1011);
  std::vector<int32_t> ys;
  std::vector<std::string> texts;
  for (const Tick& tick : built.axis.ticks) {
    ys.push_back(tick.y);
    texts.push_back(tick.text);
  }
  EXPECT_EQ(ys, (std::vector<int32_t>{-674, -168, 0, 84, 135, 168, 193}));
  EXPECT_EQ(texts, (std::vector<std::string>{"1/1", "1/2", "1/3", "1/4", "1/5", "1/6", "1/7"}));
  EXPECT_EQ(built.merges, (std::vector<Merge>{{2, 2, 1, 1.0 / 3}}));
  ASSERT_TRUE(built.dendrogram.has_value());
  EXPECT_EQ(
      built.dendrogram->brackets,
      (std::vector<Bracket>{
          {Label{{25, 322}, "x2"}, {20, 337}, 0, {240, 337}, Label{{245, 322}, "x1"}, {130, 0}}}));
}

// Named objects are labelled with their names, cut to the space up to the next leaf to the
// right (two pixels short of its line) or to the picture's edge; an empty name leaves "x" and
// the number.
TEST(HierarchyTest, NamesLabelTheLeavesCutToTheirSpace) {
  const LeafNames names{{"Москва", "", "Тверь", "Клин"},
                        [](const std::string& name, int32_t width) {
                          return "[" + name + ":" + std::to_string(width) + "]";
                        }};
  // All values equal: objects 2 and 1 are joined first, then 4 and 3, leaves at 20 .. 350.
  const Hierarchy built = BuildHierarchy(Cells(4, {"4", "4", "4", "4", "4", "4"}), 4, false, names);
  ASSERT_TRUE(built.dendrogram.has_value());
  EXPECT_EQ(built.dendrogram->leaves, (LeafXs{0, 130, 20, 350, 240}));
  std::vector<Label> labels;
  for (const Bracket& bracket : built.dendrogram->brackets) {
    if (bracket.before) labels.push_back(*bracket.before);
    if (bracket.after) labels.push_back(*bracket.after);
  }
  EXPECT_EQ(labels, (std::vector<Label>{{{25, 322}, "x2"},
                                        {{135, 322}, "[Москва:104]"},
                                        {{245, 322}, "[Клин:104]"},
                                        {{355, 322}, "[Тверь:94]"}}));
  // Nothing but the labels depends on the names.
  Hierarchy plain = BuildHierarchy(Cells(4, {"4", "4", "4", "4", "4", "4"}), 4, false);
  for (std::size_t i = 0; i < plain.dendrogram->brackets.size(); ++i) {
    plain.dendrogram->brackets[i].before = built.dendrogram->brackets[i].before;
    plain.dendrogram->brackets[i].after = built.dendrogram->brackets[i].after;
  }
  EXPECT_EQ(plain.dendrogram->brackets, built.dendrogram->brackets);
  // Without a way to measure, a name is taken whole.
  const Hierarchy whole = BuildHierarchy(Cells(2, {"1"}), 2, false, {{"Москва", "Тверь"}, {}});
  EXPECT_EQ(whole.dendrogram->brackets.at(0).before->text, "Тверь");
  EXPECT_EQ(whole.dendrogram->brackets.at(0).after->text, "Москва");
}

// Where a build stops, what it had completed by then, and the error it carries.
TEST(HierarchyTest, StopsKeepWhatWasCompleted) {
  struct Case {
    const char* what;
    int n;
    GridTexts cells;
    bool maximum;
    std::optional<Failure> failure;
    bool valid;
    std::size_t ticks;
    bool laidOut;
  };
  using K = Failure::Kind;
  const std::vector<Case> cases = {
      {"not a number", 3, Cells(3, {"1", "5", "3"}, {{{2, 1}, "abc"}}), true,
       Failure{K::Conversion, "'abc' is not a valid floating point value"}, false, 0, false},
      {"empty cell", 3, Cells(3, {"1", "5", "3"}, {{{0, 0}, ""}}), false,
       Failure{K::Conversion, "'' is not a valid floating point value"}, false, 0, false},
      {"beyond the Real range", 2, Cells(2, {"1e400"}), false,
       Failure{K::FloatingPoint, rt::kOverflowText}, false, 0, false},
      {"reciprocal beyond the Real range", 2, Cells(2, {"4.9e-324"}), true,
       Failure{K::FloatingPoint, rt::kOverflowText}, false, 0, false},
      {"asymmetric", 3, Cells(3, {"1", "5", "3"}, {{{1, 0}, "2"}}), true, std::nullopt, false, 0,
       false},
      {"negative", 2, Cells(2, {"-1"}), false, std::nullopt, false, 0, false},
      {"maximum of zeros", 2, Cells(2, {"0"}), true, Failure{K::FloatingPoint, rt::kDivByZeroText},
       true, 0, false},
      {"maximum factor overflow", 2, Cells(2, {"1e308"}), true,
       Failure{K::FloatingPoint, rt::kOverflowText}, true, 0, false},
      {"minimum without objects",
       0,
       {},
       false,
       Failure{K::FloatingPoint, rt::kDivByZeroText},
       true,
       1,
       false},
      {"minimum of zeros", 2, Cells(2, {"0"}), false, std::nullopt, true, 1, true},
  };
  for (const Case& c : cases) {
    const Hierarchy built = BuildHierarchy(c.cells, c.n, c.maximum);
    EXPECT_EQ(built.failure, c.failure) << c.what;
    EXPECT_EQ(built.valid, c.valid) << c.what;
    EXPECT_EQ(built.axis.ticks.size(), c.ticks) << c.what;
    EXPECT_EQ(built.dendrogram.has_value(), c.laidOut) << c.what;
  }
}

// Reading goes row by row: the values before the bad cell are kept, the ones after are not.
TEST(HierarchyTest, AConversionErrorKeepsTheValuesReadBeforeIt) {
  const Hierarchy built = BuildHierarchy(Cells(3, {"1", "5", "3"}, {{{1, 1}, "x"}}), 3, false);
  EXPECT_EQ(built.DistMatrix[1][3], 5);
  EXPECT_EQ(built.DistMatrix[2][1], 1);
  EXPECT_EQ(built.DistMatrix[2][3], 0);
  ASSERT_TRUE(built.failure.has_value());
  EXPECT_THROW(Raise(*built.failure), rt::ConvertError);
  EXPECT_THROW(Raise(Failure{Failure::Kind::FloatingPoint, rt::kOverflowText}), rt::FloatError);
}

// A flag raised before the build is not the build's error.
TEST(HierarchyTest, StartsWithClearFlags) {
  rt::fpu::Init();
  std::feraiseexcept(FE_DIVBYZERO);
  EXPECT_FALSE(BuildHierarchy(Cells(2, {"2"}), 2, false).failure.has_value());
}

}  // namespace
}  // namespace hiergroup

namespace hiergroup {
namespace {

// The grouping as a reference: today's rule stated plainly on a table of any size, with zeros
// counting as the smallest distance and no similarity as +infinity (values already transformed
// by the criterion). Positions from 1; the start pair (2, 1) wins ties, then row-by-row order.
std::vector<Merge> ReferenceGrouping(std::vector<std::vector<rt::Real>> d, int n) {
  std::vector<Merge> merges;
  for (int m = n; m >= 2; --m) {
    int a = 2;
    int b = 1;
    for (int i = 1; i <= m; ++i)
      for (int j = i + 1; j <= m; ++j)
        if (d[i][j] < d[a][b]) a = i, b = j;
    merges.push_back({m, a, b, d[a][b]});
    std::vector<int> others;
    for (int i = 1; i <= m; ++i)
      if (i != a && i != b) others.push_back(i);
    std::vector<std::vector<rt::Real>> next(d.size(), std::vector<rt::Real>(d.size(), 0));
    for (std::size_t t = 0; t < others.size(); ++t) {
      const int i = others[t];
      const auto row = static_cast<std::size_t>(t + 1);
      for (std::size_t s = 0; s < others.size(); ++s) next[row][s + 1] = d[i][others[s]];
      next[row][static_cast<std::size_t>(m - 1)] = next[static_cast<std::size_t>(m - 1)][row] =
          std::min(d[i][a], d[i][b]);
    }
    d = std::move(next);
  }
  return merges;
}

// Seeded random tables with many ties and zeros under both criteria: the program's merges equal
// the reference's, levels never decrease, and no bracket is drawn below one of its members.
TEST(HierarchyTest, RandomTablesGroupAsTheReferenceWithoutInversions) {
  std::mt19937 random(27);
  for (int round = 0; round < 400; ++round) {
    const int n = 2 + static_cast<int>(random() % (kMaxObjects - 1));
    const bool maximum = round % 2 == 1;
    const int zeroChance = static_cast<int>(random() % 4);  // in eighths
    GridTexts cells(static_cast<std::size_t>(n),
                    std::vector<std::string>(static_cast<std::size_t>(n), "0"));
    std::vector<std::vector<rt::Real>> typed(
        static_cast<std::size_t>(n + 1), std::vector<rt::Real>(static_cast<std::size_t>(n + 1), 0));
    for (int i = 1; i <= n; ++i) {
      for (int j = i + 1; j <= n; ++j) {
        const int value =
            static_cast<int>(random() % 8) < zeroChance ? 0 : 1 + static_cast<int>(random() % 6);
        typed[i][j] = typed[j][i] = value;
        cells[i - 1][j - 1] = cells[j - 1][i - 1] = std::to_string(value);
      }
    }
    std::vector<std::vector<rt::Real>> transformed = typed;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        if (maximum && i != j)
          transformed[i][j] = typed[i][j] == 0 ? std::numeric_limits<rt::Real>::infinity()
                                               : rt::ToReal(1.0L / typed[i][j]);
    SCOPED_TRACE("round " + std::to_string(round) + ", n = " + std::to_string(n));
    const Hierarchy built = BuildHierarchy(cells, n, maximum);
    const std::vector<Merge> expected = ReferenceGrouping(transformed, n);
    bool anyFinite = false;
    for (const Merge& merge : expected) anyFinite = anyFinite || std::isfinite(merge.h);
    if (maximum && !anyFinite) {
      // No similarity anywhere: no axis to scale the picture on.
      EXPECT_TRUE(built.failure.has_value());
      continue;
    }
    ASSERT_FALSE(built.failure.has_value()) << built.failure->text;
    EXPECT_EQ(built.merges, expected);
    EXPECT_EQ(built.course.Merges(), expected);
    for (std::size_t k = 1; k < built.merges.size(); ++k)
      EXPECT_LE(built.merges[k - 1].h, built.merges[k].h);
    ASSERT_TRUE(built.dendrogram.has_value());
    for (const Bracket& bracket : built.dendrogram->brackets) {
      EXPECT_LE(bracket.level, bracket.from.y);
      EXPECT_LE(bracket.level, bracket.to.y);
    }
  }
}

// Tables beyond what can be typed, up to 30 objects, with many ties, zeros and (under the
// maximum) pairs of no similarity: the grouping gives the reference's merges, tie-breaks and
// levels, bit for bit.
TEST(GroupingAtScaleTest, GivesTheReferenceMergesOnTablesUpTo30Objects) {
  std::mt19937 random(2000);
  for (int round = 0; round < 300; ++round) {
    const int n = 2 + static_cast<int>(random() % 29);
    const bool maximum = round % 3 == 2;
    const int zeroChance = static_cast<int>(random() % 4);   // in eighths
    const int spread = 1 + static_cast<int>(random() % 40);  // few values: many ties
    std::vector<std::vector<rt::Real>> d(static_cast<std::size_t>(n + 1),
                                         std::vector<rt::Real>(static_cast<std::size_t>(n + 1), 0));
    Matrix matrix(n);
    for (int i = 1; i <= n; ++i) {
      for (int j = i + 1; j <= n; ++j) {
        rt::Real value =
            static_cast<int>(random() % 8) < zeroChance
                ? 0
                : (1 + static_cast<int>(random() % static_cast<unsigned>(spread))) / 4.0;
        if (maximum) value = value == 0 ? std::numeric_limits<rt::Real>::infinity() : 1 / value;
        d[i][j] = d[j][i] = matrix[i][j] = matrix[j][i] = value;
      }
    }
    SCOPED_TRACE("round " + std::to_string(round) + ", n = " + std::to_string(n));
    std::vector<Merge> seen;
    const std::vector<Merge> merges =
        GroupObjects(matrix, n, [&](const Merge& merge) { seen.push_back(merge); });
    EXPECT_EQ(merges, ReferenceGrouping(d, n));
    EXPECT_EQ(seen, merges);
  }
}

// The course of a large table keeps no matrix per step: each merge's details show the row of
// the joined cluster; the course of 2 000 objects stays under 64 MiB.
TEST(GroupingAtScaleTest, TheCourseOfALargeTableKeepsNoMatrixPerStep) {
#ifdef __SANITIZE_ADDRESS__
  const int n = 40;
#else
  const int n = 2000;
#endif
  std::mt19937 random(7);
  TableValues table{n, std::vector<rt::Real>(static_cast<std::size_t>(n) * n, 0), {}};
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      table.numbers[static_cast<std::size_t>(i) * n + j] =
          table.numbers[static_cast<std::size_t>(j) * n + i] =
              1 + static_cast<int>(random() % 1000);
  const Hierarchy built = BuildHierarchy(table, false);
  ASSERT_FALSE(built.failure.has_value());
  EXPECT_EQ(built.merges.size(), static_cast<std::size_t>(n - 1));
  EXPECT_LT(built.course.Bytes(), std::size_t{64} << 20);
  const CourseView view(built, {});
  const std::vector<std::string> details = view.Details(1);
  EXPECT_NE(std::find(details.begin(), details.end(),
                      "Строка объединённого кластера " + std::to_string(n - 1) + ":"),
            details.end());
  // With two clusters left, the joined one's row holds the level of the last merge.
  const std::vector<std::string> last = view.Details(n - 2);
  EXPECT_NE(std::find(last.begin(), last.end(), "  1: " + LevelText(built.merges.back().h, false)),
            last.end());
}

}  // namespace
}  // namespace hiergroup
