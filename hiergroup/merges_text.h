// The dendrogram in words, for screen readers: which objects each merge joins and at which
// level, the levels written as the value axis labels them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "grouping.h"

namespace hiergroup {

// "Критерий Минимум; объединения: x1 и x2 на уровне 1; (x1, x2) и x3 на уровне 3" (in the
// window's language) for the
// merges of n objects in the order GroupObjects gives them; of the two clusters of a merge the
// one holding the lower object number comes first. Under the maximum criterion a level is the
// reciprocal of a typed value and reads as the axis shows it, "1/5". An object with a name in
// `names` (by object from 1) is called by its whole name instead of "x" and its number.
// The objects of a cluster, ascending, as MergesText names them: "x3" alone, "(x1, x2)" more.
std::string ClusterText(const std::vector<int>& cluster, const std::vector<std::string>& names);
// A merge's level as the value axis labels it: "1/5" under the maximum criterion, «нет
// сходства» for a pair whose typed value 0 means no similarity.
std::string LevelText(rt::Real h, bool maximum);

std::string MergesText(const std::vector<Merge>& merges, int n, bool maximum,
                       const std::vector<std::string>& names = {});

// Beyond this many objects the merges would repeat every member of each cluster: the words name
// the leaves in their order on the picture instead.
inline constexpr int kMergesInWordsObjects = 20;
// "Критерий Минимум; листья слева направо: x3, x1, x2; объединений 2, последнее на уровне 3"
// for the leaves' x of n objects (by object from 1) and the merges.
std::string LeavesText(const std::vector<int32_t>& leafXs, const std::vector<Merge>& merges, int n,
                       bool maximum, const std::vector<std::string>& names = {});

}  // namespace hiergroup
