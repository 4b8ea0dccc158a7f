// The plane the potential-function method works in: a point, the coefficients of the
// separating function, and the part of the plane a plot shows. Shared by the training, its
// course and the drawing.
#pragma once

#include <array>
#include <cstdint>

#include "core/extended.h"

namespace potentials {

struct PlanePoint {
  rt::Real x = 0;
  rt::Real y = 0;
};

// K0, K1, K2, K3 of f(x, y) = K0 + K1*x + K2*y + K3*x*y.
using Coefficients = std::array<rt::Real, 4>;

// The plotted part of the plane and its pixels per unit. All zero until the first plot; kept
// afterwards for the test points' dots.
struct PlotFrame {
  rt::Real XMin = 0, XMax = 0, YMin = 0, YMax = 0;
  rt::Real ScaleX = 0, ScaleY = 0;
  // A file's larger training set: a frame wider than kColumnWidth units gets one curve sample
  // per device pixel column.
  bool ByColumn = false;
};

}  // namespace potentials
