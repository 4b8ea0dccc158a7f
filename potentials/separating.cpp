#include "separating.h"

#include "core/numtext.h"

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
  for (const rt::Real term : terms) sum = ToReal(static_cast<Extended>(sum) + term);
  return sum;
}

namespace {
// Moves the cumulative potential towards (sign +1) or away from (sign -1) the point q.
void Correct(Coefficients& coef, PlanePoint q, int sign) {
  const Coefficients terms = PotentialTerms(q);
  for (std::size_t i = 0; i < coef.size(); ++i)
    coef[i] = ToReal(static_cast<Extended>(coef[i]) + sign * static_cast<Extended>(terms[i]));
}
}  // namespace

bool TrainSeparating(Training& t) {
  t.Coef = PotentialTerms(t.Points[1]);
  t.PassCount = 0;
  static constexpr int kPresentationOrder[4] = {2, 3, 4, 1};
  rt::Real last = 0;
  bool corrected = true;
  while (corrected && t.PassCount < kMaxPasses) {
    corrected = false;
    for (const int n : kPresentationOrder) {
      const PlanePoint q = t.Points[static_cast<std::size_t>(n)];
      last = EvalSeparating(t.Coef, q);
      const bool firstClass = n <= 2;
      if (firstClass && last < 0) {
        Correct(t.Coef, q, +1);
        corrected = true;
      } else if (!firstClass && last > 0) {
        Correct(t.Coef, q, -1);
        corrected = true;
      }
    }
    ++t.PassCount;
  }
  return last > 0 && t.PassCount < kMaxPasses;
}

int32_t ClassifyPoint(const Coefficients& coef, PlanePoint q) {
  const rt::Real s = EvalSeparating(coef, q);
  if (s > 0) return 1;
  if (s < 0) return 2;
  return 0;
}

std::string ClassText(int32_t cls) {
  if (cls == 1) return "1";
  if (cls == 2) return "2";
  return "Граница";
}

std::string FormatSeparating(rt::Real k0, rt::Real k1, rt::Real k2, rt::Real k3) {
  using rt::FloatToStr;
  std::string text = "y=-(";
  text += FloatToStr(k0);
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

}  // namespace potentials
