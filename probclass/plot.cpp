/*
 * Draws the weighted densities, the threshold and the shaded error areas, and words the finished
 * results as text. Presses on random samples use a fixed scale, where x is the pixel column
 * itself; presses on opened samples map values and heights through a SampleFrame built from the
 * scanned range and the highest weighted peak. The drawing functions share the canvas's pen and
 * brush, so each colour is set before its lines, and later lines cover earlier ones. Curves of the
 * fixed scale check the floating-point state and can stop a press, while the frame's peak is
 * worked out without leaving flags behind.
 */
#include "plot.h"

#include <algorithm>
#include <cmath>

#include "core/fpu.h"
#include "core/numtext.h"
#include "core/rounding.h"
#include "core/translate.h"

namespace probclass {

namespace {

constexpr int32_t kRight = kAreaWidth - 1;
constexpr int32_t kBottom = kAreaHeight - 1;
constexpr int32_t kZeroLine = 470;
// A density of deviation 184.75 peaks near 0.0021594, which is about 453 pixels at prior 1 and 227
// at prior 0.5, so the latter's top lies on row 470 - 227 = 243.
constexpr Extended kPixelsPerDensity = 210000;

// The row of the curve at `column` of a grid of `f` steps per pixel.
int32_t CurveRow(const ClassDensity& density, Extended prior, int32_t column, int32_t f) {
  // x starts at 0 with column 0, so the parts of the curves below 0 are computed by the sums but
  // lie outside this picture.
  const Extended x = static_cast<Extended>(column) / f;
  const Extended height = density(x) * kPixelsPerDensity * prior;
  // Raises a pending floating-point error before the height is turned into an integer row.
  rt::fpu::Check();
  // Rows grow downwards, and the result is in fine steps: at f = 2 a height of 453.47 pixels
  // rounds to 907 steps and gives row 940 - 907 = 33.
  return kZeroLine * f - rt::Round(height * f);
}

// One sample per column of the canvas's fine grid (its pixels, at fineness 1).
void DrawCurve(rt::Canvas& canvas, const ClassDensity& density, Extended prior) {
  const int32_t f = canvas.Fineness();
  // There is no move to the first point: the line starts wherever the caller left the pen.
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
    // The half-open range gives a column to one area alone: with a threshold of 250.4 the
    // false-alarm shade ends at column 250 and the miss shade begins at 251.
    if (x < from || !(x < to)) continue;
    const int32_t curve = CurveRow(density, prior, column, 1);
    // A curve that rounds down to the zero line has no area to show in this column.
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
  // Each curve starts from the corner, so its first segment runs along column 0, where
  // DrawResult's second frame covers it in black.
  canvas.MoveTo(0, 0);
  DrawCurve(canvas, estimates.class1, p1);
  canvas.MoveTo(0, 0);
  canvas.SetPenColor(rt::clBlue);
  DrawCurve(canvas, estimates.class2, p2);
}

// The limits are those of the sum in ScanThreshold, so the shade shows the area that was added up,
// cut off at the frame.
void ShadeFalseAlarm(rt::Canvas& canvas, const Estimates& estimates, Extended p2,
                     Extended threshold) {
  canvas.SetPenColor(kFalseAlarmShade);
  ShadeUnder(canvas, estimates.class2, p2, kScanStart, threshold);
}

// The range matches MissSum, from the threshold up to kMissLimit, as far as the frame shows it.
void ShadeMiss(rt::Canvas& canvas, const Estimates& estimates, Extended p1, Extended threshold) {
  canvas.SetPenColor(kMissShade);
  ShadeUnder(canvas, estimates.class1, p1, threshold, kMissLimit);
}

void DrawThreshold(rt::Canvas& canvas, Extended threshold) {
  DrawThresholdIn(canvas, threshold, rt::clGreen);
}

void DrawThresholdIn(rt::Canvas& canvas, Extended threshold, rt::Color color) {
  canvas.SetPenColor(color);
  // One pixel is one unit of the feature, so the rounded threshold is the column.
  const int32_t column = rt::Round(threshold);
  canvas.MoveTo(column, 0);
  canvas.LineTo(column, kBottom);
}

void DrawResult(const Classification& result, rt::Canvas& canvas) {
  DrawFrame(canvas);
  if (!result.Reached(Stage::Estimates)) return;
  DrawDensities(canvas, result.estimates, result.p1, result.p2);
  // Drawn again because the curves have run over the frame's edges.
  DrawFrame(canvas);
  // Waits for the miss sum, not just the scan: a press stopped while summing the misses shows the
  // curves without a threshold line.
  if (!result.Reached(Stage::Miss)) return;
  DrawThreshold(canvas, result.scan.threshold);
}

// The inverse of Column before rounding: column 0 gives lo and column kAreaWidth - 1 gives hi.
// Fractional columns are allowed, which the curves use on a fine grid.
Extended SampleFrame::ValueAt(Extended column) const {
  return lo + (hi - lo) * column / (kAreaWidth - 1);
}

// Needs hi to differ from lo, or the division has no usable result.
int32_t SampleFrame::Column(Extended x) const {
  return rt::Round((x - lo) / (hi - lo) * (kAreaWidth - 1));
}

// The peak reaches nine tenths of the way from the axis to the top, half the peak 0.45 of it,
// which keeps the curves clear of the upper frame. peak must not be 0.
int32_t SampleFrame::Row(Extended g, int32_t f) const {
  return kSampleAxisRow * f - rt::Round(g / peak * 0.9L * kSampleAxisRow * f);
}

SampleFrame FrameOf(const SampleClassification& result) {
  SampleFrame frame;
  frame.lo = result.scan.lo;
  frame.hi = result.scan.hi;
  const Estimates& e = result.estimates;
  // The peak serves the drawing alone, so an underflow in it must not surface later as an error of
  // the press.
  const rt::fpu::FlagsKeeper keep;
  // A normal density is highest at its own mean, so two evaluations are enough to find the highest
  // point of both weighted curves.
  frame.peak = std::max(result.p1 * e.class1(e.class1.mu), result.p2 * e.class2(e.class2.mu));
  // Row divides by the peak; a peak that underflowed to 0 or is not finite is replaced by 1.
  if (!(frame.peak > 0) || !std::isfinite(frame.peak)) frame.peak = 1;
  return frame;
}

namespace {

// Ticks at multiples of `step` with their labels centred under them, those that would cross the
// frame left out; empty when two labels come closer than a character.
std::optional<std::vector<AxisTick>> TicksAt(const SampleFrame& frame, Extended step) {
  std::vector<AxisTick> ticks;
  // Counts in whole multiples of the step: from 158.3 to 181.2 with step 5, n runs from 32 to 36
  // and the ticks are 160 to 180.
  const Extended first = std::ceil(frame.lo / step), last = std::floor(frame.hi / step);
  // Refuses a step with a tick for every pixel or more before looping over it; the negated test
  // also catches a NaN.
  if (!(last - first < kAreaWidth)) return std::nullopt;
  // Far enough left that the first label cannot collide with it.
  int32_t lastRight = -kAreaWidth;
  // Each value is n * step, not a running sum, so rounding errors do not build up along the axis.
  for (Extended n = first; n <= last; n += 1) {
    AxisTick tick;
    tick.column = frame.Column(n * step);
    // ceil of a small negative number gives -0; the test puts a plain 0 in the label.
    tick.text = rt::FloatToStr(n == 0 ? 0 : n * step);
    const auto width = static_cast<int32_t>(tick.text.size()) * kTickCharWidth;
    tick.left = tick.column - width / 2;
    // Such a tick loses its mark as well as its label, and lastRight stays as it was.
    if (tick.left < 2 || tick.left + width > kRight - 1) continue;
    // One collision rejects the whole step, so the caller moves on to a coarser one.
    if (tick.left < lastRight + kTickCharWidth) return std::nullopt;
    lastRight = tick.left + width;
    ticks.push_back(std::move(tick));
  }
  return ticks;
}

}  // namespace

std::vector<AxisTick> ValueAxisTicks(Extended lo, Extended hi) {
  const Extended range = hi - lo;
  // An empty, reversed or non-finite range gets no ticks, before log10 and the divisions by the
  // range.
  if (!std::isfinite(range) || !(range > 0)) return {};
  const SampleFrame frame{lo, hi, 1};
  // From steps of which the area holds a tick a pixel, upwards.
  auto power = static_cast<int32_t>(std::floor(std::log10(range / kAreaWidth)));
  // Tries 1, 2 and 5 times each power of ten and takes the first step whose labels fit. At 0.04
  // units a pixel the power starts at -2, so the steps are 0.01, 0.02, 0.05, 0.1 and so on; the
  // bound on the tries ends the search if none fits.
  for (int32_t tries = 0; tries < 64; ++tries, ++power) {
    for (const int mantissa : {1, 2, 5}) {
      const Extended step = mantissa * std::pow(10.0L, static_cast<Extended>(power));
      if (auto ticks = TicksAt(frame, step)) return *ticks;
    }
  }
  return {};
}

namespace {

// The curve of one weighted density over the area's columns (on the canvas's fine grid).
void DrawSampleCurve(rt::Canvas& canvas, const SampleFrame& frame, const ClassDensity& density,
                     Extended prior) {
  const int32_t f = canvas.Fineness();
  // Ends exactly on the frame's right column, where x is hi.
  for (int32_t column = 0; column <= (kAreaWidth - 1) * f; ++column) {
    const Extended x = frame.ValueAt(static_cast<Extended>(column) / f);
    const int32_t row = frame.Row(prior * density(x), f);
    // Starts at the curve itself, so the pen's earlier position leaves no line.
    if (column == 0) {
      canvas.MoveToFine(0, row);
    } else {
      canvas.LineToFine(column, row);
    }
  }
}

// A line from the axis up to the curve in each column inside the frame on one side of `at`:
// below it (`below`) or from it on.
void ShadeSampleSide(rt::Canvas& canvas, const SampleFrame& frame, const ClassDensity& density,
                     Extended prior, Extended at, bool below) {
  for (int32_t column = 1; column < kRight; ++column) {
    const Extended x = frame.ValueAt(column);
    // With below set, columns with x < at are kept, otherwise those with x >= at, so two calls
    // with opposite flags share out the columns without overlap.
    if ((x < at) != below) continue;
    const int32_t curve = frame.Row(prior * density(x));
    if (curve >= kSampleAxisRow) continue;
    canvas.MoveTo(column, kSampleAxisRow);
    canvas.LineTo(column, curve);
  }
}

void DrawValueAxis(rt::Canvas& canvas, const SampleFrame& frame) {
  canvas.SetPenColor(rt::clBlack);
  canvas.MoveTo(0, kSampleAxisRow);
  canvas.LineTo(kRight, kSampleAxisRow);
  // The paint box's own background colour, so the labels' backgrounds do not stand out.
  canvas.SetBrushColor(rt::clMenu);
  for (const AxisTick& tick : ValueAxisTicks(frame.lo, frame.hi)) {
    canvas.MoveTo(tick.column, kSampleAxisRow);
    canvas.LineTo(tick.column, kSampleAxisRow + 4);
    canvas.TextOut(tick.left, kSampleAxisRow + 5, tick.text);
  }
}

bool HasStep(const SampleClassification& result, CourseStep step) {
  return std::find(result.course.steps.begin(), result.course.steps.end(), step) !=
         result.course.steps.end();
}

}  // namespace

// Layers run from back to front: shades, curves, axis, frame, threshold. shadeAt is independent of
// the scan's threshold, so the areas can be shown for another dividing value.
void DrawSampleResult(const SampleClassification& result, rt::Canvas& canvas, bool withThreshold,
                      std::optional<Extended> shadeAt) {
  DrawFrame(canvas);
  // The range comes with the scan: before it there is nothing to place the curves on.
  if (!HasStep(result, CourseStep::Threshold)) return;
  const SampleFrame frame = FrameOf(result);
  const Estimates& e = result.estimates;
  const bool below = result.scan.class1Below;
  if (shadeAt) {
    // False alarm: class 2 on class 1's side; miss: class 1 on class 2's side.
    canvas.SetPenColor(kFalseAlarmShade);
    // class1Below tells which side belongs to class 1. If it is false, class 1 lies above the
    // dividing value, and both shades change sides.
    ShadeSampleSide(canvas, frame, e.class2, result.p2, *shadeAt, below);
    canvas.SetPenColor(kMissShade);
    ShadeSampleSide(canvas, frame, e.class1, result.p1, *shadeAt, !below);
  }
  canvas.SetPenColor(rt::clRed);
  DrawSampleCurve(canvas, frame, e.class1, result.p1);
  canvas.SetPenColor(rt::clBlue);
  DrawSampleCurve(canvas, frame, e.class2, result.p2);
  DrawValueAxis(canvas, frame);
  DrawFrame(canvas);
  if (!withThreshold) return;
  canvas.SetPenColor(rt::clGreen);
  const int32_t column = frame.Column(result.scan.threshold);
  canvas.MoveTo(column, 0);
  // Stops at the axis, so the line does not run through the tick labels.
  canvas.LineTo(column, kSampleAxisRow);
  if (result.scan.otherCrossing) {
    const int32_t other = frame.Column(*result.scan.otherCrossing);
    // Dashes of four rows with gaps of four, from 1 to 5, 9 to 13 and so on; min keeps the last
    // one from passing the axis.
    for (int32_t y = 1; y < kSampleAxisRow; y += 8) {
      canvas.MoveTo(other, y);
      canvas.LineTo(other, std::min(y + 4, kSampleAxisRow));
    }
  }
}

// Shows the estimated densities before the priors weight them, hence the factor 1 for both curves.
void DrawSampleEstimates(const SampleClassification& result, rt::Canvas& canvas) {
  DrawFrame(canvas);
  if (!HasStep(result, CourseStep::Threshold)) return;
  SampleFrame frame = FrameOf(result);
  const Estimates& e = result.estimates;
  {
    const rt::fpu::FlagsKeeper keep;
    // The weighted peak of FrameOf would be too low here: with equal deviations and priors of 0.5
    // the curves would rise to twice the intended height, past the top of the area.
    frame.peak = std::max(e.class1(e.class1.mu), e.class2(e.class2.mu));
  }
  canvas.SetPenColor(rt::clRed);
  DrawSampleCurve(canvas, frame, e.class1, 1);
  canvas.SetPenColor(rt::clBlue);
  DrawSampleCurve(canvas, frame, e.class2, 1);
  DrawValueAxis(canvas, frame);
  DrawFrame(canvas);
}

std::string SamplePictureDescription(const SampleClassification& result) {
  std::string other;
  // Without a second crossing nothing is inserted for %4, and the sentence runs straight on to the
  // figures.
  if (result.scan.otherCrossing) {
    other = rt::Fill(rt::Tr("probclass", "; второе пересечение %1 (зелёный пунктир)"),
                     {rt::FloatToStr(*result.scan.otherCrossing)});
  }
  return rt::Fill(
      rt::Tr("probclass",
             "Плотности классов C1 (красная) и C2 (синяя), умноженные на p(C1) и "
             "p(C2), на оси значений от %1 до %2; порог %3 (зелёная линия)%4; "
             "вероятность ложной тревоги %5, вероятность пропуска обнаружения "
             "ошибки %6, суммарная ошибка классификации %7"),
      {rt::FloatToStr(result.scan.lo), rt::FloatToStr(result.scan.hi),
       rt::FloatToStr(result.scan.threshold), other, rt::FloatToStr(result.figures.falseAlarm),
       rt::FloatToStr(result.figures.miss), rt::FloatToStr(result.figures.total)});
}

// Names no axis range, unlike the text for opened samples, since this picture's scale is fixed.
// The figures are meaningful once Stage::Figures is reached, which is when Button1Click calls it.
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
