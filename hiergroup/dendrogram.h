// The picture of a build on the paint area: the value axis with its ticks, then the dendrogram,
// one bracket per merge, both as hierarchy.h has laid them out. Talks only to the canvas and
// computes nothing; keeps nothing for redrawing.
#pragma once

#include <cstddef>
#include <vector>

#include "core/canvas.h"
#include "hierarchy.h"

namespace hiergroup {

// The axis: the black pen, then each tick with its text.
void DrawScale(const Axis& axis, rt::Canvas& canvas);

// The black pen, then each bracket in order with the labels of its leaves.
void DrawDendrogram(const Dendrogram& dendrogram, rt::Canvas& canvas);

// Part of the dendrogram, as the step window shows it: the first `shown` brackets, each in its
// colour from `colors` (black beyond them), then the labels of the brackets not shown yet, so
// that every leaf is named from the start.
struct DendrogramPart {
  std::size_t shown = 0;
  std::vector<rt::Color> colors;
};
void DrawDendrogramPart(const Dendrogram& dendrogram, const DendrogramPart& part,
                        rt::Canvas& canvas);

// What the build completed: nothing before the check passed, then the axis, then the
// dendrogram once it was laid out.
void DrawHierarchy(const Hierarchy& built, rt::Canvas& canvas);

}  // namespace hiergroup
