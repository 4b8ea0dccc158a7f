// The random source. Computations take a RandomSource& so that tests can hand them a fixed
// sequence; the windows use ClockRandom, seeded from the clock where each program says.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace rt {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Seeds the source from the clock (a fixed source ignores this).
  virtual void Randomize() = 0;
  // A uniformly distributed integer in 0 .. n - 1; 0 when n <= 0.
  virtual int32_t Random(int32_t n) = 0;
};

class ClockRandom : public RandomSource {
 public:
  void Randomize() override;
  // A fixed seed, for tests and benchmarks that need a repeatable uniform sequence.
  void Seed(uint32_t seed) { engine_.seed(seed); }
  int32_t Random(int32_t n) override;

 private:
  std::mt19937 engine_{0};
};

// Hands out a given sequence of values, each taken modulo n, starting over at its end.
// For tests and benchmarks.
class SequenceRandom : public RandomSource {
 public:
  explicit SequenceRandom(std::vector<int32_t> values) : values_(std::move(values)) {}
  void Randomize() override {}
  int32_t Random(int32_t n) override;
  // How many values were drawn so far.
  std::size_t Draws() const { return draws_; }

 private:
  std::vector<int32_t> values_;
  std::size_t next_ = 0;
  std::size_t draws_ = 0;
};

}  // namespace rt
