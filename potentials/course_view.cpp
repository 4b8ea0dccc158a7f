/*
 * Turns the recorded steps of a training, and of the test points classified after it, into what a
 * step window asks for by step number: table cells, detail lines, a drawing, its description in
 * words and a pass number. The constructor splits the steps into the training's and the later test
 * presses', and notes whether the training ended in a verdict; drawing, description and pass
 * lookup all rest on that split. Each call reads its step anew from the shared course, so the view
 * keeps only totals. Curves go through a shared cache, which the work returned by WorkAhead fills
 * in advance.
 */
#include "course_view.h"

#include <algorithm>
#include <utility>

#include "core/errors.h"
#include "core/fpu.h"
#include "core/numtext.h"
#include "core/step_source.h"
#include "core/translate.h"
#include "plot.h"
#include "separating.h"

namespace potentials {

namespace {

using rt::FloatToStr;
using rt::IntToStr;

// The semicolon keeps the two numbers apart where FloatToStr writes a decimal comma: 2.5 and 1
// then give (2,5; 1).
std::string PointText(PlanePoint p) {
  return rt::Fill("(%1; %2)", {FloatToStr(p.x), FloatToStr(p.y)});
}

std::string CoefficientsText(const Coefficients& k) {
  return rt::Fill("K0 = %1, K1 = %2, K2 = %3, K3 = %4",
                  {FloatToStr(k[0]), FloatToStr(k[1]), FloatToStr(k[2]), FloatToStr(k[3])});
}

std::string Formula(const Coefficients& k) { return FormatSeparating(k[0], k[1], k[2], k[3]); }

// The step of a test press, whether it classified its point or stopped.
bool IsTestStep(const Step& s) {
  // Stop and Failure steps come from both kinds of press, so for them only the stage tells a test
  // press from a training.
  return s.kind == StepKind::TestPoint ||
         ((s.kind == StepKind::Stop || s.kind == StepKind::Failure) &&
          s.stage == FailureStage::TestPoint);
}

std::string KindText(const Step& s) {
  switch (s.kind) {
    case StepKind::Start:
      return rt::Tr("potentials", "Начало");
    case StepKind::Presentation:
      return rt::Tr("potentials", "Предъявление");
    case StepKind::Verdict:
      return rt::Tr("potentials", "Итог");
    case StepKind::TestPoint:
      return rt::Tr("potentials", "Тестовый объект");
    case StepKind::Stop:
      return rt::Tr("potentials", "Остановка");
    case StepKind::Failure:
      return rt::Tr("potentials", "Сбой");
  }
  return {};
}

// Only the sign counts; zero gets a word rather than an empty cell, which Row uses for steps where
// a correction has no meaning.
std::string CorrectionText(int32_t correction) {
  if (correction > 0) return "+";
  if (correction < 0) return "-";
  return rt::Tr("potentials", "нет");
}

std::string VerdictText(Verdict verdict) {
  switch (verdict) {
    case Verdict::Separated:
      return rt::Tr("potentials", "объект 1 строго на стороне класса 1: функция разделяет классы");
    case Verdict::FirstPointNotOnItsSide:
      return rt::Tr("potentials", "проход без коррекций оставил объект 1 на границе");
    case Verdict::PassLimit:
      // The limit is filled in from kMaxPasses, so the sentence follows a change of the constant.
      return rt::Fill(rt::Tr("potentials", "сделано предельное число проходов (%1)"),
                      {IntToStr(kMaxPasses)});
  }
  return {};
}

// Where an error struck, in words.
std::string FailureWhere(const Step& s) {
  // The stage decides which fields of the step mean something: a presentation has a pass and an
  // object, a test only its point, and a failure of the frame no point at all.
  switch (s.stage) {
    case FailureStage::Start:
      return rt::Fill(rt::Tr("potentials", "Сбой при вычислении потенциала объекта 1 %1"),
                      {PointText(s.at)});
    case FailureStage::Presentation:
      return rt::Fill(rt::Tr("potentials", "Сбой в проходе %1 при предъявлении объекта %2 %3"),
                      {IntToStr(s.pass), IntToStr(s.point), PointText(s.at)});
    case FailureStage::Frame:
      return rt::Tr("potentials", "Сбой при построении рамки рисунка после итога обучения");
    case FailureStage::TestPoint:
      return rt::Fill(rt::Tr("potentials", "Сбой при вычислении f в тестовом объекте %1"),
                      {PointText(s.at)});
  }
  return {};
}

std::string ErrorText(const Step& s) { return s.failure ? rt::FailureLine(*s.failure) : ""; }

}  // namespace

// course must not be null. count_ is taken from course_, not from the parameter, which is already
// moved from by then; this relies on course_ being declared before count_. A count beyond the
// course's size is cut down to it.
CourseView::CourseView(std::shared_ptr<const Course> course, std::size_t count,
                       std::shared_ptr<PlotCache> plots)
    : course_(std::move(course)),
      count_(std::min(count, course_->size())),
      plots_(std::move(plots)) {
  // The training's steps come first; a test press's steps follow them.
  for (; training_ < count_; ++training_) {
    // With training steps of passes 0, 1, 1, 2 followed by a test step, the loop stops at index 4:
    // training_ is 4 and passes_ is 2.
    const Step s = course_->At(training_);
    if (IsTestStep(s)) break;
    passes_ = std::max(passes_, s.pass);
  }
  // A failure while fitting the frame is recorded after the verdict, so a training has a plot only
  // if the verdict is its very last step. The check for zero keeps the unsigned index from
  // wrapping.
  plotted_ = training_ > 0 && course_->KindAt(training_ - 1) == StepKind::Verdict;
}

// The order here fixes the order of the cells in Row, where each step kind returns seven of them,
// empty ones included.
std::vector<std::string> CourseView::Columns() const {
  return {(rt::Tr("potentials", "Действие")), (rt::Tr("potentials", "Проход")),
          (rt::Tr("potentials", "Объект")),   (rt::Tr("potentials", "Класс")),
          (rt::Tr("potentials", "f")),        (rt::Tr("potentials", "Коррекция")),
          (rt::Tr("potentials", "Граница"))};
}

std::vector<std::string> CourseView::Row(int64_t step) const {
  const auto i = static_cast<std::size_t>(step);
  const Step s = course_->At(i);
  const std::string kind = KindText(s);
  const std::string pass = s.pass > 0 ? IntToStr(s.pass) : "";
  // A step about no object leaves the cell empty; a test step shows a word instead of its number,
  // which would read like one more training object.
  const std::string point = s.point <= 0    ? ""
                            : IsTestStep(s) ? rt::Tr("potentials", "тестовый")
                                            : IntToStr(s.point);
  switch (s.kind) {
    case StepKind::Start:
      return {(kind), "", (point), (IntToStr(s.cls)), "", "", (Formula(s.coef))};
    case StepKind::Presentation:
      return {(kind),
              (pass),
              (point),
              (IntToStr(s.cls)),
              (FloatToStr(s.value)),
              (CorrectionText(s.correction)),
              (Formula(s.coef))};
    case StepKind::Verdict:
      return {(kind), (pass), (point), "", (FloatToStr(s.value)), "", (Formula(s.coef))};
    case StepKind::TestPoint:
      return {(kind),           "", (point), (ClassText(s.cls)), (FloatToStr(s.value)), "",
              (Formula(s.coef))};
    // The error takes the last column, where the other kinds show the boundary.
    case StepKind::Stop:
    case StepKind::Failure:
      return {(kind), (pass), (point), "", "", "", (ErrorText(s))};
  }
  return {};
}

std::vector<std::string> CourseView::Details(int64_t step) const {
  const auto i = static_cast<std::size_t>(step);
  const Step s = course_->At(i);
  std::string text;
  const auto line = [&text](const std::string& l) {
    text += l;
    text += '\n';
  };
  // The pattern brings its own wording for the coefficients, while the boundary line is the same
  // for every step that has a function.
  const auto function = [&](const std::string& pattern) {
    line(rt::Fill(pattern, {CoefficientsText(s.coef)}));
    line(rt::Fill(rt::Tr("potentials", "Граница: %1"), {Formula(s.coef)}));
  };
  switch (s.kind) {
    case StepKind::Start:
      line(rt::Fill(
          rt::Tr("potentials", "Начало: функция — потенциал объекта 1 класса 1 в точке %1"),
          {PointText(s.at)}));
      function(rt::Tr("potentials", "Функция: %1"));
      break;
    case StepKind::Presentation:
      line(rt::Fill(rt::Tr("potentials", "Проход %1, объект %2 класса %3 в точке %4"),
                    {IntToStr(s.pass), IntToStr(s.point), IntToStr(s.cls), PointText(s.at)}));
      // The point's text directly follows the f, so the point (2; 1) reads as f(2; 1).
      line(rt::Fill(rt::Tr("potentials", "f%1 до коррекции = %2"),
                    {PointText(s.at), FloatToStr(s.value)}));
      // The recorded correction is asked, not the sign of the value: a positive f is right for
      // class 1 and wrong for class 2.
      if (s.correction > 0)
        line(rt::Tr("potentials",
                    "Коррекция +: объект класса 1 при f < 0, его потенциал прибавлен"));
      else if (s.correction < 0)
        line(rt::Tr("potentials", "Коррекция -: объект класса 2 при f > 0, его потенциал вычтен"));
      else
        line(rt::Tr("potentials", "Коррекции нет: объект на стороне своего класса или на границе"));
      function(rt::Tr("potentials", "Функция после: %1"));
      break;
    case StepKind::Verdict:
      line(rt::Fill(rt::Tr("potentials", "Итог после проходов: %1"), {IntToStr(s.pass)}));
      line(rt::Fill(rt::Tr("potentials", "f%1 в объекте 1 в последнем проходе = %2"),
                    {PointText(s.at), FloatToStr(s.value)}));
      line(VerdictText(s.verdict));
      if (s.verdict != Verdict::Separated) line(rt::Tr("potentials", kTrainingFailedText));
      function(rt::Tr("potentials", "Функция: %1"));
      break;
    case StepKind::TestPoint:
      line(rt::Fill(rt::Tr("potentials", "Тестовый объект в точке %1"), {PointText(s.at)}));
      line(rt::Fill(rt::Tr("potentials", "f%1 = %2"), {PointText(s.at), FloatToStr(s.value)}));
      line(rt::Fill(rt::Tr("potentials", "Класс: %1"), {ClassText(s.cls)}));
      function(rt::Tr("potentials", "Функция обучения: %1"));
      break;
    // A stop comes before any calculation, so no function is listed; a failure still lists the one
    // its step holds.
    case StepKind::Stop:
      line(IsTestStep(s) ? rt::Tr("potentials", "Распределение остановлено до вычислений:")
                         : rt::Tr("potentials", "Обучение остановлено до вычислений:"));
      line(ErrorText(s));
      break;
    case StepKind::Failure:
      line(FailureWhere(s) + ':');
      line(ErrorText(s));
      function(rt::Tr("potentials", "Функция в силе: %1"));
      break;
  }
  // Removes the newline after the last line. pop_back needs a non-empty string, so a new step kind
  // must write at least one line above.
  text.pop_back();
  return rt::Lines(text);
}

// Paints in layers: the plot first, then the test point's dot, then the mark, so that the later
// ones lie on top of the curve.
void CourseView::Draw(int64_t step, rt::Canvas& canvas) const {
  const auto i = static_cast<std::size_t>(step);
  const Step s = course_->At(i);
  const bool test = i >= training_;
  // A test step goes on even without a plot, since its dot and mark need only the frame.
  if (!plotted_ && !test) return;
  const PlotFrame& frame = course_->Frame();
  // The drawing's arithmetic leaves no flag behind for the next press; an ordinate beyond the
  // Real range ends the picture where it got to.
  const rt::fpu::FlagsKeeper keep;
  // The plot is drawn into a recorder and replayed on the canvas, so that steps with the same
  // coefficients can share one recording at a given fineness.
  if (plotted_) {
    const auto& ops =
        plots_->Of(s.coef, canvas.Fineness(), [&](const Coefficients& k, rt::Canvas& recorder) {
          DrawFunctionPlot(k, course_->Points(), course_->Class1(), frame, recorder);
        });
    rt::ReplayOps(ops, canvas);
  }
  (void)rt::FailureOf([&] {
    // Only a classified point has a class to draw its dot with; a test that failed gets at most
    // the mark.
    if (s.kind == StepKind::TestPoint) DrawTestDot(frame, s.at, s.cls, canvas);
    if (s.point > 0 && s.kind != StepKind::Stop) DrawMark(frame, s.at, canvas);
  });
}

rt::StepSource::AheadWork CourseView::WorkAhead(int32_t fineness) const {
  if (!plotted_) return {};
  // The training's functions, from its end back (the window opens at the end): the start's and
  // each correction's. One drawn already is found kept.
  std::vector<Coefficients> functions;
  // Testing before the decrement lets the unsigned index reach 0 without wrapping. With five
  // training steps and corrections at 2 and 3, the functions of steps 3, 2 and 0 are taken, in
  // that order.
  for (std::size_t i = training_; i-- > 0;)
    if (i == 0 || course_->Corrected(i)) functions.push_back(course_->At(i).coef);
  // Everything is captured by value and the cache is held by its shared pointer, so the work uses
  // neither this view nor the course, to which the form may append meanwhile.
  return [plots = plots_, functions = std::move(functions), fineness,
          draw = PlotCache::DrawPlot(
              [points = course_->Points(), class1 = course_->Class1(), frame = course_->Frame()](
                  const Coefficients& k, rt::Canvas& canvas) {
                DrawFunctionPlot(k, points, class1, frame, canvas);
              })](std::stop_token stop, rt::Progress& progress) {
    return plots->DrawAll(functions, fineness, draw, std::move(stop), progress);
  };
}

// Puts into words what Draw paints, starting from the same two flags; a change to what Draw marks
// needs a matching change here.
std::string CourseView::Describe(int64_t step) const {
  const auto i = static_cast<std::size_t>(step);
  const Step s = course_->At(i);
  const bool test = i >= training_;
  if (!plotted_ && !test) return rt::Tr("potentials", "Ничего не нарисовано");
  std::string marked;
  // The order of the branches matters: a classified point is named with its class, a failed test
  // without one, and only then is the step taken for a training object's.
  if (s.kind == StepKind::TestPoint)
    marked = rt::Fill(rt::Tr("potentials", "тестовый объект %1 класса %2"),
                      {PointText(s.at), ClassText(s.cls)});
  else if (IsTestStep(s) && s.kind != StepKind::Stop)
    marked = rt::Fill(rt::Tr("potentials", "тестовый объект %1"), {PointText(s.at)});
  else if (s.point > 0 && s.kind != StepKind::Stop)
    marked = rt::Fill(rt::Tr("potentials", "объект %1 %2"), {IntToStr(s.point), PointText(s.at)});
  // Without a plot there is no curve to name, so the text is the mark alone or says that nothing
  // is drawn.
  if (!plotted_) {
    if (marked.empty()) return rt::Tr("potentials", "Ничего не нарисовано");
    return rt::Fill(rt::Tr("potentials", "Отмечен %1"), {marked});
  }
  const std::string curve = rt::Fill(rt::Tr("potentials", "Кривая %1"), {Formula(s.coef)});
  if (marked.empty()) return curve;
  return rt::Fill(rt::Tr("potentials", "%1; отмечен %2"), {curve, marked});
}

bool CourseView::Changes(int64_t step) const {
  return course_->Corrected(static_cast<std::size_t>(step));
}

// Gives steps that carry no pass a place among the passes: after a training of three passes, a
// test step belongs to pass 3. The result is 0 only when no pass was made, which agrees with
// PassCount.
int32_t CourseView::PassOf(int64_t step) const {
  if (passes_ == 0) return 0;
  const auto i = static_cast<std::size_t>(step);
  if (i >= training_) return passes_;
  // The start opens pass 1; a failure of the frame comes after the last pass.
  const int32_t pass = course_->At(i).pass;
  if (pass == 0) return i == 0 ? 1 : passes_;
  return pass;
}

}  // namespace potentials
