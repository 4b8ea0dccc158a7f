// The separating function of the potential-function method: its training from two points of
// class 1 and two of class 2, its value at a point, the class of a point, and its formula text.
// Plain data only; the window reads the points in and shows what comes out.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/extended.h"

namespace potentials {

struct PlanePoint {
  rt::Real x = 0;
  rt::Real y = 0;
};

// K0, K1, K2, K3 of f(x, y) = K0 + K1*x + K2*y + K3*x*y.
using Coefficients = std::array<rt::Real, 4>;

inline constexpr int32_t kMaxPasses = 50;

struct Training {
  // Numbered from 1: points 1 and 2 are class 1, points 3 and 4 class 2, point 5 the test
  // point; element 0 is not used.
  std::array<PlanePoint, 6> Points{};
  Coefficients Coef{};
  int32_t PassCount = 0;
};

// The contribution of a training point q to the cumulative potential:
// (1, 4*qx, 4*qy, (16*qx)*qy), each rounded to a Real.
Coefficients PotentialTerms(PlanePoint q);

// f at q, its four terms and each partial sum rounded to a Real.
rt::Real EvalSeparating(const Coefficients& coef, PlanePoint q);

// Rewrites Coef and PassCount from Points 1 to 4. False for the failure verdict: point 1 not
// strictly on the class 1 side at the end, or the pass limit reached. The coefficients
// reached stay in force either way.
bool TrainSeparating(Training& t);
inline constexpr const char* kTrainingFailedText =
    "При данной обучающей выборке построить разделяющую функцию нельзя.";

// 1 or 2 for the side of the boundary q lies on, 0 on the boundary itself.
int32_t ClassifyPoint(const Coefficients& coef, PlanePoint q);
// The class as the window writes it: "1", "2", or "Граница" on the boundary.
std::string ClassText(int32_t cls);

// The boundary as the memo shows it: y=-(K0+K1x)/(K2+K3x), the denominator shortened or left
// out where its coefficients are zero.
std::string FormatSeparating(rt::Real k0, rt::Real k1, rt::Real k2, rt::Real k3);

}  // namespace potentials
