// The picture of probclass on its 640 x 473 paint area: the frame, the two weighted class
// densities (one pixel per feature unit, 210000 pixels per unit of density, zero line at
// y = 470) and the green threshold line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/canvas.h"
#include "densities.h"
#include "sample_scan.h"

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

// The picture of a press on opened samples, which follows the data: the scan's range [lo, hi]
// across the area's columns 0 .. kAreaWidth - 1, the weighted densities from the value axis
// (row kSampleAxisRow) up, the higher weighted peak at 90 % of the height above the axis, the
// threshold as the green line and the other crossing, where there is one, as a dashed green
// line; under the axis round tick labels.
inline constexpr int32_t kSampleAxisRow = 452;
// What the drawing assumes of a label's width (the widest digit of the picture's font and a
// gap of one more between labels).
inline constexpr int32_t kTickCharWidth = 7;

struct SampleFrame {
  Extended lo = 0, hi = 1;
  Extended peak = 1;  // the weighted density drawn at 90 % of the height

  Extended ValueAt(Extended column) const;  // the feature value at a (fractional) column
  int32_t Column(Extended x) const;
  // The row of weighted density `g` on a grid of `f` steps per pixel.
  int32_t Row(Extended g, int32_t f = 1) const;
};

SampleFrame FrameOf(const SampleClassification& result);

// One tick of the value axis: its column and its label, whose left end is at `left`.
struct AxisTick {
  int32_t column = 0;
  int32_t left = 0;
  std::string text;
  friend bool operator==(const AxisTick&, const AxisTick&) = default;
};

// The ticks of [lo, hi] over the area's columns at the smallest round step (1, 2 or 5 times a
// power of ten) whose labels, kTickCharWidth a character, keep at least one character's width
// between them and stay inside the frame.
std::vector<AxisTick> ValueAxisTicks(Extended lo, Extended hi);

// The whole picture of a press on opened samples, as far as it got: the frame, from the
// estimates on the axis and the curves, from the threshold on its line(s). With `shadeAt`, the
// false-alarm and miss areas at that threshold are shaded under the curves first.
void DrawSampleResult(const SampleClassification& result, rt::Canvas& canvas,
                      bool withThreshold = true, std::optional<Extended> shadeAt = std::nullopt);
// The densities before the priors weigh them (the step window's samples stage).
void DrawSampleEstimates(const SampleClassification& result, rt::Canvas& canvas);

std::string SamplePictureDescription(const SampleClassification& result);

}  // namespace probclass
