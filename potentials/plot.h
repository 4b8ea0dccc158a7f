// The boundary plot on the 545 x 370 paint area: frame and scales from the training points,
// the axes, the zero line of the separating function, the degenerate boundary's vertical line
// and the coloured training dots; later the dots of test points with the same frame.
// Draws only through the canvas interface.
#pragma once

#include <cstdint>

#include "core/canvas.h"
#include "core/extended.h"
#include "separating.h"

namespace potentials {

inline constexpr int32_t kAreaWidth = 545;
inline constexpr int32_t kAreaHeight = 370;

// The frame in plane units, pixels per unit, and the ordinate of the last curve sample.
// All zero until the first plot; kept afterwards for the test-point dots.
struct PlotState {
  rt::Real XMin = 0, XMax = 0, YMin = 0, YMax = 0;
  rt::Real ScaleX = 0, ScaleY = 0;
  rt::Real CurveY = 0;
};

// The ordinate of the curve at x: -(K1*x + K0)/(K3*x + K2), or -(K1*x + K0) when K2 and K3
// are both zero. Where the denominator is zero there is none: the sample is taken as infinitely
// far (an infinite result), on the side the curve comes from just right of x, so it lies
// outside the frame and the next line in the frame starts from its edge.
rt::Real Ordinate(const Coefficients& k, rt::Real x);

// Pixel column and row of plane coordinates; beyond 32 bits they stay at the end of the range.
// With a fineness above 1, the column and row on a grid of that many steps per pixel.
int32_t X(const PlotState& p, rt::Extended x, int32_t fineness = 1);
int32_t Y(const PlotState& p, rt::Extended y, int32_t fineness = 1);

// The abscissas of the curve samples, left to right. Frames up to kMaxFineWidth units wide are
// sampled every kFineStep units, each step added to the last abscissa and rounded to a Real.
// Wider frames, and frames so far out that adding the step no longer moves the abscissa, get
// kSamplesPerColumn samples per pixel column instead, so the curve always ends and stays quick.
class CurveSampler {
 public:
  static constexpr rt::Extended kFineStep = 0.001L;
  static constexpr int32_t kSamplesPerColumn = 16;
  static constexpr rt::Real kMaxFineWidth = 1000;

  explicit CurveSampler(const PlotState& p);
  // The next abscissa; false once past XMax.
  bool Next(rt::Real& x);
  bool Fine() const { return fine_; }

 private:
  rt::Real xMin_, xMax_;
  bool fine_;
  rt::Extended step_ = 0;
  int64_t index_ = 0;
  rt::Real next_;
};

// The zero line in black, one sample after the other with the frame and scales of p, keeping
// the last ordinate in p.CurveY. A sample inside the frame vertically is joined by a line to
// the one before it; outside, the pen only moves. On the pole x = -K2/K3 exactly, the previous
// ordinate stands in. With coarse samples a branch that leaves the frame is followed to its
// last abscissa inside, as the fine samples would show it. The samples are placed on the
// canvas's fine grid (its pixels, at fineness 1).
void DrawCurve(const Coefficients& k, PlotState& p, rt::Canvas& canvas);

// Frame, scales, axes, curve, the extra vertical line of a degenerate boundary and the four
// training dots, in this order. A floating-point error stops it; what is drawn stays.
void DrawPlot(const Training& t, PlotState& p, rt::Canvas& canvas);

// A dot of radius 3 around the pixel of q, outlined and filled in `color`.
void DrawDot(const PlotState& p, PlanePoint q, rt::Color color, rt::Canvas& canvas);

}  // namespace potentials
