// The picture of a build on the paint area: the value axis with its ticks (`DrawScale`, which
// also gives the pixels per unit) and the dendrogram, one bracket per merge drawn the moment
// the grouping finds it. Talks only to the canvas; keeps nothing for redrawing.
#pragma once

#include <array>
#include <cstdint>

#include "canvas.h"
#include "grouping.h"

namespace hiergroup {

// The drawing area is 449 x 337; the row y = 337 just below it is the level of value 0.
inline constexpr int32_t kBaseline = 337;
inline constexpr int32_t kLeftLeaf = 20;
// Up to this many whole units the minimum axis has a tick per unit (at most one per pixel row).
inline constexpr int32_t kMaxUnitTicks = 337;
// Above that the ticks go at a round step giving at most this many intervals.
inline constexpr int32_t kMaxStepIntervals = 20;

struct Point {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};
// Positions 1 to 10 of the current clusters (index 0 unused).
using Points = std::array<Point, kMaxObjects + 1>;

// Everything the program keeps between events besides the controls.
struct HierState {
  uint8_t ObjectCount = 0;
  Matrix DistMatrix{};
  Matrix NextMatrix{};
  rt::Real LeafStep = 0;
  rt::Real PixelsPerUnit = 0;
  Points TopPoints{};
  Points NextTopPoints{};
};

// What lives for one build only: the object number at each current position, and how many
// objects are not drawn as leaves yet (they are always the positions 1 .. UndrawnCount).
struct LeafState {
  std::array<int, kMaxObjects + 1> LeafLabels{};
  int32_t UndrawnCount = 0;
};

// The base value B of the axis from the (transformed) matrix of n objects, using `next` as
// scratch: under the maximum criterion the largest entry, under the minimum one the
// (2n - 4)-th largest, and the one entry itself when n = 2.
rt::Real BaseValue(const Matrix& dist, Matrix& next, int n, bool dir);

// Draws the axis for `dir` (true: maximum criterion) and returns the pixels per unit f.
rt::Real DrawScale(rt::Canvas& canvas, const Matrix& dist, Matrix& next, int n, bool dir);

// The undrawn leaves share this point, right of every drawn cluster.
Point LeafPoint(int n, int32_t undrawn, rt::Real leafStep);

// Draws the dendrogram of state.DistMatrix (consumed by the grouping) with the factor
// state.PixelsPerUnit already set.
void DrawDendrogram(rt::Canvas& canvas, HierState& state);

// The two halves of one merge: its bracket, which returns the joined cluster's top point,
// and the renumbering of labels and top points that goes with JoinPair.
Point DrawMerge(rt::Canvas& canvas, const HierState& state, LeafState& leaves,
                const Merge& merge);
void RenumberLeaves(HierState& state, LeafState& leaves, const Merge& merge, Point joinedTop);

}  // namespace hiergroup
