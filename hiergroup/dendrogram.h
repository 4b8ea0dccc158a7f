// The picture of a build on the paint area: the value axis with its ticks, then the dendrogram,
// one bracket per merge, both as hierarchy.h has laid them out. Talks only to the canvas and
// computes nothing; keeps nothing for redrawing.
#pragma once

#include "core/canvas.h"
#include "hierarchy.h"

namespace hiergroup {

// The axis: the black pen, then each tick with its text.
void DrawScale(const Axis& axis, rt::Canvas& canvas);

// The black pen, then each bracket in order with the labels of its leaves.
void DrawDendrogram(const Dendrogram& dendrogram, rt::Canvas& canvas);

// What the build completed: nothing before the check passed, then the axis, then the
// dendrogram once it was laid out.
void DrawHierarchy(const Hierarchy& built, rt::Canvas& canvas);

}  // namespace hiergroup
