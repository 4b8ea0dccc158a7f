/*
 * Checks the pixel geometry, merge order and failures of the hierarchy build by drawing onto
 * recording canvases and comparing the logged operations. The Build helpers turn an upper triangle
 * into a Hierarchy, draw its axis first and its dendrogram second, and keep the numbers that tests
 * compare with the log. Other helpers read the log back: labels give leaf positions, pen moves
 * give line segments, and the list of merges is replayed to find which objects each cluster holds.
 * The failure tests rely on errors being stored in the Hierarchy, so that the part finished before
 * the error can still be drawn. Rows grow downwards from 0 at the top to the baseline at 337, so a
 * higher merge has a smaller y.
 */
#include "dendrogram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/fpu.h"
#include "core/numtext.h"
#include "course_view.h"
#include "tables.h"
#include "testing/recording_canvas.h"
#include "testing/throws_text.h"

namespace hiergroup {
namespace {

using Ops = std::vector<std::string>;
using rt::Failure;
using rt::Raise;
using rt::testing::ThrowsText;

// What a build keeps besides the picture.
struct Built {
  rt::Real PixelsPerUnit = 0;
  // Keeps its zero when the build yields no dendrogram, as do leaves and TopPoints; PixelsPerUnit
  // and merges are copied before that is known.
  rt::Real LeafStep = 0;
  std::vector<Merge> merges;
  // Indexed by object number from 1, so entry 0 stays 0.
  LeafXs leaves{};
  // Indexed by the current cluster number. After the last merge one cluster is left, so entry 1 is
  // the top of the whole tree.
  Points TopPoints{};
};

// A build of a valid table: the axis drawn on `axis`, the dendrogram on `tree` (the same
// canvas unless a test wants them apart).
Built Build(rt::RecordingCanvas& axis, rt::RecordingCanvas& tree, int n,
            const std::vector<rt::Real>& upper, bool maximum) {
  // Comes before any arithmetic on the table. Tests that call scale or HierarchyOf directly make
  // this call themselves.
  rt::fpu::Init();
  const Hierarchy hierarchy = HierarchyOf(Symmetric(n, upper), n, maximum);
  EXPECT_TRUE(hierarchy.valid);
  // Reports the failure without stopping, so the axis is still drawn and the caller gets whatever
  // was built.
  if (hierarchy.failure) ADD_FAILURE() << hierarchy.failure->text;
  // The axis must be drawn before the tree: on a shared canvas, tests find operations by counting
  // from the axis pen at index 0 or back from the last bracket.
  DrawScale(hierarchy.axis, axis);
  Built built;
  built.PixelsPerUnit = hierarchy.axis.PixelsPerUnit;
  built.merges = hierarchy.merges;
  if (!hierarchy.dendrogram) return built;
  DrawDendrogram(*hierarchy.dendrogram, tree);
  built.LeafStep = hierarchy.dendrogram->LeafStep;
  built.leaves = hierarchy.dendrogram->leaves;
  built.TopPoints = hierarchy.dendrogram->TopPoints;
  return built;
}

Built Build(rt::RecordingCanvas& canvas, int n, const std::vector<rt::Real>& upper, bool maximum) {
  return Build(canvas, canvas, n, upper, maximum);
}

std::vector<std::string> TextsOf(const Ops& ops) {
  std::vector<std::string> texts;
  // rfind with position 0 can match only at the start, which makes it a prefix test.
  for (const std::string& op : ops)
    if (op.rfind("TextOut(", 0) == 0) texts.push_back(op);
  return texts;
}

TEST(DendrogramTest, TwoObjectsUnderMaximum) {
  rt::RecordingCanvas canvas;
  const Built state = Build(canvas, 2, {3}, true);
  EXPECT_EQ(state.PixelsPerUnit, 1011);
  // The typed 3 becomes the level 1/3, so f = 337 / (1/3) = 1011 and tick 1/k lies at 337 - 1011 /
  // k. Halves round to even, and a label is rounded from its own unrounded height, not from the
  // tick's row: tick 1/6 at 168.5 goes to 168, while its label at 163.5 goes to 164. Ticks above
  // the picture are still drawn, hence the negative rows.
  const Ops expected = {
      "Pen(0,0,0)",          "MoveTo(0,-674)",      "LineTo(15,-674)",      "TextOut(15,-679,1/1)",
      "MoveTo(0,-168)",      "LineTo(15,-168)",     "TextOut(15,-174,1/2)", "MoveTo(0,0)",
      "LineTo(15,0)",        "TextOut(15,-5,1/3)",  "MoveTo(0,84)",         "LineTo(15,84)",
      "TextOut(15,79,1/4)",  "MoveTo(0,135)",       "LineTo(15,135)",       "TextOut(15,130,1/5)",
      "MoveTo(0,168)",       "LineTo(15,168)",      "TextOut(15,164,1/6)",  "MoveTo(0,193)",
      "LineTo(15,193)",      "TextOut(15,188,1/7)", "Pen(0,0,0)",           "TextOut(25,322,x2)",
      "MoveTo(20,337)",      "LineTo(20,0)",        "LineTo(240,0)",        "LineTo(240,337)",
      "TextOut(245,322,x1)",
  };
  EXPECT_EQ(canvas.Ops(), expected);
}

TEST(DendrogramTest, ThreeObjectsUnderMinimum) {
  rt::RecordingCanvas canvas;
  const Built state = Build(canvas, kThreeObjects.n, kThreeObjects.upper, false);
  // The factor is 337 / (B + 0.2), here with B = 3: 337 / 3.2 = 105.3125. Level 1 then falls on
  // row 232 and level 3 on row 21.
  EXPECT_EQ(state.PixelsPerUnit, 105.3125);
  const Ops expected = {
      "Pen(0,0,0)",          "MoveTo(0,337)",     "LineTo(15,337)",     "TextOut(15,332,0)",
      "MoveTo(0,232)",       "LineTo(15,232)",    "TextOut(15,227,1)",  "MoveTo(0,126)",
      "LineTo(15,126)",      "TextOut(15,121,2)", "MoveTo(0,21)",       "LineTo(15,21)",
      "TextOut(15,16,3)",    "Pen(0,0,0)",        "TextOut(25,322,x2)", "MoveTo(20,337)",
      "LineTo(20,232)",      "LineTo(167,232)",   "LineTo(167,337)",    "TextOut(172,322,x1)",
      "MoveTo(93,232)",      "LineTo(93,21)",     "LineTo(313,21)",     "LineTo(313,337)",
      "TextOut(318,322,x3)",
  };
  EXPECT_EQ(canvas.Ops(), expected);
  EXPECT_EQ(state.LeafStep, 440.0 / 3);
  // The final bar runs from 93, the middle of the first cluster, to the leaf at 313, and its
  // middle is (93 + 313) / 2 = 203.
  EXPECT_EQ(state.TopPoints[1], (rt::Point{203, 21}));
}

TEST(DendrogramTest, PixelsAreRoundedOnceFromExtended) {
  // f = 1011; the level 1/6 (typed 6) lies at 337 - 1011 * 0.1666... = 168.50000000000000935
  // in Extended, which a Real-only evaluation would see as 168.5 and put on row 168.
  rt::RecordingCanvas canvas;
  Build(canvas, 3, {3, 6, 6}, true);
  // The log holds one Pen, then MoveTo, LineTo and TextOut for each tick. Three objects give 8
  // ticks at indices 1 to 24, so the tree's own Pen is at 25 and its first bracket takes 26 to 31.
  const Ops& ops = canvas.Ops();
  EXPECT_EQ(ops[1 + 5 * 3], "MoveTo(0,168)");  // the tick 1/6 itself sits exactly on 168.5
  const Ops bracket = {"TextOut(25,322,x1)", "MoveTo(20,337)",  "LineTo(20,169)",
                       "LineTo(167,169)",    "LineTo(167,337)", "TextOut(172,322,x3)"};
  EXPECT_EQ(Ops(ops.begin() + 1 + 8 * 3 + 1, ops.begin() + 1 + 8 * 3 + 7), bracket);
}

TEST(DendrogramTest, EqualLevelsShareTheirHeightAndEachClusterKeepsItsTop) {
  // n = 4, all equal: 1+2, then 3+4, then the two pairs, all at one height.
  rt::RecordingCanvas canvas;
  Build(canvas, 4, {2, 2, 2, 2, 2, 2}, false);
  const Ops& ops = canvas.Ops();
  // A bracket over two leaves takes six operations, two of them labels; the one joining two
  // clusters takes four. That gives 6 + 6 + 4 = 16. The last bracket's legs have no height here
  // but are still drawn.
  const Ops tail(ops.end() - 16, ops.end());
  // f = 337 / 2.2; level 2 at Round(337 - 306.36...) = 31.
  const Ops expected = {
      "TextOut(25,322,x2)", "MoveTo(20,337)",      "LineTo(20,31)",       "LineTo(130,31)",
      "LineTo(130,337)",    "TextOut(135,322,x1)", "TextOut(245,322,x4)", "MoveTo(240,337)",
      "LineTo(240,31)",     "LineTo(350,31)",      "LineTo(350,337)",     "TextOut(355,322,x3)",
      "MoveTo(75,31)",      "LineTo(75,31)",       "LineTo(295,31)",      "LineTo(295,31)",
  };
  EXPECT_EQ(tail, expected);
}

TEST(DendrogramTest, LeafPositionsFollowTheTable) {
  const std::vector<std::vector<int>> table = {
      {20, 240},
      {20, 167, 313},
      {20, 130, 240, 350},
      {20, 108, 196, 284, 372},
      {20, 93, 167, 240, 313, 387},
      {20, 83, 146, 209, 271, 334, 397},
      {20, 75, 130, 185, 240, 295, 350, 405},
      {20, 69, 118, 167, 216, 264, 313, 362, 411},
      {20, 64, 108, 152, 196, 240, 284, 328, 372, 416},
  };
  for (int n = 2; n <= kMaxObjects; ++n) {
    // Value max(i, j): objects 1 and 2 first, then each next object joins the one cluster,
    // so the j-th leaf drawn stands at 20 + Round(j * LeafStep).
    std::vector<rt::Real> upper;
    for (int i = 1; i <= n; ++i)
      for (int j = i + 1; j <= n; ++j) upper.push_back(j);
    rt::RecordingCanvas canvas;
    Build(canvas, n, upper, false);
    std::vector<int> xs;
    std::vector<std::string> labels;
    for (const std::string& op : canvas.Ops()) {
      int x = 0, y = 0;
      char label[8] = {};
      // The literal x before the number lets only leaf labels through, since axis labels start
      // with a digit. A label is written 5 pixels right of its leaf, which is why 5 is taken off
      // below.
      if (std::sscanf(op.c_str(), "TextOut(%d,%d,x%7[0-9])", &x, &y, label) == 3) {
        EXPECT_EQ(y, 322);
        xs.push_back(x - 5);
        labels.push_back(label);
      }
    }
    // Row 0 of the table is for two objects. For n = 3 the step is 440 / 3, so the leaves stand at
    // 20, 20 + 147 and 20 + 293.
    EXPECT_EQ(xs, table[n - 2]) << "n = " << n;
    // The first merge puts object 2 left of object 1; each later object is added on the right.
    std::vector<std::string> order = {"2", "1"};
    for (int k = 3; k <= n; ++k) order.push_back(std::to_string(k));
    EXPECT_EQ(labels, order) << "n = " << n;
  }
}

// "Минимум": x4 and x5 join at 3, x2 and x1 at 4, then x3 joins {x4, x5} at 5 and the rest at
// 6. Joined last, x3 still stands beside {x4, x5}, left of {x2, x1}.
TEST(LayoutTest, ObjectJoiningAClusterStandsBesideIt) {
  rt::RecordingCanvas axis;
  rt::RecordingCanvas tree;
  // Separate canvases keep the ticks out of the tree's log, which can then be compared whole.
  const Built built = Build(axis, tree, kJoiningLate.n, kJoiningLate.upper, false);
  EXPECT_EQ(built.merges, kJoiningLate.minimumMerges);
  EXPECT_EQ(built.leaves, (LeafXs{0, 372, 284, 196, 20, 108}));
  // f = 337 / 7.2 (B = 7, the sixth largest); levels 3, 4, 5, 6 at y = 197, 150, 103, 56.
  const Ops expected = {
      "Pen(0,0,0)",          "TextOut(25,322,x4)",  "MoveTo(20,337)",      "LineTo(20,197)",
      "LineTo(108,197)",     "LineTo(108,337)",     "TextOut(113,322,x5)", "TextOut(289,322,x2)",
      "MoveTo(284,337)",     "LineTo(284,150)",     "LineTo(372,150)",     "LineTo(372,337)",
      "TextOut(377,322,x1)", "MoveTo(64,197)",      "LineTo(64,103)",      "LineTo(196,103)",
      "LineTo(196,337)",     "TextOut(201,322,x3)", "MoveTo(130,103)",     "LineTo(130,56)",
      "LineTo(328,56)",      "LineTo(328,150)",
  };
  EXPECT_EQ(tree.Ops(), expected);
  EXPECT_EQ(built.TopPoints[1], (rt::Point{229, 56}));
}

// Which objects each merge joins, and the order in which the objects are first joined (two
// single objects joined to each other as a, then b).
struct Joined {
  // One entry per merge, in merge order, listing the objects of the cluster it forms.
  std::vector<std::vector<int>> clusters;
  std::vector<int> firstJoined;
};

// Replays the merges with the same renumbering of clusters that the merges' own a and b assume.
// Those numbers refer to the clusters present just before the merge, not to objects, so they
// cannot be read without replaying all earlier merges.
Joined Follow(const std::vector<Merge>& merges, int n) {
  // at[p] lists the objects of the cluster now numbered p; entry 0 is a filler because numbers
  // start at 1.
  std::vector<std::vector<int>> at(n + 1);
  for (int i = 1; i <= n; ++i) at[i] = {i};
  Joined joined;
  for (const Merge& merge : merges) {
    for (const int p : {merge.a, merge.b})
      if (at[p].size() == 1) joined.firstJoined.push_back(at[p].front());
    std::vector<int> cluster = at[merge.a];
    cluster.insert(cluster.end(), at[merge.b].begin(), at[merge.b].end());
    joined.clusters.push_back(cluster);
    // Clusters left alone move down in order and the new one takes the last number. With m = 4, a
    // = 1 and b = 3, old 2 becomes 1, old 4 becomes 2 and the joined cluster becomes 3.
    std::vector<std::vector<int>> next(1);
    for (int i = 1; i <= merge.m; ++i)
      if (i != merge.a && i != merge.b) next.push_back(at[i]);
    next.push_back(cluster);
    at = next;
  }
  return joined;
}

struct Segment {
  int x1, y1, x2, y2;
};

// Follows the pen through the log: MoveTo only sets the position, LineTo adds a segment from it
// and moves on. Pen and TextOut entries match neither pattern and leave the position alone.
std::vector<Segment> LinesOf(const Ops& ops) {
  std::vector<Segment> lines;
  int px = 0, py = 0;
  for (const std::string& op : ops) {
    int x = 0, y = 0;
    if (std::sscanf(op.c_str(), "MoveTo(%d,%d)", &x, &y) == 2) {
      px = x;
      py = y;
    } else if (std::sscanf(op.c_str(), "LineTo(%d,%d)", &x, &y) == 2) {
      // The ends are sorted so that x1 <= x2 and y1 <= y2; Cross depends on this, because its
      // comparisons assume ordered ends.
      lines.push_back({std::min(px, x), std::min(py, y), std::max(px, x), std::max(py, y)});
      px = x;
      py = y;
    }
  }
  return lines;
}

// A horizontal line crosses a vertical one when each passes strictly through the other.
bool Cross(const Segment& h, const Segment& v) {
  // Strict comparisons let lines touch. A stem from row 21 to 232 that ends on a bar at row 232 is
  // no crossing, since 232 < 232 is false. Segments of zero length, which equal levels produce,
  // cannot cross anything either.
  return h.y1 == h.y2 && v.x1 == v.x2 && h.x1 < v.x1 && v.x1 < h.x2 && v.y1 < h.y1 && h.y1 < v.y2;
}

// The x of each object's leaf, read from its label.
std::map<int, int> LeafXsOf(const Ops& ops) {
  std::map<int, int> xs;
  for (const std::string& op : ops) {
    int x = 0, y = 0, object = 0;
    if (std::sscanf(op.c_str(), "TextOut(%d,%d,x%d)", &x, &y, &object) == 3) {
      EXPECT_EQ(y, 322);
      // emplace refuses a key that is already there, so a second label for the same object is
      // caught instead of replacing the first.
      EXPECT_TRUE(xs.emplace(object, x - 5).second) << "x" << object << " labelled twice";
    }
  }
  return xs;
}

TEST(LayoutTest, RandomTablesNeverCrossAndKeepEveryClusterTogether) {
  // The seed fixes the engine's sequence, but how uniform_int_distribution maps it to values is up
  // to the standard library, so the tables and the count in split can differ between platforms.
  std::mt19937 engine(2024);
  for (const bool maximum : {false, true}) {
    int split = 0;  // tables whose first-joined order splits a cluster
    for (int n = 3; n <= kMaxObjects; ++n) {
      // The narrow range forces ties in larger tables: 10 objects need 45 values drawn from only
      // 15.
      std::uniform_int_distribution<int> value(1, n + 5);
      for (int run = 0; run < 300; ++run) {
        std::vector<rt::Real> upper(n * (n - 1) / 2);
        std::ostringstream table;
        for (rt::Real& v : upper) {
          v = value(engine);
          table << v << ' ';
        }
        SCOPED_TRACE(table.str() + (maximum ? "(maximum)" : "(minimum)"));
        rt::RecordingCanvas axis;
        rt::RecordingCanvas tree;
        const Built built = Build(axis, tree, n, upper, maximum);
        const std::map<int, int> xOf = LeafXsOf(tree.Ops());
        // Must stop the test on a mismatch, because the loops below index byX by j up to n - 1.
        ASSERT_EQ(static_cast<int>(xOf.size()), n);
        // Left-to-right rank of each object's leaf, and of its place in the first-joined order.
        std::vector<int> byX;
        for (const auto& [object, x] : xOf) byX.push_back(object);
        std::sort(byX.begin(), byX.end(), [&](int p, int q) { return xOf.at(p) < xOf.at(q); });
        std::map<int, int> rank, joinRank;
        for (int j = 0; j < n; ++j) rank[byX[j]] = j;
        const Joined joined = Follow(built.merges, n);
        // Relies on each object being single in exactly one merge, which gives firstJoined exactly
        // n entries.
        for (int j = 0; j < n; ++j) joinRank[joined.firstJoined[j]] = j;

        // Ranks are distinct, so a cluster is unbroken exactly when its span equals its size:
        // ranks 2, 3, 4 give 4 - 2 + 1 = 3, while ranks 1 and 3 give 3 for two objects.
        const auto together = [](const std::vector<int>& cluster, const std::map<int, int>& r) {
          int low = kMaxObjects, high = -1;
          for (const int object : cluster) {
            low = std::min(low, r.at(object));
            high = std::max(high, r.at(object));
          }
          return high - low + 1 == static_cast<int>(cluster.size());
        };
        bool joinOrderTogether = true;
        for (const std::vector<int>& cluster : joined.clusters) {
          EXPECT_TRUE(together(cluster, rank));
          joinOrderTogether = joinOrderTogether && together(cluster, joinRank);
        }
        // Where the first-joined order keeps every cluster together it stays the order.
        if (joinOrderTogether) {
          EXPECT_EQ(byX, joined.firstJoined);
        } else {
          ++split;
        }
        // The sort would hide two leaves at the same x, so neighbours must differ strictly.
        for (int j = 1; j < n; ++j) EXPECT_LT(xOf.at(byX[j - 1]), xOf.at(byX[j]));

        const std::vector<Segment> lines = LinesOf(tree.Ops());
        // Each pair is tried in both roles; Cross itself rejects a segment that has the wrong
        // direction for its role.
        for (const Segment& h : lines)
          for (const Segment& v : lines) EXPECT_FALSE(Cross(h, v));
      }
    }
    // The tables include many that the first-joined order would have drawn crossed.
    EXPECT_GT(split, 300) << (maximum ? "maximum" : "minimum");
  }
}

TEST(ScaleTest, MinimumWithTwoObjectsPutsTheMergeAtTheTopOfTheAxis) {
  rt::RecordingCanvas canvas;
  const Built state = Build(canvas, 2, {5}, false);
  EXPECT_DOUBLE_EQ(state.PixelsPerUnit, 337 / 5.2);
  const Ops ops = canvas.Ops();
  EXPECT_EQ(TextsOf(ops).size(), 6u + 2u);    // ticks 0 .. 5 and the two leaves
  EXPECT_EQ(ops[1 + 5 * 3], "MoveTo(0,13)");  // tick 5 at Round(337 - 5 * 64.8...)
  // The only bracket fills the last six operations: label, MoveTo, three LineTo, label. The fourth
  // from the end is therefore the left leg's upper end, on the same row as tick 5.
  EXPECT_EQ(ops[ops.size() - 4], "LineTo(20,13)");
}

TEST(ScaleTest, MinimumWithTooFewValuesHasOneTickAtZero) {
  rt::fpu::Init();
  rt::RecordingCanvas canvas;
  const Axis axis = scale(Symmetric(3, {0, 0, 2}), 3, false);
  DrawScale(axis, canvas);
  const rt::Real f = axis.PixelsPerUnit;
  // The two zeros keep B at 0 although the largest value is 2, so the factor is 337 / 0.2 = 1685.
  // The added 0.2 is what keeps this from dividing by zero.
  EXPECT_EQ(f, 1685);
  EXPECT_EQ(canvas.Ops(),
            (Ops{"Pen(0,0,0)", "MoveTo(0,337)", "LineTo(15,337)", "TextOut(15,332,0)"}));
}

TEST(ScaleTest, MaximumWithMoreObjectsSpreadsTheLevelsAndHasNPlusFiveTicks) {
  rt::fpu::Init();
  rt::RecordingCanvas canvas;
  Matrix m = Symmetric(4, {2, 4, 4, 4, 4, 4});
  // scale expects values the criterion has already been applied to; under the maximum these are
  // reciprocals, here 0.5 and 0.25. HierarchyOf, by contrast, is given the typed values.
  ApplyCriterion(m, 4, true);
  const Axis axis = scale(m, 4, true);
  DrawScale(axis, canvas);
  const rt::Real f = axis.PixelsPerUnit;
  EXPECT_EQ(f, 337 / (0.5 / 2));
  const auto texts = TextsOf(canvas.Ops());
  ASSERT_EQ(texts.size(), 9u);
  // f = 337 / 0.25 = 1348, so tick 1/9 lies at 337 - 149.78 = 187.22 and its label, 5 higher,
  // rounds to 182. Four objects give 4 + 5 = 9 ticks.
  EXPECT_EQ(texts.back(), "TextOut(15,182,1/9)");
}

// Ticks of the minimum axis as (y, text).
std::vector<std::pair<int, std::string>> MinimumTicks(rt::Real value) {
  rt::fpu::Init();
  rt::RecordingCanvas canvas;
  // Only the axis is drawn, so each TextOut in the log is a tick label; adding 5 to its y gives
  // back the tick's row.
  DrawScale(scale(Symmetric(2, {value}), 2, false), canvas);
  std::vector<std::pair<int, std::string>> ticks;
  for (const std::string& op : canvas.Ops()) {
    int x = 0, y = 0;
    char text[64] = {};
    if (std::sscanf(op.c_str(), "TextOut(%d,%d,%63[^)])", &x, &y, text) == 3)
      ticks.emplace_back(y + 5, text);
  }
  return ticks;
}

TEST(ScaleTest, MinimumAxisHasATickPerUnitUpTo337) {
  const auto ticks = MinimumTicks(337);
  // Ticks 0 to 337 make 338. The factor is 337 / 337.2, a little under one pixel per unit, so the
  // top tick at 0.2 rounds to row 0.
  ASSERT_EQ(ticks.size(), 338u);
  EXPECT_EQ(ticks.front(), (std::pair<int, std::string>{337, "0"}));
  EXPECT_EQ(ticks[100].second, "100");
  EXPECT_EQ(ticks.back(), (std::pair<int, std::string>{0, "337"}));
}

TEST(ScaleTest, LargerValuesGetARoundStepAtTrueHeights) {
  struct Case {
    rt::Real value;
    std::vector<std::pair<int, std::string>> first3;
    std::size_t count;
    std::pair<int, std::string> last;
  };
  // 338 is the first whole value past the one-tick-per-unit range. Its step of 20 gives 0 to 320,
  // or 17 ticks, and 320 lies at 337 - 320 * 337 / 338.2 = 18.1. The last tick is the largest
  // multiple of the step within the value, not the value itself.
  const std::vector<Case> cases = {
      {338, {{337, "0"}, {317, "20"}, {297, "40"}}, 17, {18, "320"}},
      {1e9, {{337, "0"}, {320, "50000000"}, {303, "100000000"}}, 21, {0, "1000000000"}},
      {123456, {{337, "0"}, {310, "10000"}, {282, "20000"}}, 13, {9, "120000"}},
  };
  for (const Case& c : cases) {
    const auto ticks = MinimumTicks(c.value);
    // Stops before begin() + 3 and back() are used on a list that may be too short.
    ASSERT_EQ(ticks.size(), c.count) << c.value;
    // The parentheses matter: with braces, the vector would hold the two iterators instead of the
    // range between them.
    EXPECT_EQ(std::vector(ticks.begin(), ticks.begin() + 3), c.first3) << c.value;
    EXPECT_EQ(ticks.back(), c.last) << c.value;
  }
}

TEST(ScaleTest, HugeValuesStillGiveAFewTicksAndAWholeDendrogram) {
  for (const rt::Real value : {1e300, 1.7e308}) {
    const auto ticks = MinimumTicks(value);
    EXPECT_GE(ticks.size(), 10u) << value;
    EXPECT_LE(ticks.size(), 21u) << value;
    EXPECT_EQ(ticks.front(), (std::pair<int, std::string>{337, "0"}));
    // Each tick must land on a row of its own, strictly above the one before.
    for (std::size_t k = 1; k < ticks.size(); ++k) EXPECT_LT(ticks[k].first, ticks[k - 1].first);
    EXPECT_GE(ticks.back().first, 0);
  }
  rt::RecordingCanvas canvas;
  const Built state = Build(canvas, 3, {1e300, 2e300, 3e300}, false);
  EXPECT_EQ(canvas.Ops().back(), "TextOut(318,322,x3)");
  // The factor is of the order of 1e-298, tiny but still a non-zero Real.
  EXPECT_GT(state.PixelsPerUnit, 0);
}

TEST(FailureTest, MaximumWithoutObjectsFailsBeforeAnyTick) {
  rt::fpu::Init();
  rt::RecordingCanvas canvas;
  // HierarchyOf stores the error instead of throwing it, so DrawHierarchy can still draw what came
  // before: here only the axis pen. Raise turns the stored Failure back into the exception.
  const Hierarchy built = HierarchyOf(Matrix{}, 0, true);
  DrawHierarchy(built, canvas);
  ASSERT_TRUE(built.failure.has_value());
  EXPECT_TRUE(ThrowsText<rt::FloatError>([&] { Raise(*built.failure); }, rt::kDivByZeroText));
  EXPECT_EQ(canvas.Ops(), (Ops{"Pen(0,0,0)"}));
}

TEST(FailureTest, MaximumWithAllZeroValuesFails) {
  rt::fpu::Init();
  // Called directly, scale throws; only a build through HierarchyOf turns the error into a stored
  // failure.
  EXPECT_THROW(scale(Matrix{}, 4, true), rt::FloatError);
}

TEST(FailureTest, MinimumWithoutObjectsDrawsTheAxisThenFailsBeforeAnyMerge) {
  rt::fpu::Init();
  rt::RecordingCanvas canvas;
  const Hierarchy built = HierarchyOf(Matrix{}, 0, false);
  DrawHierarchy(built, canvas);
  EXPECT_TRUE(built.merges.empty());
  EXPECT_FALSE(built.dendrogram.has_value());
  // Under the minimum the axis survives n = 0, since its divisor is 0 + 0.2. The division by zero
  // comes later, in the leaf step of 440 / n, so one tick is drawn and no merge is made.
  EXPECT_EQ(built.failure, (Failure{Failure::Kind::FloatingPoint, rt::kDivByZeroText}));
  EXPECT_TRUE(ThrowsText<rt::FloatError>([] { LeafStepOf(0); }, rt::kDivByZeroText));
  EXPECT_EQ(canvas.Ops(),
            (Ops{"Pen(0,0,0)", "MoveTo(0,337)", "LineTo(15,337)", "TextOut(15,332,0)"}));
}

TEST(FailureTest, MaximumFactorBeyondTheRealRangeIsAnOverflow) {
  // Typed values near the largest Real have reciprocals so small that 337 / B overflows.
  rt::fpu::Init();
  Matrix m = Symmetric(2, {1e308});
  ApplyCriterion(m, 2, true);
  // The reciprocal is 1e-308, and 337 / 1e-308 = 3.37e310 lies beyond the largest Real, about
  // 1.8e308.
  EXPECT_TRUE(ThrowsText<rt::FloatError>([&] { scale(m, 2, true); }, rt::kOverflowText));
}

}  // namespace
}  // namespace hiergroup

namespace hiergroup {
namespace {

// Road distances between five towns, 45 to 200 km, opened from a file: the picture reads under
// both criteria, in the main window and in the step window. Labels of the axis stand a label's
// height apart and inside the picture; every line of the picture stays inside the area. Typed,
// the same table keeps the axis it has always had.
TEST(ReadableAxisTest, FiveTownsOpenedReadUnderBothCriteria) {
  const GridTexts towns = {{"0", "45", "120", "200", "160"},
                           {"45", "0", "95", "180", "150"},
                           {"120", "95", "0", "110", "70"},
                           {"200", "180", "110", "0", "60"},
                           {"160", "150", "70", "60", "0"}};
  for (const bool maximum : {false, true}) {
    SCOPED_TRACE(maximum ? "maximum" : "minimum");
    const Hierarchy typed = BuildHierarchy(towns, 5, maximum);
    ASSERT_FALSE(typed.failure.has_value());
    // DistMatrix goes to scale without an ApplyCriterion call because it already holds the values
    // the criterion works on; applying it again would invert them back under the maximum.
    const Axis today = scale(typed.DistMatrix, 5, maximum);
    EXPECT_EQ(typed.axis.ticks, today.ticks);
    EXPECT_EQ(typed.axis.PixelsPerUnit, today.PixelsPerUnit);
    const Hierarchy built = BuildHierarchy(towns, 5, maximum, {}, TableSource::opened);
    ASSERT_FALSE(built.failure.has_value());
    // Shows that the source of the table reaches the axis: the same numbers must give other ticks
    // when opened than when typed.
    EXPECT_NE(built.axis.ticks, today.ticks);
    rt::RecordingCanvas main;
    DrawHierarchy(built, main);
    rt::RecordingCanvas step;
    const CourseView view(built, {});
    // Steps count from 0, so this draws the last one.
    view.Draw(view.Count() - 1, step);
    for (const rt::RecordingCanvas* canvas : {&main, &step}) {
      std::vector<int> labelTops;
      int lines = 0;
      for (const std::string& op : canvas->Ops()) {
        int x = 0;
        int y = 0;
        char text[64] = {};
        // Axis labels are written at x = 15, while leaf labels start at 25, so the fixed 15 keeps
        // the leaves out.
        if (std::sscanf(op.c_str(), "TextOut(15,%d,%63[^)])", &y, text) == 2) {
          labelTops.push_back(y);
        } else if (std::sscanf(op.c_str(), "LineTo(%d,%d)", &x, &y) == 2 ||
                   std::sscanf(op.c_str(), "MoveTo(%d,%d)", &x, &y) == 2) {
          ++lines;
          EXPECT_GE(y, 0) << op;
          EXPECT_LE(y, kBaseline) << op;
        }
      }
      EXPECT_GT(lines, 0);
      // front() and back() below need a non-empty list, so this has to stop the test.
      ASSERT_GE(labelTops.size(), 3u);
      // Spacing is compared between neighbours, which requires the labels in order of height,
      // whatever order they were drawn in.
      std::sort(labelTops.begin(), labelTops.end());
      EXPECT_GE(labelTops.front(), 0);
      EXPECT_LE(labelTops.back() + 13, kAreaHeight);
      for (std::size_t k = 1; k < labelTops.size(); ++k)
        EXPECT_GE(labelTops[k] - labelTops[k - 1], 13);
    }
    // The highest merge stands just below the top edge.
    int highest = kBaseline;
    // Levels are pixel rows, so the highest merge is the smallest one; starting at the baseline
    // lets any bracket above it take over.
    for (const Bracket& bracket : built.dendrogram->brackets)
      highest = std::min(highest, bracket.level);
    EXPECT_EQ(highest, kHighestMerge);
  }
}

}  // namespace
}  // namespace hiergroup

namespace hiergroup {
namespace {

// Many leaves: every bracket is drawn, and the labels stand at least kLabelSpacing pixels
// apart, every k-th leaf from the left, the first one labelled.
TEST(ManyLeavesTest, LabelsEveryKthLeafWithoutTouching) {
  const int n = 300;
  TableValues table{n, std::vector<rt::Real>(static_cast<std::size_t>(n) * n, 0), {}};
  // Fills both halves from one formula so the table stays symmetric, and leaves the diagonal at 0.
  // Values run from 1 to 50, so with 44850 pairs ties are everywhere.
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      table.numbers[static_cast<std::size_t>(i) * n + j] =
          table.numbers[static_cast<std::size_t>(j) * n + i] = 1 + (i * 31 + j * 17) % 50;
  const Hierarchy built = BuildHierarchy(table, false);
  ASSERT_TRUE(built.dendrogram.has_value());
  EXPECT_EQ(built.dendrogram->brackets.size(), static_cast<std::size_t>(n - 1));
  std::vector<int32_t> xs;
  // A bracket side carries a label only where it ends in a leaf chosen for labelling, so most
  // sides are empty here. Brackets come in merge order, hence the sort by x that follows.
  for (const Bracket& bracket : built.dendrogram->brackets)
    for (const auto& label : {bracket.before, bracket.after})
      if (label) xs.push_back(label->at.x);
  std::sort(xs.begin(), xs.end());
  ASSERT_GE(xs.size(), 8u);
  // The extra 1 counts the label at the left end: a span of k spacings has room for k + 1 labels.
  EXPECT_LE(xs.size(), static_cast<std::size_t>(kLeafSpan / kLabelSpacing + 1));
  EXPECT_EQ(xs.front(), kLeftLeaf + 5);
  // Leaf positions are rounded to whole pixels, so two labels at least kLabelSpacing apart before
  // rounding can end up one pixel closer.
  for (std::size_t k = 1; k < xs.size(); ++k) EXPECT_GE(xs[k] - xs[k - 1], kLabelSpacing - 1);
  // Every leaf stands inside the picture, the last one included.
  for (int object = 1; object <= n; ++object) {
    const int32_t x = built.dendrogram->leaves[static_cast<std::size_t>(object)];
    EXPECT_GE(x, kLeftLeaf) << object;
    EXPECT_LT(x, kAreaWidth) << object;
  }
}

}  // namespace
}  // namespace hiergroup
