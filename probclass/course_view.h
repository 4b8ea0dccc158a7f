// The course of a probclass press in the window "Ход решения": one row per stage, its numbers
// as the main window writes them, and its picture drawn by the main window's drawing code.
// At the figures the student can move the threshold over the scan's grid (threshold_move.h
// keeps where, threshold_panel.h is the control) and see the shaded areas and the three
// figures there beside the program's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/step_source.h"
#include "densities.h"
#include "sample_scan.h"

namespace probclass {

// The textbook's figures from the sums `falseAlarmSum` and `missSum` at a threshold, a line
// each, labelled apart from the program's: P(x < T | C2), P(x >= T | C1) and P_e, with "—"
// for a conditional figure whose prior is 0.
std::vector<std::string> TextbookLines(Extended p1, Extended p2, Extended falseAlarmSum,
                                       Extended missSum);

class PressCourse : public rt::StepSource {
 public:
  explicit PressCourse(Classification press);

  int64_t Count() const override;
  std::vector<std::string> Columns() const override;
  std::vector<std::string> Row(int64_t step) const override;
  std::vector<std::string> Details(int64_t step) const override;
  void Draw(int64_t step, rt::Canvas& canvas) const override { DrawAt(step, std::nullopt, canvas); }
  std::string Describe(int64_t step) const override { return DescribeAt(step, std::nullopt); }

  const Classification& Press() const { return press_; }
  CourseStep Kind(int64_t step) const {
    return press_.course.steps[static_cast<std::size_t>(step)];
  }
  // The step of the figures, -1 when the press did not reach them.
  int64_t FiguresStep() const;

  // The picture of a step and what it shows with the threshold moved to `moved` (at the
  // figures; none: the program's threshold alone).
  void DrawAt(int64_t step, std::optional<Extended> moved, rt::Canvas& canvas) const;
  std::string DescribeAt(int64_t step, std::optional<Extended> moved) const;

 private:
  void DrawStep(int64_t step, std::optional<Extended> moved, rt::Canvas& canvas) const;

  Classification press_;
};

// The course of a press on opened samples: the same stages (the two sums come from the one
// scan, so there is no stage of its own for the miss), the scan's range, its threshold and the
// other crossing named; its pictures are those of the press's picture as far as each stage.
class SampleCourse : public rt::StepSource {
 public:
  explicit SampleCourse(SampleClassification press);

  int64_t Count() const override;
  std::vector<std::string> Columns() const override;
  std::vector<std::string> Row(int64_t step) const override;
  std::vector<std::string> Details(int64_t step) const override;
  void Draw(int64_t step, rt::Canvas& canvas) const override;
  std::string Describe(int64_t step) const override;

  const SampleClassification& Press() const { return press_; }
  CourseStep Kind(int64_t step) const {
    return press_.course.steps[static_cast<std::size_t>(step)];
  }

 private:
  SampleClassification press_;
};

}  // namespace probclass
