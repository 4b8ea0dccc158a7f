/*
 * Replays a fixed list of numbers as draws from 0 to n-1.
 */
#include "testing/sequence_random.h"

namespace rt {

int32_t SequenceRandom::Random(int32_t n) {
  ++draws_;
  if (n <= 0 || values_.empty()) return 0;
  const int32_t v = values_[next_];
  next_ = (next_ + 1) % values_.size();
  const int32_t r = v % n;
  // % keeps the sign: -7 with n 5 gives -2, moved to 3.
  return r < 0 ? r + n : r;
}

}  // namespace rt
