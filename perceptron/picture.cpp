#include "picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace perceptron::picture {

namespace {

constexpr rt::Color kAxisColor{160, 160, 160};
// Pixel coordinates far beyond any picture are held here, so that they fit the canvas's ints.
constexpr double kFar = 1e6;

int32_t Pixel(double v) { return static_cast<int32_t>(std::lround(std::clamp(v, -kFar, kFar))); }

// Widens [low, high] by a tenth of its span on each side; a single value by 1 on each side.
// The bounds stay finite, so that features near the end of the double range still spread out.
void Widen(double& low, double& high) {
  const double margin = high > low ? (high - low) / 10 : std::max(1.0, std::abs(low) / 10);
  low = std::max(low - margin, -std::numeric_limits<double>::max());
  high = std::min(high + margin, std::numeric_limits<double>::max());
}

// The points drawn, in the order drawn: of the points on one pixel only the last, which covers
// the others, so the picture stays the same.
std::vector<std::size_t> Shown(const std::vector<Point>& points, const Plane& plane) {
  const auto at = [&](const Point& p) {
    const int32_t x = std::clamp(plane.X(p.x1), 0, plane.Width() - 1);
    const int32_t y = std::clamp(plane.Y(p.x2), 0, plane.Height() - 1);
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(plane.Width()) +
           static_cast<std::size_t>(x);
  };
  std::vector<std::size_t> last(
      static_cast<std::size_t>(plane.Width()) * static_cast<std::size_t>(plane.Height()),
      points.size());
  for (std::size_t i = 0; i < points.size(); ++i) last[at(points[i])] = i;
  std::vector<std::size_t> shown;
  for (std::size_t i = 0; i < points.size(); ++i)
    if (last[at(points[i])] == i) shown.push_back(i);
  return shown;
}

}  // namespace

rt::Color ClassColor(int32_t c) {
  static constexpr std::array<rt::Color, kMaxClasses> kColors = {{
      {220, 0, 0},      // red
      {0, 0, 230},      // blue
      {0, 150, 0},      // green
      {230, 140, 0},    // orange
      {150, 0, 180},    // purple
      {0, 170, 190},    // teal
      {140, 90, 30},    // brown
      {230, 0, 150},    // magenta
      {120, 120, 120},  // grey
      {150, 170, 0},    // olive
  }};
  return kColors[static_cast<std::size_t>(std::clamp(c, 1, kMaxClasses) - 1)];
}

Plane::Plane(const std::vector<Point>& points, int32_t width, int32_t height)
    : width_(width), height_(height) {
  if (!points.empty()) {
    left_ = right_ = points.front().x1;
    bottom_ = top_ = points.front().x2;
    for (const Point& p : points) {
      left_ = std::min<double>(left_, p.x1);
      right_ = std::max<double>(right_, p.x1);
      bottom_ = std::min<double>(bottom_, p.x2);
      top_ = std::max<double>(top_, p.x2);
    }
  }
  Widen(left_, right_);
  Widen(bottom_, top_);
}

// On halves, so that a span wider than the largest double stays finite; halving is exact, so
// ordinary spans give the same pixels.
int32_t Plane::X(double x1) const {
  return Pixel((x1 / 2 - left_ / 2) / (right_ / 2 - left_ / 2) * (width_ - 1));
}
int32_t Plane::Y(double x2) const {
  return Pixel((top_ / 2 - x2 / 2) / (top_ / 2 - bottom_ / 2) * (height_ - 1));
}

std::vector<Border> Borders(const WeightSet& weights, int32_t k, const Plane& plane) {
  std::vector<Border> borders;
  const auto w = [&](int32_t c, int32_t f) -> double {
    return weights[static_cast<std::size_t>(c - 1)][f];
  };
  for (int32_t a = 1; a <= k; ++a)
    for (int32_t b = a + 1; b <= k; ++b) {
      // da = db on the line A x1 + B x2 + C = 0, scaled so that its normal has a largest
      // component of 1.
      double A = w(a, 1) - w(b, 1), B = w(a, 2) - w(b, 2), C = w(a, 3) - w(b, 3);
      const double scale = std::max(std::abs(A), std::abs(B));
      if (!(scale > 0) || !std::isfinite(scale)) continue;
      A /= scale;
      B /= scale;
      C /= scale;
      // Its point nearest the origin, and its direction.
      const double norm = A * A + B * B;
      const double px = -C * A / norm, py = -C * B / norm;
      const double dx = -B, dy = A;
      double low = -INFINITY, high = INFINITY;
      // Keeps the t where p + t d lies on the good side: q + t r >= 0.
      const auto keep = [&](double q, double r) {
        if (r == 0) {
          if (!(q >= 0)) high = -INFINITY;
        } else if (r > 0) {
          low = std::max(low, -q / r);
        } else {
          high = std::min(high, -q / r);
        }
      };
      keep(px - plane.Left(), dx);
      keep(plane.Right() - px, -dx);
      keep(py - plane.Bottom(), dy);
      keep(plane.Top() - py, -dy);
      // Neither a nor b loses to another class there (da = db, so da >= dc is enough).
      for (int32_t c = 1; c <= k && low < high; ++c) {
        if (c == a || c == b) continue;
        const double e1 = w(a, 1) - w(c, 1), e2 = w(a, 2) - w(c, 2), e3 = w(a, 3) - w(c, 3);
        keep(e1 * px + e2 * py + e3, e1 * dx + e2 * dy);
      }
      if (!(low < high) || !std::isfinite(low) || !std::isfinite(high)) continue;
      borders.push_back({a, b, px + low * dx, py + low * dy, px + high * dx, py + high * dy});
    }
  return borders;
}

void DrawPlane(rt::Canvas& canvas, const Plane& plane, const std::vector<Point>& points,
               const WeightSet& weights, int32_t k, const std::optional<Point>& marked) {
  canvas.SetPenColor(kAxisColor);
  canvas.SetBrushColor(rt::clWhite);
  if (plane.Left() < 0 && plane.Right() > 0) {
    canvas.MoveTo(plane.X(0), 0);
    canvas.LineTo(plane.X(0), plane.Height());
  }
  if (plane.Bottom() < 0 && plane.Top() > 0) {
    canvas.MoveTo(0, plane.Y(0));
    canvas.LineTo(plane.Width(), plane.Y(0));
  }
  canvas.TextOut(plane.Width() - 18, plane.Height() - 16, "x1");
  canvas.TextOut(4, 2, "x2");

  canvas.SetPenColor(rt::clBlack);
  for (const Border& border : Borders(weights, k, plane)) {
    canvas.MoveTo(plane.X(border.x1), plane.Y(border.y1));
    canvas.LineTo(plane.X(border.x2), plane.Y(border.y2));
  }

  // A square of `size` pixels around the point, drawn as lines: a canvas line costs far less
  // than an ellipse, and a picture may hold thousands of points.
  const auto square = [&](const Point& p, int32_t size) {
    const int32_t x = plane.X(p.x1) - size / 2, y = plane.Y(p.x2) - size / 2;
    for (int32_t row = y; row < y + size; ++row) {
      canvas.MoveTo(x, row);
      canvas.LineTo(x + size, row);
    }
  };
  for (const std::size_t i : Shown(points, plane)) {
    const Point& p = points[i];
    canvas.SetPenColor(ClassColor(p.cls));
    square(p, kPointSize);
  }
  if (marked) {
    const int32_t x = plane.X(marked->x1), y = plane.Y(marked->x2), r = kMarkSize / 2;
    canvas.SetPenColor(rt::clBlack);
    canvas.SetBrushColor(rt::clWhite);
    canvas.Ellipse(x - r, y - r, x + r + 1, y + r + 1);
    canvas.SetPenColor(marked->cls > 0 ? ClassColor(marked->cls) : rt::clBlack);
    square(*marked, kPointSize + 2);
  }
}

void DrawBars(rt::Canvas& canvas, int32_t width, int32_t height, const std::vector<Bar>& bars) {
  if (bars.empty()) return;
  constexpr int32_t kTop = 8, kLabels = 20;
  const int32_t area = std::max(height - kTop - kLabels, 1);
  const auto value = [](const Bar& bar) {
    return std::isfinite(bar.value) ? double{bar.value} : 0.0;
  };
  double up = 0, down = 0;
  for (const Bar& bar : bars) {
    up = std::max(up, value(bar));
    down = std::max(down, -value(bar));
  }
  const double total = up + down > 0 ? up + down : 1;
  const int32_t zero = kTop + Pixel(area * up / total);
  const auto n = static_cast<int32_t>(bars.size());
  const int32_t slot = std::max(width / n, 1);
  const int32_t barWidth = std::max(slot * 2 / 3, 1);
  for (int32_t i = 0; i < n; ++i) {
    const Bar& bar = bars[static_cast<std::size_t>(i)];
    const int32_t left = i * slot + (slot - barWidth) / 2;
    // A value that is not 0 stands at least two pixels off the zero line, so it shows.
    int32_t rise = Pixel(area * value(bar) / total);
    if (value(bar) > 0) rise = std::max(rise, 2);
    if (value(bar) < 0) rise = std::min(rise, -2);
    const int32_t end = zero - rise;
    canvas.SetPenColor(bar.color);
    for (int32_t x = left; x < left + barWidth; ++x) {
      canvas.MoveTo(x, zero);
      canvas.LineTo(x, end);
    }
    if (bar.marked) {
      const int32_t top = std::min(zero, end), bottom = std::max(zero, end);
      canvas.SetPenColor(rt::clBlack);
      canvas.MoveTo(left - 1, top - 1);
      canvas.LineTo(left + barWidth, top - 1);
      canvas.LineTo(left + barWidth, bottom + 1);
      canvas.LineTo(left - 1, bottom + 1);
      canvas.LineTo(left - 1, top - 1);
    }
    if (!bar.label.empty() && slot >= 8 * static_cast<int32_t>(bar.label.size())) {
      canvas.SetBrushColor(rt::clWhite);
      canvas.TextOut(left + barWidth / 2 - 3 * static_cast<int32_t>(bar.label.size()),
                     height - kLabels + 3, bar.label);
    }
  }
  canvas.SetPenColor(rt::clBlack);
  canvas.MoveTo(0, zero);
  canvas.LineTo(width, zero);
}

}  // namespace perceptron::picture
