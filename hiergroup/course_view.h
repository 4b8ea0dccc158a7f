// The course of a build in the window "Ход решения": one row per step (the criterion and its
// check, each merge, the error that stopped the build), the step's clusters and matrices in its
// details, and the dendrogram up to that merge, the chosen pair in red, drawn by dendrogram.h as
// the main window draws it. Under the picture the finished tree can be cut: by a number of
// clusters or by a level dragged on the picture; the clusters under the cut are coloured and
// listed with their objects (tree_cut.h is that control).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/canvas.h"
#include "core/step_source.h"
#include "hierarchy.h"

namespace hiergroup {

// The colour of the merge a step makes, and those of the clusters a cut leaves (by position).
inline constexpr rt::Color kChosenColor = rt::clRed;
const std::vector<rt::Color>& ClusterColors();
// The colour of the cluster at `index` (from 0), the colours repeating after the last.
rt::Color ClusterColor(std::size_t index);

// The merges that lie below the horizontal line at pixel row y: the leading brackets whose level
// is lower on the picture than the line. The clusters they form are those of State(merges).
std::size_t MergesBelow(const Dendrogram& dendrogram, int32_t y);
// Where the line of a cut after `merges` merges stands: halfway between the level of the last
// merge under it (the baseline for none) and the next one's (the top edge after the last).
int32_t CutLine(const Dendrogram& dendrogram, std::size_t merges);

class CourseView : public rt::StepSource {
 public:
  // The build as the press made it, and the objects' names it labels the leaves with.
  CourseView(Hierarchy built, std::vector<std::string> names, std::string note = {});

  int64_t Count() const override;
  std::vector<std::string> Columns() const override;
  std::vector<std::string> Row(int64_t step) const override;
  std::vector<std::string> Details(int64_t step) const override;
  void Draw(int64_t step, rt::Canvas& canvas) const override;
  std::string Describe(int64_t step) const override { return DescribeCut(step, std::nullopt); }
  // Whether the tree can be cut: only a finished one can.
  bool Cuttable() const;

  // The picture of the step with the tree cut after `cut` merges (none: no cut), the cut's
  // line at row `line`.
  void DrawCut(int64_t step, std::optional<std::size_t> cut, int32_t line,
               rt::Canvas& canvas) const;
  std::string DescribeCut(int64_t step, std::optional<std::size_t> cut) const;
  // That description with the cut's clusters listed after it.
  std::string DescribeCutClusters(int64_t step, std::optional<std::size_t> cut) const;
  // The clusters a cut after `merges` merges leaves, each as its objects are named.
  std::vector<std::string> CutClusters(std::size_t merges) const;

  const Hierarchy& Built() const { return built_; }

 private:
  // How many brackets the picture of a step shows.
  std::size_t Shown(std::size_t step) const;
  // Whether the step's merge is drawn red: a merge step's, unless it lies under the cut, where
  // it takes its cluster's colour (in red it would read as a cluster apart).
  bool Chosen(std::size_t step, std::optional<std::size_t> cut) const;
  std::string Cluster(const Grouping& state, int position) const;
  std::string Clusters(const Grouping& state) const;
  std::string MatrixText(const Grouping& state) const;
  // Beyond kCourseMatrixObjects objects, the row of the cluster a merge has just formed: its
  // value to each other cluster, found from the build's table.
  std::string JoinedRowText(const Grouping& after) const;

  Hierarchy built_;
  std::vector<std::string> names_;
  // Said first in the criterion step: where the table's values come from.
  std::string note_;
};

}  // namespace hiergroup
