// The two real types every program computes with: Extended for intermediate results and
// Real for stored values.
#pragma once

#include <limits>

namespace rt {

using Extended = long double;
using Real = double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the 80-bit x87 format with a 64-bit significand");
static_assert(std::numeric_limits<Real>::digits == 53, "Real must be an IEEE double");

}  // namespace rt
