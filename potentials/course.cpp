/*
 * Stores a training and later test points as compact records, and expands one into a full step
 * when asked. While training runs, the Record methods append entries; functions and errors sit in
 * side lists that a record reaches through its index. Finish then supplies the points, class
 * boundary, final function and frame. At rebuilds what was not stored, such as class and pass,
 * from these and from the record's position, so the order of records must stay as recorded.
 */
#include "course.h"

#include <cstdint>

#include "separating.h"

namespace potentials {

int32_t Course::ClassOfTrainingPoint(int32_t point) const { return point <= class1_ ? 1 : 2; }

// N presentations a pass. For the verdict, the pass after the last.
int32_t Course::PassOfPresentation(std::size_t i) const {
  // With 4 points, records 1 to 4 give pass 1 and record 5 gives pass 2; a verdict at record 9
  // gives 3, from which At takes 1. Until Finish stores the points, 4 is the divisor, which avoids
  // dividing by zero.
  const std::size_t n = points_.empty() ? 4 : points_.size();
  return i == 0 ? 0 : static_cast<int32_t>((i - 1) / n + 1);
}

Step Course::At(std::size_t i) const {
  const Record& r = records_[i];
  Step s;
  s.kind = r.kind;
  s.point = r.point;
  s.at = r.at;
  s.value = r.value;
  s.coef = final_;
  switch (r.kind) {
    case StepKind::Start:
    case StepKind::Presentation:
      s.cls = ClassOfTrainingPoint(r.point);
      s.correction = r.correction;
      s.coef = functions_[r.ref];
      s.pass = PassOfPresentation(i);
      break;
    case StepKind::Verdict:
      s.verdict = static_cast<Verdict>(r.detail);
      s.pass = PassOfPresentation(i) - 1;
      break;
    case StepKind::TestPoint:
      s.cls = ClassOfValue(r.value);
      break;
    case StepKind::Failure:
      s.stage = static_cast<FailureStage>(r.detail);
      // The failure sits where the presentation would have, so its index yields the pass.
      if (s.stage == FailureStage::Presentation) s.pass = PassOfPresentation(i);
      s.failure = failures_[r.ref];
      break;
    case StepKind::Stop:
      s.stage = static_cast<FailureStage>(r.detail);
      s.failure = failures_[r.ref];
      break;
  }
  return s;
}

bool Course::Corrected(std::size_t i) const {
  return records_[i].kind == StepKind::Presentation && records_[i].correction != 0;
}

std::string Course::Formula(std::size_t i) const {
  const Coefficients k = At(i).coef;
  return FormatSeparating(k[0], k[1], k[2], k[3]);
}

void Course::Append(const Step& step) {
  Record r;
  r.kind = step.kind;
  // The field has 12 bits, so a point number above 4095 would be cut.
  r.point = static_cast<uint16_t>(step.point);
  r.at = step.at;
  r.value = step.value;
  if (step.failure) r.ref = AddFailure(*step.failure);
  r.detail = static_cast<uint16_t>(step.stage);
  records_.push_back(r);
}

std::size_t Course::Bytes() const {
  std::size_t bytes = records_.capacity() * sizeof(Record) +
                      functions_.capacity() * sizeof(Coefficients) +
                      failures_.capacity() * sizeof(rt::Failure);
  for (const rt::Failure& f : failures_) bytes += rt::HeapBytes(f.text);
  return bytes;
}

void Course::Presenting(int32_t pass, int32_t point, PlanePoint at) {
  pending_.point = static_cast<uint16_t>(point);
  pending_.at = at;
  pending_.detail =
      static_cast<uint16_t>(pass == 0 ? FailureStage::Start : FailureStage::Presentation);
}

void Course::RecordStart(const Coefficients& coef) {
  Record r = pending_;
  r.kind = StepKind::Start;
  r.detail = 0;
  // Taken before the push, the size is the index of the new entry.
  r.ref = static_cast<uint32_t>(functions_.size());
  functions_.push_back(coef);
  records_.push_back(r);
}

void Course::RecordPresentation(rt::Real value, int32_t correction, const Coefficients& after) {
  Record r = pending_;
  r.kind = StepKind::Presentation;
  r.detail = 0;
  r.value = value;
  r.correction = static_cast<int8_t>(correction);
  // An uncorrected presentation leaves the function of the step before.
  r.ref = records_.back().ref;
  // Start has index 0; an uncorrected presentation repeats 0, and the first correction stores
  // index 1. This needs a Start or Presentation as the last record, since other kinds use the
  // index differently.
  if (correction != 0) {
    r.ref = static_cast<uint32_t>(functions_.size());
    functions_.push_back(after);
  }
  records_.push_back(r);
}

void Course::RecordVerdict(rt::Real lastValue, Verdict verdict) {
  Record r;
  r.kind = StepKind::Verdict;
  r.detail = static_cast<uint16_t>(verdict);
  r.point = 1;
  // The first record is the Start, which holds point 1's coordinates.
  r.at = records_.front().at;
  r.value = lastValue;
  records_.push_back(r);
}

void Course::RecordFailure(const rt::Failure& failure, bool computing) {
  Record r;
  if (!computing) {
    r.kind = StepKind::Stop;
  } else if (!records_.empty() && records_.back().kind == StepKind::Verdict) {
    r.kind = StepKind::Failure;
    r.detail = static_cast<uint16_t>(FailureStage::Frame);
  } else {
    r = pending_;
    r.kind = StepKind::Failure;
  }
  r.ref = AddFailure(failure);
  records_.push_back(r);
}

void Course::Finish(std::vector<PlanePoint> points, int32_t class1, const Coefficients& function,
                    const PlotFrame& frame) {
  points_ = std::move(points);
  class1_ = class1;
  final_ = function;
  frame_ = frame;
}

uint32_t Course::AddFailure(const rt::Failure& failure) {
  failures_.push_back(failure);
  return static_cast<uint32_t>(failures_.size() - 1);
}

}  // namespace potentials
