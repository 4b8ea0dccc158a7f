// The perceptron's pictures, drawn on any canvas: a sample of two features as points coloured
// by class, with the borders of the regions each class wins under a set of weight vectors;
// and a row of values (decision values, corrections of passes) as bars.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/canvas.h"
#include "training.h"

namespace perceptron::picture {

// The colour of class c (1 .. kMaxClasses), as its points, regions and bars are drawn.
rt::Color ClassColor(int32_t c);

struct Point {
  Real x1 = 0, x2 = 0;
  int32_t cls = 0;
};

// The part of the plane (x1 across, x2 up) shown on a picture of width x height pixels: the
// bounds of the points given, widened by a margin, never empty.
class Plane {
 public:
  Plane(const std::vector<Point>& points, int32_t width, int32_t height);
  int32_t X(double x1) const;
  int32_t Y(double x2) const;
  double Left() const { return left_; }
  double Right() const { return right_; }
  double Bottom() const { return bottom_; }
  double Top() const { return top_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }

 private:
  double left_ = -1, right_ = 1, bottom_ = -1, top_ = 1;
  int32_t width_, height_;
};

// A piece of the border between classes a < b: where da = db and no other class has more.
struct Border {
  int32_t a = 0, b = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // its ends on the plane, within the part shown
};
// The borders of the regions classes 1 .. k win under `weights` (features 1 and 2, the constant
// term at 3), within the part of the plane shown.
std::vector<Border> Borders(const WeightSet& weights, int32_t k, const Plane& plane);

// Points drawn as small squares, this size across; the marked one a little larger in a black
// ring this size across.
inline constexpr int32_t kPointSize = 3;
inline constexpr int32_t kMarkSize = 13;

// The axes through 0 where they fall in the part shown, the borders in black, the points in the
// colours of their classes, and `marked` (the object presented, a test vector) ringed in black,
// its point in the colour of its class (black for class 0).
void DrawPlane(rt::Canvas& canvas, const Plane& plane, const std::vector<Point>& points,
               const WeightSet& weights, int32_t k, const std::optional<Point>& marked);

struct Bar {
  Real value = 0;
  std::string label;  // under the bar; may be empty
  rt::Color color;
  bool marked = false;  // outlined in black
};
// The bars side by side across width x height pixels, from a zero line: up for positive values,
// down for negative ones, the largest magnitude filling its half (the whole height when no value
// is negative).
void DrawBars(rt::Canvas& canvas, int32_t width, int32_t height, const std::vector<Bar>& bars);

}  // namespace perceptron::picture
