// One build of the hierarchy ("Построить иерархию") as plain data: the table read and
// transformed by the criterion, the check's verdict, the value axis (`scale`), the merges of
// the grouping and the layout of the dendrogram in pixels of the picture, or the error that
// stopped the build and what it had completed by then. The drawing of it lives in
// dendrogram.h; the grouping itself in grouping.h.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/point.h"
#include "course.h"
#include "grouping.h"

namespace hiergroup {

// The drawing area; the row y = kBaseline just below it is the level of value 0, so the axis
// runs kBaseline pixels from value 0 up to the top edge.
inline constexpr int32_t kAreaWidth = 449;
inline constexpr int32_t kAreaHeight = 337;
inline constexpr int32_t kBaseline = kAreaHeight;
inline constexpr int32_t kLeftLeaf = 20;
// The leaves of n objects stand kLeafSpan / n pixels apart.
inline constexpr int32_t kLeafSpan = 440;
// Beyond kMaxObjects objects a leaf label is given at least this many pixels.
inline constexpr int32_t kLabelSpacing = 36;
// Up to this many whole units the minimum axis has a tick per unit (at most one per pixel row).
inline constexpr int32_t kMaxUnitTicks = kBaseline;
// Above that the ticks go at a round step giving at most this many intervals.
inline constexpr int32_t kMaxStepIntervals = 20;

// Positions 1 to n of the current clusters (index 0 unused).
using Points = std::vector<rt::Point>;
// The x of the leaf of objects 1 to n (index 0 unused); every leaf rises from the baseline.
using LeafXs = std::vector<int32_t>;

// A text on the picture, its top left corner at `at`.
struct Label {
  rt::Point at;
  std::string text;
  friend bool operator==(const Label&, const Label&) = default;
};

// One tick of the value axis: a short line at height y from the left edge, its text at textY.
struct Tick {
  int32_t y = 0;
  int32_t textY = 0;
  std::string text;
  friend bool operator==(const Tick&, const Tick&) = default;
};

struct Axis {
  rt::Real base = 0;           // B: the value the axis is scaled on
  rt::Real PixelsPerUnit = 0;  // f: pixels per unit of matrix value
  std::vector<Tick> ticks;
};

// The value axis for the (transformed) matrix of n objects under `dir` (true: maximum): the
// base value, the pixels per unit and the ticks. A factor beyond the Real range (B = 0 under
// the maximum, or B too small) throws the floating-point error.
Axis scale(const Matrix& dist, int n, bool dir);

// Whether the axis of a table opened from a file cannot be read: under the minimum criterion
// when one unit is less than kReadableUnit pixels high; under the maximum when no tick's label
// starts inside the area or a merge would be drawn above it.
inline constexpr int32_t kReadableUnit = 13;
bool AxisUnreadable(const Axis& axis, const std::vector<Merge>& merges, bool dir);

// The readable axis: the highest finite merge at y = kHighestMerge, value 0 (a reciprocal of 0
// under the maximum) at the baseline; ticks at round values 1, 2 or 5 times a power of ten
// (under the maximum at 1/v for round v, labelled "1/v"), their labels inside the picture and
// at least a label's height apart. Keeps `today` when every merge is at level 0.
inline constexpr int32_t kHighestMerge = 13;
Axis ReadableAxis(const std::vector<Merge>& merges, bool dir, const Axis& today);

// One merge drawn as a bracket: lines from the left member's top `from` up to the level, across
// to the right member's top `to` and down to it. Two single objects get their labels before
// and after the lines, a single object joined to a cluster after them.
struct Bracket {
  std::optional<Label> before;
  rt::Point from;
  int32_t level = 0;
  rt::Point to;
  std::optional<Label> after;
  rt::Point top;  // the joined cluster's top: where its own line will end
  friend bool operator==(const Bracket&, const Bracket&) = default;
};

struct Dendrogram {
  rt::Real LeafStep = 0;
  LeafXs leaves;
  std::vector<Bracket> brackets;  // one per merge, in order
  Points TopPoints;               // the top point of each cluster left after the last merge
};

// The horizontal spacing of the leaves, kLeafSpan / n; no objects is the division-by-zero
// error.
rt::Real LeafStepOf(int n);

// Where the n leaves stand, so that the leaves of every cluster stand side by side. The order
// comes from the finished tree, walked from the last merge down: at each merge the branch
// holding the leaf that is joined first (the left one of a first pair) goes left. Leaf j from
// the left stands at 20 + Round(j * leafStep), except the right leaf of two single objects
// joined to each other, which stands Round(leafStep) right of its partner.
LeafXs LayoutLeaves(const std::vector<Merge>& merges, int n, rt::Real leafStep);

// What the leaves are labelled with: "x" and the object's number, or the object's name where
// it has one, cut by `fit` to the pixels its leaf has (up to the next leaf to the right, or to
// the edge of the picture); `fit` measures in the picture's font.
struct LeafNames {
  std::vector<std::string> names;  // by object from 1, as many as objects, or none
  std::function<std::string(const std::string& name, int32_t width)> fit;
};

// The leaves and one bracket per merge of n objects at the pixels per unit f, following the
// top point of each cluster as the merges renumber them.
Dendrogram LayoutDendrogram(const std::vector<Merge>& merges, int n, rt::Real f,
                            const LeafNames& names = {});

// Everything one build shows. A build stops at the first error; what it completed before stays:
// the axis is drawn once the check has passed (only its pen when the factor failed), the
// dendrogram once its layout is made.
struct Hierarchy {
  int n = 0;
  bool maximum = true;
  // The values read, transformed by the criterion as far as the build got.
  Matrix DistMatrix{};
  // The check's verdict; false also when the build stopped before the check.
  bool valid = false;
  Axis axis;
  std::vector<Merge> merges;
  std::optional<Dendrogram> dendrogram;
  std::optional<rt::Failure> failure;
  // How the build went, step by step (course.h): its last step is what the window shows.
  Course course;
};

// The texts of the grid's n x n cells, [row][column] from 0 as the grid numbers them.
using GridTexts = std::vector<std::vector<std::string>>;

// Where the table shown comes from: a table opened from a file gets the readable axis where
// its own cannot be read; a typed or filled one keeps its axis whatever it shows.
enum class TableSource { typed, opened };

// A whole build from the cells' texts: read row by row (the first text that is not a number
// stops it), the criterion, the check, the axis, the grouping, the layout.
Hierarchy BuildHierarchy(const GridTexts& cells, int n, bool maximum, const LeafNames& names = {},
                         TableSource source = TableSource::typed);

// A table beyond what can be typed as the window holds it: its numbers row by row and the texts
// the user has typed over some of them, by (row, column) from 0.
struct TableValues {
  int n = 0;
  std::vector<rt::Real> numbers;
  std::map<std::pair<int, int>, std::string> typed;
  // The text a cell shows: what was typed there, or its number.
  std::string Text(int row, int column) const;
};

// A whole build from such a table: read row by row (the first typed text that is not a number
// stops it), then as BuildHierarchy goes on.
Hierarchy BuildHierarchy(const TableValues& table, bool maximum, const LeafNames& names = {},
                         TableSource source = TableSource::typed);

// The same from the values as read.
Hierarchy HierarchyOf(Matrix values, int n, bool maximum, const LeafNames& names = {},
                      TableSource source = TableSource::typed);

}  // namespace hiergroup
