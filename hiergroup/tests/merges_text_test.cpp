#include "merges_text.h"

#include <gtest/gtest.h>

#include "core/fpu.h"
#include "core/numtext.h"
#include "tables.h"

namespace hiergroup {
namespace {

std::string Described(int n, const std::vector<rt::Real>& upper, bool maximum) {
  rt::fpu::Init();
  Matrix dist = Symmetric(n, upper);
  ApplyCriterion(dist, n, maximum);
  return MergesText(GroupObjects(dist, n), n, maximum);
}

TEST(MergesText, NamesTheClustersJoinedAndTheirLevels) {
  const struct {
    int n;
    std::vector<rt::Real> upper;
    bool maximum;
    const char* text;
  } cases[] = {
      {3,
       {1, 5, 3},
       false,
       "Критерий Минимум; объединения: x1 и x2 на уровне 1; (x1, x2) и x3 на уровне 3"},
      // Levels are reciprocals; they read as the axis labels them.
      {3,
       {1, 5, 3},
       true,
       "Критерий Максимум; объединения: x1 и x3 на уровне 1/5; (x1, x3) и x2 на уровне 1/3"},
      // The joined clusters move to the end; each lists its objects in order, and of two
      // clusters the one with the first object comes first.
      {4,
       {4, 4, 4, 4, 4, 4},
       false,
       "Критерий Минимум; объединения: x1 и x2 на уровне 4; x3 и x4 на уровне 4; "
       "(x1, x2) и (x3, x4) на уровне 4"},
      // A typed 0 under the maximum is no similarity.
      {2, {0}, true, "Критерий Максимум; объединения: x1 и x2 на уровне нет сходства"},
      {2, {0}, false, "Критерий Минимум; объединения: x1 и x2 на уровне 0"},
      {2, {2.5}, false, "Критерий Минимум; объединения: x1 и x2 на уровне 2.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(Described(c.n, c.upper, c.maximum), c.text);
}

TEST(MergesText, CallsNamedObjectsByTheirWholeNames) {
  rt::fpu::Init();
  Matrix dist = Symmetric(3, {1, 5, 3});
  const std::vector<Merge> merges = GroupObjects(dist, 3);
  EXPECT_EQ(MergesText(merges, 3, false, {"Нижний Новгород", "", "Тверь"}),
            "Критерий Минимум; объединения: Нижний Новгород и x2 на уровне 1; "
            "(Нижний Новгород, x2) и Тверь на уровне 3");
}

TEST(MergesText, WritesNumbersWithTheUsersSeparator) {
  rt::SetDecimalSeparator(',');
  EXPECT_EQ(Described(2, {2.5}, true), "Критерий Максимум; объединения: x1 и x2 на уровне 1/2,5");
  rt::SetDecimalSeparator('.');
}

}  // namespace
}  // namespace hiergroup
