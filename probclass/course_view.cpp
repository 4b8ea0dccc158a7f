/*
 * Turns a finished press into what the step window shows: table rows, detail lines, a picture and
 * a sentence describing it. Two courses do this in parallel, one for a press that draws its own
 * samples and one for a press on opened samples. Each owns its press result, and a step number is
 * looked up in the recorded stages through Kind, whose answer picks the branch. Kind indexes
 * without a range check, so callers must stay within 0 to Count() - 1. Values come from the stored
 * result apart from the density peaks and the textbook figures, and drawing is wrapped so that a
 * floating-point error ends the picture, not the window.
 */
#include "course_view.h"

#include <cmath>

#include "core/errors.h"
#include "core/fpu.h"
#include "core/numtext.h"
#include "core/plural.h"
#include "core/step_source.h"
#include "core/translate.h"
#include "plot.h"

namespace probclass {

namespace {

std::string Num(Extended value) { return rt::FloatToStr(value); }
std::string FailureText(const rt::Failure& failure) { return rt::FailureLine(failure); }

// The peak of a weighted density, p / (sqrt(2 pi) sigma); empty where it is no number.
std::string Peak(Extended prior, const ClassDensity& density) {
  // The density can raise floating-point flags, for example when the deviation is 0. The keeper
  // holds them inside this call, so that asking for a detail line does not disturb the caller's
  // state.
  const rt::fpu::FlagsKeeper keep;
  // A normal density is highest at its own mean, so one evaluation there gives the peak without a
  // scan. With prior 0.5 and deviation 1 it is 0.5 * 0.3989, about 0.199.
  const Extended peak = prior * density(density.mu);
  // Infinity and NaN both fail isfinite, so the text shows a dash in place of a number.
  return std::isfinite(peak) ? Num(peak) : std::string("—");
}

// DescribeAt calls this line purple in words, so the colour and that text have to change together.
constexpr rt::Color kMovedColor{160, 0, 160};

}  // namespace

std::vector<std::string> TextbookLines(Extended p1, Extended p2, Extended falseAlarmSum,
                                       Extended missSum) {
  const TextbookFigures t = TextbookFiguresOf(p1, p2, falseAlarmSum, missSum);
  const auto conditional = [](const std::optional<Extended>& figure, Extended sum, Extended prior,
                              const char* formula, const char* none) {
    // An empty figure means its prior is 0, so the line without a quotient is used and the
    // optional is not dereferenced.
    if (!figure) return rt::Tr("probclass", none);
    return rt::Fill(rt::Tr("probclass", formula), {Num(sum), Num(prior), Num(*figure)});
  };
  return {
      rt::Tr("probclass", "По учебнику (не цифры программы, которая делит обе суммы на p(C1)):"),
      conditional(
          t.falseAlarm, falseAlarmSum, p2,
          PATREC_TR("probclass", "P(x < T | C2) = сумма ложной тревоги / p(C2) = %1 / %2 = %3"),
          PATREC_TR("probclass", "P(x < T | C2) = — (p(C2) = 0)")),
      conditional(t.miss, missSum, p1,
                  PATREC_TR("probclass", "P(x ≥ T | C1) = сумма пропуска / p(C1) = %1 / %2 = %3"),
                  PATREC_TR("probclass", "P(x ≥ T | C1) = — (p(C1) = 0)")),
      rt::Fill(
          rt::Tr("probclass",
                 "Вероятность ошибки P_e = сумма ложной тревоги + сумма пропуска = %1 + %2 = %3"),
          {Num(falseAlarmSum), Num(missSum), Num(t.error)}),
  };
}

// Takes the result by value and moves it in, so the course keeps its own copy and does not depend
// on how long the caller's lives.
PressCourse::PressCourse(Classification press) : press_(std::move(press)) {}

int64_t PressCourse::Count() const { return static_cast<int64_t>(press_.course.steps.size()); }

// Searches because a press can end early, so the position cannot be assumed. The stages Samples,
// Densities, Threshold, Miss, Figures give 4, while a lone Message gives -1.
int64_t PressCourse::FiguresStep() const {
  for (int64_t step = 0; step < Count(); ++step)
    if (Kind(step) == CourseStep::Figures) return step;
  return -1;
}

std::vector<std::string> PressCourse::Columns() const {
  return {rt::Tr("probclass", "Этап"), rt::Tr("probclass", "Числа")};
}

// The two cells answer the two headings of Columns: the stage's name, then its numbers in short
// form. Details writes the same stage out at length.
std::vector<std::string> PressCourse::Row(int64_t step) const {
  const Classification& r = press_;
  const Estimates& e = r.estimates;
  switch (Kind(step)) {
    case CourseStep::Message:
      return {(rt::Tr("probclass", "Сообщение")), rt::Tr("probclass", kPriorsRejectedText)};
    case CourseStep::Samples:
      return {(rt::Tr("probclass", "Выборки")),
              (rt::Fill(
                  rt::Tr("probclass", "m1 = %1, s1 = %2; m2 = %3, s2 = %4"),
                  {Num(e.class1.mu), Num(e.class1.sigma), Num(e.class2.mu), Num(e.class2.sigma)}))};
    case CourseStep::Densities:
      return {(rt::Tr("probclass", "Взвешенные плотности")),
              (rt::Fill("p(C1) = %1, p(C2) = %2", {Num(r.p1), Num(r.p2)}))};
    case CourseStep::Threshold:
      return {(rt::Tr("probclass", "Порог")), ("T = " + Num(r.scan.threshold))};
    case CourseStep::Miss:
      return {(rt::Tr("probclass", "Сумма пропуска")), (Num(r.missSum))};
    case CourseStep::Figures:
      return {(rt::Tr("probclass", "Ошибки")), (Num(r.figures.falseAlarm) + "; " +
                                                Num(r.figures.miss) + "; " + Num(r.figures.total))};
    case CourseStep::Failure:
      // Dereferences the optional failure, so a Failure stage may be recorded only in a result
      // whose failure is set. Details and DescribeAt rely on the same rule.
      return {(rt::Tr("probclass", "Ошибка")), (FailureText(*r.failure))};
  }
  // Every CourseStep returns above; this is reached only by a value outside the enumeration.
  return {};
}

std::vector<std::string> PressCourse::Details(int64_t step) const {
  const Classification& r = press_;
  const Estimates& e = r.estimates;
  std::string text;
  // Ends each line with a newline, including the last one, which is taken off again before the
  // text is split.
  const auto line = [&text](const std::string& s) { text += s + "\n"; };
  switch (Kind(step)) {
    case CourseStep::Message:
      line(rt::Fill(rt::Tr("probclass", "p(C1) = %1, p(C2) = %2"), {Num(r.p1), Num(r.p2)}));
      line(rt::Tr("probclass", kPriorsRejectedText));
      break;
    case CourseStep::Samples:
      line(rt::Fill(rt::Tr("probclass", "Объём каждой выборки: %1"), {rt::IntToStr(kSampleSize)}));
      line(rt::Fill(rt::Tr("probclass", "Класс C1: среднее %1, среднеквадратичное отклонение %2"),
                    {Num(e.class1.mu), Num(e.class1.sigma)}));
      line(rt::Fill(rt::Tr("probclass", "Класс C2: среднее %1, среднеквадратичное отклонение %2"),
                    {Num(e.class2.mu), Num(e.class2.sigma)}));
      break;
    case CourseStep::Densities:
      line(rt::Fill(rt::Tr("probclass", "p(C1) = %1, p(C2) = %2"), {Num(r.p1), Num(r.p2)}));
      line(rt::Fill(rt::Tr("probclass", "Наибольшее значение p(C1)·f1(x): %1 при x = %2"),
                    {Peak(r.p1, e.class1), Num(e.class1.mu)}));
      line(rt::Fill(rt::Tr("probclass", "Наибольшее значение p(C2)·f2(x): %1 при x = %2"),
                    {Peak(r.p2, e.class2), Num(e.class2.mu)}));
      break;
    // The braces give the crossings reference a scope of its own; without them the later case
    // labels would jump past its initialisation, which does not compile.
    case CourseStep::Threshold: {
      line(rt::Fill(rt::Tr("probclass", "Сканирование от %1 с шагом %2"),
                    {Num(kScanStart), Num(kStep)}));
      line(rt::Fill(rt::Tr("probclass", "Порог T = %1"), {Num(r.scan.threshold)}));
      line(rt::Fill(rt::Tr("probclass", "Сумма ложной тревоги (p(C2)·f2(x)·шаг левее T) = %1"),
                    {Num(r.scan.falseAlarmSum)}));
      const Crossings& c = r.course.crossings;
      // With no crossing neither branch writes a line. Entries of `at` from `count` on carry no
      // crossing and must not be printed.
      if (c.count == 2) {
        line(rt::Fill(rt::Tr("probclass",
                             "Взвешенные плотности пересекаются дважды: при x = %1 и при x = %2"),
                      {Num(c.at[0]), Num(c.at[1])}));
      } else if (c.count == 1) {
        line(rt::Fill(rt::Tr("probclass", "Взвешенные плотности пересекаются при x = %1"),
                      {Num(c.at[0])}));
      }
      break;
    }
    case CourseStep::Miss:
      line(rt::Fill(rt::Tr("probclass", "Сумма пропуска (f1(x)·шаг·p(C1) от T до %1) = %2"),
                    {Num(kMissLimit), Num(r.missSum)}));
      break;
    case CourseStep::Figures: {
      const Figures& f = r.figures;
      // With a prior of 0 the figures are not quotients of the sums, and for p1 = 0 the quotient
      // would divide by zero, so the values are printed without a formula.
      if (r.p1 == 0 || r.p2 == 0) {
        line(rt::Fill(rt::Tr("probclass", "При p(C1) = %1 и p(C2) = %2 ошибки не зависят от сумм"),
                      {Num(r.p1), Num(r.p2)}));
        line(rt::Fill(rt::Tr("probclass", "Вероятность ложной тревоги = %1"), {Num(f.falseAlarm)}));
        line(rt::Fill(rt::Tr("probclass", "Вероятность пропуска обнаружения ошибки = %1"),
                      {Num(f.miss)}));
      } else {
        // Both sums are divided by p(C1), the program's own way. Sums 0.1 and 0.06 with p1 = 0.6
        // show 0.1667 and 0.1, with 0.2667 in total, where the textbook lines below show 0.25, 0.1
        // and 0.16.
        line(rt::Fill(rt::Tr("probclass", "Вероятность ложной тревоги = %1 / %2 = %3"),
                      {Num(r.scan.falseAlarmSum), Num(r.p1), Num(f.falseAlarm)}));
        line(rt::Fill(rt::Tr("probclass", "Вероятность пропуска обнаружения ошибки = %1 / %2 = %3"),
                      {Num(r.missSum), Num(r.p1), Num(f.miss)}));
      }
      line(rt::Fill(rt::Tr("probclass", "Суммарная ошибка классификации = %1 + %2 = %3"),
                    {Num(f.falseAlarm), Num(f.miss), Num(f.total)}));
      // Sets the textbook block apart from the program's figures. Only the final newline of the
      // text is removed later, so this one stays.
      line("");
      for (const std::string& textbook : TextbookLines(r.p1, r.p2, r.scan.falseAlarmSum, r.missSum))
        line(textbook);
      break;
    }
    case CourseStep::Failure:
      line(FailureText(*r.failure));
      break;
  }
  // Drops the newline after the last line. The test matters because pop_back on an empty string is
  // undefined, and a stage value that matches no case leaves the text empty.
  if (!text.empty()) text.pop_back();
  return rt::Lines(text);
}

void PressCourse::DrawAt(int64_t step, std::optional<Extended> moved, rt::Canvas& canvas) const {
  // The press's own errors were shown with it: a curve that cannot be computed ends the
  // picture where the main window's ended, and leaves no flag behind.
  const rt::fpu::FlagsKeeper keep;
  // Clearing has to follow the keeper: the other way round, the caller's flags would be lost
  // before they were saved.
  rt::fpu::Clear();
  (void)rt::FailureOf([&] { DrawStep(step, moved, canvas); });
}

// Paints in layers, later ones over earlier ones: frame, shaded areas, curves, frame again,
// threshold lines. An error may leave this method at any point, so it is to be called through
// DrawAt, which catches it and keeps the flags.
void PressCourse::DrawStep(int64_t step, std::optional<Extended> moved, rt::Canvas& canvas) const {
  const Classification& r = press_;
  const CourseStep kind = Kind(step);
  if (kind == CourseStep::Message) return;
  // Draws the whole result as for a finished press; if that meets the error again, DrawAt ends the
  // picture there.
  if (kind == CourseStep::Failure) {
    DrawResult(r, canvas);
    return;
  }
  DrawFrame(canvas);
  if (kind == CourseStep::Samples) {
    // The densities as estimated, before the priors weigh them.
    DrawDensities(canvas, r.estimates, 1, 1);
    // The frame is drawn a second time because the curves may have painted over it.
    DrawFrame(canvas);
    return;
  }
  // A moved threshold counts only at the figures; at other stages it is ignored, even if the
  // caller passes one.
  const bool shifted = kind == CourseStep::Figures && moved.has_value();
  // The areas follow the moved threshold while the program's line stays put. With T = 1.2 moved to
  // 0.8, the shading splits at 0.8, the program's line stands at 1.2 and the purple one at 0.8.
  const Extended at = shifted ? *moved : r.scan.threshold;
  // The areas build up with the stages: none at the densities, the false alarm from the threshold
  // on, and the miss added from its own stage on.
  if (kind != CourseStep::Densities) ShadeFalseAlarm(canvas, r.estimates, r.p2, at);
  if (kind == CourseStep::Miss || kind == CourseStep::Figures)
    ShadeMiss(canvas, r.estimates, r.p1, at);
  // The curves come after the shading so that the filled areas do not cover them.
  DrawDensities(canvas, r.estimates, r.p1, r.p2);
  DrawFrame(canvas);
  if (kind == CourseStep::Densities) return;
  DrawThreshold(canvas, r.scan.threshold);
  if (shifted) DrawThresholdIn(canvas, at, kMovedColor);
}

// Puts into words what DrawStep paints, stage by stage. A change to the layers or the colours
// there needs the matching change here.
std::string PressCourse::DescribeAt(int64_t step, std::optional<Extended> moved) const {
  const Classification& r = press_;
  const std::string curves = rt::Tr(
      "probclass", "Плотности классов C1 (красная) и C2 (синяя), умноженные на p(C1) и p(C2)");
  switch (Kind(step)) {
    case CourseStep::Message:
      return {};
    case CourseStep::Samples:
      return rt::Tr("probclass", "Плотности классов C1 (красная) и C2 (синяя) по выборкам");
    case CourseStep::Densities:
      return curves;
    case CourseStep::Threshold:
      return rt::Fill(rt::Tr("probclass",
                             "%1; порог %2 (зелёная линия); закрашена площадь "
                             "ложной тревоги под C2 левее порога"),
                      {curves, Num(r.scan.threshold)});
    case CourseStep::Miss:
    case CourseStep::Figures: {
      std::string text = rt::Fill(rt::Tr("probclass",
                                         "%1; порог %2 (зелёная линия); закрашены "
                                         "площади ложной тревоги под C2 левее порога "
                                         "и пропуска под C1 правее него"),
                                  {curves, Num(r.scan.threshold)});
      // The same condition as `shifted` in DrawStep, so the purple line is mentioned exactly when
      // it is asked for in the picture.
      if (Kind(step) == CourseStep::Figures && moved) {
        text += rt::Fill(rt::Tr("probclass",
                                "; сдвинутый порог %1 (фиолетовая линия), площади "
                                "закрашены при нём"),
                         {Num(*moved)});
      }
      return text;
    }
    case CourseStep::Failure:
      return rt::Fill(rt::Tr("probclass", "Рисунок до ошибки: %1"), {FailureText(*r.failure)});
  }
  return {};
}

SampleCourse::SampleCourse(SampleClassification press) : press_(std::move(press)) {}

int64_t SampleCourse::Count() const { return static_cast<int64_t>(press_.course.steps.size()); }

std::vector<std::string> SampleCourse::Columns() const {
  return {rt::Tr("probclass", "Этап"), rt::Tr("probclass", "Числа")};
}

// Follows PressCourse::Row, with the figures and sums of a press on opened samples.
std::vector<std::string> SampleCourse::Row(int64_t step) const {
  const SampleClassification& r = press_;
  const Estimates& e = r.estimates;
  switch (Kind(step)) {
    case CourseStep::Message:
      return {rt::Tr("probclass", "Сообщение"), rt::Tr("probclass", kPriorsRejectedText)};
    case CourseStep::Samples:
      return {
          rt::Tr("probclass", "Выборки"),
          rt::Fill(rt::Tr("probclass", "m1 = %1, s1 = %2; m2 = %3, s2 = %4"),
                   {Num(e.class1.mu), Num(e.class1.sigma), Num(e.class2.mu), Num(e.class2.sigma)})};
    case CourseStep::Densities:
      return {rt::Tr("probclass", "Взвешенные плотности"),
              rt::Fill("p(C1) = %1, p(C2) = %2", {Num(r.p1), Num(r.p2)})};
    case CourseStep::Threshold:
      return {rt::Tr("probclass", "Порог"), "T = " + Num(r.scan.threshold)};
    case CourseStep::Miss:
      // Both sums come from one scan, so this kind of press has no miss stage. The case keeps the
      // switch complete over CourseStep.
      return {};
    case CourseStep::Figures:
      return {rt::Tr("probclass", "Ошибки"),
              Num(r.figures.falseAlarm) + "; " + Num(r.figures.miss) + "; " + Num(r.figures.total)};
    case CourseStep::Failure:
      return {rt::Tr("probclass", "Ошибка"), FailureText(*r.failure)};
  }
  return {};
}

// Collects the lines directly in a vector, so unlike PressCourse::Details it has no trailing
// newline to remove and an empty string is simply a blank line.
std::vector<std::string> SampleCourse::Details(int64_t step) const {
  const SampleClassification& r = press_;
  const Estimates& e = r.estimates;
  const SampleScan& scan = r.scan;
  std::vector<std::string> lines;
  const int64_t n1 = r.size1, n2 = r.size2;
  // The sides as the scan decides them: the class of the smaller mean below T.
  const int below = scan.class1Below ? 1 : 2, above = scan.class1Below ? 2 : 1;
  switch (Kind(step)) {
    case CourseStep::Message:
      lines.push_back(
          rt::Fill(rt::Tr("probclass", "p(C1) = %1, p(C2) = %2"), {Num(r.p1), Num(r.p2)}));
      lines.push_back(rt::Tr("probclass", kPriorsRejectedText));
      break;
    case CourseStep::Samples:
      // The three forms between the bars are Russian plurals. The noun follows the second size, so
      // n2 chooses the form and fills %n, while n1 goes in as plain text: 21 takes the first form,
      // 3 the second and 5 the third.
      lines.push_back(rt::Fill(rt::Tr("probclass",
                                      "Выборки из файла: %1 и %n значение|"
                                      "Выборки из файла: %1 и %n значения|"
                                      "Выборки из файла: %1 и %n значений",
                                      nullptr, n2),
                               {rt::IntToStr(n1)}));
      lines.push_back(
          rt::Fill(rt::Tr("probclass", "Класс C1: среднее %1, среднеквадратичное отклонение %2"),
                   {Num(e.class1.mu), Num(e.class1.sigma)}));
      lines.push_back(
          rt::Fill(rt::Tr("probclass", "Класс C2: среднее %1, среднеквадратичное отклонение %2"),
                   {Num(e.class2.mu), Num(e.class2.sigma)}));
      break;
    case CourseStep::Densities:
      lines.push_back(
          rt::Fill(rt::Tr("probclass", "p(C1) = %1, p(C2) = %2"), {Num(r.p1), Num(r.p2)}));
      lines.push_back(
          rt::Fill(rt::Tr("probclass", "Наибольшее значение p(C1)·f1(x): %1 при x = %2"),
                   {Peak(r.p1, e.class1), Num(e.class1.mu)}));
      lines.push_back(
          rt::Fill(rt::Tr("probclass", "Наибольшее значение p(C2)·f2(x): %1 при x = %2"),
                   {Peak(r.p2, e.class2), Num(e.class2.mu)}));
      break;
    case CourseStep::Threshold:
      // Range and step are read from this scan's result, whereas PressCourse prints fixed
      // constants, since opened samples may lie anywhere.
      lines.push_back(rt::Fill(rt::Tr("probclass", "Сканирование от %1 до %2 с шагом %3"),
                               {Num(scan.lo), Num(scan.hi), Num(scan.step)}));
      // Names the sides explicitly because either class may lie below T. With mean 5 for C1 and 2
      // for C2, class1Below is false, so C2 is below and C1 from the threshold on.
      lines.push_back(
          rt::Fill(rt::Tr("probclass", "Ниже порога — класс C%1, от порога — класс C%2"),
                   {rt::IntToStr(below), rt::IntToStr(above)}));
      lines.push_back(rt::Fill(rt::Tr("probclass", "Порог T = %1"), {Num(scan.threshold)}));
      // The second crossing is optional; its line appears only when the scan holds one, and says
      // that it does not serve as the threshold.
      if (scan.otherCrossing) {
        lines.push_back(
            rt::Fill(rt::Tr("probclass",
                            "Второе пересечение взвешенных плотностей: x = %1 (порогом не служит)"),
                     {Num(*scan.otherCrossing)}));
      }
      // Both sums are reported at this stage, as the miss has none of its own. They are worded by
      // class side, not left and right, because the sides can be swapped.
      lines.push_back(
          rt::Fill(rt::Tr("probclass", "Сумма ложной тревоги (p(C2)·f2(x)·шаг на стороне C1) = %1"),
                   {Num(scan.falseAlarmSum)}));
      lines.push_back(
          rt::Fill(rt::Tr("probclass", "Сумма пропуска (p(C1)·f1(x)·шаг на стороне C2) = %1"),
                   {Num(scan.missSum)}));
      break;
    case CourseStep::Miss:
      break;
    case CourseStep::Figures: {
      const Figures& f = r.figures;
      // The same split as in PressCourse::Details: a zero prior leaves no quotient to show, so the
      // figures stand alone.
      if (r.p1 == 0 || r.p2 == 0) {
        lines.push_back(
            rt::Fill(rt::Tr("probclass", "При p(C1) = %1 и p(C2) = %2 ошибки не зависят от сумм"),
                     {Num(r.p1), Num(r.p2)}));
        lines.push_back(
            rt::Fill(rt::Tr("probclass", "Вероятность ложной тревоги = %1"), {Num(f.falseAlarm)}));
        lines.push_back(rt::Fill(
            rt::Tr("probclass", "Вероятность пропуска обнаружения ошибки = %1"), {Num(f.miss)}));
      } else {
        // Here too p(C1) divides both sums; the textbook lines further down divide each by its own
        // class's prior.
        lines.push_back(rt::Fill(rt::Tr("probclass", "Вероятность ложной тревоги = %1 / %2 = %3"),
                                 {Num(scan.falseAlarmSum), Num(r.p1), Num(f.falseAlarm)}));
        lines.push_back(
            rt::Fill(rt::Tr("probclass", "Вероятность пропуска обнаружения ошибки = %1 / %2 = %3"),
                     {Num(scan.missSum), Num(r.p1), Num(f.miss)}));
      }
      lines.push_back(rt::Fill(rt::Tr("probclass", "Суммарная ошибка классификации = %1 + %2 = %3"),
                               {Num(f.falseAlarm), Num(f.miss), Num(f.total)}));
      lines.push_back("");
      for (const std::string& textbook :
           TextbookLines(r.p1, r.p2, scan.falseAlarmSum, scan.missSum))
        lines.push_back(textbook);
      break;
    }
    case CourseStep::Failure:
      lines.push_back(FailureText(*r.failure));
      break;
  }
  return lines;
}

// Guards the drawing as PressCourse::DrawAt does: flags saved first, then cleared, and an error in
// the lambda only cuts the picture short.
void SampleCourse::Draw(int64_t step, rt::Canvas& canvas) const {
  const rt::fpu::FlagsKeeper keep;
  rt::fpu::Clear();
  (void)rt::FailureOf([&] {
    // The returns below leave the lambda, not Draw itself, so control still passes back through
    // FailureOf.
    switch (Kind(step)) {
      case CourseStep::Message:
        return;
      case CourseStep::Samples:
        DrawSampleEstimates(press_, canvas);
        return;
      case CourseStep::Densities:
        DrawSampleResult(press_, canvas, false);
        return;
      case CourseStep::Threshold:
      case CourseStep::Miss:
      case CourseStep::Figures:
        // The three stages share one picture with both areas, since a single scan yields both
        // sums. In PressCourse the miss area appears one stage after the false alarm.
        DrawSampleResult(press_, canvas, true, press_.scan.threshold);
        return;
      case CourseStep::Failure:
        DrawSampleResult(press_, canvas);
        return;
    }
  });
}

// Its cases are grouped as in Draw, so stages that share a picture share its description; keep the
// two switches in step.
std::string SampleCourse::Describe(int64_t step) const {
  const SampleClassification& r = press_;
  switch (Kind(step)) {
    case CourseStep::Message:
      return {};
    case CourseStep::Samples:
      return rt::Tr("probclass", "Плотности классов C1 (красная) и C2 (синяя) по выборкам");
    case CourseStep::Densities:
      return rt::Tr("probclass",
                    "Плотности классов C1 (красная) и C2 (синяя), умноженные на p(C1) и p(C2)");
    case CourseStep::Threshold:
    case CourseStep::Miss:
    case CourseStep::Figures:
      return rt::Fill(rt::Tr("probclass",
                             "%1; закрашены площади ложной тревоги под C2 на стороне C1 "
                             "и пропуска под C1 на стороне C2"),
                      {SamplePictureDescription(r)});
    case CourseStep::Failure:
      return rt::Fill(rt::Tr("probclass", "Рисунок до ошибки: %1"), {FailureText(*r.failure)});
  }
  return {};
}

}  // namespace probclass
