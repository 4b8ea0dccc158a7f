// Round, and the 32-bit range it ends in. Pixel coordinates come from here, so a value beyond
// that range saturates to its end instead of wrapping round to the far side of the picture.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/errors.h"
#include "core/extended.h"

namespace rt {

// A whole number as a 32-bit integer, beyond the range the nearest end of it. Every 64-bit
// integer converts to Extended exactly, so pixel arithmetic done in int64_t saturates here too.
inline int32_t Saturate(Extended whole) {
  if (std::isnan(whole)) throw FloatError(kInvalidOpText);
  if (whole >= static_cast<Extended>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  if (whole <= static_cast<Extended>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(whole);
}

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -168.5 -> -168).
// rint, not nearbyint: the same result in the fixed rounding mode, without saving the
// floating-point environment on every call (pixel loops call this millions of times).
inline int32_t Round(Extended v) { return Saturate(std::rint(v)); }

}  // namespace rt
