#include "plot.h"

#include "fpu.h"
#include "rounding.h"

namespace probclass {

namespace {

constexpr int32_t kRight = kAreaWidth - 1;
constexpr int32_t kBottom = kAreaHeight - 1;
constexpr int32_t kZeroLine = 470;
constexpr Extended kPixelsPerDensity = 210000;

void DrawCurve(rt::Canvas& canvas, const ClassDensity& density, Extended prior) {
  for (Extended x = 0; x <= kAreaWidth; x = x + 1) {
    const Extended height = density(x) * kPixelsPerDensity * prior;
    rt::fpu::Check();
    canvas.LineTo(rt::Round(x), kZeroLine - rt::Round(height));
  }
}

}  // namespace

void DrawFrame(rt::Canvas& canvas) {
  canvas.SetPenColor(rt::clBlack);
  canvas.MoveTo(0, 0);
  canvas.LineTo(kRight, 0);
  canvas.LineTo(kRight, kBottom);
  canvas.LineTo(0, kBottom);
  canvas.LineTo(0, 0);
}

void DrawDensities(rt::Canvas& canvas, const Estimates& estimates, Extended p1, Extended p2) {
  canvas.SetPenColor(rt::clRed);
  canvas.MoveTo(0, 0);
  DrawCurve(canvas, estimates.class1, p1);
  canvas.MoveTo(0, 0);
  canvas.SetPenColor(rt::clBlue);
  DrawCurve(canvas, estimates.class2, p2);
}

void DrawThreshold(rt::Canvas& canvas, Extended threshold) {
  canvas.SetPenColor(rt::clGreen);
  const int32_t column = rt::Round(threshold);
  canvas.MoveTo(column, 0);
  canvas.LineTo(column, kBottom);
}

}  // namespace probclass
