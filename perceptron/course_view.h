// The perceptron's course in the window "Ход решения": a row and the details of each step, and
// its picture: with two features the sample and the borders of the regions each class wins
// under the weights of that step; otherwise the decision values of the step as bars.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/step_source.h"
#include "course.h"
#include "picture.h"

namespace perceptron {

class CourseView : public rt::StepSource {
 public:
  // The window's picture size, which Draw fills.
  static constexpr int32_t kPictureWidth = 360;
  static constexpr int32_t kPictureHeight = 300;

  // The first `count` steps of `course` (all of them by default): a classification appends its
  // step to the same course, and a view made before it keeps its own count.
  explicit CourseView(std::shared_ptr<const Course> course, int64_t count = -1);

  int64_t Count() const override { return count_; }
  std::vector<std::string> Columns() const override;
  std::vector<std::string> Row(int64_t step) const override;
  std::vector<std::string> Details(int64_t step) const override;
  void Draw(int64_t step, rt::Canvas& canvas) const override;
  std::string Describe(int64_t step) const override;
  // Changes: the corrections, and every step that is not a presentation or a pass end.
  bool OffersChanges() const override { return course_->Passes() > 0; }
  bool Changes(int64_t step) const override;
  int32_t PassCount() const override { return course_->Passes(); }
  int32_t PassOf(int64_t step) const override;

  // The sample as the picture shows it: the objects of a pass with their classes (two features).
  const std::vector<picture::Point>& Points() const { return points_; }
  // Whether a step's picture is the plane (else bars), and the part of it shown then: the
  // sample's, and a test vector's.
  bool DrawsPlane(int64_t step) const;
  picture::Plane PlaneAt(int64_t step) const;

 private:
  std::shared_ptr<const Course> course_;
  int64_t count_;
  std::vector<picture::Point> points_;
};

}  // namespace perceptron
