#include "merges_text.h"

#include <algorithm>

#include "core/numtext.h"

namespace hiergroup {

namespace {

using Cluster = std::vector<int>;  // object numbers, ascending

std::string ClusterText(const Cluster& cluster) {
  std::string text;
  for (int object : cluster) text += (text.empty() ? "x" : ", x") + std::to_string(object);
  return cluster.size() > 1 ? "(" + text + ")" : text;
}

std::string LevelText(rt::Real h, bool maximum) {
  if (maximum && h != 0) return "1/" + rt::FloatToStr(1.0L / h);
  return rt::FloatToStr(h);
}

}  // namespace

std::string MergesText(const std::vector<Merge>& merges, int n, bool maximum) {
  // The current clusters by position, renumbered as JoinPair renumbers them.
  std::vector<Cluster> clusters;
  for (int object = 1; object <= n; ++object) clusters.push_back({object});
  std::string text =
      std::string("Критерий ") + (maximum ? "Максимум" : "Минимум") + "; объединения: ";
  for (std::size_t i = 0; i < merges.size(); ++i) {
    const Merge& merge = merges[i];
    Cluster first = clusters.at(static_cast<std::size_t>(merge.a - 1));
    Cluster second = clusters.at(static_cast<std::size_t>(merge.b - 1));
    if (second.front() < first.front()) std::swap(first, second);
    text += (i > 0 ? "; " : "") + ClusterText(first) + " и " + ClusterText(second) +
            " на уровне " + LevelText(merge.h, maximum);

    std::vector<Cluster> next;
    for (int p = 1; p <= static_cast<int>(clusters.size()); ++p)
      if (p != merge.a && p != merge.b) next.push_back(clusters[static_cast<std::size_t>(p - 1)]);
    Cluster joined = first;
    joined.insert(joined.end(), second.begin(), second.end());
    std::sort(joined.begin(), joined.end());
    next.push_back(joined);
    clusters = std::move(next);
  }
  return text;
}

}  // namespace hiergroup
