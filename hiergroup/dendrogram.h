// The picture of a build on the paint area: the value axis with its ticks (`DrawScale`, which
// also gives the pixels per unit), where the leaves stand (`LayoutLeaves`, from the finished
// merges) and the dendrogram itself, one bracket per merge. Talks only to the canvas; keeps
// nothing for redrawing. The grouping that finds the merges lives in grouping.h.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/canvas.h"
#include "grouping.h"
#include "core/point.h"

namespace hiergroup {

// The drawing area; the row y = kBaseline just below it is the level of value 0, so the axis
// runs kBaseline pixels from value 0 up to the top edge.
inline constexpr int32_t kAreaWidth = 449;
inline constexpr int32_t kAreaHeight = 337;
inline constexpr int32_t kBaseline = kAreaHeight;
inline constexpr int32_t kLeftLeaf = 20;
// The leaves of n objects stand kLeafSpan / n pixels apart.
inline constexpr int32_t kLeafSpan = 440;
// Up to this many whole units the minimum axis has a tick per unit (at most one per pixel row).
inline constexpr int32_t kMaxUnitTicks = kBaseline;
// Above that the ticks go at a round step giving at most this many intervals.
inline constexpr int32_t kMaxStepIntervals = 20;

// Positions 1 to 10 of the current clusters (index 0 unused).
using Points = std::array<rt::Point, kMaxObjects + 1>;
// The x of the leaf of objects 1 to 10 (index 0 unused); every leaf rises from the baseline.
using LeafXs = std::array<int32_t, kMaxObjects + 1>;

// Draws the axis for `dir` (true: maximum criterion) and returns the pixels per unit f.
rt::Real DrawScale(rt::Canvas& canvas, const Matrix& dist, Matrix& next, int n, bool dir);

// The horizontal spacing of the leaves, kLeafSpan / n; no objects is the division-by-zero
// error.
rt::Real LeafStepOf(int n);

// Where the n leaves stand, so that the leaves of every cluster stand side by side. The order
// comes from the finished tree, walked from the last merge down: at each merge the branch
// holding the leaf that is joined first (the left one of a first pair) goes left. Leaf j from
// the left stands at 20 + Round(j * leafStep), except the right leaf of two single objects
// joined to each other, which stands Round(leafStep) right of its partner.
LeafXs LayoutLeaves(const std::vector<Merge>& merges, int n, rt::Real leafStep);

// Draws one bracket per merge, in order, from the leaves where `leaves` puts them, at the
// pixels per unit f. `topPoints` follows the clusters as JoinPair renumbers them (the top of
// each current cluster: its leaf, or the middle of its bracket's horizontal line), with
// `nextTopPoints` as the renumbering's scratch.
void DrawDendrogram(rt::Canvas& canvas, const std::vector<Merge>& merges, const LeafXs& leaves,
                    rt::Real leafStep, rt::Real f, Points& topPoints, Points& nextTopPoints);

}  // namespace hiergroup
