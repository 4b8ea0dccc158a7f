#include "grouping.h"

#include <cmath>
#include <limits>

#include "core/fpu.h"
#include "core/numtext.h"

namespace hiergroup {

uint8_t ChosenCount(const std::string& item) { return static_cast<uint8_t>(rt::StrToInt(item)); }

std::vector<CellText> RandomFill(int n, rt::RandomSource& random) {
  random.Randomize();
  std::vector<CellText> cells;
  for (int i = 1; i <= n; ++i) cells.push_back({i - 1, i - 1, "0"});
  for (int i = 1; i <= n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      const std::string text = rt::IntToStr(random.Random(MaxFillValue(n)) + 1);
      cells.push_back({i - 1, j - 1, text});
      cells.push_back({j - 1, i - 1, text});
    }
  }
  return cells;
}

void ReadMatrix(Matrix& matrix, int n, const CellReader& cell) {
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      const rt::Real value = rt::ToReal(rt::StrToFloat(cell(j - 1, i - 1)));
      rt::fpu::Check();
      matrix[i][j] = value;
    }
  }
}

void ApplyCriterion(Matrix& matrix, int n, bool maximum) {
  if (!maximum) return;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      if (matrix[i][j] == 0) {
        // A typed 0 off the diagonal is no similarity at all: the pair joins last.
        if (i != j) matrix[i][j] = std::numeric_limits<rt::Real>::infinity();
        continue;
      }
      // The reciprocal of a value near the smallest Real does not fit a Real: overflow.
      const rt::Real reciprocal = rt::ToReal(1.0L / matrix[i][j]);
      rt::fpu::Check();
      matrix[i][j] = reciprocal;
    }
  }
}

bool CheckMatrix(const Matrix& matrix, int n) {
  bool valid = true;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (matrix[i][j] < 0) valid = false;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (matrix[i][j] != matrix[j][i]) valid = false;
  for (int i = 1; i <= n; ++i)
    if (matrix[i][i] != 0) valid = false;
  return valid;
}

std::pair<int, int> FindPair(const Matrix& matrix, int m) {
  int a = 2;
  int b = 1;
  for (int i = 1; i <= m; ++i) {
    for (int j = i + 1; j <= m; ++j) {
      if (matrix[i][j] < matrix[a][b]) {
        a = i;
        b = j;
      }
    }
  }
  return {a, b};
}

JoinOrder OrderAfterJoin(int m, int a, int b) {
  JoinOrder order;
  order.joined = m - 1;
  int t = 0;
  for (int i = 1; i <= m; ++i)
    if (i != a && i != b) order.from[++t] = i;
  return order;
}

void JoinPair(Matrix& matrix, Matrix& next, int m, int a, int b) {
  const JoinOrder order = OrderAfterJoin(m, a, b);
  const int joined = order.joined;
  for (int t = 1; t < joined; ++t) {
    const int i = order.from[t];
    const rt::Real toJoined = matrix[i][NearerOf(matrix, i, a, b)];
    next[t][joined] = toJoined;
    next[joined][t] = toJoined;
    // The upper triangle of the clusters not joined, their zero diagonal included.
    for (int s = t; s < joined; ++s) {
      const int j = order.from[s];
      next[t][s] = matrix[i][j];
      next[s][t] = matrix[i][j];
    }
  }
  matrix = next;
}

std::vector<Merge> GroupObjects(Matrix& matrix, Matrix& next, int n, const MergeSeen& seen) {
  std::vector<Merge> merges;
  for (int ClusterCount = n; ClusterCount >= 2; --ClusterCount) {
    const auto [a, b] = FindPair(matrix, ClusterCount);
    merges.push_back({ClusterCount, a, b, matrix[a][b]});
    JoinPair(matrix, next, ClusterCount, a, b);
    if (seen) seen(merges.back(), matrix);
  }
  return merges;
}

rt::Real BaseValue(const Matrix& dist, Matrix& next, int n, bool dir) {
  next = dist;
  // With two objects there is one value only; it sits at the top of the axis.
  if (!dir && n == 2) return dist[1][2];
  const int passes = dir ? 1 : 2 * n - 4;
  rt::Real best = 0;
  for (int pass = 0; pass < passes; ++pass) {
    best = 0;
    int bi = 0;
    int bj = 0;
    for (int i = 1; i <= n; ++i) {
      for (int j = i + 1; j <= n; ++j) {
        // No similarity (an infinite reciprocal) has no place on the axis.
        if (next[i][j] != 0 && std::isfinite(next[i][j]) && next[i][j] > best) {
          best = next[i][j];
          bi = i;
          bj = j;
        }
      }
    }
    if (bi != 0) {
      next[bi][bj] = 0;
      next[bj][bi] = 0;
    }
  }
  return best;
}

}  // namespace hiergroup
