// A data file's larger training set: two clouds of points train as four points do (point 1's
// potential first, each pass presenting points 2 to N and then point 1, every presentation and
// correction recorded), the frame covers them all, and the trained function classifies test
// points as an evaluation of K0 + K1*x + K2*y + K3*x*y of its own does.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "datafile.h"
#include "separating.h"

using namespace potentials;

namespace {

// Deterministic scatter: a point within `spread` of (cx, cy).
struct Scatter {
  uint32_t state;
  double Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / static_cast<double>(1u << 24);
  }
  PlanePoint Around(double cx, double cy, double spread) {
    const double x = cx + (2 * Next() - 1) * spread;
    const double y = cy + (2 * Next() - 1) * spread;
    return {x, y};
  }
};

std::string Row(PlanePoint p, const char* cls) {
  return std::to_string(p.x) + ',' + std::to_string(p.y) + ',' + cls + '\n';
}

// The class the function's sign gives, worked out in long double; -1 where it is too close to
// the boundary for rounding to settle it.
int32_t ClassBySign(const Coefficients& k, PlanePoint q) {
  const long double x = q.x, y = q.y;
  const long double f = k[0] + k[1] * x + k[2] * y + k[3] * x * y;
  const long double size =
      std::fabs(k[0]) + std::fabs(k[1] * x) + std::fabs(k[2] * y) + std::fabs(k[3] * x * y);
  if (std::fabs(f) <= 1e-12L * size) return -1;
  return f > 0 ? 1 : 2;
}

TEST(TrainingSet, TwoCloudsTrainAndClassifyTestPoints) {
  Scatter scatter{28};
  // Class 2's points come first in the file: the numbering puts class 1's first all the same.
  std::string file = "x,y,class\n";
  std::vector<PlanePoint> ones, twos;
  for (int i = 0; i < 10; ++i) twos.push_back(scatter.Around(-3, -1, 1.5));
  for (int i = 0; i < 10; ++i) ones.push_back(scatter.Around(2, 3, 1.5));
  for (const PlanePoint& p : twos) file += Row(p, "2");
  for (const PlanePoint& p : ones) file += Row(p, "1");
  const auto read = ReadPoints(file);
  ASSERT_TRUE(std::holds_alternative<PointsData>(read));
  const PointsData& data = std::get<PointsData>(read);
  ASSERT_EQ(data.class1, 10);
  ASSERT_EQ(data.training.size(), 20u);
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_NEAR(data.training[i].x, ones[i].x, 1e-6);
    EXPECT_NEAR(data.training[10 + i].y, twos[i].y, 1e-6);
  }

  const SeparatingResult r = BuildSeparating(Training{}, PlotFrame{}, data.training, data.class1);
  ASSERT_FALSE(r.failure);
  ASSERT_TRUE(r.success);
  const Training& t = r.training;
  EXPECT_EQ(t.Set.size(), 20u);
  EXPECT_EQ(Class1Count(t), 10);
  // The fields show the first two points of each class.
  EXPECT_EQ(t.Points[2].x, data.training[1].x);
  EXPECT_EQ(t.Points[3].y, data.training[10].y);

  // Start, N presentations a pass, the verdict.
  const Course& c = r.course;
  ASSERT_EQ(c.size(), static_cast<std::size_t>(2 + 20 * t.PassCount));
  EXPECT_GT(t.PassCount, 1);
  int32_t corrections = 0;
  for (std::size_t i = 1; i + 1 < c.size(); ++i) {
    const Step s = c.At(i);
    ASSERT_EQ(s.kind, StepKind::Presentation);
    const auto k = static_cast<int32_t>((i - 1) % 20);
    EXPECT_EQ(s.point, k < 19 ? k + 2 : 1) << "step " << i;
    EXPECT_EQ(s.pass, static_cast<int32_t>((i - 1) / 20 + 1));
    EXPECT_EQ(s.cls, s.point <= 10 ? 1 : 2);
    EXPECT_EQ(s.at.x, data.training[static_cast<std::size_t>(s.point - 1)].x);
    const int32_t expected = s.cls == 1 && s.value < 0 ? 1 : s.cls == 2 && s.value > 0 ? -1 : 0;
    EXPECT_EQ(s.correction, expected) << "step " << i;
    corrections += s.correction != 0;
  }
  EXPECT_GT(corrections, 0);
  EXPECT_EQ(c.At(c.size() - 1).kind, StepKind::Verdict);

  // The last pass corrected nothing: every training point lies on its class's side.
  for (std::size_t i = 0; i < 20; ++i) {
    const int32_t cls = ClassBySign(t.Coef, data.training[i]);
    if (cls != -1) {
      EXPECT_NE(cls, i < 10 ? 2 : 1) << "point " << i + 1;
    }
  }
  // The frame covers all training points with 3 to spare.
  for (const PlanePoint& p : data.training) {
    EXPECT_LE(r.frame.XMin, p.x - 3 + 1e-9);
    EXPECT_GE(r.frame.XMax, p.x + 3 - 1e-9);
    EXPECT_LE(r.frame.YMin, p.y - 3 + 1e-9);
    EXPECT_GE(r.frame.YMax, p.y + 3 - 1e-9);
  }

  int32_t checked = 0;
  for (int i = 0; i < 200; ++i) {
    const PlanePoint q = scatter.Around(0, 1, 6);
    const TestPointResult tr = ClassifyTestPoint(t, r.frame, q);
    ASSERT_FALSE(tr.failure);
    const int32_t cls = ClassBySign(t.Coef, q);
    if (cls == -1) continue;
    EXPECT_EQ(tr.cls, cls) << "(" << q.x << "; " << q.y << ")";
    ++checked;
  }
  EXPECT_GT(checked, 190);
}

// One point of a class is its points 1 and 2 in the fields; a set of two of each is no set.
TEST(TrainingSet, OneAndTwoPointsOfAClass) {
  const std::vector<PlanePoint> one{{1, 1}, {-1, -1}};
  const SeparatingResult r = BuildSeparating(Training{}, PlotFrame{}, one, 1);
  EXPECT_TRUE(r.success);
  EXPECT_EQ(r.training.Set.size(), 2u);
  EXPECT_EQ(r.training.Points[2].x, 1);
  EXPECT_EQ(r.training.Points[4].x, -1);
  // Start, points 2 and 1 in each pass, the verdict.
  EXPECT_EQ(r.course.size(), static_cast<std::size_t>(2 + 2 * r.training.PassCount));

  const std::vector<PlanePoint> four{{1, 1}, {2, 2}, {-1, -1}, {-2, -2}};
  const SeparatingResult f = BuildSeparating(Training{}, PlotFrame{}, four, 2);
  TrainingTexts texts{"1", "1", "2", "2", "-1", "-1", "-2", "-2"};
  const SeparatingResult typed = BuildSeparating(Training{}, PlotFrame{}, texts);
  EXPECT_TRUE(f.training.Set.empty());
  EXPECT_EQ(f.training.Coef, typed.training.Coef);
  EXPECT_EQ(f.course.size(), typed.course.size());
  EXPECT_EQ(f.description, typed.description);
}

}  // namespace
