#include "plot.h"

#include <cmath>
#include <limits>

#include "core/numtext.h"
#include "core/rounding.h"
#include "core/translate.h"

namespace potentials {

using rt::Extended;
using rt::Real;
using rt::ToReal;

namespace {

// Draws the curve through the canvas on its fine grid while leaving out what cannot change the
// picture: samples on the grid pixel the pen is already at, and moves that another move
// replaces.
class CurvePen {
 public:
  explicit CurvePen(rt::Canvas& canvas) : canvas_(canvas) {}
  void Move(int32_t x, int32_t y) {
    if (At(x, y)) return;
    x_ = x, y_ = y, placed_ = true, movePending_ = true;
  }
  void Line(int32_t x, int32_t y) {
    if (At(x, y)) return;
    FlushMove();
    canvas_.LineToFine(x, y);
    x_ = x, y_ = y, placed_ = true;
  }
  void FlushMove() {
    if (movePending_) canvas_.MoveToFine(x_, y_);
    movePending_ = false;
  }

 private:
  bool At(int32_t x, int32_t y) const { return placed_ && x == x_ && y == y_; }

  rt::Canvas& canvas_;
  int32_t x_ = 0, y_ = 0;
  bool placed_ = false;
  bool movePending_ = false;
};

Extended UnroundedOrdinate(const Coefficients& k, Real x) {
  const Extended numerator = k[1] * static_cast<Extended>(x) + k[0];
  if (k[2] == 0 && k[3] == 0) return -numerator;
  const Extended denominator = k[3] * static_cast<Extended>(x) + k[2];
  if (denominator == 0) {
    const bool downwards = numerator != 0 && (numerator > 0) == (k[3] > 0);
    return downwards ? -std::numeric_limits<Extended>::infinity()
                     : std::numeric_limits<Extended>::infinity();
  }
  return -numerator / denominator;
}

bool InFrame(const PlotFrame& p, Extended y) { return p.YMin <= y && y <= p.YMax; }

// Between a sample inside the frame and the next one outside it, the last abscissa still
// inside, to the last bit. Coarse samples would otherwise stop a branch well short of the edge
// it leaves by, where the fine samples run right up to it.
Real LastInside(const Coefficients& k, const PlotFrame& p, Real inside, Real outside, Extended pole,
                bool hasPole) {
  for (;;) {
    const Real middle = static_cast<Real>((static_cast<Extended>(inside) + outside) / 2);
    if (middle == inside || middle == outside) return inside;
    const bool in = !(hasPole && middle == pole) && InFrame(p, UnroundedOrdinate(k, middle));
    (in ? inside : outside) = middle;
  }
}

void DrawAxes(const PlotFrame& p, rt::Canvas& canvas) {
  canvas.SetPenColor(rt::clBlue);
  canvas.MoveTo(0, Y(p, 0));
  canvas.LineTo(kAreaWidth, Y(p, 0));
  canvas.MoveTo(X(p, 0), 0);
  canvas.LineTo(X(p, 0), kAreaHeight);
}

// x = -K0/K1 over the full height, in place of the curve's samples, which would draw the
// line y = -(K0 + K1*x) instead.
void DrawVerticalBoundary(const Coefficients& k, const PlotFrame& p, rt::Canvas& canvas) {
  const int32_t column = X(p, -static_cast<Extended>(k[0]) / k[1]);
  canvas.SetPenColor(rt::clBlack);
  canvas.SetBrushColor(rt::clBlack);
  canvas.MoveTo(column, 0);
  canvas.LineTo(column, kAreaHeight);
}

// When K0/K2 = K1/K3 the function factors as (K2 + K3*x)*(y + K0/K2): the samples draw the
// horizontal factor, and the vertical one at x = -K2/K3 gets its own line.
void DrawDegenerateLine(const Coefficients& k, const PlotFrame& p, rt::Canvas& canvas) {
  if (k[2] == 0 || k[3] == 0) return;
  if (static_cast<Extended>(k[0]) / k[2] != static_cast<Extended>(k[1]) / k[3]) return;
  const int32_t column = X(p, -static_cast<Extended>(k[2]) / k[3]);
  canvas.SetPenColor(rt::clBlack);
  canvas.MoveTo(column, 0);
  canvas.LineTo(column, kAreaHeight);
}

}  // namespace

Real Ordinate(const Coefficients& k, Real x) {
  const Extended y = UnroundedOrdinate(k, x);
  return std::isinf(y) ? static_cast<Real>(y) : ToReal(y);
}

int32_t X(const PlotFrame& p, Extended x, int32_t fineness) {
  return rt::Round((x - p.XMin) * p.ScaleX * fineness);
}

int32_t Y(const PlotFrame& p, Extended y, int32_t fineness) {
  return rt::Saturate(static_cast<int64_t>(kAreaHeight) * fineness -
                      static_cast<int64_t>(rt::Round((y - p.YMin) * p.ScaleY * fineness)));
}

CurveSampler::CurveSampler(const PlotFrame& p, int32_t columns)
    : xMin_(p.XMin), xMax_(p.XMax), next_(p.XMin) {
  const Extended width = static_cast<Extended>(xMax_) - xMin_;
  const auto moves = [](Real x) { return ToReal(x + kFineStep) != x; };
  fine_ = width <= kMaxFineWidth && moves(xMin_) && moves(xMax_);
  if (p.ByColumn && width > kColumnWidth) {
    fine_ = false;
    step_ = width / static_cast<Extended>(columns);
  } else if (!fine_) {
    step_ = width / (static_cast<Extended>(kAreaWidth) * kSamplesPerColumn);
  }
}

bool CurveSampler::Next(Real& x) {
  if (fine_) {
    if (next_ > xMax_) return false;
    x = next_;
    // A fine frame lies far inside the Real range: the sum needs no overflow check.
    next_ = static_cast<Real>(next_ + kFineStep);
    return true;
  }
  const Extended at = xMin_ + index_ * step_;
  if (at > xMax_) return false;
  // At most XMax, so it fits a Real.
  x = static_cast<Real>(at);
  ++index_;
  return true;
}

void DrawCurve(const Coefficients& k, PlotState& p, rt::Canvas& canvas) {
  canvas.SetPenColor(rt::clBlack);
  canvas.SetBrushColor(rt::clBlack);
  const bool hasPole = k[3] != 0;
  const Extended pole = hasPole ? -static_cast<Extended>(k[2]) / k[3] : 0;

  // On a screen of more device pixels than logical ones the samples fall on the finer grid.
  const int32_t f = canvas.Fineness();
  CurvePen pen(canvas);
  p.CurveY = Ordinate(k, p.XMin);
  pen.Move(X(p, p.XMin, f), Y(p, p.CurveY, f));
  CurveSampler samples(p, kAreaWidth * f);
  Real x = 0, previous = p.XMin;
  bool wasInside = false;
  while (samples.Next(x)) {
    // On the pole itself the previous ordinate stands in for the missing one.
    if (!(hasPole && x == pole)) p.CurveY = Ordinate(k, x);
    const bool inside = InFrame(p, p.CurveY);
    if (!inside && wasInside && !samples.Fine()) {
      const Real last = LastInside(k, p, previous, x, pole, hasPole);
      const Real lastY = Ordinate(k, last);
      if (InFrame(p, lastY)) pen.Line(X(p, last, f), Y(p, lastY, f));
    }
    if (inside)
      pen.Line(X(p, x, f), Y(p, p.CurveY, f));
    else
      pen.Move(X(p, x, f), Y(p, p.CurveY, f));
    wasInside = inside;
    previous = x;
  }
  pen.FlushMove();
}

void DrawPlot(const SeparatingResult& result, rt::Canvas& canvas) {
  if (result.failure) rt::Raise(*result.failure);
  const Training& t = result.training;
  DrawFunctionPlot(t.Coef, TrainingPoints(t), Class1Count(t), result.frame, canvas);
}

void DrawFunctionPlot(const Coefficients& k, const std::vector<PlanePoint>& points, int32_t class1,
                      const PlotFrame& frame, rt::Canvas& canvas) {
  PlotState p{frame};
  DrawAxes(p, canvas);
  if (IsVerticalBoundary(k))
    DrawVerticalBoundary(k, p, canvas);
  else
    DrawCurve(k, p, canvas);
  DrawDegenerateLine(k, p, canvas);
  for (std::size_t n = 0; n < points.size(); ++n)
    DrawDot(p, points[n], n < static_cast<std::size_t>(class1) ? rt::clGreen : rt::clRed, canvas);
}

void DrawDot(const PlotFrame& p, PlanePoint q, rt::Color color, rt::Canvas& canvas) {
  canvas.SetPenColor(color);
  canvas.SetBrushColor(color);
  const int64_t x = X(p, q.x), y = Y(p, q.y);
  canvas.Ellipse(rt::Saturate(x - 3), rt::Saturate(y - 3), rt::Saturate(x + 3),
                 rt::Saturate(y + 3));
}

void DrawTestPoint(const TestPointResult& result, rt::Canvas& canvas) {
  if (result.failure) rt::Raise(*result.failure);
  DrawTestDot(result.frame, result.point, result.cls, canvas);
}

void DrawTestDot(const PlotFrame& p, PlanePoint q, int32_t cls, rt::Canvas& canvas) {
  DrawDot(p, q, cls == 1 ? rt::clGreen : rt::clRed, canvas);
}

void DrawMark(const PlotFrame& p, PlanePoint q, rt::Canvas& canvas) {
  canvas.SetPenColor(rt::clBlack);
  const int64_t x = X(p, q.x), y = Y(p, q.y);
  const int32_t left = rt::Saturate(x - kMarkRadius), right = rt::Saturate(x + kMarkRadius);
  const int32_t top = rt::Saturate(y - kMarkRadius), bottom = rt::Saturate(y + kMarkRadius);
  canvas.MoveTo(left, top);
  canvas.LineTo(right, top);
  canvas.LineTo(right, bottom);
  canvas.LineTo(left, bottom);
  canvas.LineTo(left, top);
}

std::string DescribePicture(const PictureText& picture) {
  if (picture.tests.empty()) return picture.plot;
  std::string tests = picture.tests.front();
  for (std::size_t i = 1; i < picture.tests.size(); ++i) {
    tests += ", ";
    tests += picture.tests[i];
  }
  if (picture.testCount > picture.tests.size())
    tests = rt::Fill(rt::Tr("potentials", "%1, … (всего %2)"),
                     {tests, rt::IntToStr(static_cast<int64_t>(picture.testCount))});
  if (picture.plot.empty()) return rt::Fill(rt::Tr("potentials", "Тестовые объекты: %1"), {tests});
  return rt::Fill(rt::Tr("potentials", "%1; тестовые объекты: %2"), {picture.plot, tests});
}

}  // namespace potentials
