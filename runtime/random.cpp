/*
 * Draws numbers below a bound, either from a generator seeded by the clock or from a fixed list.
 */
#include "random.h"

#include <chrono>

namespace rt {

void ClockRandom::Randomize() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  std::seed_seq seed{static_cast<uint32_t>(ticks), static_cast<uint32_t>(ticks >> 32)};
  engine_.seed(seed);
}

int32_t ClockRandom::Random(int32_t n) {
  if (n <= 0) return 0;
  return std::uniform_int_distribution<int32_t>(0, n - 1)(engine_);
}

int32_t SequenceRandom::Random(int32_t n) {
  ++draws_;
  if (n <= 0 || values_.empty()) return 0;
  const int32_t v = values_[next_];
  next_ = (next_ + 1) % values_.size();
  // The remainder keeps the sign of v: -7 with n = 5 gives -2, moved up to 3.
  const int32_t r = v % n;
  return r < 0 ? r + n : r;
}

}  // namespace rt
