// The random source. Computations take a RandomSource& so that tests can hand them a fixed
// sequence (testing/sequence_random.h); the windows get ClockRandom, seeded from the clock where each program says, or
// SeededRandom, seeded with the number the user gave on the command line.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>

namespace rt {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Seeds the source where a program seeds from the clock (a fixed source ignores this).
  virtual void Randomize() = 0;
  // A uniformly distributed integer in 0 .. n - 1; 0 when n <= 0.
  virtual int32_t Random(int32_t n) = 0;
};

// The programs' generator: the 32-bit Mersenne Twister (std::mt19937, whose output for a seed
// the C++ standard fixes) and our own rule from its output to 0 .. n - 1, so that a seed gives
// the same numbers on every machine and with every standard library:
//   draw r; if r >= 2^32 - (2^32 mod n), draw again; Random(n) = r mod n.
// (std::uniform_int_distribution is not used: its mapping differs between libraries.)
class EngineRandom : public RandomSource {
 public:
  // Restarts the sequence from `seed` (std::mt19937::seed).
  void Seed(uint32_t seed) { engine_.seed(seed); }
  int32_t Random(int32_t n) override;

 protected:
  std::mt19937& Engine() { return engine_; }

 private:
  std::mt19937 engine_{0};
};

// Seeded from the clock at every Randomize.
class ClockRandom : public EngineRandom {
 public:
  void Randomize() override;
};

// Seeded with the same number at every Randomize: each computation repeats its sample.
class SeededRandom : public EngineRandom {
 public:
  explicit SeededRandom(uint32_t seed) : seed_(seed) { Seed(seed); }
  void Randomize() override { Seed(seed_); }

 private:
  uint32_t seed_;
};

// The source of a window: the clock without a seed, the seed where the user gave one.
std::unique_ptr<RandomSource> MakeRandomSource(std::optional<uint32_t> seed);

}  // namespace rt
