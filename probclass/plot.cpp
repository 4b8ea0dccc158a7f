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

// One sample per column of the canvas's fine grid (its pixels, at fineness 1).
void DrawCurve(rt::Canvas& canvas, const ClassDensity& density, Extended prior) {
  const int32_t f = canvas.Fineness();
  for (int32_t column = 0; column <= kAreaWidth * f; ++column) {
    const Extended x = static_cast<Extended>(column) / f;
    const Extended height = density(x) * kPixelsPerDensity * prior;
    rt::fpu::Check();
    canvas.LineToFine(column, kZeroLine * f - rt::Round(height * f));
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
