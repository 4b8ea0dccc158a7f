#include "dendrogram.h"

#include <cmath>
#include <string>

#include "fpu.h"
#include "numtext.h"
#include "rounding.h"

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

Point JoinedTop(Point ta, Point tb, Extended yM, rt::Real leafStep) {
  const int32_t x = ta.x != tb.x
                        ? static_cast<int32_t>((static_cast<int64_t>(ta.x) + tb.x) / 2)
                        : ta.x + Round(static_cast<Extended>(leafStep) / 2);
  return {x, Round(yM)};
}

}  // namespace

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
        if (next[i][j] != 0 && next[i][j] > best) {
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

rt::Real DrawScale(rt::Canvas& canvas, const Matrix& dist, Matrix& next, int n, bool dir) {
  const rt::Real base = BaseValue(dist, next, n, dir);
  canvas.SetPenColor(rt::clBlack);
  if (dir) {
    const Extended raw = n <= 2 ? 337 / static_cast<Extended>(base)
                                : 337 / (static_cast<Extended>(base) / (n - 2));
    rt::fpu::Check();
    const rt::Real f = rt::ToReal(raw);
    for (int k = 1; k <= n + 5; ++k) {
      Tick(canvas, kBaseline - static_cast<Extended>(f) / k, Prefixed("1/", k));
    }
    return f;
  }
  const rt::Real f = rt::ToReal(337 / (static_cast<Extended>(base) + 0.2L));
  rt::fpu::Check();
  MinimumTicks(canvas, f, base);
  return f;
}

Point LeafPoint(int n, int32_t undrawn, rt::Real leafStep) {
  return {kLeftLeaf + Round((n - undrawn) * static_cast<Extended>(leafStep)), kBaseline};
}

Point DrawMerge(rt::Canvas& canvas, const HierState& state, LeafState& leaves,
                const Merge& merge) {
  const auto& [m, a, b, h] = merge;
  const Extended yM = kBaseline - static_cast<Extended>(state.PixelsPerUnit) * h;
  const Point ta = state.TopPoints[a];
  const Point tb = state.TopPoints[b];
  const int32_t u = leaves.UndrawnCount;
  const auto label = [&](int position) { return Prefixed("x", leaves.LeafLabels[position]); };
  if (a <= u && b <= u) {
    const int32_t x = ta.x;
    const int32_t right = x + Round(state.LeafStep);
    canvas.TextOut(x + 5, kBaseline - 15, label(a));
    canvas.MoveTo(x, kBaseline);
    canvas.LineTo(x, Round(yM));
    canvas.LineTo(right, Round(yM));
    canvas.LineTo(right, kBaseline);
    canvas.TextOut(right + 5, kBaseline - 15, label(b));
    leaves.UndrawnCount -= 2;
  } else {
    const Point p1 = ta.x < tb.x ? ta : tb;
    const Point p2 = ta.x < tb.x ? tb : ta;
    canvas.MoveTo(p1.x, p1.y);
    canvas.LineTo(p1.x, Round(yM));
    canvas.LineTo(p2.x, Round(yM));
    canvas.LineTo(p2.x, p2.y);
    const int smaller = a < b ? a : b;
    if (smaller <= u) {
      canvas.TextOut(p2.x + 5, p2.y - 15, label(smaller));
      leaves.UndrawnCount -= 1;
    }
  }
  return JoinedTop(ta, tb, yM, state.LeafStep);
}

void RenumberLeaves(HierState& state, LeafState& leaves, const Merge& merge, Point joinedTop) {
  const int n = state.ObjectCount;
  const Point leaf = LeafPoint(n, leaves.UndrawnCount, state.LeafStep);
  int t = 0;
  for (int i = 1; i <= merge.m; ++i) {
    if (i == merge.a || i == merge.b) continue;
    ++t;
    leaves.LeafLabels[t] = leaves.LeafLabels[i];
    state.NextTopPoints[t] = t <= leaves.UndrawnCount ? leaf : state.TopPoints[i];
  }
  state.NextTopPoints[merge.m - 1] = joinedTop;
  state.TopPoints = state.NextTopPoints;
}

void DrawDendrogram(rt::Canvas& canvas, HierState& state) {
  const int n = state.ObjectCount;
  const Extended leafStep = 440.0L / n;
  rt::fpu::Check();
  state.LeafStep = rt::ToReal(leafStep);
  for (int i = 1; i <= n; ++i) {
    state.TopPoints[i] = {kLeftLeaf, kBaseline};
    state.NextTopPoints[i] = {kLeftLeaf, kBaseline};
  }
  canvas.SetPenColor(rt::clBlack);
  LeafState leaves;
  for (int i = 1; i <= n; ++i) leaves.LeafLabels[i] = i;
  leaves.UndrawnCount = n;
  GroupObjects(state.DistMatrix, state.NextMatrix, n, [&](const Merge& merge) {
    const Point top = DrawMerge(canvas, state, leaves, merge);
    RenumberLeaves(state, leaves, merge, top);
  });
}

}  // namespace hiergroup
