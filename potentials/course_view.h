// The course of "Построить разделяющие функции" and the test points classified after it, as the
// window "Ход решения" shows it: a row of the table and the details of each step, and the
// picture of the function after that step, drawn by the plot's own drawing code with the
// point the step is about marked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/canvas.h"
#include "core/step_source.h"
#include "course.h"
#include "plot_cache.h"

namespace potentials {

// The step window's picture is the paint area's size (kAreaWidth x kAreaHeight, separating.h).
class CourseView : public rt::StepSource {
 public:
  // The first `count` steps of `course`: the steps the press shown had made. Later test points
  // append to the same course; a view made before them keeps its own count.
  CourseView(std::shared_ptr<const Course> course, std::size_t count,
             std::shared_ptr<PlotCache> plots = std::make_shared<PlotCache>());

  int64_t Count() const override { return static_cast<int64_t>(count_); }
  std::vector<std::string> Columns() const override;
  std::vector<std::string> Row(int64_t step) const override;
  std::vector<std::string> Details(int64_t step) const override;
  // The plot of the function after the step in the frame the training fitted, the training
  // points and, at a test point's step, its dot; the point of the step marked. Nothing where
  // the main window drew nothing: a training that stopped before its frame was fitted. A curve
  // that leaves the Real range stops where it does, as in the main window, with no message.
  void Draw(int64_t step, rt::Canvas& canvas) const override;
  std::string Describe(int64_t step) const override;
  // The corrections.
  bool OffersChanges() const override { return true; }
  bool Changes(int64_t step) const override;
  int32_t PassCount() const override { return passes_; }
  int32_t PassOf(int64_t step) const override;
  // The plots of the training's functions drawn into the view's cache; none without a plot.
  AheadWork WorkAhead(int32_t fineness) const override;

 private:
  std::shared_ptr<const Course> course_;
  std::size_t count_;
  std::shared_ptr<PlotCache> plots_;
  // Whether the training in the course reached its frame and so has a plot; how many of the
  // first steps are the training's (the rest are test points); the passes it made.
  bool plotted_ = false;
  std::size_t training_ = 0;
  int32_t passes_ = 0;
};

}  // namespace potentials
