// The course of a probclass press in the window "Ход решения": one row per stage, its numbers
// as the main window writes them, and its picture drawn by the main window's drawing code.
// At the figures the student can move the threshold over the scan's grid (drag, Left/Right,
// typed) and see the shaded areas and the three figures there beside the program's.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "densities.h"
#include "qt/step_window.h"
#include "threshold_sums.h"

namespace probclass {

class PressCourse : public rt::CourseView {
 public:
  explicit PressCourse(Classification press);

  int64_t Count() const override;
  QStringList Columns() const override;
  QStringList Row(int64_t step) const override;
  QString Details(int64_t step) const override;
  void Draw(int64_t step, rt::Canvas& canvas) const override;
  std::string Describe(int64_t step) const override;
  QWidget* MakeExtra(QWidget* parent) const override;
  void ShowExtra(QWidget* extra, int64_t step) const override;

  CourseStep Kind(int64_t step) const { return press_.course.steps[static_cast<std::size_t>(step)]; }
  // The step of the figures, -1 when the press did not reach them.
  int64_t FiguresStep() const;

  // The moved threshold, or the program's until the first move.
  Extended ShownThreshold() const;
  // The moved threshold (at the figures only): the sums are built from the moment the step
  // window takes the course (or on the first move) and kept.
  const ThresholdSums& Sums() const;
  int64_t MovedIndex() const;
  void MoveThreshold(int64_t index) const;
  // The figures at the program's threshold and at the moved one, a line each.
  QString ThresholdFigures() const;

 private:
  void DrawStep(int64_t step, rt::Canvas& canvas) const;

  Classification press_;
  // Starts building the sums on a thread of their own, so that they are ready by the time the
  // student first moves the threshold.
  void PrepareSums() const;

  struct Moving {
    explicit Moving(ThresholdSums built) : sums(std::move(built)) {}
    ThresholdSums sums;
    int64_t index = -1;  // -1: at the program's threshold
  };
  mutable std::unique_ptr<Moving> moving_;
  mutable std::unique_ptr<ThresholdSums> prepared_;
  // Declared last, so that it is stopped and joined before what it writes goes.
  mutable std::jthread preparing_;
};

}  // namespace probclass
