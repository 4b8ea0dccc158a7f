/*
 * Turns the processor's sticky floating-point flags into FloatError. A raised flag stays set until
 * cleared, so one Check can cover several operations, and it reports a single error even when more
 * flags are set.
 */
#include "core/fpu.h"

#include <cfenv>

#include "core/errors.h"

namespace rt::fpu {

namespace {
constexpr int kErrorFlags = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
}

void Init() {
  std::fesetround(FE_TONEAREST);
  std::feclearexcept(FE_ALL_EXCEPT);
}

void Clear() { std::feclearexcept(FE_ALL_EXCEPT); }

void Check() {
  const int raised = std::fetestexcept(kErrorFlags);
  if (raised == 0) return;
  // Cleared before the throw, or the next Check would report the same error again.
  std::feclearexcept(FE_ALL_EXCEPT);
  if (raised & FE_DIVBYZERO) throw FloatError(kDivByZeroText);
  if (raised & FE_INVALID) throw FloatError(kInvalidOpText);
  throw FloatError(kOverflowText);
}

FlagsKeeper::FlagsKeeper() : saved_(std::fetestexcept(FE_ALL_EXCEPT)) {}

FlagsKeeper::~FlagsKeeper() {
  // Most drawing raises nothing new; clearing and raising again is costly on the x87 unit.
  if (std::fetestexcept(FE_ALL_EXCEPT) == saved_) return;
  // Raising only adds flags, so the new ones must be cleared before the saved ones are restored.
  std::feclearexcept(FE_ALL_EXCEPT);
  if (saved_ != 0) std::feraiseexcept(saved_);
}

}  // namespace rt::fpu
