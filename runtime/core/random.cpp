#include "core/random.h"

#include <chrono>

namespace rt {

int32_t EngineRandom::Random(int32_t n) {
  if (n <= 0) return 0;
  const uint64_t range = uint64_t{1} << 32;
  const uint64_t size = static_cast<uint64_t>(n);
  // Outputs from `limit` on would make the low residues more likely than the high ones.
  const uint64_t limit = range - range % size;
  uint64_t r = engine_();
  while (r >= limit) r = engine_();
  return static_cast<int32_t>(r % size);
}

void ClockRandom::Randomize() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  std::seed_seq seed{static_cast<uint32_t>(ticks), static_cast<uint32_t>(ticks >> 32)};
  Engine().seed(seed);
}

std::unique_ptr<RandomSource> MakeRandomSource(std::optional<uint32_t> seed) {
  if (seed) return std::make_unique<SeededRandom>(*seed);
  return std::make_unique<ClockRandom>();
}

}  // namespace rt
