#include "grouping.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "core/fpu.h"
#include "core/numtext.h"

namespace hiergroup {

int ChosenCount(const std::string& item) { return static_cast<int>(rt::StrToInt(item)); }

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
  // In blocks, so that the mirrored entries of a large table are read from few rows at a time.
  constexpr int kBlock = 64;
  for (int bi = 1; bi <= n; bi += kBlock)
    for (int bj = bi; bj <= n; bj += kBlock)
      for (int i = bi; i < std::min(bi + kBlock, n + 1); ++i)
        for (int j = std::max(bj, i + 1); j < std::min(bj + kBlock, n + 1); ++j)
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
  order.from.assign(static_cast<std::size_t>(std::max(m - 1, 1)), 0);
  int t = 0;
  for (int i = 1; i <= m; ++i)
    if (i != a && i != b) order.from[static_cast<std::size_t>(++t)] = i;
  return order;
}

void JoinPair(Matrix& matrix, Matrix& next, int m, int a, int b) {
  const JoinOrder order = OrderAfterJoin(m, a, b);
  const int joined = order.joined;
  for (int t = 1; t < joined; ++t) {
    const int i = order.from[static_cast<std::size_t>(t)];
    const rt::Real toJoined = matrix[i][NearerOf(matrix, i, a, b)];
    next[t][joined] = toJoined;
    next[joined][t] = toJoined;
    // The upper triangle of the clusters not joined, their zero diagonal included.
    for (int s = t; s < joined; ++s) {
      const int j = order.from[static_cast<std::size_t>(s)];
      next[t][s] = matrix[i][j];
      next[s][t] = matrix[i][j];
    }
  }
  matrix = next;
}

namespace {

// The smallest entry of a cluster's row towards the clusters formed after it: the one FindPair
// would meet first in that row.
struct RowBest {
  bool any = false;
  rt::Real value = 0;
  int slot = 0;
  // No other entry of the row towards later clusters equals the best (false when unsure).
  bool unique = false;
};

}  // namespace

// The clusters stand in the order they were formed (the objects first, in their order), which is
// the order of their positions: JoinPair keeps the others' order and puts the joined cluster
// last. So FindPair's choice is the smallest entry, ties going to the earlier row and then the
// earlier column. Each cluster keeps the best entry of its row towards later clusters; a merge
// only has to look again at the rows whose best was one of the joined pair.
std::vector<Merge> GroupObjects(const Matrix& matrix, int n, const MergeSeen& seen) {
  std::vector<Merge> merges;
  if (n < 2) return merges;
  merges.reserve(static_cast<std::size_t>(n - 1));
  // Each cluster lives in the slot of one of its objects; d holds the values between slots.
  Matrix d = matrix;
  std::vector<int> order(static_cast<std::size_t>(n));  // the slots by position - 1
  for (int i = 1; i <= n; ++i) order[static_cast<std::size_t>(i - 1)] = i;
  std::vector<RowBest> best(static_cast<std::size_t>(n) + 1);
  const auto scanRow = [&](std::size_t k) {
    const int slot = order[k];
    RowBest row;
    const rt::Real* values = d[slot];
    for (std::size_t l = k + 1; l < order.size(); ++l) {
      const int other = order[l];
      if (!row.any || values[other] < row.value)
        row = {true, values[other], other, true};
      else if (!(row.value < values[other]))
        row.unique = false;
    }
    best[static_cast<std::size_t>(slot)] = row;
  };
  for (std::size_t k = 0; k < order.size(); ++k) scanRow(k);

  for (int m = n; m >= 2; --m) {
    // The smallest row best; the earlier row wins a tie.
    std::size_t ka = 0;
    for (std::size_t k = 1; k + 1 < order.size(); ++k) {
      const RowBest& row = best[static_cast<std::size_t>(order[k])];
      if (row.value < best[static_cast<std::size_t>(order[ka])].value) ka = k;
    }
    const int rowSlot = order[ka];
    const int columnSlot = best[static_cast<std::size_t>(rowSlot)].slot;
    std::size_t kb = ka + 1;
    while (order[kb] != columnSlot) ++kb;
    // The start pair is reported as (2, 1), its level read from row 2.
    Merge merge = ka == 0 && kb == 1 ? Merge{m, 2, 1, d[columnSlot][rowSlot]}
                                     : Merge{m, static_cast<int>(ka) + 1, static_cast<int>(kb) + 1,
                                             d[rowSlot][columnSlot]};
    const int slotA = order[static_cast<std::size_t>(merge.a - 1)];
    const int slotB = order[static_cast<std::size_t>(merge.b - 1)];
    merges.push_back(merge);

    // The joined cluster takes the slot of row a, its value to each other the smaller one
    // (b's on a tie, as JoinPair takes it), and goes last.
    order.erase(order.begin() + static_cast<std::ptrdiff_t>(kb));
    order.erase(order.begin() + static_cast<std::ptrdiff_t>(ka));
    const int joined = slotA;
    // The rows of the pair are read rather than their columns: the same values, apart from the
    // sign of a zero, which is taken from the column as JoinPair takes it.
    const rt::Real* rowA = d[slotA];
    const rt::Real* rowB = d[slotB];
    for (const int i : order) {
      const bool nearerA = rowA[i] < rowB[i];
      rt::Real toJoined = nearerA ? rowA[i] : rowB[i];
      if (toJoined == 0) toJoined = nearerA ? d[i][slotA] : d[i][slotB];
      d[i][joined] = toJoined;
      d[joined][i] = toJoined;
    }
    order.push_back(joined);
    best[static_cast<std::size_t>(joined)] = {};
    for (std::size_t k = 0; k + 1 < order.size(); ++k) {
      RowBest& row = best[static_cast<std::size_t>(order[k])];
      // Only compared: the joined cluster's row holds the same value.
      const rt::Real toJoined = d[joined][order[k]];
      if (!row.any) {
        scanRow(k);
      } else if (toJoined < row.value) {
        // Smaller than every entry the row had: the joined cluster alone.
        row = {true, toJoined, joined, true};
      } else if (row.slot == slotA || row.slot == slotB) {
        // The joined cluster takes its member's value, no larger; it is the row's best unless
        // an earlier cluster had the same value.
        if (row.unique && !(row.value < toJoined))
          row = {true, toJoined, joined, true};
        else
          scanRow(k);
      } else if (!(row.value < toJoined)) {
        row.unique = false;
      }
    }
    if (seen) seen(merges.back());
  }
  return merges;
}

rt::Real BaseValue(const Matrix& dist, int n, bool dir) {
  // With two objects there is one value only; it sits at the top of the axis.
  if (!dir && n == 2) return dist[1][2];
  // The (2n - 4)-th largest (the largest under the maximum), counting equal values apart; no
  // similarity (an infinite reciprocal) and zeros have no place on the axis. The largest ones
  // seen so far stand in a heap with the smallest of them on top.
  const int wanted = dir ? 1 : 2 * n - 4;
  if (wanted <= 0) return 0;
  const auto rank = static_cast<std::size_t>(wanted);
  std::vector<rt::Real> largest;
  largest.reserve(rank);
  for (int i = 1; i <= n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      const rt::Real value = dist[i][j];
      if (!(value > 0) || !std::isfinite(value)) continue;
      if (largest.size() < rank) {
        largest.push_back(value);
        std::push_heap(largest.begin(), largest.end(), std::greater<>());
      } else if (value > largest.front()) {
        std::pop_heap(largest.begin(), largest.end(), std::greater<>());
        largest.back() = value;
        std::push_heap(largest.begin(), largest.end(), std::greater<>());
      }
    }
  }
  return largest.size() < rank ? 0 : largest.front();
}

}  // namespace hiergroup
