// The table of values between the objects and their hierarchical grouping: choosing the number
// of objects, filling the table at random, reading it, the criterion transformation and check,
// the merges FindPair and JoinPair produce, the new order of the clusters after each merge, and
// the base value of the axis they are measured on. Plain data only; hierarchy.h puts a whole
// build together, the window reads and writes the grid.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/extended.h"
#include "core/random.h"
#include "core/translate.h"

namespace hiergroup {

// The most objects a typed table has; a table from a file may have up to kMaxFileObjects.
inline constexpr int kMaxObjects = 10;
inline constexpr int kMaxFileObjects = 2000;

// A square table of values with rows and columns 1 to its side (index 0 unused), so the numbers
// read as they do in the grid. A table made without a size holds 10 objects; every entry starts
// at 0.
class Matrix {
 public:
  Matrix() : Matrix(kMaxObjects) {}
  explicit Matrix(int objects)
      : side_(static_cast<std::size_t>(std::max(objects, kMaxObjects)) + 1),
        cells_(side_ * side_, 0) {}

  rt::Real* operator[](int row) { return cells_.data() + static_cast<std::size_t>(row) * side_; }
  const rt::Real* operator[](int row) const {
    return cells_.data() + static_cast<std::size_t>(row) * side_;
  }
  // The largest row or column number.
  int Objects() const { return static_cast<int>(side_) - 1; }
  // The heap bytes the entries take.
  std::size_t Bytes() const { return cells_.capacity() * sizeof(rt::Real); }
  friend bool operator==(const Matrix&, const Matrix&) = default;

 private:
  std::size_t side_;
  std::vector<rt::Real> cells_;
};

// One merge: m clusters before it, positions a and b joined, at level h (entry (a, b)).
struct Merge {
  int m = 0;
  int a = 0;
  int b = 0;
  rt::Real h = 0;
  friend bool operator==(const Merge&, const Merge&) = default;
};

// Grid cells are addressed by column and row from 0, as the grid numbers them.
using CellReader = std::function<std::string(int column, int row)>;
struct CellText {
  int column = 0;
  int row = 0;
  std::string text;
  friend bool operator==(const CellText&, const CellText&) = default;
};

// The number of objects an item of the count list names.
int ChosenCount(const std::string& item);

// The largest value the random fill writes for n objects; the maximum axis has a tick for the
// reciprocal of each value up to it.
inline constexpr int MaxFillValue(int n) { return n + 5; }

// A symmetric table with "0" on the diagonal and integers 1 .. MaxFillValue(n) elsewhere, as
// the cells to write in order: each value below the diagonal first, then its mirror above.
// Seeds `random` first.
std::vector<CellText> RandomFill(int n, rt::RandomSource& random);

// Reads the n x n cells row by row into entries (1, 1) .. (n, n). The first cell that is not a
// number throws the conversion error, leaving the entries read before it.
void ReadMatrix(Matrix& matrix, int n, const CellReader& cell);

// Under the maximum criterion every non-zero entry becomes its reciprocal, so that the
// grouping, which always looks for the smallest value, joins the largest typed values first;
// a 0 off the diagonal means no similarity and becomes +infinity, joined last.
void ApplyCriterion(Matrix& matrix, int n, bool maximum);

// No negative entry, exact symmetry and a zero diagonal; otherwise the message below, in the
// window's language where it is shown.
bool CheckMatrix(const Matrix& matrix, int n);
inline constexpr const char* kInvalidMatrixText =
    PATREC_TR("hiergroup",
              "Матрица расстояний не симметрична, или имеет отрицательные коэффициенты, или "
              "диагональные элементы ненулевые!");

// The pair of current clusters to join among the first m: the smallest entry above the
// diagonal, a zero included (identical objects join first), the start pair (2, 1) winning ties
// and the first in row-by-row order among the others.
std::pair<int, int> FindPair(const Matrix& matrix, int m);

// Where the clusters stand after a merge joins positions a and b of m: the others keep their
// order at positions 1 .. m - 2, from[t] being the old position of the cluster now at t; the
// joined cluster takes position m - 1. Everything that follows the clusters by position
// (the matrix, the leaves, the labels, the texts) is renumbered by this one order.
struct JoinOrder {
  int joined = 0;
  std::vector<int> from;  // from[t] for t = 1 .. m - 2 (index 0 unused)
};
JoinOrder OrderAfterJoin(int m, int a, int b);

// Renumbers what stands at positions 1 .. m of the clusters as the merge reorders them, the
// joined cluster getting `joined`. Positions beyond m - 1 keep what they held.
template <class Positions, class Item>
void Renumber(Positions& positions, const Merge& merge, const Item& joined) {
  const JoinOrder order = OrderAfterJoin(merge.m, merge.a, merge.b);
  // from[t] >= t, so each position is read before it is overwritten.
  for (int t = 1; t < order.joined; ++t)
    positions[static_cast<std::size_t>(t)] =
        positions[static_cast<std::size_t>(order.from[static_cast<std::size_t>(t)])];
  positions[static_cast<std::size_t>(order.joined)] = joined;
}

// Which of the joined positions a and b the joined cluster's value to position i comes from:
// the smaller value, b on a tie.
inline int NearerOf(const Matrix& matrix, int i, int a, int b) {
  return matrix[i][a] < matrix[i][b] ? a : b;
}

// Joins positions a and b: the clusters not joined keep their order at positions 1 .. m - 2,
// the joined one goes to m - 1 with the smaller of its members' values. Builds `next` and
// copies it over `matrix`. One step of the grouping, as the course shows it.
void JoinPair(Matrix& matrix, Matrix& next, int m, int a, int b);

// Sees each merge as it is made.
using MergeSeen = std::function<void(const Merge& merge)>;

// The n - 1 merges in order: those FindPair and JoinPair give step by step, the same pairs,
// levels and tie-breaks, found without renumbering the matrix at each step. `seen`, where
// given, sees each of them.
std::vector<Merge> GroupObjects(const Matrix& matrix, int n, const MergeSeen& seen = {});

// The base value B of the value axis from the (transformed) matrix of n objects: under the
// maximum criterion (`dir`) the largest finite entry above the diagonal, under the minimum one
// the (2n - 4)-th largest of the finite entries above 0 there (0 when there are fewer), and the
// one entry itself when n = 2.
rt::Real BaseValue(const Matrix& dist, int n, bool dir);

}  // namespace hiergroup
