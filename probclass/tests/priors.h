// The priors as typed and whether the check accepts them, shared by the computation's tests
// and the window's.
#pragma once

#include <ostream>

namespace probclass {

struct PriorsExample {
  const char* p1;
  const char* p2;
  bool accepted;
};

inline const PriorsExample kPriorsExamples[] = {
    {"0.5", "0.5", true},
    {"0.3", "0.7", true},
    {"0.1", "0.9", true},
    {"0.02", "0.98", true},
    {"0.99", "0.01", true},
    {"1", "0", true},
    {"0", "1", true},
    {"0.33", "0.66", false},
    {"0.6", "0.6", false},
    {"-0.2", "1.2", false},
    {"1.5", "-0.5", false},
    // The sum of a tiny negative prior and 1 rounds to exactly 1 in Extended.
    {"-1e-30", "1", false},
    {"1", "-1e-30", false},
    {"-0", "1", true},
    {"1", "-0", true},
};

inline std::ostream& operator<<(std::ostream& os, const PriorsExample& e) {
  return os << e.p1 << " " << e.p2;
}

}  // namespace probclass
