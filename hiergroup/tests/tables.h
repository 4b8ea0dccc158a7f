// Value tables for the tests, written as their upper triangle, and the worked examples that the
// grouping's, the dendrogram's and the window's tests share.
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

struct Example {
  int n;
  std::vector<rt::Real> upper;
  std::vector<Merge> minimumMerges;  // the grouping under the minimum criterion
};

// (1, 2) = 1, (1, 3) = 5, (2, 3) = 3: the start pair is reported as (2, 1); then object 3 at
// position 1 and the pair at 2 with min(3, 5).
inline const Example kThreeObjects{3, {1, 5, 3}, {{3, 2, 1, 1}, {2, 2, 1, 3}}};

// x4 and x5 join at 3, x2 and x1 at 4, then x3 joins {x4, x5} at 5 and the rest at 6.
inline const Example kJoiningLate{
    5, {4, 8, 9, 9, 8, 6, 7, 5, 10, 3}, {{5, 4, 5, 3}, {4, 2, 1, 4}, {3, 2, 1, 5}, {2, 2, 1, 6}}};

}  // namespace hiergroup
