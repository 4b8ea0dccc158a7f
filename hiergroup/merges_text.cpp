/*
 * Puts a finished grouping into words, either as its merges in order or as its leaves from left to
 * right. MergesText has to replay the merges through Renumber, because a merge names positions
 * that shift after each join, not objects. LeavesText needs no replay: it sorts the objects by
 * their pixel positions. Both word objects through ClusterText and levels through LevelText.
 */
#include "merges_text.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/numtext.h"
#include "core/translate.h"

namespace hiergroup {

namespace {

using Cluster = std::vector<int>;  // object numbers, ascending

}  // namespace

// Objects count from 1, names from 0. A missing or empty name falls back to the number, so {1, 3}
// without names gives "(x1, x3)".
std::string ClusterText(const Cluster& cluster, const std::vector<std::string>& names) {
  std::string text;
  for (int object : cluster) {
    if (!text.empty()) text += ", ";
    const auto index = static_cast<std::size_t>(object - 1);
    if (index < names.size() && !names[index].empty())
      text += names[index];
    else
      text += "x" + std::to_string(object);
  }
  return cluster.size() > 1 ? "(" + text + ")" : text;
}

std::string LevelText(rt::Real h, bool maximum) {
  // Tested first, as the reciprocal below would turn infinity into "1/0".
  if (std::isinf(h)) return rt::Tr("hiergroup", "нет сходства");
  // Under the maximum h is itself a reciprocal, so 0.25 reads "1/4"; a level of 0 must not be
  // divided by.
  if (maximum && h != 0) return "1/" + rt::FloatToStr(1.0L / h);
  return rt::FloatToStr(h);
}

std::string MergesText(const std::vector<Merge>& merges, int n, bool maximum,
                       const std::vector<std::string>& names) {
  // The current clusters by position.
  std::vector<Cluster> clusters(static_cast<std::size_t>(std::max(n, kMaxObjects)) + 1);
  for (int object = 1; object <= n; ++object) clusters[object] = {object};
  std::string joins;
  for (std::size_t i = 0; i < merges.size(); ++i) {
    const Merge& merge = merges[i];
    Cluster first = clusters.at(static_cast<std::size_t>(merge.a));
    Cluster second = clusters.at(static_cast<std::size_t>(merge.b));
    // Members ascend, so front() is the lowest number: {3} and {1, 4} are told as {1, 4}, then
    // {3}.
    if (second.front() < first.front()) std::swap(first, second);
    if (i > 0) joins += "; ";
    joins += rt::Fill(
        rt::Tr("hiergroup", "%1 и %2 на уровне %3"),
        {ClusterText(first, names), ClusterText(second, names), LevelText(merge.h, maximum)});

    Cluster joined = first;
    joined.insert(joined.end(), second.begin(), second.end());
    // Restores the ascending order that the front() comparison of later merges relies on.
    std::sort(joined.begin(), joined.end());
    Renumber(clusters, merge, joined);
  }
  // The criterion is named as its radio button is.
  return rt::Fill(
      rt::Tr("hiergroup", "Критерий %1; объединения: %2"),
      {maximum ? rt::Tr("hiergroup", "Максимум") : rt::Tr("hiergroup", "Минимум"), joins});
}

std::string LeavesText(const std::vector<int32_t>& leafXs, const std::vector<Merge>& merges, int n,
                       bool maximum, const std::vector<std::string>& names) {
  std::vector<int> order;
  for (int object = 1; object <= n; ++object) order.push_back(object);
  // Crowded leaves can share a pixel; the stable sort then keeps them in object order.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return leafXs.at(static_cast<std::size_t>(a)) < leafXs.at(static_cast<std::size_t>(b));
  });
  std::string leaves;
  for (const int object : order) {
    if (!leaves.empty()) leaves += ", ";
    leaves += ClusterText({object}, names);
  }
  return rt::Fill(rt::Tr("hiergroup",
                         "Критерий %1; листья слева направо: %2; объединений %3, "
                         "последнее на уровне %4"),
                  {maximum ? rt::Tr("hiergroup", "Максимум") : rt::Tr("hiergroup", "Минимум"),
                   leaves, std::to_string(merges.size()),
                   merges.empty() ? std::string() : LevelText(merges.back().h, maximum)});
}

}  // namespace hiergroup
