// The worked examples of a training, shared by the computation's tests and the window's: the
// four training points, what the training gives, and the formula the window then writes.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>

#include "separating.h"

namespace potentials {

struct TrainingExample {
  const char* name;
  std::array<PlanePoint, 4> points;  // class 1, class 1, class 2, class 2
  Coefficients coef;
  int32_t passes;
  bool success;  // false: the failure message is shown
  const char* formula;
};

inline const TrainingExample kTrainingExamples[] = {
    {"TwoDiagonalPairs",
     {{{1, 1}, {2, 2}, {-1, -1}, {-2, -2}}},
     {0, 8, 8, 0},
     2,
     true,
     "y=-(0+8x)/(8)"},
    {"CrossedPairsNeedNoCorrection",
     {{{1, 1}, {-1, -1}, {1, -1}, {-1, 1}}},
     {1, 4, 4, 16},
     1,
     true,
     "y=-(1+4x)/(4+16x)"},
    {"OnTheXAxis", {{{1, 0}, {2, 0}, {-1, 0}, {-2, 0}}}, {1, 4, 0, 0}, 1, true, "x=-(1)/(4)"},
    {"FirstPointRepeatedInClass2",
     {{{1, 1}, {2, 2}, {1, 1}, {3, 3}}},
     {0, 0, 0, 0},
     2,
     false,
     "y=-(0+0x)"},
    {"FirstPointOnTheBoundary",
     {{{0, 0}, {1, 1}, {2, 0}, {0, 2}}},
     {0, -4, -4, 16},
     3,
     false,
     "y=-(0-4x)/(-4+16x)"},
    {"SamePointInBothClassesHitsThePassLimit",
     {{{-1, -1}, {-1, -1}, {1, 1}, {-1, -1}}},
     {0, -8, -8, 0},
     50,
     false,
     "y=-(0-8x)/(-8)"},
    {"Fractions",
     {{{0.5, 0.5}, {1, 2}, {-1, -1}, {-2, -0.5}}},
     {1, 10, 14, 20},
     3,
     true,
     "y=-(1+10x)/(14+20x)"},
    {"Hyperbola",
     {{{-2, -2}, {-2, -1}, {-2, 0}, {0, -2}}},
     {-1, 0, 0, 64},
     2,
     true,
     "y=-(-1+0x)/(64x)"},
};

inline void PrintTo(const TrainingExample& example, std::ostream* os) { *os << example.name; }

}  // namespace potentials
