/*
 * Checks the grouping calculations apart from the window: reading cell texts into a matrix,
 * turning distances into the chosen criterion's values, checking the table, joining clusters step
 * by step, finding the base value and filling a table at random. A matrix is indexed from 1, while
 * cells are addressed as (column, row) from 0. The group tests follow the order the calculation
 * needs: floating-point setup, matrix, criterion, check, then grouping. Tests of single steps call
 * one function on a small table whose result can be worked out by hand.
 */
#include "grouping.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/fpu.h"
#include "tables.h"
#include "testing/sequence_random.h"
#include "testing/throws_text.h"

namespace hiergroup {
namespace {

// The reciprocal of a typed 0 under the maximum: no similarity.
constexpr rt::Real kNone = std::numeric_limits<rt::Real>::infinity();

// Runs the whole calculation on an upper triangle given row by row. The criterion comes before the
// check, so a typed 0 under the maximum is already infinite when checked. A failed check is
// recorded but does not stop the grouping, so the returned merges are still compared.
std::vector<Merge> Group(int n, const std::vector<rt::Real>& upper, bool maximum) {
  rt::fpu::Init();
  Matrix dist = Symmetric(n, upper);
  ApplyCriterion(dist, n, maximum);
  EXPECT_TRUE(CheckMatrix(dist, n));
  return GroupObjects(dist, n);
}

// One table with its expected merges. A merge reads as clusters left before the join, the two
// positions joined, and the level. Positions refer to the table as renumbered by earlier joins,
// not to the original objects. Under the maximum the level is a reciprocal, so a typed 4 appears
// as 0.25.
struct GroupingCase {
  const char* name;
  int n;
  std::vector<rt::Real> upper;
  bool maximum;
  std::vector<Merge> merges;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GroupingCase. Failures then show the case name instead of a dump of the struct.
void PrintTo(const GroupingCase& c, std::ostream* os) { *os << c.name; }

class GroupingTest : public ::testing::TestWithParam<GroupingCase> {};

TEST_P(GroupingTest, GivesTheMergesInOrder) {
  const GroupingCase& c = GetParam();
  // Levels are compared exactly, without a tolerance; an expected value such as 1.0 / 3 therefore
  // has to come from the same division as the reciprocal.
  EXPECT_EQ(Group(c.n, c.upper, c.maximum), c.merges);
}

// Renumbering can be followed in ZeroAtStartPair. Joining 1 and 2 at 0 leaves object 3 at position
// 1, object 4 at 2 and the cluster at 3. Object 3 is min(2, 4) = 2 from the cluster, hence the
// merge of positions 1 and 3. Object 4 then stands first and the cluster second, at min(6, 3) = 3.
INSTANTIATE_TEST_SUITE_P(
    Examples, GroupingTest,
    ::testing::Values(
        GroupingCase{"TwoObjects", 2, {7}, false, {{2, 2, 1, 7}}},
        // A typed 0 under the maximum is no similarity: an infinite reciprocal.
        GroupingCase{"TwoObjectsAtZero", 2, {0}, true, {{2, 2, 1, kNone}}},
        // A pair typed 0 never wins; object 1 joins the cluster {2, 3} through its typed 2.
        GroupingCase{"MaximumZeroJoinsLast", 3, {0, 2, 4}, true, {{3, 2, 3, 0.25}, {2, 2, 1, 0.5}}},
        GroupingCase{"MaximumZerosLeftToTheEnd",
                     4,
                     {4, 0, 0, 0, 0, 0},
                     true,
                     {{4, 2, 1, 0.25}, {3, 2, 1, kNone}, {2, 2, 1, kNone}}},
        GroupingCase{"ThreeMinimum", kThreeObjects.n, kThreeObjects.upper, false,
                     kThreeObjects.minimumMerges},
        // Reciprocals 1, 0.2, 1/3: objects 1 and 3 (typed 5) first; then min(1, 1/3).
        GroupingCase{"ThreeMaximum",
                     kThreeObjects.n,
                     kThreeObjects.upper,
                     true,
                     {{3, 1, 3, 0.2}, {2, 2, 1, 1.0 / 3}}},
        GroupingCase{"JoiningLate", kJoiningLate.n, kJoiningLate.upper, false,
                     kJoiningLate.minimumMerges},
        // All equal: the start pair wins every step; 1+2, then 3+4, then the two pairs.
        GroupingCase{
            "AllEqual", 4, {4, 4, 4, 4, 4, 4}, false, {{4, 2, 1, 4}, {3, 2, 1, 4}, {2, 2, 1, 4}}},
        // A zero between objects 1 and 2 is the start pair and is joined at level 0.
        GroupingCase{"ZeroAtStartPair",
                     4,
                     {0, 2, 3, 4, 5, 6},
                     false,
                     {{4, 2, 1, 0}, {3, 1, 3, 2}, {2, 2, 1, 3}}},
        // A zero anywhere is the smallest distance: identical objects 1 and 3 join first, and
        // the pair's value to object 2 is the smaller, 1.
        GroupingCase{"ZeroAwayFromStartPair", 3, {5, 0, 1}, false, {{3, 1, 3, 0}, {2, 2, 1, 1}}},
        // Two zeros: the first in row-by-row order, then the zero spreads to the cluster.
        GroupingCase{"ZeroSpreadsToTheCluster",
                     4,
                     {3, 4, 5, 6, 0, 0},
                     false,
                     {{4, 2, 4, 0}, {3, 2, 3, 0}, {2, 2, 1, 3}}},
        // First of equal smallest values in scan order: (1,3) before (2,4).
        GroupingCase{"TieTakesFirstInScan",
                     4,
                     {9, 2, 8, 7, 2, 6},
                     false,
                     {{4, 1, 3, 2}, {3, 2, 1, 2}, {2, 2, 1, 6}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GroupingTest, AlwaysNMinusOneMergesEndingWithTheStartPair) {
  for (int n = 2; n <= kMaxObjects; ++n) {
    std::vector<rt::Real> upper;
    // The values run 1, 8, 4 and so on within 1 to 11 and repeat after eleven pairs, so tables
    // from n = 6 up contain ties. None is zero or negative.
    for (int k = 0; k < n * (n - 1) / 2; ++k) upper.push_back((k * 7) % 11 + 1);
    const auto merges = Group(n, upper, false);
    ASSERT_EQ(static_cast<int>(merges.size()), n - 1);
    // The cluster count drops by one with each merge, from n down to 2. With two clusters left,
    // positions 2 and 1 are the one pair possible, which fixes the last merge.
    for (std::size_t s = 0; s < merges.size(); ++s) EXPECT_EQ(merges[s].m, n - static_cast<int>(s));
    EXPECT_EQ(merges.back().a, 2);
    EXPECT_EQ(merges.back().b, 1);
  }
}

TEST(JoinPairTest, KeepsTheOthersInOrderAndGivesTheJoinedClusterTheSmallerValue) {
  // Objects 1..4; join positions 2 and 4.
  Matrix dist =
      Symmetric(4, {1, 2, 3, 4, 5, 6});  // (1,2)=1 (1,3)=2 (1,4)=3 (2,3)=4 (2,4)=5 (3,4)=6
  Matrix next{};
  // The arguments are the cluster count 4 and the positions 2 and 4. The result is read back from
  // dist, not next: objects 1 and 3 move to positions 1 and 2, and the joined cluster takes
  // position 3.
  JoinPair(dist, next, 4, 2, 4);
  EXPECT_EQ(dist[1][2], 2);  // objects 1 and 3 keep their value
  EXPECT_EQ(dist[2][1], 2);
  EXPECT_EQ(dist[1][1], 0);
  EXPECT_EQ(dist[2][2], 0);
  EXPECT_EQ(dist[1][3], 1);  // object 1 to {2, 4}: min(1, 3)
  EXPECT_EQ(dist[3][1], 1);
  EXPECT_EQ(dist[2][3], 4);  // object 3 to {2, 4}: min(4, 6)
  EXPECT_EQ(dist[3][2], 4);
}

// The one order every renumbering follows: the others in their order at the front, the joined
// cluster at m - 1, positions beyond it untouched.
TEST(RenumberTest, OthersKeepTheirOrderAndTheJoinedClusterGoesLast) {
  // Index 0 is padding and keeps its 0. In the first case positions 2 and 1 of five are joined: 3,
  // 4, 5 move to the front, 99 marks the cluster at position 4, and position 5 keeps its old 5.
  const struct {
    Merge merge;
    std::array<int, kMaxObjects + 1> after;
  } cases[] = {
      {{5, 2, 1, 0}, {0, 3, 4, 5, 99, 5, 6, 7, 8, 9, 10}},
      {{5, 2, 4, 0}, {0, 1, 3, 5, 99, 5, 6, 7, 8, 9, 10}},
      {{5, 1, 5, 0}, {0, 2, 3, 4, 99, 5, 6, 7, 8, 9, 10}},
      {{2, 2, 1, 0}, {0, 99, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {{10, 9, 10, 0}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 99, 10}},
  };
  for (const auto& c : cases) {
    // Renumber changes the array in place, so each case starts again from the identity numbering.
    std::array<int, kMaxObjects + 1> positions{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    Renumber(positions, c.merge, 99);
    EXPECT_EQ(positions, c.after) << c.merge.m << " " << c.merge.a << " " << c.merge.b;
    // OrderAfterJoin must name the same place for the cluster as Renumber used, or matrix rows and
    // renumbered data would no longer match.
    const JoinOrder order = OrderAfterJoin(c.merge.m, c.merge.a, c.merge.b);
    EXPECT_EQ(order.joined, c.merge.m - 1);
  }
}

// The start pair is returned as (2, 1), larger position first, while pairs found by the scan come
// smaller first. Equal values do not displace the current choice: in {2, 1, 1} the pair (1, 3)
// beats the start pair and (2, 3) then only ties with it. Infinite entries behave alike, so an
// all-infinite table still yields (2, 1).
TEST(FindPairTest, StartPairWinsUnlessSomethingIsStrictlySmaller) {
  EXPECT_EQ(FindPair(Symmetric(3, {2, 2, 2}), 3), std::make_pair(2, 1));
  EXPECT_EQ(FindPair(Symmetric(3, {2, 1, 1}), 3), std::make_pair(1, 3));
  EXPECT_EQ(FindPair(Symmetric(3, {2, 3, 1}), 3), std::make_pair(2, 3));
  EXPECT_EQ(FindPair(Symmetric(3, {0, 0, 0}), 3), std::make_pair(2, 1));
  EXPECT_EQ(FindPair(Symmetric(3, {3, 0, 0}), 3), std::make_pair(1, 3));
  EXPECT_EQ(FindPair(Symmetric(3, {kNone, kNone, kNone}), 3), std::make_pair(2, 1));
  EXPECT_EQ(FindPair(Symmetric(3, {kNone, kNone, 9}), 3), std::make_pair(2, 3));
}

TEST(BaseValueTest, BothCriteria) {
  // Minimum, n = 4: R = 4, the fourth largest of 6, 5, 5, 4, 2, 1 counted separately.
  EXPECT_EQ(BaseValue(Symmetric(4, {5, 1, 6, 4, 2, 5}), 4, false), 4);
  // Fewer non-zero values than passes: B = 0.
  EXPECT_EQ(BaseValue(Symmetric(4, {0, 0, 6, 0, 2, 5}), 4, false), 0);
  // Maximum: the largest finite (transformed) entry.
  EXPECT_EQ(BaseValue(Symmetric(3, {0.5, 0.25, 0}), 3, true), 0.5);
  // Infinity exceeds every finite entry but is passed over, so the result stays 0.5.
  EXPECT_EQ(BaseValue(Symmetric(3, {0.5, kNone, 0.25}), 3, true), 0.5);
  // Minimum, n = 2: the one value.
  EXPECT_EQ(BaseValue(Symmetric(2, {7.5}), 2, false), 7.5);
  EXPECT_EQ(BaseValue(Symmetric(2, {0}), 2, false), 0);
}

// --- The check -------------------------------------------------------------------------------

// Reads through the flag checks, as a handler does after clearing the flags.
Matrix Read(int n, const std::map<std::pair<int, int>, std::string>& cells) {
  rt::fpu::Init();
  Matrix m{};
  // The callback gets zero-based column and row, in that order. Cells absent from the map read as
  // "0", so a case lists just the cells that matter and an empty map is an all-zero table.
  ReadMatrix(m, n, [&](int column, int row) {
    const auto it = cells.find({column, row});
    return it == cells.end() ? std::string("0") : it->second;
  });
  return m;
}

TEST(CheckTest, ExactSymmetryNonNegativeAndZeroDiagonal) {
  struct Case {
    const char* what;
    std::map<std::pair<int, int>, std::string> cells;  // (column, row) -> text; others "0"
    bool valid;
  };
  const std::vector<Case> cases = {
      {"symmetric", {{{0, 1}, "2"}, {{1, 0}, "2"}}, true},
      {"same Real from other texts",
       {{{0, 1}, "2"}, {{1, 0}, "02"}, {{2, 0}, "2.50"}, {{0, 2}, "2.5"}},
       true},
      {"zero off the diagonal", {}, true},
      {"asymmetric by a tiny amount", {{{0, 1}, "2"}, {{1, 0}, "2.000000000000001"}}, false},
      {"asymmetric", {{{0, 1}, "2"}, {{1, 0}, "3"}}, false},
      {"negative pair", {{{0, 1}, "-2"}, {{1, 0}, "-2"}}, false},
      {"non-zero diagonal", {{{1, 1}, "1"}}, false},
  };
  // The verdict must be the same under both criteria. Reciprocals keep a negative pair negative,
  // keep a tiny asymmetry unequal, and turn a pair of zeros into two equal infinities.
  for (const bool maximum : {false, true}) {
    for (const Case& c : cases) {
      // The matrix is read anew for each run because ApplyCriterion overwrites it.
      Matrix m = Read(3, c.cells);
      ApplyCriterion(m, 3, maximum);
      EXPECT_EQ(CheckMatrix(m, 3), c.valid) << c.what << (maximum ? " (maximum)" : " (minimum)");
    }
  }
}

TEST(CheckTest, OnlyTheFirstNRowsAndColumnsCount) {
  Matrix m = Symmetric(3, {1, 2, 3});
  // Position 4 lies outside n = 3. Both entries would fail the check if it looked there: one is a
  // non-zero diagonal value, the other is negative and has no equal mirror.
  m[4][4] = 9;
  m[1][4] = -1;
  EXPECT_TRUE(CheckMatrix(m, 3));
  EXPECT_TRUE(CheckMatrix(m, 0));
}

TEST(CriterionTest, MaximumTakesReciprocalsAndZeroOffTheDiagonalIsNoSimilarity) {
  rt::fpu::Init();
  Matrix m = Symmetric(3, {4, 0, 0.5});
  ApplyCriterion(m, 3, true);
  EXPECT_TRUE(CheckMatrix(m, 3));
  EXPECT_EQ(m[1][2], 0.25);
  EXPECT_EQ(m[1][3], kNone);
  EXPECT_EQ(m[3][1], kNone);
  EXPECT_EQ(m[2][3], 2);
  // The diagonal is exempt from the reciprocal; an infinite value there would fail the
  // zero-diagonal check.
  EXPECT_EQ(m[1][1], 0);
  Matrix same = Symmetric(3, {4, 0, 0.5});
  ApplyCriterion(same, 3, false);
  EXPECT_EQ(same, Symmetric(3, {4, 0, 0.5}));
}

TEST(CriterionTest, ReciprocalBeyondTheRealRangeIsAnOverflow) {
  rt::fpu::Init();
  // The reciprocal of this smallest positive double is about 2e323, beyond the largest double of
  // about 1.8e308. Unlike a typed 0, which quietly becomes infinity, it must raise an error.
  Matrix m = Symmetric(2, {4.9e-324});
  EXPECT_TRUE(rt::testing::ThrowsText<rt::FloatError>([&] { ApplyCriterion(m, 2, true); },
                                                      rt::kOverflowText));
}

TEST(ReadMatrixTest, ReadsRowByRowAndStopsAtTheFirstBadCell) {
  rt::fpu::Init();
  std::vector<std::pair<int, int>> asked;
  Matrix m{};
  m[2][2] = 42;  // not reached: stays
  const auto read = [&] {
    ReadMatrix(m, 3, [&](int column, int row) -> std::string {
      asked.emplace_back(column, row);
      if (column == 1 && row == 1) return "";
      // The number encodes its cell, so 10 can come from row 1, column 0 alone; swapped indexes
      // would show up in the assertions below.
      return std::to_string(10 * row + column);
    });
  };
  EXPECT_TRUE(
      rt::testing::ThrowsText<rt::ConvertError>(read, "'' is not a valid floating point value"));
  const std::vector<std::pair<int, int>> order = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}};
  EXPECT_EQ(asked, order);
  // Cells read before the failure are already stored, so a failed read leaves the matrix partly
  // updated.
  EXPECT_EQ(m[1][3], 2);   // row 0, column 2
  EXPECT_EQ(m[2][1], 10);  // row 1, column 0
  EXPECT_EQ(m[2][2], 42);
}

// --- The random fill -------------------------------------------------------------------------

struct Filled {
  std::map<std::pair<int, int>, std::string> cells;
  // Keeps the sequence of writes, which the map loses by sorting its keys. A cell written twice
  // would also appear twice here.
  std::vector<std::pair<int, int>> order;
};

Filled Fill(int n, rt::RandomSource& random) {
  Filled f;
  for (const auto& [column, row, text] : RandomFill(n, random)) {
    f.cells[{column, row}] = text;
    f.order.emplace_back(column, row);
  }
  return f;
}

TEST(RandomFillTest, SymmetricZeroDiagonalValuesOneToNPlusFiveAlwaysPassingTheCheck) {
  // Values differ from run to run, so this test asserts properties that hold for any draw and
  // repeats each size 50 times.
  rt::ClockRandom random;
  for (int n = 2; n <= kMaxObjects; ++n) {
    for (int run = 0; run < 50; ++run) {
      const Filled f = Fill(n, random);
      // The map merges repeated cells, so n * n entries means the whole square was written.
      ASSERT_EQ(static_cast<int>(f.cells.size()), n * n);
      for (int i = 0; i < n; ++i) {
        EXPECT_EQ(f.cells.at({i, i}), "0");
        for (int j = i + 1; j < n; ++j) {
          const int v = std::stoi(f.cells.at({i, j}));
          EXPECT_GE(v, 1);
          EXPECT_LE(v, n + 5);
          EXPECT_EQ(f.cells.at({i, j}), f.cells.at({j, i}));
        }
      }
      for (const bool maximum : {false, true}) {
        // The generated texts go through the same reading as typed ones.
        Matrix m = Read(n, f.cells);
        ApplyCriterion(m, n, maximum);
        EXPECT_TRUE(CheckMatrix(m, n));
      }
    }
  }
}

TEST(RandomFillTest, DrawsInOrderWritingBelowTheDiagonalFirst) {
  rt::SequenceRandom random({0, 4, 7});  // values 1, 5, 8 % 8 + 1 = 1 for n = 3
  const Filled f = Fill(3, random);
  // The diagonal is written first. Then each pair is written twice, starting with the cell below
  // the diagonal: column 0, row 1 comes before column 1, row 0.
  const std::vector<std::pair<int, int>> order = {{0, 0}, {1, 1}, {2, 2}, {0, 1}, {1, 0},
                                                  {0, 2}, {2, 0}, {1, 2}, {2, 1}};
  EXPECT_EQ(f.order, order);
  // Each value is the draw plus 1: draws 0, 4 and 7 give 1, 5 and 8, and 8 is the upper limit n +
  // 5 for three objects.
  EXPECT_EQ(f.cells.at({0, 1}), "1");
  EXPECT_EQ(f.cells.at({0, 2}), "5");
  EXPECT_EQ(f.cells.at({1, 2}), "8");
  // Both cells of a pair share one draw and the diagonal uses none, so nine writes take three
  // draws.
  EXPECT_EQ(random.Draws(), 3u);
  rt::SequenceRandom none({1});
  EXPECT_TRUE(Fill(0, none).order.empty());
}

}  // namespace
}  // namespace hiergroup
