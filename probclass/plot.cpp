#include "plot.h"

#include "core/fpu.h"
#include "core/numtext.h"
#include "core/rounding.h"
#include "core/translate.h"

namespace probclass {

namespace {

constexpr int32_t kRight = kAreaWidth - 1;
constexpr int32_t kBottom = kAreaHeight - 1;
constexpr int32_t kZeroLine = 470;
constexpr Extended kPixelsPerDensity = 210000;

// The row of the curve at `column` of a grid of `f` steps per pixel.
int32_t CurveRow(const ClassDensity& density, Extended prior, int32_t column, int32_t f) {
  const Extended x = static_cast<Extended>(column) / f;
  const Extended height = density(x) * kPixelsPerDensity * prior;
  rt::fpu::Check();
  return kZeroLine * f - rt::Round(height * f);
}

// One sample per column of the canvas's fine grid (its pixels, at fineness 1).
void DrawCurve(rt::Canvas& canvas, const ClassDensity& density, Extended prior) {
  const int32_t f = canvas.Fineness();
  for (int32_t column = 0; column <= kAreaWidth * f; ++column) {
    canvas.LineToFine(column, CurveRow(density, prior, column, f));
  }
}

// A line from the zero line up to the curve, without the curve's own pixel, in each pixel
// column inside the frame whose x lies in [from, to).
void ShadeUnder(rt::Canvas& canvas, const ClassDensity& density, Extended prior, Extended from,
                Extended to) {
  for (int32_t column = 1; column < kRight; ++column) {
    const Extended x = column;
    if (x < from || !(x < to)) continue;
    const int32_t curve = CurveRow(density, prior, column, 1);
    if (curve >= kZeroLine) continue;
    canvas.MoveTo(column, kZeroLine);
    canvas.LineTo(column, curve);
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

void ShadeFalseAlarm(rt::Canvas& canvas, const Estimates& estimates, Extended p2,
                     Extended threshold) {
  canvas.SetPenColor(kFalseAlarmShade);
  ShadeUnder(canvas, estimates.class2, p2, kScanStart, threshold);
}

void ShadeMiss(rt::Canvas& canvas, const Estimates& estimates, Extended p1, Extended threshold) {
  canvas.SetPenColor(kMissShade);
  ShadeUnder(canvas, estimates.class1, p1, threshold, kMissLimit);
}

void DrawThreshold(rt::Canvas& canvas, Extended threshold) {
  DrawThresholdIn(canvas, threshold, rt::clGreen);
}

void DrawThresholdIn(rt::Canvas& canvas, Extended threshold, rt::Color color) {
  canvas.SetPenColor(color);
  const int32_t column = rt::Round(threshold);
  canvas.MoveTo(column, 0);
  canvas.LineTo(column, kBottom);
}

void DrawResult(const Classification& result, rt::Canvas& canvas) {
  DrawFrame(canvas);
  if (!result.Reached(Stage::Estimates)) return;
  DrawDensities(canvas, result.estimates, result.p1, result.p2);
  DrawFrame(canvas);
  if (!result.Reached(Stage::Miss)) return;
  DrawThreshold(canvas, result.scan.threshold);
}

std::string PictureDescription(const Classification& result) {
  return rt::Fill(rt::Tr("probclass",
                         "Плотности классов C1 (красная) и C2 (синяя), умноженные на p(C1) и "
                         "p(C2); порог %1 (зелёная линия); вероятность ложной тревоги %2, "
                         "вероятность пропуска обнаружения ошибки %3, суммарная ошибка "
                         "классификации %4"),
                  {rt::FloatToStr(result.scan.threshold), rt::FloatToStr(result.figures.falseAlarm),
                   rt::FloatToStr(result.figures.miss), rt::FloatToStr(result.figures.total)});
}

}  // namespace probclass
