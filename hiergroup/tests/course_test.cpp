#include "course.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/fpu.h"
#include "core/numtext.h"
#include "core/random.h"
#include "hierarchy.h"
#include "tables.h"

namespace hiergroup {
namespace {

using Clusters = std::vector<std::vector<int>>;      // the objects at positions 1 .. m
using Entries = std::vector<std::vector<rt::Real>>;  // entries 1 .. m, row by row

Clusters ClustersOf(const Grouping& state) {
  Clusters clusters;
  for (int position = 1; position <= state.m; ++position)
    clusters.push_back(state.Objects(position));
  return clusters;
}

Entries EntriesOf(const Matrix& matrix, int m) {
  Entries entries(static_cast<std::size_t>(m));
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= m; ++j) entries[static_cast<std::size_t>(i - 1)].push_back(matrix[i][j]);
  return entries;
}

class CourseTest : public ::testing::Test {
 protected:
  void SetUp() override { rt::fpu::Init(); }
};

// One merge as worked out by hand: the merge, then the clusters and the matrix after its join.
struct Worked {
  Merge merge;
  Clusters after;
  Entries values;
  Entries typed;
};

// Checks a whole course of a table that passes the check against the merges worked out by hand.
void ExpectCourse(const Course& course, const Matrix& read, int n,
                  const std::vector<Worked>& worked) {
  ASSERT_EQ(course.size(), worked.size() + 1);
  EXPECT_EQ(course.Step(0).kind, StepKind::Criterion);
  EXPECT_TRUE(course.valid());
  EXPECT_FALSE(course.failure().has_value());
  EXPECT_EQ(EntriesOf(course.State(0).typed, n), EntriesOf(read, n));
  Clusters singles;
  for (int object = 1; object <= n; ++object) singles.push_back({object});
  EXPECT_EQ(ClustersOf(course.State(0)), singles);
  for (std::size_t k = 0; k < worked.size(); ++k) {
    const std::size_t step = k + 1;
    SCOPED_TRACE("merge " + std::to_string(step));
    const CourseStep& at = course.Step(step);
    EXPECT_EQ(at.kind, StepKind::Merge);
    EXPECT_EQ(at.number, static_cast<int>(step));
    EXPECT_EQ(at.merge, worked[k].merge);
    // Each merge starts from the state the one before it left.
    EXPECT_EQ(&course.Before(step), &course.After(step - 1));
    const Grouping& after = course.After(step);
    EXPECT_EQ(after.m, worked[k].merge.m - 1);
    EXPECT_EQ(ClustersOf(after), worked[k].after);
    EXPECT_EQ(EntriesOf(after.values, after.m), worked[k].values);
    EXPECT_EQ(EntriesOf(after.typed, after.m), worked[k].typed);
  }
}

// kJoiningLate under "Минимум", worked by hand: single linkage keeps the smaller value to the
// joined cluster, and the clusters not joined keep their order ahead of it.
TEST_F(CourseTest, JoiningLateUnderMinimumStepByStep) {
  const Matrix table = Symmetric(kJoiningLate.n, kJoiningLate.upper);
  const Hierarchy built = HierarchyOf(table, 5, false);
  const std::vector<Worked> worked = {
      {{5, 4, 5, 3},
       {{1}, {2}, {3}, {4, 5}},
       {{0, 4, 8, 9}, {4, 0, 8, 6}, {8, 8, 0, 5}, {9, 6, 5, 0}},
       {{0, 4, 8, 9}, {4, 0, 8, 6}, {8, 8, 0, 5}, {9, 6, 5, 0}}},
      {{4, 2, 1, 4},
       {{3}, {4, 5}, {1, 2}},
       {{0, 5, 8}, {5, 0, 6}, {8, 6, 0}},
       {{0, 5, 8}, {5, 0, 6}, {8, 6, 0}}},
      {{3, 2, 1, 5}, {{1, 2}, {3, 4, 5}}, {{0, 6}, {6, 0}}, {{0, 6}, {6, 0}}},
      {{2, 2, 1, 6}, {{1, 2, 3, 4, 5}}, {{0}}, {{0}}},
  };
  ExpectCourse(built.course, table, 5, worked);
  EXPECT_EQ(EntriesOf(built.course.State(0).values, 5), EntriesOf(table, 5));
}

// kThreeObjects under "Максимум": the grouping works on reciprocals, the typed values stand
// beside them. 1/5 is the smallest: x1 and x3 join first; x2 keeps to them the reciprocal of 3
// (the larger of 1 and 3 typed), and joins them at that level.
TEST_F(CourseTest, ThreeObjectsUnderMaximumKeepTheTypedValuesBesideTheReciprocals) {
  const Matrix table = Symmetric(kThreeObjects.n, kThreeObjects.upper);
  const Hierarchy built = HierarchyOf(table, 3, true);
  EXPECT_EQ(EntriesOf(built.course.State(0).values, 3),
            (Entries{{0, 1, 1.0 / 5}, {1, 0, 1.0 / 3}, {1.0 / 5, 1.0 / 3, 0}}));
  const std::vector<Worked> worked = {
      {{3, 1, 3, 1.0 / 5}, {{2}, {1, 3}}, {{0, 1.0 / 3}, {1.0 / 3, 0}}, {{0, 3}, {3, 0}}},
      {{2, 2, 1, 1.0 / 3}, {{1, 2, 3}}, {{0}}, {{0}}},
  };
  ExpectCourse(built.course, table, 3, worked);
}

// The course's last step is the build's result, and every state between agrees with what the
// merges so far make of the table: a cluster's value to another is the smallest value between
// their objects (as typed, the one it came from), on the worked examples and seeded tables of
// every size, integers as "Заполнить матрицу" writes them and fractions.
TEST_F(CourseTest, LastStepIsTheResultAndEveryStateFollowsTheMerges) {
  std::vector<std::pair<int, Matrix>> tables = {
      {kThreeObjects.n, Symmetric(kThreeObjects.n, kThreeObjects.upper)},
      {kJoiningLate.n, Symmetric(kJoiningLate.n, kJoiningLate.upper)},
  };
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    rt::SeededRandom random(seed);
    const int n = 2 + static_cast<int>(seed % 9);
    Matrix filled{};
    for (const CellText& cell : RandomFill(n, random))
      filled[cell.row + 1][cell.column + 1] = rt::ToReal(rt::StrToFloat(cell.text));
    tables.emplace_back(n, filled);
    std::vector<rt::Real> upper;
    for (int k = 0; k < n * (n - 1) / 2; ++k) upper.push_back((1 + random.Random(100000)) / 97.0);
    tables.emplace_back(n, Symmetric(n, upper));
  }
  for (const auto& [n, read] : tables) {
    for (const bool maximum : {false, true}) {
      SCOPED_TRACE(std::to_string(n) + (maximum ? " objects, maximum" : " objects, minimum"));
      const Hierarchy built = HierarchyOf(read, n, maximum);
      const Course& course = built.course;
      ASSERT_FALSE(built.failure.has_value());
      ASSERT_EQ(course.size(), static_cast<std::size_t>(n));
      EXPECT_EQ(course.Merges(), built.merges);
      EXPECT_EQ(course.Step(course.size() - 1).merge, built.merges.back());
      EXPECT_EQ(course.State(0).values, built.DistMatrix);
      EXPECT_EQ(course.State(0).typed, read);
      const Grouping& last = course.After(course.size() - 1);
      ASSERT_EQ(last.m, 1);
      EXPECT_EQ(last.Objects(1).size(), static_cast<std::size_t>(n));

      const Matrix& values = built.DistMatrix;
      for (std::size_t step = 1; step < course.size(); ++step) {
        const Merge& merge = course.Step(step).merge;
        const Grouping& before = course.Before(step);
        const Grouping& after = course.After(step);
        EXPECT_EQ(merge.h, before.values[merge.a][merge.b]);
        std::vector<int> joined = before.Objects(merge.a);
        for (const int object : before.Objects(merge.b)) joined.push_back(object);
        std::sort(joined.begin(), joined.end());
        EXPECT_EQ(after.Objects(after.m), joined);
        for (int object = 1; object <= n; ++object) EXPECT_NE(after.PositionOf(object), 0);
        for (int t = 1; t <= after.m; ++t) {
          for (int s = 1; s <= after.m; ++s) {
            if (t == s) continue;
            rt::Real least = 0;
            rt::Real typedThere = 0;
            bool first = true;
            for (const int p : after.Objects(t)) {
              for (const int q : after.Objects(s)) {
                if (first || values[p][q] < least) {
                  least = values[p][q];
                  typedThere = read[p][q];
                  first = false;
                }
              }
            }
            EXPECT_EQ(after.values[t][s], least) << t << ", " << s << " after merge " << step;
            EXPECT_EQ(after.typed[t][s], typedThere) << t << ", " << s << " after merge " << step;
          }
        }
      }
    }
  }
}

GridTexts Cells(int n, const std::vector<std::string>& upper) {
  GridTexts cells(static_cast<std::size_t>(n),
                  std::vector<std::string>(static_cast<std::size_t>(n), "0"));
  std::size_t k = 0;
  for (std::size_t i = 0; i < cells.size(); ++i)
    for (std::size_t j = i + 1; j < cells.size(); ++j) cells[i][j] = cells[j][i] = upper.at(k++);
  return cells;
}

// A build that stops keeps the steps it made; its error, as the build carries it, is the last
// step. One stopped before computing (a cell that is no number, the message of a table that
// fails the check) leaves one step.
TEST_F(CourseTest, AStoppedBuildEndsAtItsStop) {
  using K = rt::Failure::Kind;
  using S = StepKind;
  GridTexts abc = Cells(3, {"1", "5", "3"});
  abc[1][2] = "abc";
  GridTexts asymmetric = Cells(3, {"1", "5", "3"});
  asymmetric[0][1] = "2";
  struct Case {
    const char* what;
    int n;
    GridTexts cells;
    bool maximum;
    std::vector<StepKind> kinds;
    std::optional<rt::Failure> failure;
  };
  const std::vector<Case> cases = {
      {"not a number",
       3,
       abc,
       true,
       {S::Failure},
       rt::Failure{K::Conversion, "'abc' is not a valid floating point value"}},
      {"reciprocal beyond the Real range",
       2,
       Cells(2, {"4.9e-324"}),
       true,
       {S::Failure},
       rt::Failure{K::FloatingPoint, rt::kOverflowText}},
      {"asymmetric", 3, asymmetric, true, {S::Criterion}, std::nullopt},
      {"negative", 2, Cells(2, {"-1"}), false, {S::Criterion}, std::nullopt},
      {"maximum of zeros",
       2,
       Cells(2, {"0"}),
       true,
       {S::Criterion, S::Failure},
       rt::Failure{K::FloatingPoint, rt::kDivByZeroText}},
      {"minimum without objects",
       0,
       {},
       false,
       {S::Criterion, S::Failure},
       rt::Failure{K::FloatingPoint, rt::kDivByZeroText}},
      {"minimum of zeros", 2, Cells(2, {"0"}), false, {S::Criterion, S::Merge}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Hierarchy built = BuildHierarchy(c.cells, c.n, c.maximum);
    const Course& course = built.course;
    std::vector<StepKind> kinds;
    for (const CourseStep& step : course.Steps()) kinds.push_back(step.kind);
    EXPECT_EQ(kinds, c.kinds);
    EXPECT_EQ(built.failure, c.failure);
    EXPECT_EQ(course.failure(), built.failure);
    EXPECT_EQ(course.valid(), built.valid);
    EXPECT_EQ(course.Merges(), built.merges);
    if (course.States() > 0) {
      EXPECT_EQ(course.State(0).values, built.DistMatrix);
    }
    // A failure shows the last state reached, or none.
    const Grouping& shown = course.After(course.size() - 1);
    EXPECT_EQ(shown.m, course.States() > 0 ? course.State(course.States() - 1).m : 0);
  }
}

// Ten objects, the most the window takes: every state is kept, and the course counts them.
TEST_F(CourseTest, TheLargestCourseCountsItsBytes) {
  rt::SeededRandom random(7);
  Matrix read{};
  for (const CellText& cell : RandomFill(kMaxObjects, random))
    read[cell.row + 1][cell.column + 1] = rt::ToReal(rt::StrToFloat(cell.text));
  const Hierarchy built = HierarchyOf(read, kMaxObjects, true);
  const Course& course = built.course;
  ASSERT_EQ(course.States(), static_cast<std::size_t>(kMaxObjects));
  EXPECT_GE(course.Bytes(), kMaxObjects * sizeof(Grouping) + course.size() * sizeof(CourseStep));
  EXPECT_LE(course.Bytes(), std::size_t{64} << 10);
  // A failure's long text lives on the heap and is counted.
  Course stopped(2);
  stopped.Stopped({rt::Failure::Kind::Conversion, std::string(200, 'x')});
  EXPECT_GT(stopped.Bytes(), 200u);
}

}  // namespace
}  // namespace hiergroup
