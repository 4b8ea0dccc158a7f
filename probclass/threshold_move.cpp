/*
 * Keeps an optional index into the grid of threshold sums, where an empty index means that the
 * program's own threshold stands. MoveTo sets or clears it, and the other methods read it to
 * choose between the press's result and the sums. MoveTo calls Sums() before it sets the index, so
 * code that finds an index uses sums_ directly.
 */
#include "threshold_move.h"

#include <algorithm>

#include "core/numtext.h"
#include "core/translate.h"

namespace probclass {

std::optional<Extended> ThresholdMove::Moved() const {
  if (!index_) return std::nullopt;
  return sums_->At(*index_);
}

Extended ThresholdMove::Shown() const {
  // Until the first move the sums are not needed.
  return index_ ? sums_->At(*index_) : course_->Press().scan.threshold;
}

int64_t ThresholdMove::Current() const {
  if (index_) return *index_;
  const ThresholdSums& sums = Sums();
  // A negative program index means no grid point for it; the last one stands in, 9 of 10 points.
  return sums.ProgramIndex() >= 0 ? sums.ProgramIndex() : sums.Count() - 1;
}

void ThresholdMove::MoveTo(int64_t index) {
  const ThresholdSums& sums = Sums();
  // With 10 points -3 becomes 0 and 12 becomes 9. Count() must be at least 1, or the bounds cross.
  index = std::clamp<int64_t>(index, 0, sums.Count() - 1);
  // Back on the program's threshold is no move.
  if (index == sums.ProgramIndex())
    index_.reset();
  else
    index_ = index;
}

std::string ThresholdMove::Figures() const {
  const Classification& r = course_->Press();
  const auto figures = [](const std::string& at, const std::optional<probclass::Figures>& f) {
    if (!f) return rt::Fill(rt::Tr("probclass", "%1: переполнение при делении сумм"), {at});
    return rt::Fill(
        rt::Tr("probclass", "%1: ложная тревога %2, пропуск %3, суммарная ошибка %4"),
        {at, rt::FloatToStr(f->falseAlarm), rt::FloatToStr(f->miss), rt::FloatToStr(f->total)});
  };
  // Beside each threshold's figures the textbook's, from the same sums.
  const auto textbook = [&r](Extended falseAlarmSum, Extended missSum) {
    std::string lines;
    // Each line brings its own line break in front, so the block can be appended directly and ends
    // without one.
    for (const std::string& line : TextbookLines(r.p1, r.p2, falseAlarmSum, missSum))
      lines += "\n  " + line;
    return lines;
  };
  std::string text = figures(
      rt::Fill(rt::Tr("probclass", "При пороге программы %1"), {rt::FloatToStr(r.scan.threshold)}),
      r.figures);
  text += textbook(r.scan.falseAlarmSum, r.missSum);
  // The moved threshold adds a second block; the program's figures stay above it for comparison.
  if (index_) {
    text += "\n" + figures(rt::Fill(rt::Tr("probclass", "При сдвинутом пороге %1"),
                                    {rt::FloatToStr(sums_->At(*index_))}),
                           sums_->FiguresAt(*index_));
    text += textbook(sums_->FalseAlarmSum(*index_), sums_->MissSum(*index_));
  }
  return text;
}

}  // namespace probclass
