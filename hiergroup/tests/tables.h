// Value tables for the tests, written as their upper triangle.
#pragma once

#include <vector>

#include "grouping.h"

namespace hiergroup {

// A symmetric table with a zero diagonal from its upper triangle, row by row:
// {(1,2), (1,3), ..., (2,3), ...}.
inline Matrix Symmetric(int n, const std::vector<rt::Real>& upper) {
  Matrix m{};
  std::size_t k = 0;
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j) m[i][j] = m[j][i] = upper.at(k++);
  return m;
}

}  // namespace hiergroup
