// The picture of probclass on its 640 x 473 paint area: the frame, the two weighted class
// densities (one pixel per feature unit, 210000 pixels per unit of density, zero line at
// y = 470) and the green threshold line.
#pragma once

#include <cstdint>

#include "core/canvas.h"
#include "densities.h"

namespace probclass {

// The paint area; the curves run over its columns and one beyond, where they are clipped.
inline constexpr int32_t kAreaWidth = 640;
inline constexpr int32_t kAreaHeight = 473;

void DrawFrame(rt::Canvas& canvas);
// Class 1 in red, then class 2 in blue, each starting from the top-left corner. On a canvas
// finer than its pixels the curves are sampled on its fine grid.
void DrawDensities(rt::Canvas& canvas, const Estimates& estimates, Extended p1, Extended p2);
void DrawThreshold(rt::Canvas& canvas, Extended threshold);

}  // namespace probclass
