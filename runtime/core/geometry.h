// Plane geometry of the canvas operations, written once for every canvas that draws them (the
// paint area's image and the SVG picture): cutting far-away lines to the picture, the pixels a
// line covers, the box and outline of an ellipse, and the angles at which an arc starts and
// ends. Coordinates are pixels of the picture, x to the right and y downwards.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace rt {

// n / d rounded towards minus infinity, for d > 0.
constexpr int64_t FloorDiv(int64_t n, int64_t d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }

// floor and ceil of an extended value within the int64 range, as integers. std::floor and
// std::ceil switch the FPU's rounding mode for every call, which made them most of the cost of a
// line at device pixel ratio 2; rounding in the current mode lands on one of the two
// neighbours, and one comparison picks the right one.
inline int64_t FloorToInt(long double v) {
  const int64_t r = std::llrint(v);
  return static_cast<long double>(r) > v ? r - 1 : r;
}
inline int64_t CeilToInt(long double v) {
  const int64_t r = std::llrint(v);
  return static_cast<long double>(r) < v ? r + 1 : r;
}

// Lines whose ends lie this far beyond the picture are cut at its edges first, so a line
// towards a saturated coordinate costs no more than one across the picture and no coordinate
// near the 32-bit limits reaches a painter or a file.
inline constexpr int64_t kFar = 1 << 15;

// Whether an end of the line lies more than kFar beyond a picture of width x height.
inline bool FarLine(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t width, int64_t height) {
  const auto far = [](int64_t v, int64_t extent) { return v < -kFar || v > extent + kFar; };
  return far(x0, width) || far(x1, width) || far(y0, height) || far(y1, height);
}

// Cuts the segment to the rectangle [lo, hi] (both axes) by Liang-Barsky; false when it misses
// the rectangle entirely.
template <class T>
bool ClipSegment(T& x0, T& y0, T& x1, T& y1, std::type_identity_t<T> xlo,
                 std::type_identity_t<T> ylo, std::type_identity_t<T> xhi,
                 std::type_identity_t<T> yhi) {
  T t0 = 0, t1 = 1;
  const T dx = x1 - x0, dy = y1 - y0;
  const T p[4] = {-dx, dx, -dy, dy};
  const T q[4] = {x0 - xlo, xhi - x0, y0 - ylo, yhi - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const T r = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, r);
    } else {
      t1 = std::min(t1, r);
    }
    if (t0 > t1) return false;
  }
  const T nx0 = x0 + t0 * dx, ny0 = y0 + t0 * dy;
  const T nx1 = x0 + t1 * dx, ny1 = y0 + t1 * dy;
  x0 = nx0, y0 = ny0, x1 = nx1, y1 = ny1;
  return true;
}

// A far line cut to a picture of width x height and a margin of two pixels around it, where
// the pen's one-pixel width still shows; false when nothing of it is left.
template <class T>
bool CutToPicture(T& x0, T& y0, T& x1, T& y1, int64_t width, int64_t height) {
  return ClipSegment<T>(x0, y0, x1, y1, -2, -2, static_cast<T>(width + 1),
                        static_cast<T>(height + 1));
}

// The device pixels a line covers across its major axis at device pixel `a` along it: those
// whose centre lies within half a logical pixel of the line through (a0, b0) with slope db / da
// (logical pixels, `ratio` device pixels each); a centre exactly half a pixel away counts on
// the side the line runs to.
struct Span {
  int64_t from = 0, count = 0;
};
inline Span SpanAcross(int64_t a, long double a0, long double b0, long double da, long double db,
                       long double ratio) {
  const long double centre = b0 + ((a + 0.5L) / ratio - a0) * db / da;
  // Counted from the band's start, so a band `ratio` device pixels wide always covers that many.
  const long double start = (centre - 0.5L) * ratio - 0.5L;
  if (db > 0) {
    const int64_t from = FloorToInt(start) + 1;
    return {from, FloorToInt(start - (from - 1) + ratio)};
  }
  const int64_t from = CeilToInt(start);
  return {from, CeilToInt(ratio - (from - start))};
}

// SpanAcross at ratio 1 for a line between the centres of pixels (a0, b0) and (a0 + da,
// b0 + db), |db| <= |da| != 0, at a = a0 + k: always one pixel, found in integers. The band's
// start lies at b0 - 1/2 + k db / da; where that is not a whole number it is at least
// 1 / (2 |da|) from one, far beyond the rounding of the extended arithmetic for coordinates up
// to kFar beyond a picture, so both give the same pixel.
inline int64_t PixelAcross(int64_t k, int64_t b0, int64_t da, int64_t db) {
  int64_t num = (2 * b0 - 1) * da + 2 * k * db, den = 2 * da;
  if (den < 0) num = -num, den = -den;
  return db > 0 ? FloorDiv(num, den) + 1 : -FloorDiv(-num, den);
}

// The box of an ellipse or arc, with its corners given in either order.
struct Box {
  int32_t left, top, right, bottom;
};
Box BoxOf(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// Whether a box (or a text's extent) lies wholly before the origin or beyond the right or
// bottom edge of a picture of width x height, so that nothing of it shows.
bool Outside(int64_t left, int64_t top, int64_t right, int64_t bottom, double width, double height);

// The rectangle an ellipse's outline is stroked on: the outline covers the pixels left ..
// right - 1 and top .. bottom - 1, so the rectangle from the first pixel (moved by `shift`, 0.5
// for its centre) is one pixel narrower and lower than the box.
struct Rect {
  double x, y, width, height;
};
Rect OutlineOf(const Box& box, double shift);

// Where an arc in `box` starts and how far it runs, in sixteenths of a degree counter-clockwise
// on screen as a painter counts them: from where the ray from the centre towards (x3, y3) meets
// the ellipse to where the ray towards (x4, y4) does, at most a full turn and more than none.
struct ArcSweep {
  int start, span;
};
ArcSweep ArcSweepOf(const Box& box, int32_t x3, int32_t y3, int32_t x4, int32_t y4);

}  // namespace rt
