/*
 * Turns a finished analysis or synthesis of the spider picture into table rows, detail lines,
 * one-line descriptions and redrawn pictures, one step at a time. Both views copy the course they
 * are given, and AnalysisView also the table and the drawn parts, so what they show stays fixed
 * while the main window goes on changing. Queries about a step look it up by index with a bounds
 * check and build their answer afresh, so they can come in any order. In AnalysisView, Reads and
 * Points decide what a step concerns, and details, marks and crosses follow from them; in
 * SynthesisView, Placed rebuilds the picture up to a step.
 */
#include "course_view.h"

#include <algorithm>
#include <optional>

#include "core/numtext.h"
#include "core/translate.h"
#include "shapes.h"

namespace syntrec {

namespace {

// Each rule's name for the table, and what it requires, with the values it compared as %1 and
// %2 where it compares any; `absent` for T8 and T9 when their part is not there.
struct RuleText {
  const char* name;
  const char* condition;
  // Left null for a rule whose condition text serves in every case; Condition tests for null
  // before using it.
  const char* absent = nullptr;
};

// Indexed by the numeric value of Rule, so the rows must keep the order of that enum: T3, the
// order of the left legs, is at index 2. The strings are only marked for translation here and go
// through rt::Tr when a view asks for them. The limits quoted in the conditions are plain text,
// not taken from the checks, so a limit changed in a rule has to be changed here as well.
const RuleText kRuleTexts[kRuleCount] = {
    {PATREC_TR("syntrec", "есть брюшко"), PATREC_TR("syntrec", "брюшко есть на рисунке")},
    {PATREC_TR("syntrec", "четыре левые конечности"),
     PATREC_TR("syntrec", "все четыре левые конечности есть на рисунке")},
    {PATREC_TR("syntrec", "порядок левых конечностей"),
     PATREC_TR("syntrec",
               "левые конечности сверху вниз, соседние не дальше 30 друг от друга по x")},
    {PATREC_TR("syntrec", "четыре правые конечности"),
     PATREC_TR("syntrec", "все четыре правые конечности есть на рисунке")},
    {PATREC_TR("syntrec", "порядок правых конечностей"),
     PATREC_TR("syntrec",
               "правые конечности сверху вниз, соседние не дальше 30 друг от друга по x")},
    {PATREC_TR("syntrec", "левые конечности слева от брюшка"),
     PATREC_TR("syntrec",
               "x брюшка − Lx = %1 (нужно больше 50 и меньше 120), |Cy − Ly| = %2 "
               "(нужно меньше 40)")},
    {PATREC_TR("syntrec", "правые конечности справа от брюшка"),
     PATREC_TR("syntrec",
               "Rx − x брюшка = %1 (нужно больше 50 и меньше 120), |Cy − Ry| = %2 "
               "(нужно меньше 40)")},
    {PATREC_TR("syntrec", "рисунок на брюшке на месте"),
     PATREC_TR("syntrec",
               "квадрат расстояния от C до рисунка на брюшке = %1 (нужно меньше "
               "10000)"),
     PATREC_TR("syntrec", "рисунка на брюшке нет")},
    {PATREC_TR("syntrec", "стигматы на месте"),
     PATREC_TR("syntrec", "квадрат расстояния от C до стигматов = %1 (нужно меньше 900)"),
     PATREC_TR("syntrec", "стигматов нет")},
    {PATREC_TR("syntrec", "нет крыльев"), PATREC_TR("syntrec", "крыльев нет на рисунке")},
    {PATREC_TR("syntrec", "есть головогрудь"), PATREC_TR("syntrec", "головогрудь есть на рисунке")},
    {PATREC_TR("syntrec", "есть левый глаз"), PATREC_TR("syntrec", "левый глаз есть на рисунке")},
    {PATREC_TR("syntrec", "есть правый глаз"), PATREC_TR("syntrec", "правый глаз есть на рисунке")},
    {PATREC_TR("syntrec", "глаза на месте"),
     PATREC_TR("syntrec",
               "|y левого глаза − y правого| = %1 (нужно меньше 50), x правого − x "
               "левого = %2 (нужно больше 0)")},
    {PATREC_TR("syntrec", "есть левый хелицер"),
     PATREC_TR("syntrec", "левый хелицер есть на рисунке")},
    {PATREC_TR("syntrec", "есть правый хелицер"),
     PATREC_TR("syntrec", "правый хелицер есть на рисунке")},
    {PATREC_TR("syntrec", "хелицеры на месте"),
     PATREC_TR("syntrec",
               "|y левого хелицера − y правого| = %1 (нужно меньше 25), x правого − "
               "x левого = %2 (нужно больше 0)")},
    {PATREC_TR("syntrec", "хелицеры между глаз"),
     PATREC_TR("syntrec", "|Ex − Hx| = %1 (нужно меньше 15), |Ey − Hy| = %2 (нужно меньше 15)")},
    {PATREC_TR("syntrec", "глаза и хелицеры выше головогруди"),
     PATREC_TR("syntrec",
               "|x головогруди − Ex| = %1 (нужно меньше 30), y головогруди − Ey = %2 "
               "(нужно больше 20 и меньше 70)")},
    {PATREC_TR("syntrec", "нет усов"), PATREC_TR("syntrec", "усов нет на рисунке")},
    {PATREC_TR("syntrec", "головогрудь выше брюшка"),
     PATREC_TR("syntrec",
               "y брюшка − y головогруди = %1 (нужно больше 180 и меньше 230), |x "
               "головогруди − x брюшка| = %2 (нужно меньше 50)")},
};

// The derived points in the order of their flags: letter, what it is.
struct PointText {
  // One bit, tested with & against the mask that Points returns, so a step can name several points
  // at once.
  uint8_t flag;
  const char* letter;
  const char* meaning;
};

const PointText kPointTexts[] = {
    {kPointC, "C", PATREC_TR("syntrec", "середина брюшка")},
    {kPointL, "L", PATREC_TR("syntrec", "середина левых конечностей")},
    {kPointR, "R", PATREC_TR("syntrec", "середина правых конечностей")},
    {kPointE, "E", PATREC_TR("syntrec", "между глазами")},
    {kPointH, "H", PATREC_TR("syntrec", "между хелицерами")},
};

std::string Text(const char* marked) { return rt::Tr("syntrec", marked); }
std::string Int(int64_t value) { return rt::IntToStr(value); }
std::string At(int64_t x, int64_t y) { return "(" + Int(x) + "; " + Int(y) + ")"; }
// A kind's caption as one line reads it: "Левый  фасеточный глаз" with one space, none at
// either end.
std::string Caption(int kind) {
  // A run of blanks only sets `space`, and the single space is written when the next visible
  // character arrives, so trailing blanks vanish. Leading ones vanish because `space` stays false
  // while the line is empty. The test goes byte by byte, which is harmless to UTF-8: the bytes of
  // a Cyrillic letter never equal an ASCII blank.
  std::string line;
  bool space = false;
  for (const char c : KindCaption(kind)) {
    if (c == ' ' || (c >= '\t' && c <= '\r')) {
      space = !line.empty();
      continue;
    }
    if (space) line += ' ';
    space = false;
    line += c;
  }
  return line;
}

// The separator goes before each part but the first: "70" and "12" joined by "; " give "70; 12",
// and an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& parts, const std::string& between) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) text += (i > 0 ? between : "") + parts[i];
  return text;
}

// Takes one flag, not a mask: a combination of flags falls to the default and yields nothing.
// Callers must test the result, since Details and Draw leave out a point that has no value.
std::optional<rt::Point> PointOf(const Analysis& a, uint8_t flag) {
  switch (flag) {
    case kPointC:
      return a.abdomenCentre;
    case kPointL:
      return a.leftLegs;
    case kPointR:
      return a.rightLegs;
    case kPointE:
      return a.eyes;
    case kPointH:
      return a.chelicerae;
    default:
      return std::nullopt;
  }
}

std::string Verdict(const RuleStep& step) {
  // A step without a rule is the closing one, reached when the picture was recognised, so it has a
  // verdict of its own and `held` is not consulted.
  if (!step.rule) return (rt::Tr("syntrec", "распознан"));
  return step.held ? (rt::Tr("syntrec", "выполнено")) : (rt::Tr("syntrec", "не выполнено"));
}

// The step must have a rule, as it is dereferenced unchecked; Details calls this only inside its
// own test for one.
std::string Condition(const RuleStep& step) {
  const RuleText& text = kRuleTexts[static_cast<int>(*step.rule)];
  // No values on a rule that has an `absent` text means there was no distance to report, so the
  // missing part is named instead of a pattern filled with meaningless numbers.
  if (text.absent != nullptr && step.valueCount == 0) return Text(text.absent);
  std::string pattern = rt::Tr("syntrec", text.condition);
  // Both values are read whatever valueCount says, so `values` must always have two elements.
  // Values 70 and 12 for the left legs' position read "x брюшка − Lx = 70 … |Cy − Ly| = 12"; the
  // patterns of rules that compare nothing contain no %1 or %2.
  const std::string first = rt::IntToStr(step.values[0]);
  const std::string second = rt::IntToStr(step.values[1]);
  return (rt::Fill(pattern, {first, second}));
}

// "Правило T3: порядок левых конечностей", as the details and the picture's description name it.
std::string RuleTitle(Rule rule) {
  return rt::Fill(rt::Tr("syntrec", "Правило %1: %2"),
                  {RuleName(rule), rt::Tr("syntrec", kRuleTexts[static_cast<int>(rule)].name)});
}

}  // namespace

// The table is copied into the member, so later presses in the main window do not alter the
// coordinates this view reports.
AnalysisView::AnalysisView(Analysis analysis, const PrimitiveTable& table,
                           std::vector<Placement> drawn)
    : analysis_(std::move(analysis)), table_(table), drawn_(std::move(drawn)) {}

int64_t AnalysisView::Count() const { return static_cast<int64_t>(analysis_.course.steps.size()); }

std::vector<std::string> AnalysisView::Columns() const {
  return {(rt::Tr("syntrec", "Правило")), (rt::Tr("syntrec", "Проверка")),
          (rt::Tr("syntrec", "Итог")), (rt::Tr("syntrec", "Значения"))};
}

std::vector<std::string> AnalysisView::Row(int64_t index) const {
  // A negative index becomes a huge unsigned number in the cast, so at() throws for it just as for
  // one past the end.
  const RuleStep& step = analysis_.course.steps.at(static_cast<std::size_t>(index));
  if (!step.rule)
    return {std::string(), rt::Tr("syntrec", "все правила выполнены"), Verdict(step),
            std::string()};
  // Only the first valueCount entries count as compared; a rule that compared nothing leaves the
  // cell empty.
  std::vector<std::string> values;
  for (int i = 0; i < step.valueCount; ++i)
    values.push_back(Int(step.values.at(static_cast<std::size_t>(i))));
  return {RuleName(*step.rule), Text(kRuleTexts[static_cast<int>(*step.rule)].name), Verdict(step),
          Joined(values, "; ")};
}

// For a rule the answer does not depend on whether the part is present, which lets Details list a
// missing part as "нет". The closing step has no kinds of its own and takes all the present ones.
bool AnalysisView::Reads(const RuleStep& step, int kind) const {
  if (!step.rule) return table_[kind].present == 1;
  const std::span<const int> kinds = RuleKinds(*step.rule);
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// The closing step asks for all five points. The cast brings the mask back to uint8_t, because |
// on such operands gives an int.
uint8_t AnalysisView::Points(const RuleStep& step) const {
  return step.rule ? RulePoints(*step.rule)
                   : static_cast<uint8_t>(kPointC | kPointL | kPointR | kPointE | kPointH);
}

std::vector<std::string> AnalysisView::Details(int64_t index) const {
  const RuleStep& step = analysis_.course.steps.at(static_cast<std::size_t>(index));
  std::vector<std::string> lines;
  if (step.rule) {
    lines.push_back(RuleTitle(*step.rule));
    lines.push_back(rt::Fill(rt::Tr("syntrec", "Условие: %1"), {Condition(step)}));
    // The analysis has one message for the whole course, so it is added to the step that failed,
    // where it explains the outcome; a rule that held shows only its verdict.
    if (step.held)
      lines.push_back(rt::Fill(rt::Tr("syntrec", "Итог: %1"), {Verdict(step)}));
    else
      lines.push_back(rt::Fill(rt::Tr("syntrec", "Итог: не выполнено. %1"), {analysis_.message}));
  } else {
    lines.push_back(rt::Tr("syntrec", "Все правила выполнены"));
    lines.push_back(rt::Fill(rt::Tr("syntrec", "Итог: %1"), {analysis_.message}));
  }
  lines.push_back(rt::Tr("syntrec", "Примитивы:"));
  // Kinds are numbered from 1, and table_ is indexed by the kind itself, with no shift.
  for (int kind = 1; kind <= kKindCount; ++kind) {
    if (!Reads(step, kind)) continue;
    const PrimitiveRow& row = table_[kind];
    lines.push_back("  " + Caption(kind) + ": " +
                    (row.present == 1 ? At(row.x, row.y) : (rt::Tr("syntrec", "нет"))));
  }
  // A rule that uses no derived point gets no heading for them either.
  const uint8_t points = Points(step);
  if (points != 0) {
    lines.push_back(rt::Tr("syntrec", "Точки:"));
    for (const PointText& p : kPointTexts) {
      if ((points & p.flag) == 0) continue;
      if (const std::optional<rt::Point> at = PointOf(analysis_, p.flag))
        lines.push_back("  " + std::string(p.letter) + " = " + At(at->x, at->y) + ": " +
                        Text(p.meaning));
    }
  }
  return lines;
}

// Works from the drawn list, not the table, so the result keeps the drawing order. A part must
// pass three tests: the step reads its kind, the table has it as present, and the coordinates
// agree.
std::vector<Placement> AnalysisView::Marked(int64_t index) const {
  const RuleStep& step = analysis_.course.steps.at(static_cast<std::size_t>(index));
  std::vector<Placement> marked;
  for (const Placement& p : drawn_) {
    const PrimitiveRow& row = table_[p.kind];
    // A kind drawn again after a synthesis lies where the table has it; the other drawing of
    // it is not what the rule read.
    if (Reads(step, p.kind) && row.present == 1 && row.x == p.x && row.y == p.y)
      marked.push_back(p);
  }
  return marked;
}

void AnalysisView::Draw(int64_t index, rt::Canvas& canvas) const {
  // Computed once, before drawing, so that the predicate only searches the list and does not
  // rebuild it for each part.
  const std::vector<Placement> marked = Marked(index);
  DrawMarkedParts(
      drawn_,
      [&](const Placement& p) {
        return std::find(marked.begin(), marked.end(), p) != marked.end();
      },
      kMarkColor, canvas);
  // The derived points the rule compared, each a cross (the details name them: a letter's
  // opaque box would hide the parts under it).
  const uint8_t points = Points(analysis_.course.steps.at(static_cast<std::size_t>(index)));
  canvas.SetPenColor(kPointColor);
  for (const PointText& p : kPointTexts) {
    if ((points & p.flag) == 0) continue;
    const std::optional<rt::Point> at = PointOf(analysis_, p.flag);
    if (!at) continue;
    // Two diagonals through the point, drawn after the parts so that they lie on top. For a point
    // at (100; 200) they run from (95; 195) to (106; 206) and from (95; 205) to (106; 194).
    canvas.MoveTo(at->x - 5, at->y - 5);
    canvas.LineTo(at->x + 6, at->y + 6);
    canvas.MoveTo(at->x - 5, at->y + 5);
    canvas.LineTo(at->x + 6, at->y - 6);
  }
  // Puts the pen back to black, so that whatever is drawn next on this canvas does not come out in
  // the points' blue.
  canvas.SetPenColor(rt::clBlack);
}

// Names the rule and its verdict, then the marked parts separated by commas. When nothing is
// marked, as when the part a rule requires is missing, the second half is dropped rather than left
// as an empty list.
std::string AnalysisView::Describe(int64_t index) const {
  const RuleStep& step = analysis_.course.steps.at(static_cast<std::size_t>(index));
  std::string marked;
  for (const Placement& p : Marked(index)) {
    marked += marked.empty() ? "" : ", ";
    marked += Caption(p.kind);
  }
  const std::string rule =
      step.rule ? RuleTitle(*step.rule) : rt::Tr("syntrec", "Все правила выполнены");
  const std::string verdict = rule + ", " + Verdict(step);
  if (marked.empty()) return verdict;
  return rt::Fill(rt::Tr("syntrec", "%1; отмечены: %2"), {verdict, marked});
}

SynthesisView::SynthesisView(const SynthesisResult& spider) : course_(spider.course) {}

// The course keeps its own count of steps, and that is used here instead of the size of `steps`;
// callers should stay below it.
int64_t SynthesisView::Count() const { return course_.count; }

std::vector<std::string> SynthesisView::Columns() const {
  return {(rt::Tr("syntrec", "Примитив")), "x", "y", (rt::Tr("syntrec", "Итог"))};
}

namespace {

std::string Outcome(const PlacementStep& step) {
  return step.present ? (rt::Tr("syntrec", "поставлен")) : (rt::Tr("syntrec", "не поставлен"));
}

}  // namespace

std::vector<std::string> SynthesisView::Row(int64_t index) const {
  const PlacementStep& step = course_.steps.at(static_cast<std::size_t>(index));
  return {Caption(step.kind), Int(step.x), Int(step.y), Outcome(step)};
}

// Explains one random placement: which part it was measured from, the range of each coordinate and
// the number drawn, whether the part appears at all, and the result.
std::vector<std::string> SynthesisView::Details(int64_t index) const {
  const PlacementStep& step = course_.steps.at(static_cast<std::size_t>(index));
  std::vector<std::string> lines;
  lines.push_back(rt::Fill(rt::Tr("syntrec", "Примитив: %1"), {Caption(step.kind)}));
  const PlacementStep* parent = nullptr;
  // Only earlier steps are searched, and with no break the latest match wins. The first step has
  // nothing before it, so parent stays null and the line about the whole field is used.
  for (int i = 0; i < index; ++i)
    if (course_.steps.at(static_cast<std::size_t>(i)).kind == step.parent)
      parent = &course_.steps.at(static_cast<std::size_t>(i));
  if (parent != nullptr)
    lines.push_back(rt::Fill(rt::Tr("syntrec", "Относительно: %1 %2"),
                             {Caption(parent->kind), At(parent->x, parent->y)}));
  else
    lines.push_back(rt::Tr("syntrec", "Первая часть: её место выбирается на всём поле"));
  // `span` is how many values were possible, so the last is from + span - 1: from 100 with a span
  // of 20 reads "от 100 до 119". The sum is made in 64 bits so that it cannot overflow int32_t.
  const auto range = [&](const char* axis, int32_t from, int32_t span, int32_t got) {
    lines.push_back(rt::Fill(
        rt::Tr("syntrec", "%1: от %2 до %3, выпало %4"),
        {axis, rt::IntToStr(from), rt::IntToStr(int64_t{from} + span - 1), rt::IntToStr(got)}));
  };
  range("x", step.fromX, step.spanX, step.x);
  range("y", step.fromY, step.spanY, step.y);
  // Shown only for parts that may be left out; for the others no such number is reported.
  if (step.optional)
    lines.push_back(rt::Fill(rt::Tr("syntrec", "Есть ли на рисунке: выпало %1 (1: есть, 0: нет)"),
                             {step.present ? "1" : "0"}));
  if (step.present)
    lines.push_back(rt::Fill(rt::Tr("syntrec", "Итог: поставлен в %1"), {At(step.x, step.y)}));
  else
    lines.push_back(rt::Tr("syntrec", "Итог: не поставлен"));
  return lines;
}

std::vector<Placement> SynthesisView::Placed(int64_t index) const {
  std::vector<Placement> placed;
  // Includes the step itself. A step whose part was not placed adds nothing, so its picture equals
  // that of the step before.
  for (int64_t i = 0; i <= index; ++i) {
    const PlacementStep& step = course_.steps.at(static_cast<std::size_t>(i));
    if (step.present) placed.push_back({step.kind, step.x, step.y});
  }
  return placed;
}

void SynthesisView::Draw(int64_t index, rt::Canvas& canvas) const {
  const PlacementStep& step = course_.steps.at(static_cast<std::size_t>(index));
  // Built from the step even when its part was not placed; the check of step.present in the
  // predicate then keeps everything unmarked.
  const Placement last{step.kind, step.x, step.y};
  DrawMarkedParts(
      Placed(index), [&](const Placement& p) { return step.present && p == last; }, kMarkColor,
      canvas);
}

std::string SynthesisView::Describe(int64_t index) const {
  const PlacementStep& step = course_.steps.at(static_cast<std::size_t>(index));
  const std::string part = Caption(step.kind);
  // Counts the parts really in the picture, not the steps: at index 4, with one of the five steps
  // not placed, it says 4.
  const std::string count = rt::IntToStr(static_cast<int64_t>(Placed(index).size()));
  if (step.present)
    return rt::Fill(rt::Tr("syntrec", "Частей на рисунке: %1; отмечена последняя: %2 %3"),
                    {count, part, At(step.x, step.y)});
  return rt::Fill(rt::Tr("syntrec", "Частей на рисунке: %1; не поставлено: %2"), {count, part});
}

}  // namespace syntrec
