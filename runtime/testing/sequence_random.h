// A random source for tests and benchmarks that hands out a given sequence of values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/random.h"

namespace rt {

// Each value is taken modulo n; the sequence starts over at its end.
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
