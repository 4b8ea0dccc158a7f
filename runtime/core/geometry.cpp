#include "core/geometry.h"

#include <numbers>
#include <utility>

namespace rt {

namespace {

// The angle (degrees, counter-clockwise on screen) at which the ray from the centre of an
// ellipse with half-axes a and b towards (px, py) meets its outline.
double RayAngle(double cx, double cy, double a, double b, double px, double py) {
  const double dx = px - cx;
  const double dy = cy - py;
  const double angle = (a > 0 && b > 0) ? std::atan2(dy / b, dx / a) : std::atan2(dy, dx);
  return angle * 180.0 / std::numbers::pi;
}

}  // namespace

Box BoxOf(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  return {x1, y1, x2, y2};
}

bool Outside(int64_t left, int64_t top, int64_t right, int64_t bottom, double width,
             double height) {
  return right < 0 || bottom < 0 || left > width || top > height;
}

Rect OutlineOf(const Box& box, double shift) {
  return {box.left + shift, box.top + shift, static_cast<double>(box.right) - box.left - 1,
          static_cast<double>(box.bottom) - box.top - 1};
}

ArcSweep ArcSweepOf(const Box& box, int32_t x3, int32_t y3, int32_t x4, int32_t y4) {
  const Rect outline = OutlineOf(box, 0);
  const double cx = (static_cast<double>(box.left) + box.right) / 2;
  const double cy = (static_cast<double>(box.top) + box.bottom) / 2;
  const double a = outline.width / 2, b = outline.height / 2;
  const double start = RayAngle(cx, cy, a, b, x3, y3);
  double span = RayAngle(cx, cy, a, b, x4, y4) - start;
  while (span <= 0) span += 360;
  return {static_cast<int>(std::lround(start * 16)), static_cast<int>(std::lround(span * 16))};
}

}  // namespace rt
