// The course of "Построить разделяющие функции": the steps the training took, recorded while it
// computes, for a window that goes through them one by one. One step is the start (the function
// begins as the potential of training point 1), one presentation of a training point (f there
// before, the correction if any, the function after), the verdict, or the error that stopped
// the press; each test point a later press classifies appends one step. A press that stops
// before computing leaves one step holding its error. Numbers only: the window writes the texts.
//
// A training of N points takes at most 3 + N * kMaxPasses steps (the last an error fitting the
// frame), so every step is kept; the function is stored only where a step changed it, and a
// step's pass follows from its place, as every pass presents the N points. A test point's step takes 32
// bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/extended.h"
#include "plane.h"

namespace potentials {

enum class StepKind : uint8_t {
  Stop,          // a coordinate read is no number or beyond the Real range: nothing computed
  Start,         // the function begins as the potential of training point 1
  Presentation,  // a training point presented, the function corrected or not
  Verdict,       // the training ended: separated, or the failure message shown
  Failure,       // an error stopped the press midway; the press's last step
  TestPoint,     // a test point classified under the training's function
};

// Why the training ended.
enum class Verdict : uint8_t {
  Separated,               // point 1 strictly on the class 1 side within the pass limit
  FirstPointNotOnItsSide,  // a pass without corrections left point 1 on the boundary
  PassLimit,               // the passes ran up to kMaxPasses
};

// Where the error of a Failure step struck.
enum class FailureStage : uint8_t {
  Start,         // the potential of point 1
  Presentation,  // presenting `point` in `pass`
  Frame,         // fitting the plot's frame, after the verdict
  TestPoint,     // f at the test point
};

// Every number of one step.
struct Step {
  StepKind kind = StepKind::Stop;
  // Presentation: the pass (from 1); Verdict: the passes made; Failure at a presentation: the
  // pass it struck in. 0 otherwise.
  int32_t pass = 0;
  // The point the step is about: 1 to N for the training points (1 at Start and Verdict), 5 for
  // a test point (its kind or stage says so), 0 for none (Stop, Failure at the frame).
  int32_t point = 0;
  PlanePoint at;  // that point's coordinates
  // Start and Presentation: the class of the training point; TestPoint: the class found, 0 on
  // the boundary.
  int32_t cls = 0;
  // Presentation: f at the point before the correction; Verdict: f at point 1 in the last pass;
  // TestPoint: f at the test point.
  rt::Real value = 0;
  // Presentation: +1 the potential of the point added (class 1 and f < 0), -1 subtracted
  // (class 2 and f > 0), 0 none.
  int32_t correction = 0;
  // The function after the step; at every later step the function the training left.
  Coefficients coef{};
  Verdict verdict = Verdict::Separated;  // Verdict only
  // Failure: where it struck; Stop: TestPoint for a test press's, Start for a training's.
  FailureStage stage = FailureStage::Start;
  std::optional<rt::Failure> failure;  // Stop and Failure: the error as the press kept it
};

class Course {
 public:
  std::size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }

  // Every number of step i (i < size()).
  Step At(std::size_t i) const;
  StepKind KindAt(std::size_t i) const { return records_[i].kind; }
  // A presentation that corrected the function: the steps a short table keeps.
  bool Corrected(std::size_t i) const;
  // The function after step i as the memo writes it (in the window's decimal separator).
  std::string Formula(std::size_t i) const;

  // The training points (element 0 is point 1), class 1's first, Class1() of them of class 1,
  // and the frame as the press left them: what a picture of any step places and draws in. The
  // function the training left, in force for the test points.
  const std::vector<PlanePoint>& Points() const { return points_; }
  int32_t Class1() const { return class1_; }
  const PlotFrame& Frame() const { return frame_; }
  const Coefficients& Function() const { return final_; }

  // A test press's step (TestPointResult::step) after the training's steps.
  void Append(const Step& step);

  // Heap bytes the course holds (capacities).
  std::size_t Bytes() const;

  // Recording, called by the computation as it goes.
  // The step about to be taken, for the error that may stop it: point 1's potential (pass 0)
  // or the presentation of `point` in `pass`.
  void Presenting(int32_t pass, int32_t point, PlanePoint at);
  void RecordStart(const Coefficients& coef);
  void RecordPresentation(rt::Real value, int32_t correction, const Coefficients& after);
  void RecordVerdict(rt::Real lastValue, Verdict verdict);
  // The error that stopped the press: before computing (`computing` false) a Stop, else a
  // Failure where the last Presenting said, or at the frame after the verdict.
  void RecordFailure(const rt::Failure& failure, bool computing);
  // What the press left: the points read, the function and the frame.
  void Finish(std::vector<PlanePoint> points, int32_t class1, const Coefficients& function,
              const PlotFrame& frame);

 private:
  struct Record {
    StepKind kind = StepKind::Stop;
    int8_t correction = 0;
    // Up to 2 000 training points; the record stays 32 bytes.
    uint16_t point : 12 = 0;
    uint16_t detail : 4 = 0;  // Verdict's verdict or Failure's stage
    // Start and Presentation: the function after it in functions_; Stop and Failure: the
    // error in failures_.
    uint32_t ref = 0;
    rt::Real value = 0;
    PlanePoint at;
  };
  uint32_t AddFailure(const rt::Failure& failure);
  int32_t ClassOfTrainingPoint(int32_t point) const;
  // The pass of the training step at index i after the start.
  int32_t PassOfPresentation(std::size_t i) const;

  std::vector<Record> records_;
  std::vector<Coefficients> functions_;  // the start's and each correction's
  std::vector<rt::Failure> failures_;
  Record pending_;  // where the next training step is taken
  std::vector<PlanePoint> points_;
  int32_t class1_ = 2;
  Coefficients final_{};
  PlotFrame frame_;
};

}  // namespace potentials
