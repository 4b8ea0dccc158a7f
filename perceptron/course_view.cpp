/*
 * Turns the steps of a course into table rows, detail lines, a picture and a description of that
 * picture. Each method asks the course for the kind of the step first and then reads only what
 * that kind has. Two pictures exist: a plane for samples with two features, and bars otherwise.
 * DrawsPlane makes that choice for both Draw and Describe, so the words match what is drawn. Apart
 * from points_, gathered once in the constructor, decision values and weights are asked of the
 * course again on each call.
 */
#include "course_view.h"

#include <algorithm>
#include <string>

#include "core/numtext.h"
#include "core/plural.h"
#include "core/step_source.h"
#include "core/translate.h"

namespace perceptron {

namespace {

std::string Int(int64_t value) { return rt::IntToStr(value); }

// "d3(x) = -4,5" as the details list a decision value.
std::string ValueLine(int32_t c, Real value) {
  return "d" + Int(c) + "(x) = " + rt::FloatToStr(value);
}

// Appends one line per class, each ended by a line break; class c has its weights at c - 1.
void AddFunctions(std::string& text, const WeightSet& weights, int32_t k, int32_t n) {
  for (int32_t c = 1; c <= k; ++c)
    text += DecisionFunctionLine(c, weights[static_cast<std::size_t>(c - 1)], n) + "\n";
}

std::string FailureText(const rt::Failure& failure) { return rt::FailureLine(failure); }

}  // namespace

// A negative count takes all the steps the course has now, and a larger one is capped at its size:
// 50 asked of a course of 8 gives 8. points_ is filled only for two features and at least one
// pass; an empty points_ is what later tells DrawsPlane that there is no plane to draw.
CourseView::CourseView(std::shared_ptr<const Course> course, int64_t count)
    : course_(std::move(course)),
      count_(count < 0 ? course_->Size() : std::min(count, course_->Size())) {
  if (course_->N() != 2 || course_->Passes() == 0) return;
  // The steps of pass 1 present every object of the sample once.
  for (int64_t step = 0; step < course_->PresentationsPerPass(); ++step) {
    const FeatCol& x = course_->Features(step);
    points_.push_back({x[1], x[2], course_->PresentationAt(step).cls});
  }
}

std::vector<std::string> CourseView::Columns() const {
  return {(rt::Tr("perceptron", "Проход")),     (rt::Tr("perceptron", "Событие")),
          (rt::Tr("perceptron", "Класс")),      (rt::Tr("perceptron", "Объект")),
          (rt::Tr("perceptron", "Победитель")), (rt::Tr("perceptron", "Исправление"))};
}

// A stop belongs to no pass and gives 0. The verdict and the test steps give the last pass, as
// Course::PassOf clamps them.
int32_t CourseView::PassOf(int64_t step) const {
  return course_->Kind(step) == StepKind::Stop ? 0 : course_->PassOf(step);
}

// Tells whether a step brings something new: a presentation does only if it corrected the weights,
// and a pass end does not, since its weights are those of the presentation before it. The
// pass-limit verdict, a test and a stop count as changes.
bool CourseView::Changes(int64_t step) const {
  switch (course_->Kind(step)) {
    case StepKind::Presentation:
      return course_->PresentationAt(step).corrected;
    case StepKind::PassEnd:
      return false;
    default:
      return true;
  }
}

// The six cells follow the order of Columns, and a cell that has no meaning for the kind of step
// stays empty. A test step has no pass number here, although PassOf gives one for it.
std::vector<std::string> CourseView::Row(int64_t step) const {
  switch (course_->Kind(step)) {
    case StepKind::Presentation: {
      const Presentation p = course_->PresentationAt(step);
      std::string winner = Int(p.winner);
      if (p.tie) winner = rt::Fill(rt::Tr("perceptron", "%1 (ничья)"), {winner});
      return {
          (Int(p.pass)), (rt::Tr("perceptron", "предъявление")),
          (Int(p.cls)),  (Int(p.object)),
          (winner),      (p.corrected ? rt::Tr("perceptron", "да") : rt::Tr("perceptron", "нет"))};
    }
    case StepKind::PassEnd: {
      const int32_t pass = course_->PassOf(step);
      return {
          (Int(pass)),
          (rt::Tr("perceptron", "конец прохода")),
          {},
          {},
          {},
          (rt::Fill(rt::Tr("perceptron", "исправлений: %1"), {Int(course_->Corrections(pass))}))};
    }
    case StepKind::PassLimit:
      return {(Int(course_->Passes())), (rt::Tr("perceptron", "предел проходов")), {}, {}, {}, {}};
    case StepKind::Test: {
      const TestStep& t = course_->Test(step);
      return {{},
              (rt::Tr("perceptron", "распределение")),
              t.failure ? (rt::Tr("perceptron", "ошибка")) : (Int(t.cls)),
              {},
              {},
              {}};
    }
    case StepKind::Stop:
      // The stop's row is built after the switch, which also gives the function a return on every
      // path.
      break;
  }
  return {{}, (rt::Tr("perceptron", "остановка")), {}, {}, {}, {}};
}

// Builds one text in which each part ends with a line break, then splits it into lines. For a
// presentation the decision values come from the weights before it and the functions from the
// weights after it, so the two differ when the step made a correction.
std::vector<std::string> CourseView::Details(int64_t step) const {
  const int32_t k = course_->K(), n = course_->N();
  std::string text;
  switch (course_->Kind(step)) {
    case StepKind::Presentation: {
      const Presentation p = course_->PresentationAt(step);
      // Position inside the pass, counted from 1: with 3 presentations per pass, pass 2 starts at
      // step 4, so step 5 is presentation 2 of 3.
      const int64_t index = step - course_->PassStart(p.pass) + 1;
      text += rt::Fill(rt::Tr("perceptron", "Проход %1, предъявление %2 из %3"),
                       {Int(p.pass), Int(index), Int(course_->PresentationsPerPass())}) +
              "\n";
      text += rt::Fill(rt::Tr("perceptron", "Объект %1 класса %2: %3"),
                       {Int(p.object), Int(p.cls), SampleRowLine(course_->Features(step), n)}) +
              "\n";
      text += rt::Tr("perceptron", "Решающие значения до исправления:") + "\n";
      // Values and WeightsAfter each replay from a checkpoint on their own, so the values are
      // fetched once, outside the loop.
      const std::array<Real, kMaxClasses> values = course_->Values(step);
      for (int32_t c = 1; c <= k; ++c)
        text += ValueLine(c, values[static_cast<std::size_t>(c - 1)]) + "\n";
      text += rt::Fill(p.tie ? rt::Tr("perceptron",
                                      "Наибольшее значение у класса %1 и ещё у другого: ничья")
                             : rt::Tr("perceptron", "Наибольшее значение у класса %1"),
                       {Int(p.winner)}) +
              "\n";
      text +=
          (p.corrected
               ? rt::Fill(
                     rt::Tr(
                         "perceptron",
                         "Исправление: вектор класса %1 увеличен на объект, векторы других классов уменьшены на него"),
                     {Int(p.cls)})
               : rt::Tr("perceptron", "Исправления нет")) +
          "\n";
      text += rt::Tr("perceptron", "Решающие функции после шага:") + "\n";
      AddFunctions(text, course_->WeightsAfter(step), k, n);
      break;
    }
    case StepKind::PassEnd: {
      const int32_t pass = course_->PassOf(step);
      const int32_t corrections = course_->Corrections(pass);
      text += rt::Fill(rt::Tr("perceptron", "Конец прохода %1"), {Int(pass)}) + "\n";
      text +=
          rt::Fill(rt::Tr("perceptron", "Исправлений за проход: %1"), {Int(corrections)}) + "\n";
      // A pass without corrections found every object in its own class, so the weights did not
      // move during it.
      if (corrections == 0)
        text +=
            rt::Tr("perceptron",
                   "Проход без исправлений: все объекты распределены верно, обучение закончено.") +
            "\n";
      text += rt::Tr("perceptron", "Решающие функции после прохода:") + "\n";
      AddFunctions(text, course_->WeightsAfter(step), k, n);
      break;
    }
    case StepKind::PassLimit:
      text += rt::Tr("perceptron", kPassLimitText) + "\n";
      text += rt::Fill(rt::Tr("perceptron", "Проходов: %1, исправлений в последнем: %2"),
                       {Int(course_->Passes()), Int(course_->Corrections(course_->Passes()))}) +
              "\n";
      // The weights listed here are the final ones, after every recorded presentation.
      text += rt::Tr("perceptron", "Решающие функции:") + "\n";
      AddFunctions(text, course_->WeightsAfter(step), k, n);
      break;
    case StepKind::Test: {
      const TestStep& t = course_->Test(step);
      text += rt::Tr("perceptron", "Распределение тестового объекта") + "\n";
      // Only the components read and the values computed are listed; a press that failed part way
      // has fewer than N or K of them, and the failure text follows in place of the class.
      text += "x = " + SampleRowLine(t.x, t.features) + "\n";
      for (int32_t c = 1; c <= t.classes; ++c)
        text += ValueLine(c, t.values[static_cast<std::size_t>(c - 1)]) + "\n";
      text += (t.failure ? rt::Fill(rt::Tr("perceptron", "Ошибка: %1"), {FailureText(*t.failure)})
                         : ClassMessage(t.cls)) +
              "\n";
      break;
    }
    case StepKind::Stop: {
      const StopStep& stop = course_->Stop();
      // Holds the untranslated name of the field; Tr looks it up when the line is filled below.
      const char* count = stop.count == StopStep::Count::Classes
                              ? PATREC_TR("perceptron", "Количество классов")
                          : stop.count == StopStep::Count::Objects
                              ? PATREC_TR("perceptron", "Количество объектов")
                              : PATREC_TR("perceptron", "Количество признаков");
      text += rt::Tr("perceptron", "Нажатие остановлено до вычислений.") + "\n";
      text += rt::Fill(rt::Tr("perceptron", "Поле: %1"), {rt::Tr("perceptron", count)}) + "\n";
      // The range message comes first, then the failure to read a number; with neither, the line
      // stays empty.
      text += stop.rangeText ? *stop.rangeText
              : stop.failure ? FailureText(*stop.failure)
                             : std::string();
      text += "\n";
      break;
    }
  }
  // Every branch ends with a line break, so the last one is dropped before the text is split.
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return rt::Lines(text);
}

// A test needs both coordinates and a class to be put on the plane; a failed one, or one with
// another number of features, falls back to bars. Steps of other kinds need only the sample
// points.
bool CourseView::DrawsPlane(int64_t step) const {
  if (points_.empty()) return false;
  if (course_->Kind(step) != StepKind::Test) return true;
  const TestStep& t = course_->Test(step);
  return !t.failure && t.features == 2;
}

picture::Plane CourseView::PlaneAt(int64_t step) const {
  if (course_->Kind(step) != StepKind::Test) {
    return picture::Plane(points_, kPictureWidth, kPictureHeight);
  }
  // The test vector joins a copy, so it takes part in building the plane for this step while
  // points_ keeps the sample alone. Draw passes the vector separately as the marked point.
  std::vector<picture::Point> shown = points_;
  const TestStep& t = course_->Test(step);
  shown.push_back({t.x[1], t.x[2], t.cls});
  return picture::Plane(shown, kPictureWidth, kPictureHeight);
}

// Draws the plane when DrawsPlane allows it and bars otherwise. A stop draws nothing. On the
// plane, a presentation marks its object, a test marks its vector, and a pass end or the verdict
// marks none.
void CourseView::Draw(int64_t step, rt::Canvas& canvas) const {
  const StepKind kind = course_->Kind(step);
  if (kind == StepKind::Stop) return;
  const int32_t k = course_->K();
  if (DrawsPlane(step)) {
    std::optional<picture::Point> marked;
    if (kind == StepKind::Presentation) {
      const FeatCol& x = course_->Features(step);
      marked = picture::Point{x[1], x[2], course_->PresentationAt(step).cls};
    } else if (kind == StepKind::Test) {
      const TestStep& t = course_->Test(step);
      marked = picture::Point{t.x[1], t.x[2], t.cls};
    }
    // The weights are those after the step, so for a corrected presentation the plane shows the
    // result of the correction and not the state that caused it.
    picture::DrawPlane(canvas, PlaneAt(step), points_, course_->WeightsAfter(step), k, marked);
    return;
  }
  std::vector<picture::Bar> bars;
  // Makes one bar per class, labelled d1, d2 and so on, and flags the winner's. Classes start at
  // 1, so a winner of 0 flags no bar.
  const auto valueBars = [&](const std::array<Real, kMaxClasses>& values, int32_t classes,
                             int32_t winner) {
    for (int32_t c = 1; c <= classes; ++c)
      bars.push_back({values[static_cast<std::size_t>(c - 1)], "d" + Int(c), picture::ClassColor(c),
                      c == winner});
  };
  switch (kind) {
    case StepKind::Presentation:
      // These are the values before the correction, the ones the winner was chosen from.
      valueBars(course_->Values(step), k, course_->PresentationAt(step).winner);
      break;
    case StepKind::Test: {
      const TestStep& t = course_->Test(step);
      // After a failure t.classes may be less than K, and only the values computed get bars.
      valueBars(t.values, t.classes, t.failure ? 0 : t.cls);
      break;
    }
    default: {
      // A pass end and the verdict: the corrections of the passes so far.
      const int32_t last = course_->PassOf(step);
      // One bar per pass up to this one, with the current pass flagged: the end of pass 3 shows
      // the corrections of passes 1, 2 and 3. The verdict takes the last pass and so shows them
      // all.
      for (int32_t pass = 1; pass <= last; ++pass)
        bars.push_back({static_cast<Real>(course_->Corrections(pass)),
                        Int(pass),
                        {120, 120, 120},
                        pass == last});
      break;
    }
  }
  picture::DrawBars(canvas, kPictureWidth, kPictureHeight, bars);
}

// Follows the branches of Draw in the same order; a new picture or a changed choice there needs
// the matching change here.
std::string CourseView::Describe(int64_t step) const {
  const StepKind kind = course_->Kind(step);
  if (kind == StepKind::Stop)
    return rt::Tr("perceptron", "Пусто: нажатие остановлено до вычислений");
  if (DrawsPlane(step)) {
    // Both counts follow "из" and "областей": the genitive, one form for 1, 21, ... and one for
    // the rest.
    const int64_t objects = static_cast<int64_t>(points_.size());
    // The count is passed to Tr as a number, since it picks the plural form.
    const int64_t classes = course_->K();
    std::string text =
        rt::Fill(rt::Tr("perceptron", "Выборка из %1 и границы областей %2"),
                 {rt::Tr("perceptron", "%n объекта|%n объектов|%n объектов", nullptr, objects),
                  rt::Tr("perceptron", "%n класса|%n классов|%n классов", nullptr, classes)});
    if (kind == StepKind::Presentation) {
      const Presentation p = course_->PresentationAt(step);
      text += rt::Fill(rt::Tr("perceptron", "; отмечен объект %1 класса %2"),
                       {Int(p.object), Int(p.cls)});
    } else if (kind == StepKind::Test) {
      // The class is a real one here, because DrawsPlane has turned away failed tests.
      text += rt::Fill(rt::Tr("perceptron", "; отмечен тестовый объект %1-го класса"),
                       {Int(course_->Test(step).cls)});
    }
    return text;
  }
  switch (kind) {
    case StepKind::Presentation:
      return rt::Fill(
          rt::Tr("perceptron", "Решающие значения d1 … d%1 столбиками; выделен победитель %2"),
          {Int(course_->K()), Int(course_->PresentationAt(step).winner)});
    case StepKind::Test:
      // A press that failed before the first decision value leaves no bars to describe.
      if (course_->Test(step).classes == 0)
        return rt::Tr("perceptron", "Пусто: решающие значения не вычислены");
      return rt::Fill(rt::Tr("perceptron", "Решающие значения d1 … d%1 столбиками"),
                      {Int(course_->Test(step).classes)});
    default:
      // The pass end names its own pass and the verdict the last one, the same bound Draw uses for
      // its bars.
      return rt::Fill(rt::Tr("perceptron", "Исправления проходов 1 … %1 столбиками"),
                      {Int(course_->PassOf(step))});
  }
}

}  // namespace perceptron
