/*
 * Trains f = K0 + K1*x + K2*y + K3*x*y by corrections at misplaced points, evaluates it, words it
 * as a formula and fits the frame around its points. Both BuildSeparating calls lead into Build,
 * which works on a copy of the last training and runs reading, TrainSeparating and FitFrame under
 * one failure guard. Both ClassifyTestPoint calls lead into Classify, which needs the coefficients
 * an earlier training left. Arithmetic is done in Extended and rounded by ToReal, which stops the
 * work when a result leaves the Real range.
 */
#include "separating.h"

#include "core/errors.h"
#include "core/fpu.h"
#include "core/numtext.h"
#include "core/translate.h"

namespace potentials {

using rt::Extended;
using rt::ToReal;

Coefficients PotentialTerms(PlanePoint q) {
  const Extended qx = q.x, qy = q.y;
  return {1, ToReal(4 * qx), ToReal(4 * qy), ToReal((16 * qx) * qy)};
}

rt::Real EvalSeparating(const Coefficients& coef, PlanePoint q) {
  const Extended qx = q.x, qy = q.y;
  const rt::Real terms[4] = {coef[0], ToReal(coef[1] * qx), ToReal(coef[2] * qy),
                             ToReal((coef[3] * qx) * qy)};
  rt::Real sum = 0;
  // Each addition is rounded before the next, so another order of terms could change the last
  // digits, and with them the sign close to the boundary. Coefficients (1, 2, 2, 4) at (1; 2) run
  // 1, 3, 7, 15.
  for (const rt::Real term : terms) sum = ToReal(static_cast<Extended>(sum) + term);
  return sum;
}

namespace {
// Moves the cumulative potential towards (sign +1) or away from (sign -1) the point q.
void Correct(Coefficients& coef, PlanePoint q, int sign) {
  // All four terms exist before coef is touched, so an overflow here leaves it whole; one in the
  // loop below leaves the earlier elements already corrected.
  const Coefficients terms = PotentialTerms(q);
  for (std::size_t i = 0; i < coef.size(); ++i)
    coef[i] = ToReal(static_cast<Extended>(coef[i]) + sign * static_cast<Extended>(terms[i]));
}
}  // namespace

bool TrainSeparating(Training& t) { return TrainSeparating(t, nullptr); }

std::vector<PlanePoint> TrainingPoints(const Training& t) {
  if (!t.Set.empty()) return t.Set;
  return {t.Points[1], t.Points[2], t.Points[3], t.Points[4]};
}

int32_t Class1Count(const Training& t) { return t.Set.empty() ? 2 : t.Class1; }

bool TrainSeparating(Training& t, Course* course) {
  const std::vector<PlanePoint> points = TrainingPoints(t);
  const int32_t class1 = Class1Count(t);
  const auto count = static_cast<int32_t>(points.size());
  // Announced before the arithmetic, so that an overflow in it is recorded against this point.
  if (course) course->Presenting(0, 1, points[0]);
  t.Coef = PotentialTerms(points[0]);
  t.PassCount = 0;
  if (course) course->RecordStart(t.Coef);
  rt::Real last = 0;
  bool corrected = true;
  while (corrected && t.PassCount < kMaxPasses) {
    corrected = false;
    // Points 2 to N, then point 1.
    for (int32_t k = 1; k <= count; ++k) {
      const int32_t n = k < count ? k + 1 : 1;
      const PlanePoint q = points[static_cast<std::size_t>(n - 1)];
      if (course) course->Presenting(t.PassCount + 1, n, q);
      // Taken before any correction at this point. Point 1 closes each pass, so after the loop
      // last is f at point 1, which the verdict relies on.
      last = EvalSeparating(t.Coef, q);
      const bool firstClass = n <= class1;
      int sign = 0;
      // Zero is no mistake for either class: a point on the boundary causes no correction, and
      // training can end with points lying there.
      if (firstClass && last < 0) {
        sign = +1;
      } else if (!firstClass && last > 0) {
        sign = -1;
      }
      if (sign != 0) {
        Correct(t.Coef, q, sign);
        corrected = true;
      }
      if (course) course->RecordPresentation(last, sign, t.Coef);
    }
    ++t.PassCount;
  }
  // The limit is tested first, so a 50th pass without corrections still gives PassLimit. Otherwise
  // the last pass corrected nothing, point 1 included, and only a value of exactly 0 is left to
  // reject.
  const Verdict verdict = t.PassCount >= kMaxPasses ? Verdict::PassLimit
                          : last > 0                ? Verdict::Separated
                                                    : Verdict::FirstPointNotOnItsSide;
  if (course) course->RecordVerdict(last, verdict);
  return verdict == Verdict::Separated;
}

int32_t ClassOfValue(rt::Real value) {
  if (value > 0) return 1;
  if (value < 0) return 2;
  return 0;
}

int32_t ClassifyPoint(const Coefficients& coef, PlanePoint q) {
  return ClassOfValue(EvalSeparating(coef, q));
}

std::string ClassText(int32_t cls) {
  if (cls == 1) return "1";
  if (cls == 2) return "2";
  return rt::Tr("potentials", "Граница");
}

std::string FormatSeparating(rt::Real k0, rt::Real k1, rt::Real k2, rt::Real k3) {
  using rt::FloatToStr;
  // Tested first: with K2 and K3 zero, the code below would write a y= line with no denominator.
  if (IsVerticalBoundary({k0, k1, k2, k3})) {
    // Appended piece by piece: GCC 12 at -O3 warns falsely about "literal" + a temporary string.
    std::string text = "x=-(";
    text += FloatToStr(k0);
    text += ")/(";
    text += FloatToStr(k1);
    text += ')';
    return text;
  }
  std::string text = "y=-(";
  text += FloatToStr(k0);
  // A negative number brings its own minus sign, so (0, 6, 6, -12) becomes y=-(0+6x)/(6-12x).
  if (k1 >= 0) text += '+';
  text += FloatToStr(k1);
  text += "x)";
  if (k2 != 0) {
    text += "/(";
    text += FloatToStr(k2);
    if (k3 > 0) text += '+';
    if (k3 != 0) {
      text += FloatToStr(k3);
      text += 'x';
    }
    text += ')';
  } else if (k3 != 0) {
    text += "/(";
    text += FloatToStr(k3);
    text += "x)";
  }
  return text;
}

void FitFrame(const Training& t, PlotFrame& f) {
  const std::vector<PlanePoint> points = TrainingPoints(t);
  f.XMin = f.XMax = points[0].x;
  f.YMin = f.YMax = points[0].y;
  for (std::size_t n = 1; n < points.size(); ++n) {
    const PlanePoint q = points[n];
    if (q.x < f.XMin) f.XMin = q.x;
    if (q.y < f.YMin) f.YMin = q.y;
    if (q.x > f.XMax) f.XMax = q.x;
    if (q.y > f.YMax) f.YMax = q.y;
  }
  f.XMax = ToReal(f.XMax + 3.0L);
  f.XMin = ToReal(f.XMin - 3.0L);
  f.YMax = ToReal(f.YMax + 3.0L);
  f.YMin = ToReal(f.YMin - 3.0L);
  // Pixels per unit: points from -2 to 2 on both axes give a box from -5 to 5 and scales of 54.5
  // and 36.9.
  const Extended scaleX = kAreaWidth / (static_cast<Extended>(f.XMax) - f.XMin);
  const Extended scaleY = (kAreaHeight - 1) / (static_cast<Extended>(f.YMax) - f.YMin);
  // A zero width or height only raises a flag in the divisions above. Check turns it into the
  // error here, before the stores below can overwrite the old scales.
  rt::fpu::Check();
  f.ScaleX = ToReal(scaleX);
  f.ScaleY = ToReal(scaleY);
  f.ByColumn = !t.Set.empty();
}

namespace {

rt::Real ReadReal(const std::string& text) { return ToReal(rt::StrToFloat(text)); }

// Appended piece by piece: GCC 12 at -O3 warns falsely about "(" + a temporary string.
std::string PointText(const PlanePoint& p) {
  std::string text = "(";
  text += rt::FloatToStr(p.x);
  text += "; ";
  text += rt::FloatToStr(p.y);
  text += ")";
  return text;
}

std::string DescribePlot(const Training& t, const std::string& formula) {
  if (!t.Set.empty())
    return rt::Fill(
        rt::Tr("potentials", "Кривая %1; обучающих объектов класса 1: %2, класса 2: %3"),
        {formula, rt::IntToStr(t.Class1),
         rt::IntToStr(static_cast<int64_t>(t.Set.size()) - t.Class1)});
  return rt::Fill(
      rt::Tr("potentials", "Кривая %1; обучающие объекты класса 1: %2, %3, класса 2: %4, %5"),
      {formula, PointText(t.Points[1]), PointText(t.Points[2]), PointText(t.Points[3]),
       PointText(t.Points[4])});
}

// A press's training, the coordinate `i` (x1, y1, ... y4) given by `coordinate`, which may stop
// it with the error of a bad text.
// A file's set (class 1's first, `class1` of class 1) replaces the last training's set, which
// is kept otherwise.
template <class Coordinate>
SeparatingResult Build(const Training& last, const PlotFrame& lastFrame, Coordinate coordinate,
                       std::optional<std::vector<PlanePoint>> set = std::nullopt,
                       int32_t class1 = 0) {
  // The frame's check reads the flags: only this press's own arithmetic may have raised them.
  rt::fpu::Clear();
  SeparatingResult r;
  r.training = last;
  r.frame = lastFrame;
  Training& t = r.training;
  // Zeroed before the first read, so a press stopped by a bad text does not keep the last
  // training's function.
  t.Coef = {0, 0, 0, 0};
  // No value keeps the last Set; an empty vector clears it and makes points 1 to 4 the training
  // set again.
  if (set) {
    t.Set = std::move(*set);
    t.Class1 = t.Set.empty() ? 0 : class1;
  }
  bool read = false;
  r.failure = rt::FailureOf([&] {
    // Each coordinate is stored as soon as it is read: a bad text leaves the later ones as they
    // were.
    for (std::size_t i = 0; i < 8; ++i) {
      PlanePoint& point = t.Points[i / 2 + 1];
      (i % 2 == 0 ? point.x : point.y) = coordinate(i);
    }
    read = true;
    r.success = TrainSeparating(t, &r.course);
    // Set before the frame is fitted, so a frame that fails still leaves a finished training with
    // its verdict.
    r.trained = true;
    FitFrame(t, r.frame);
  });
  if (r.failure) r.course.RecordFailure(*r.failure, read);
  r.course.Finish(TrainingPoints(t), Class1Count(t), t.Coef, r.frame);
  if (!r.failure) {
    r.formula = FormatSeparating(t.Coef[0], t.Coef[1], t.Coef[2], t.Coef[3]);
    r.description = DescribePlot(t, r.formula);
  }
  return r;
}

// A test point's classification, its x and y given by `x` and `y`, which may stop it with the
// error of a bad text.
template <class X, class Y>
TestPointResult Classify(const Training& last, const PlotFrame& lastFrame, X x, Y y,
                         bool describe = true) {
  TestPointResult r;
  r.point = last.Points[5];
  r.frame = lastFrame;
  bool read = false;
  r.failure = rt::FailureOf([&] {
    r.point.x = x();
    r.point.y = y();
    read = true;
    r.step.value = EvalSeparating(last.Coef, r.point);
    r.cls = ClassOfValue(r.step.value);
  });
  // An error while the coordinates are read is a Stop, which carries no point; a later one, such
  // as an overflow in f, is a Failure at the point.
  r.step.kind = !r.failure ? StepKind::TestPoint : read ? StepKind::Failure : StepKind::Stop;
  r.step.stage = FailureStage::TestPoint;
  if (r.step.kind != StepKind::Stop) {
    r.step.point = 5;
    r.step.at = r.point;
  }
  r.step.cls = r.cls;
  r.step.coef = last.Coef;
  r.step.failure = r.failure;
  if (!r.failure) r.classText = ClassText(r.cls);
  if (!r.failure && describe) {
    r.description =
        r.cls == 0
            ? rt::Fill(rt::Tr("potentials", "%1 — Граница"), {PointText(r.point)})
            : rt::Fill(rt::Tr("potentials", "%1 — класс %2"), {PointText(r.point), r.classText});
  }
  return r;
}

}  // namespace

SeparatingResult BuildSeparating(const Training& last, const PlotFrame& lastFrame,
                                 const TrainingTexts& texts) {
  // Each text is converted inside Build's guard, so a bad one becomes the result's failure. While
  // an older Set is kept, training uses that, and the texts change only Points.
  return Build(last, lastFrame, [&](std::size_t i) { return ReadReal(texts[i]); });
}

SeparatingResult BuildSeparating(const Training& last, const PlotFrame& lastFrame,
                                 const std::vector<PlanePoint>& points, int32_t class1) {
  // The first two of each class, a class's one point twice.
  const auto c1 = static_cast<std::size_t>(class1);
  const std::size_t c2 = points.size() - c1;
  // Needs at least one point of each class, or the indexes run past the end. One of class 1 and
  // three of class 2 pick elements 0, 0, 1 and 2.
  const std::array<PlanePoint, 4> four = {points[0], points[c1 > 1 ? 1 : 0], points[c1],
                                          points[c2 > 1 ? c1 + 1 : c1]};
  std::vector<PlanePoint> set;
  // Two of each fit in points 1 to 4, and the empty set passed on clears an older one. Any other
  // split is kept whole, so a class's single point is presented once a pass, not twice.
  if (c1 != 2 || c2 != 2) set = points;
  return Build(
      last, lastFrame,
      [&](std::size_t i) {
        const PlanePoint& p = four[i / 2];
        return i % 2 == 0 ? p.x : p.y;
      },
      std::move(set), class1);
}

TestPointResult ClassifyTestPoint(const Training& last, const PlotFrame& lastFrame,
                                  const std::string& xText, const std::string& yText) {
  return Classify(
      last, lastFrame, [&] { return ReadReal(xText); }, [&] { return ReadReal(yText); });
}

// Plain numbers cannot fail to be read, so the step is a TestPoint or, when f overflows, a
// Failure.
TestPointResult ClassifyTestPoint(const Training& last, const PlotFrame& lastFrame,
                                  PlanePoint point, bool describe) {
  return Classify(
      last, lastFrame, [&] { return point.x; }, [&] { return point.y; }, describe);
}

}  // namespace potentials
