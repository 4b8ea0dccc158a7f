// The picture of probclass on its 640 x 473 paint area: the frame, the two weighted class
// densities (one pixel per feature unit, 210000 pixels per unit of density, zero line at
// y = 470) and the green threshold line.
#pragma once

#include <cstdint>
#include <string>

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
void DrawThresholdIn(rt::Canvas& canvas, Extended threshold, rt::Color color);

// The areas behind the two sums at `threshold`, shaded under the weighted curves (drawn before
// them), within the frame: under class 2 from kScanStart up to the threshold (false alarm),
// under class 1 from the threshold up to kMissLimit (miss).
inline constexpr rt::Color kFalseAlarmShade{170, 190, 255};
inline constexpr rt::Color kMissShade{255, 185, 185};
void ShadeFalseAlarm(rt::Canvas& canvas, const Estimates& estimates, Extended p2,
                     Extended threshold);
void ShadeMiss(rt::Canvas& canvas, const Estimates& estimates, Extended p1, Extended threshold);

// The picture of a press, as far as the press got: the frame; from the estimates on, the curves
// and the frame again; from the miss sum on, the threshold line. The curves evaluate the
// densities at their columns, so a zero deviation stops the drawing with its floating-point
// error right after the frame, where the press has always stopped.
void DrawResult(const Classification& result, rt::Canvas& canvas);

// What the picture of a completed press shows, for screen readers: the curves, the threshold
// and the three figures as the fields show them.
std::string PictureDescription(const Classification& result);

}  // namespace probclass
