#include "dendrogram.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/fpu.h"
#include "core/numtext.h"
#include "core/rounding.h"

namespace hiergroup {

namespace {

using rt::Extended;
using rt::Round;

void Tick(rt::Canvas& canvas, Extended y, const std::string& text) {
  canvas.MoveTo(0, Round(y));
  canvas.LineTo(15, Round(y));
  canvas.TextOut(15, Round(y - 5), text);
}

// Appended rather than "x" + text, which GCC 12 misreads as an overlapping copy in Release.
std::string Prefixed(const char* prefix, int64_t number) {
  std::string text = prefix;
  text += rt::IntToStr(number);
  return text;
}

// The smallest of 1, 2, 5 times a power of ten that covers `top` in kMaxStepIntervals steps.
Extended RoundStep(Extended top) {
  const Extended least = top / kMaxStepIntervals;
  const Extended power = std::pow(10.0L, std::floor(std::log10(least)));
  for (const Extended factor : {1.0L, 2.0L, 5.0L}) {
    if (factor * power >= least) return factor * power;
  }
  return 10 * power;
}

void MinimumTicks(rt::Canvas& canvas, rt::Real f, rt::Real base) {
  const Extended top = std::nearbyint(static_cast<Extended>(base));
  if (top <= kMaxUnitTicks) {
    const int32_t last = Round(top);
    for (int32_t k = 0; k <= last; ++k) Tick(canvas, kBaseline - k * static_cast<Extended>(f),
                                             rt::IntToStr(k));
    return;
  }
  // One tick per unit would be one per pixel row or denser (and endless for huge values).
  const Extended step = RoundStep(top);
  for (int k = 0; k <= kMaxStepIntervals + 1; ++k) {
    const Extended value = k * step;
    if (value > top) break;
    Tick(canvas, kBaseline - value * static_cast<Extended>(f), rt::FloatToStr(value));
  }
}

// The tree of the merges: nodes 1 .. n are the objects, n + k the cluster formed by merge k,
// with its two branches listed left first.
using Branches = std::array<std::array<int, 2>, 2 * kMaxObjects>;

void WalkLeaves(const Branches& branches, int n, int node, std::vector<int>& order) {
  if (node <= n) {
    order.push_back(node);
    return;
  }
  for (const int branch : branches[node]) WalkLeaves(branches, n, branch, order);
}

}  // namespace

rt::Real DrawScale(rt::Canvas& canvas, const Matrix& dist, Matrix& next, int n, bool dir) {
  const rt::Real base = BaseValue(dist, next, n, dir);
  canvas.SetPenColor(rt::clBlack);
  if (dir) {
    const Extended raw = n <= 2 ? kBaseline / static_cast<Extended>(base)
                                : kBaseline / (static_cast<Extended>(base) / (n - 2));
    rt::fpu::Check();
    const rt::Real f = rt::ToReal(raw);
    // One tick for each value the random fill can write, down to its reciprocal.
    for (int k = 1; k <= MaxFillValue(n); ++k) {
      Tick(canvas, kBaseline - static_cast<Extended>(f) / k, Prefixed("1/", k));
    }
    return f;
  }
  const rt::Real f = rt::ToReal(kBaseline / (static_cast<Extended>(base) + 0.2L));
  rt::fpu::Check();
  MinimumTicks(canvas, f, base);
  return f;
}

rt::Real LeafStepOf(int n) {
  const Extended leafStep = static_cast<Extended>(kLeafSpan) / n;
  rt::fpu::Check();
  return rt::ToReal(leafStep);
}

LeafXs LayoutLeaves(const std::vector<Merge>& merges, int n, rt::Real leafStep) {
  // The slots are the order in which the leaves are first joined (two single objects joined to
  // each other take two in a row, a before b). Following it alone would put a single object
  // joined late beyond clusters formed meanwhile; it only decides which branch goes left.
  std::array<int, 2 * kMaxObjects> firstSlot{};
  std::array<int, kMaxObjects + 1> partner{};  // the left leaf of a pair's right leaf
  std::array<int, kMaxObjects + 1> nodeAt{};   // the node at each current position
  for (int i = 1; i <= n; ++i) nodeAt[i] = i;
  Branches branches{};
  int slots = 0;
  int node = n;
  for (const Merge& merge : merges) {
    const int na = nodeAt[merge.a];
    const int nb = nodeAt[merge.b];
    // A single object at a current position has never been joined yet.
    if (na <= n) firstSlot[na] = slots++;
    if (nb <= n) firstSlot[nb] = slots++;
    if (na <= n && nb <= n) partner[nb] = na;
    ++node;
    branches[node] = firstSlot[na] < firstSlot[nb] ? std::array{na, nb} : std::array{nb, na};
    firstSlot[node] = std::min(firstSlot[na], firstSlot[nb]);
    int t = 0;
    for (int i = 1; i <= merge.m; ++i)
      if (i != merge.a && i != merge.b) nodeAt[++t] = nodeAt[i];
    nodeAt[merge.m - 1] = node;
  }

  // The node formed last holds every leaf.
  std::vector<int> order;
  if (!merges.empty()) WalkLeaves(branches, n, node, order);
  LeafXs xs{};
  for (std::size_t j = 0; j < order.size(); ++j) {
    const int object = order[j];
    xs[object] = partner[object] != 0
                     ? xs[partner[object]] + Round(static_cast<Extended>(leafStep))
                     : kLeftLeaf + Round(static_cast<Extended>(j) * leafStep);
  }
  return xs;
}

void DrawDendrogram(rt::Canvas& canvas, const std::vector<Merge>& merges, const LeafXs& leaves,
                    rt::Real leafStep, rt::Real f, Points& topPoints, Points& nextTopPoints) {
  const int n = static_cast<int>(merges.size()) + 1;
  // The object number of each current position while it is a single object, 0 once joined.
  std::array<int, kMaxObjects + 1> LeafLabels{};
  for (int i = 1; i <= n; ++i) {
    LeafLabels[i] = i;
    topPoints[i] = {leaves[i], kBaseline};
    nextTopPoints[i] = topPoints[i];
  }
  canvas.SetPenColor(rt::clBlack);
  const auto label = [&](int position) { return Prefixed("x", LeafLabels[position]); };
  for (const auto& [m, a, b, h] : merges) {
    const int32_t yM = Round(kBaseline - static_cast<Extended>(f) * h);
    const rt::Point ta = topPoints[a];
    const rt::Point tb = topPoints[b];
    const int left = ta.x < tb.x ? a : b;
    const int right = left == a ? b : a;
    const rt::Point p1 = topPoints[left];
    const rt::Point p2 = topPoints[right];
    rt::Point joined{static_cast<int32_t>((static_cast<int64_t>(ta.x) + tb.x) / 2), yM};
    if (LeafLabels[a] != 0 && LeafLabels[b] != 0) {
      canvas.TextOut(p1.x + 5, kBaseline - 15, label(left));
      canvas.MoveTo(p1.x, kBaseline);
      canvas.LineTo(p1.x, yM);
      canvas.LineTo(p2.x, yM);
      canvas.LineTo(p2.x, kBaseline);
      canvas.TextOut(p2.x + 5, kBaseline - 15, label(right));
      joined.x = p1.x + Round(static_cast<Extended>(leafStep) / 2);
    } else {
      canvas.MoveTo(p1.x, p1.y);
      canvas.LineTo(p1.x, yM);
      canvas.LineTo(p2.x, yM);
      canvas.LineTo(p2.x, p2.y);
      // A single object joined to a cluster is labelled at its own leaf.
      const int single = LeafLabels[a] != 0 ? a : LeafLabels[b] != 0 ? b : 0;
      if (single != 0) canvas.TextOut(topPoints[single].x + 5, kBaseline - 15, label(single));
    }
    // Renumbered as JoinPair renumbers the clusters: the others keep their order in front.
    int t = 0;
    for (int i = 1; i <= m; ++i) {
      if (i == a || i == b) continue;
      ++t;
      LeafLabels[t] = LeafLabels[i];
      nextTopPoints[t] = topPoints[i];
    }
    LeafLabels[m - 1] = 0;
    nextTopPoints[m - 1] = joined;
    topPoints = nextTopPoints;
  }
}

}  // namespace hiergroup
