// The exponential in Extended precision, computed with the x87 unit's own 2^x instructions
// (f2xm1, fscale) after an exact reduction by ln 2. About twice as fast as the C library's
// expl, which matters for probclass's million-step integrals, and within a few units in the
// last place of it.
#pragma once

#include <cmath>
#include <numbers>

#include "core/extended.h"

namespace rt {

#if defined(__x86_64__) || defined(__i386__)
inline Extended Exp(Extended x) {
  // ln 2 = kLn2Hi + kLn2Lo, kLn2Hi with 32 significant bits so that n * kLn2Hi is exact.
  constexpr Extended kLn2Hi = 6.93147180369123816490e-01L;
  constexpr Extended kLn2Lo = 1.90821492927058770002e-10L;
  Extended n = x * std::numbers::log2e_v<Extended>;
  __asm__("frndint" : "+t"(n));  // nearest integer, in the unit's rounding mode
  const Extended r = (x - n * kLn2Hi) - n * kLn2Lo;
  Extended t = r * std::numbers::log2e_v<Extended>;
  __asm__("f2xm1" : "+t"(t));  // 2^t - 1 for |t| <= 1
  Extended result = t + 1;
  __asm__("fscale" : "+t"(result) : "u"(n));  // result * 2^n
  return result;
}
#else
inline Extended Exp(Extended x) { return std::exp(x); }
#endif

}  // namespace rt
