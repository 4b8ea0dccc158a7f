// The boundary plot on the 545 x 370 paint area: the axes, the zero line of the separating
// function, the degenerate boundary's vertical line and the coloured training dots, in the
// frame a press fitted; later the dots of test points in the same frame. Also the picture in
// words. Draws only through the canvas interface and computes no step of the training.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/canvas.h"
#include "core/extended.h"
#include "separating.h"

namespace potentials {

// The frame of a plot and the ordinate of its last curve sample, while the curve is drawn.
struct PlotState : PlotFrame {
  rt::Real CurveY = 0;
};

// The ordinate of the curve at x: -(K1*x + K0)/(K3*x + K2), or -(K1*x + K0) when K2 and K3
// are both zero. Where the denominator is zero there is none: the sample is taken as infinitely
// far (an infinite result), on the side the curve comes from just right of x, so it lies
// outside the frame and the next line in the frame starts from its edge.
rt::Real Ordinate(const Coefficients& k, rt::Real x);

// Pixel column and row of plane coordinates; beyond 32 bits they stay at the end of the range.
// With a fineness above 1, the column and row on a grid of that many steps per pixel.
int32_t X(const PlotFrame& p, rt::Extended x, int32_t fineness = 1);
int32_t Y(const PlotFrame& p, rt::Extended y, int32_t fineness = 1);

// The abscissas of the curve samples, left to right. Frames up to kMaxFineWidth units wide are
// sampled every kFineStep units, each step added to the last abscissa and rounded to a Real.
// Wider frames, and frames so far out that adding the step no longer moves the abscissa, get
// kSamplesPerColumn samples per pixel column instead, so the curve always ends and stays quick.
class CurveSampler {
 public:
  static constexpr rt::Extended kFineStep = 0.001L;
  static constexpr int32_t kSamplesPerColumn = 16;
  static constexpr rt::Real kMaxFineWidth = 1000;
  static constexpr rt::Real kColumnWidth = 100;

  // `columns`: the device pixel columns of the area, for a frame sampled ByColumn.
  explicit CurveSampler(const PlotFrame& p, int32_t columns = kAreaWidth);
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

// Axes, curve (for a vertical boundary its black line over the full height instead), the extra
// vertical line of a degenerate boundary and the training dots, in this order, in the
// frame of the result. A result that stopped before its frame raises its
// error before drawing anything; an ordinate beyond the Real range stops the curve with a
// floating-point error, and what is drawn stays.
void DrawPlot(const SeparatingResult& result, rt::Canvas& canvas);
// The same for any function over the training points (element 0 is point 1; the first class1
// of class 1) in a frame: the plot of one step of the training.
void DrawFunctionPlot(const Coefficients& k, const std::vector<PlanePoint>& points, int32_t class1,
                      const PlotFrame& frame, rt::Canvas& canvas);

// A dot of radius 3 around the pixel of q, outlined and filled in `color`.
void DrawDot(const PlotFrame& p, PlanePoint q, rt::Color color, rt::Canvas& canvas);

// The test point's dot in the last plot's frame: green for class 1, red for class 2 and for
// the boundary. A result that failed raises its error and draws nothing.
void DrawTestPoint(const TestPointResult& result, rt::Canvas& canvas);
// The dot of a test point of class `cls` (0 on the boundary) in a frame, coloured as above.
void DrawTestDot(const PlotFrame& p, PlanePoint q, int32_t cls, rt::Canvas& canvas);

// A black square of half-side kMarkRadius around the pixel of q, left open inside: the point a
// step is about, around its dot.
inline constexpr int32_t kMarkRadius = 6;
void DrawMark(const PlotFrame& p, PlanePoint q, rt::Canvas& canvas);

// What the paint area shows since it was last cleared, in words for screen readers: the plot
// of the last training, if drawn, and the test points since: each of the first kListedTests,
// then how many there are in all (a file's million points are not read out one by one).
inline constexpr std::size_t kListedTests = 100;
struct PictureText {
  std::string plot;
  std::vector<std::string> tests;  // the first kListedTests test points' words
  std::size_t testCount = 0;       // every test point drawn

  void AddTest(const std::string& words) {
    if (tests.size() < kListedTests) tests.push_back(words);
    ++testCount;
  }
};
std::string DescribePicture(const PictureText& picture);

}  // namespace potentials
