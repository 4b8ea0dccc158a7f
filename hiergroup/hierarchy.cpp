#include "hierarchy.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/errors.h"
#include "core/fpu.h"
#include "core/numtext.h"
#include "core/rounding.h"

namespace hiergroup {

namespace {

using rt::Extended;
using rt::Round;

Tick TickAt(Extended y, std::string text) { return {Round(y), Round(y - 5), std::move(text)}; }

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

std::vector<Tick> MinimumTicks(rt::Real f, rt::Real base) {
  std::vector<Tick> ticks;
  const Extended top = std::nearbyint(static_cast<Extended>(base));
  if (top <= kMaxUnitTicks) {
    const int32_t last = Round(top);
    for (int32_t k = 0; k <= last; ++k)
      ticks.push_back(TickAt(kBaseline - k * static_cast<Extended>(f), rt::IntToStr(k)));
    return ticks;
  }
  // One tick per unit would be one per pixel row or denser (and endless for huge values).
  const Extended step = RoundStep(top);
  for (int k = 0; k <= kMaxStepIntervals + 1; ++k) {
    const Extended value = k * step;
    if (value > top) break;
    ticks.push_back(TickAt(kBaseline - value * static_cast<Extended>(f), rt::FloatToStr(value)));
  }
  return ticks;
}

// The tree of the merges: nodes 1 .. n are the objects, n + k the cluster formed by merge k,
// with its two branches listed left first.
using Branches = std::vector<std::array<int, 2>>;

void WalkLeaves(const Branches& branches, int n, int node, std::vector<int>& order) {
  if (node <= n) {
    order.push_back(node);
    return;
  }
  for (const int branch : branches[static_cast<std::size_t>(node)])
    WalkLeaves(branches, n, branch, order);
}

// A leaf's label starts this far right of its leaf.
constexpr int32_t kLabelIndent = 5;

// From the label's start to two pixels before the next leaf to the right, so that the label
// never covers that leaf's line, or to the picture's right edge.
int32_t LabelWidth(const LeafXs& leaves, int n, int32_t leafX) {
  int32_t bound = kAreaWidth + 1;
  for (int object = 1; object <= n; ++object)
    if (leaves[object] > leafX) bound = std::min(bound, leaves[object]);
  return bound - leafX - kLabelIndent - 1;
}

std::string LeafText(const LeafNames& names, int object, int32_t width) {
  const auto index = static_cast<std::size_t>(object - 1);
  if (index >= names.names.size() || names.names[index].empty()) return Prefixed("x", object);
  return names.fit ? names.fit(names.names[index], width) : names.names[index];
}

}  // namespace

Axis scale(const Matrix& dist, int n, bool dir) {
  Axis axis;
  axis.base = BaseValue(dist, n, dir);
  if (dir) {
    const Extended raw = n <= 2 ? kBaseline / static_cast<Extended>(axis.base)
                                : kBaseline / (static_cast<Extended>(axis.base) / (n - 2));
    rt::fpu::Check();
    axis.PixelsPerUnit = rt::ToReal(raw);
    // One tick for each value the random fill can write, down to its reciprocal.
    for (int k = 1; k <= MaxFillValue(n); ++k) {
      axis.ticks.push_back(
          TickAt(kBaseline - static_cast<Extended>(axis.PixelsPerUnit) / k, Prefixed("1/", k)));
    }
    return axis;
  }
  axis.PixelsPerUnit = rt::ToReal(kBaseline / (static_cast<Extended>(axis.base) + 0.2L));
  rt::fpu::Check();
  axis.ticks = MinimumTicks(axis.PixelsPerUnit, axis.base);
  return axis;
}

namespace {

// A label is this many pixels high; the lowest one is lifted to end inside the picture.
constexpr int32_t kLabelHeight = 13;
constexpr int32_t kLowestLabelY = kAreaHeight - kLabelHeight;

// 1, 2 or 5 times 10^e, the power taken exactly where it is one.
Extended RoundValue(int factor, int e) {
  return e >= 0 ? factor * std::pow(10.0L, e) : factor / std::pow(10.0L, -e);
}

// Adds the tick at y when its label, lifted into the picture, stays clear of the last one's.
bool AddClear(std::vector<Tick>& ticks, Extended y, std::string text) {
  Tick tick = TickAt(y, std::move(text));
  tick.textY = std::min(tick.textY, kLowestLabelY);
  if (tick.textY < 0 || tick.y > kBaseline) return false;
  if (!ticks.empty() && std::abs(tick.textY - ticks.back().textY) < kLabelHeight) return false;
  ticks.push_back(std::move(tick));
  return true;
}

}  // namespace

bool AxisUnreadable(const Axis& axis, const std::vector<Merge>& merges, bool dir) {
  if (!dir) return axis.PixelsPerUnit < kReadableUnit;
  bool labelInside = false;
  for (const Tick& tick : axis.ticks)
    labelInside = labelInside || (tick.textY >= 0 && tick.textY < kAreaHeight);
  if (!labelInside) return true;
  const Extended f = axis.PixelsPerUnit;
  for (const Merge& merge : merges)
    if (std::isfinite(merge.h) && Round(kBaseline - f * merge.h) < 0) return true;
  return false;
}

Axis ReadableAxis(const std::vector<Merge>& merges, bool dir, const Axis& today) {
  rt::Real top = 0;
  for (const Merge& merge : merges)
    if (std::isfinite(merge.h)) top = std::max(top, merge.h);
  if (top <= 0) return today;
  Axis axis;
  axis.base = top;
  axis.PixelsPerUnit = rt::ToReal((kBaseline - kHighestMerge) / static_cast<Extended>(top));
  rt::fpu::Check();
  const Extended f = axis.PixelsPerUnit;
  if (!dir) {
    // The smallest round step whose labels stand clear of each other, the lowest one lifted.
    const Extended least = (2 * kLabelHeight - 5) / f;
    int e = static_cast<int>(std::floor(std::log10(least)));
    int factor = 1;
    for (;;) {
      if (RoundValue(factor, e) >= least) break;
      factor = factor == 1 ? 2 : factor == 2 ? 5 : 1;
      if (factor == 1) ++e;
    }
    for (int k = 0;; ++k) {
      const Extended value = k * RoundValue(factor, e);
      if (kBaseline - value * f - 5 < 0) break;
      AddClear(axis.ticks, kBaseline - value * f, rt::FloatToStr(value));
    }
    return axis;
  }
  // Ticks 1/v for round v from the one nearest the top edge down towards the baseline.
  int e = static_cast<int>(std::floor(std::log10(f / (kBaseline - 5)))) - 1;
  for (int steps = 0; steps < 3 * 40; ++steps, e += steps % 3 == 0 ? 1 : 0) {
    const int factor = steps % 3 == 0 ? 1 : steps % 3 == 1 ? 2 : 5;
    const Extended v = RoundValue(factor, e);
    const Extended y = kBaseline - f / v;
    if (y - 5 < 0) continue;
    AddClear(axis.ticks, y, "1/" + rt::FloatToStr(v));
    if (!axis.ticks.empty() && axis.ticks.back().textY == kLowestLabelY) break;
  }
  return axis;
}

rt::Real LeafStepOf(int n) {
  // Beyond a typed table's count, kLeafSpan / n would put the last leaves past the right edge
  // (20 + (n - 1) * 440 / n > 448 from 37 objects on): the leaves share the width left of it.
  if (n > kMaxObjects)
    return rt::ToReal(static_cast<Extended>(kAreaWidth - 3 - kLeftLeaf) / (n - 1));
  const Extended leafStep = static_cast<Extended>(kLeafSpan) / n;
  rt::fpu::Check();
  return rt::ToReal(leafStep);
}

LeafXs LayoutLeaves(const std::vector<Merge>& merges, int n, rt::Real leafStep) {
  // The slots are the order in which the leaves are first joined (two single objects joined to
  // each other take two in a row, a before b). Following it alone would put a single object
  // joined late beyond clusters formed meanwhile; it only decides which branch goes left.
  const auto size = static_cast<std::size_t>(std::max(n, kMaxObjects));
  std::vector<int> firstSlot(2 * size);
  std::vector<int> partner(size + 1);  // the left leaf of a pair's right leaf
  std::vector<int> nodeAt(size + 1);   // the node at each current position
  for (int i = 1; i <= n; ++i) nodeAt[static_cast<std::size_t>(i)] = i;
  Branches branches(2 * size);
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
    Renumber(nodeAt, merge, node);
  }

  // The node formed last holds every leaf.
  std::vector<int> order;
  if (!merges.empty()) WalkLeaves(branches, n, node, order);
  LeafXs xs(static_cast<std::size_t>(std::max(n, 0)) + 1);
  for (std::size_t j = 0; j < order.size(); ++j) {
    const int object = order[j];
    xs[object] = partner[object] != 0 ? xs[partner[object]] + Round(static_cast<Extended>(leafStep))
                                      : kLeftLeaf + Round(static_cast<Extended>(j) * leafStep);
  }
  return xs;
}

Dendrogram LayoutDendrogram(const std::vector<Merge>& merges, int n, rt::Real f,
                            const LeafNames& names) {
  Dendrogram d;
  d.LeafStep = LeafStepOf(n);
  d.leaves = LayoutLeaves(merges, n, d.LeafStep);
  // Beyond what can be typed the leaves stand too close for a label each: every k-th leaf from
  // the left is labelled, k leaves giving its label at least kLabelSpacing pixels.
  std::vector<int32_t> labelWidths;
  if (n > kMaxObjects) {
    std::vector<int> order;
    for (int object = 1; object <= n; ++object) order.push_back(object);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return d.leaves[a] < d.leaves[b]; });
    const auto every = static_cast<std::size_t>(
        std::max(1.0L, std::ceil(kLabelSpacing / static_cast<Extended>(d.LeafStep))));
    labelWidths.assign(static_cast<std::size_t>(n) + 1, -1);
    for (std::size_t j = 0; j < order.size(); j += every) {
      const int32_t bound = j + every < order.size() ? d.leaves[order[j + every]] : kAreaWidth + 1;
      labelWidths[static_cast<std::size_t>(order[j])] =
          bound - d.leaves[order[j]] - kLabelIndent - 1;
    }
  }
  const auto leafLabel = [&](int32_t leafX, int object) -> std::optional<Label> {
    if (labelWidths.empty())
      return Label{{leafX + kLabelIndent, kBaseline - 15},
                   LeafText(names, object, LabelWidth(d.leaves, n, leafX))};
    const int32_t width = labelWidths[static_cast<std::size_t>(object)];
    if (width < 0) return std::nullopt;
    return Label{{leafX + kLabelIndent, kBaseline - 15}, LeafText(names, object, width)};
  };
  const auto size = static_cast<std::size_t>(std::max(n, kMaxObjects));
  Points& topPoints = d.TopPoints;
  topPoints.resize(size + 1);
  // The object number of each current position while it is a single object, 0 once joined.
  std::vector<int> LeafLabels(size + 1);
  for (int i = 1; i <= n; ++i) {
    LeafLabels[i] = i;
    topPoints[i] = {d.leaves[i], kBaseline};
  }
  int32_t highest = 0;
  for (const Merge& merge : merges) {
    const int a = merge.a;
    const int b = merge.b;
    Bracket bracket;
    // A pair with no similarity joins at the top edge of the area, or above the merges drawn
    // higher than it.
    bracket.level =
        std::isinf(merge.h) ? highest : Round(kBaseline - static_cast<Extended>(f) * merge.h);
    highest = std::min(highest, bracket.level);
    const rt::Point ta = topPoints[a];
    const rt::Point tb = topPoints[b];
    const int left = ta.x < tb.x ? a : b;
    const int right = left == a ? b : a;
    bracket.from = topPoints[left];
    bracket.to = topPoints[right];
    bracket.top = {static_cast<int32_t>((static_cast<int64_t>(ta.x) + tb.x) / 2), bracket.level};
    if (LeafLabels[a] != 0 && LeafLabels[b] != 0) {
      bracket.from.y = kBaseline;
      bracket.to.y = kBaseline;
      bracket.before = leafLabel(bracket.from.x, LeafLabels[left]);
      bracket.after = leafLabel(bracket.to.x, LeafLabels[right]);
      bracket.top.x = bracket.from.x + Round(static_cast<Extended>(d.LeafStep) / 2);
    } else {
      // A single object joined to a cluster is labelled at its own leaf.
      const int single = LeafLabels[a] != 0 ? a : LeafLabels[b] != 0 ? b : 0;
      if (single != 0) bracket.after = leafLabel(topPoints[single].x, LeafLabels[single]);
    }
    Renumber(LeafLabels, merge, 0);
    Renumber(topPoints, merge, bracket.top);
    d.brackets.push_back(std::move(bracket));
  }
  return d;
}

namespace {

// A build of n objects under the criterion from the values as read, before any of its steps.
Hierarchy Unbuilt(Matrix values, int n, bool maximum) {
  Hierarchy built;
  built.n = n;
  built.maximum = maximum;
  built.DistMatrix = std::move(values);
  built.course = Course(n);
  return built;
}

}  // namespace

Hierarchy HierarchyOf(Matrix values, int n, bool maximum, const LeafNames& names,
                      TableSource source) {
  // The course keeps the values as read only for the tables whose matrix it shows; a larger
  // table gives its values to the build rather than a copy.
  Hierarchy built = n > kCourseMatrixObjects ? Unbuilt(std::move(values), n, maximum)
                                             : Unbuilt(values, n, maximum);
  built.failure = rt::FailureOf([&] {
    ApplyCriterion(built.DistMatrix, n, maximum);
    built.valid = CheckMatrix(built.DistMatrix, n);
    built.course.Checked(values, built.DistMatrix, built.valid);
    if (!built.valid) return;
    built.axis = scale(built.DistMatrix, n, maximum);
    built.merges =
        GroupObjects(built.DistMatrix, n, [&](const Merge& merge) { built.course.Merged(merge); });
    if (source == TableSource::opened && AxisUnreadable(built.axis, built.merges, maximum))
      built.axis = ReadableAxis(built.merges, maximum, built.axis);
    built.dendrogram = LayoutDendrogram(built.merges, n, built.axis.PixelsPerUnit, names);
  });
  if (built.failure) built.course.Stopped(*built.failure);
  return built;
}

Hierarchy BuildHierarchy(const GridTexts& cells, int n, bool maximum, const LeafNames& names,
                         TableSource source) {
  // Only this build's own arithmetic may raise a floating-point error.
  rt::fpu::Clear();
  Matrix values{};
  const std::optional<rt::Failure> failure = rt::FailureOf([&] {
    ReadMatrix(values, n, [&](int column, int row) {
      return cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
    });
  });
  if (!failure) return HierarchyOf(values, n, maximum, names, source);
  Hierarchy stopped = Unbuilt(values, n, maximum);
  stopped.failure = failure;
  stopped.course.Stopped(*failure);
  return stopped;
}

std::string TableValues::Text(int row, int column) const {
  if (const auto found = typed.find({row, column}); found != typed.end()) return found->second;
  return rt::FloatToStr(numbers.at(static_cast<std::size_t>(row) * static_cast<std::size_t>(n) +
                                   static_cast<std::size_t>(column)));
}

Hierarchy BuildHierarchy(const TableValues& table, bool maximum, const LeafNames& names,
                         TableSource source) {
  rt::fpu::Clear();
  const int n = table.n;
  Matrix values(n);
  const std::optional<rt::Failure> failure = rt::FailureOf([&] {
    std::size_t k = 0;
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j, ++k) {
        const auto found = table.typed.find({i - 1, j - 1});
        if (found == table.typed.end()) {
          values[i][j] = table.numbers.at(k);
          continue;
        }
        const rt::Real value = rt::ToReal(rt::StrToFloat(found->second));
        rt::fpu::Check();
        values[i][j] = value;
      }
    }
  });
  if (!failure) return HierarchyOf(std::move(values), n, maximum, names, source);
  Hierarchy stopped = Unbuilt(std::move(values), n, maximum);
  stopped.failure = failure;
  stopped.course.Stopped(*failure);
  return stopped;
}

}  // namespace hiergroup
