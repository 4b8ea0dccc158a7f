/*
 * Builds the perceptron window and carries each event through it: texts are read from the fields
 * or the grid, handed to one call of the computation, and the result is stored in state_ and
 * shown. Random samples and opened files meet in ShowTraining, which replaces the kept training
 * and course. Classification reads that kept training, not the count fields, and appends its step
 * to the same course, so its result depends on the last training stored.
 */
#include "form.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/numtext.h"
#include "core/translate.h"
#include "course_view.h"
#include "datafile.h"
#include "qt/accessibility.h"
#include "qt/data_files.h"
#include "qt/fields.h"
#include "qt/form_builder.h"
#include "qt/handler.h"
#include "qt/keyboard.h"
#include "qt/message_box.h"
#include "qt/step_window.h"
#include "window.h"

using namespace perceptron;

// The text is only marked for translation here, under the context that tr uses in this class; the
// lookup happens when the constructor calls tr(kCaption).
constexpr const char* kCaption = WindowCaption(QT_TRANSLATE_NOOP("TForm1", "Персептрон"));

TForm1::TForm1(std::unique_ptr<rt::RandomSource> random) : random_(std::move(random)) {
  rt::SetupForm(this, tr(kCaption), kClientWidth, kClientHeight);
  Edit1 = rt::MakeEdit(this, "Edit1", {384, 32, 121, 21});
  Label1 = rt::MakeLabel(this, "Label1", {32, 35, 103, 13}, tr("Количество классов"));
  Label2 = rt::MakeLabel(this, "Label2", {32, 75, 329, 13},
                         tr("Количество объектов в обучающей выборке для одного класса"));
  Label3 = rt::MakeLabel(this, "Label3", {32, 115, 116, 13}, tr("Количество признаков"));
  Edit2 = rt::MakeEdit(this, "Edit2", {384, 72, 121, 21});
  Edit3 = rt::MakeEdit(this, "Edit3", {384, 112, 121, 21});
  Button1 = rt::MakeButton(this, "Button1", {584, 30, 185, 43}, tr("Найти разделяющие функции"));
  Button2 = rt::MakeButton(this, "Button2", {584, 87, 185, 41}, tr("Распределить элемент"));
  Label4 = rt::MakeLabel(this, "Label4", {32, 160, 103, 13}, tr("Решающие функции"));
  Memo1 = rt::MakeMemo(this, "Memo1", {32, 192, 473, 257});
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Label5 = rt::MakeLabel(this, "Label5", {584, 160, 94, 13}, tr("Тестовая выборка"));
  // One column and ten rows, the largest feature count Edit3's hint allows; a completed training
  // then sets the row count to its own gridRows.
  StringGrid1 = rt::MakeStringGrid(this, "StringGrid1", {584, 192, 185, 257}, 1, 10, 185);

  Edit1->setToolTip(tr("Число классов K обучающей выборки, от 1 до 10"));
  Edit2->setToolTip(tr("Число объектов M в каждом классе случайной выборки, от 1 до 15"));
  Edit3->setToolTip(tr("Число признаков N каждого объекта, от 1 до 10"));
  Button1->setToolTip(
      tr("Составить случайную выборку, обучить по ней персептрон и вывести решающие функции"));
  Button2->setToolTip(tr("Отнести объект из тестовой выборки к классу по решающим функциям"));
  Memo1->setToolTip(tr("Обучающая выборка по классам и найденные решающие функции d1(x) … dK(x)"));
  StringGrid1->setToolTip(tr("Признаки x1 … xN тестового объекта, по одному в строке"));
  rt::SetTabOrder({Edit1, Edit2, Edit3, Button1, Button2, Memo1, StringGrid1});

  rt::OnClick(Button1, [this] { return Button1Click(); });
  rt::OnClick(Button2, [this] { return Button2Click(); });

  rt::PressOnEnter(Button1, {Edit1, Edit2, Edit3});
  rt::PressOnEnter(Button2, {StringGrid1});
  rt::NameByLabel(Edit1, Label1);
  rt::NameByLabel(Edit2, Label2);
  rt::NameByLabel(Edit3, Label3);
  rt::NameByLabel(Memo1, Label4);
  rt::NameByLabel(StringGrid1, Label5);

  rt::OfferData(this);
  rt::OfferCourse(this, tr("Нажмите «Найти разделяющие функции»."),
                  QSize(CourseView::kPictureWidth, CourseView::kPictureHeight));
}

// State and view share one Course object, so steps that Button2Click appends later land in the
// course already on show.
void TForm1::KeepCourse(std::shared_ptr<Course> course) {
  state_.Course = std::move(course);
  rt::ShowCourse(this, std::make_shared<CourseView>(state_.Course));
}

rt::PressEnd TForm1::Button1Click() {
  const CountTexts counts{rt::Text(Edit1), rt::Text(Edit2), rt::Text(Edit3)};
  return ShowTraining(TrainOnRandomSample(state_.Training, counts, *random_));
}

rt::PressEnd TForm1::ShowTraining(const TrainingRun& run) {
  // Training and course are stored before either early return, so a refused or failed press also
  // replaces both with what the run returned.
  state_.Training = run.training;
  KeepCourse(std::make_shared<Course>(run.course));
  // A count out of its range refuses the press: the memo keeps listing the training kept.
  if (run.rangeText) {
    rt::ShowMessage(*run.rangeText);
    return std::nullopt;
  }
  Memo1->Clear();
  // A bad count leaves the memo empty: the error box says why.
  if (run.failure) return run.failure;
  Memo1->AddLines(run.sampleLines);
  // Reaching the pass limit is a notice, not a failure: the functions found so far are still
  // listed after it.
  if (run.trained.limitReached) rt::ShowMessage(rt::Tr("perceptron", kPassLimitText));
  Memo1->AddLines(run.functionLines);
  StringGrid1->setRowCount(run.gridRows);
  return std::nullopt;
}

// Uses the same reader as OpenData, so both judge a file by the same rules.
std::optional<rt::csv::Fault> TForm1::CheckData(std::string_view bytes) {
  return rt::csv::FaultOf(ReadSampleFile(bytes));
}

rt::OpenEnd TForm1::OpenData(std::string_view bytes) {
  return rt::ShowRead(ReadSampleFile(bytes), [this](const Sample& sample) {
    const TrainingRun run = TrainOnSample(state_.Training, sample);
    // The objects field shows the largest class.
    rt::SetText(Edit1, rt::IntToStr(run.training.K));
    // Button1Click reads these three fields, so the next random sample starts from the opened
    // file's counts unless the user edits them.
    rt::SetText(Edit2, rt::IntToStr(run.training.M));
    rt::SetText(Edit3, rt::IntToStr(run.training.N));
    return ShowTraining(run);
  });
}

// Writes the sample of the kept training; counts typed since then have no effect on the file.
std::string TForm1::SaveData() const {
  return WriteSampleFile(SampleOf(state_.Training), rt::csv::SaveSeparator());
}

rt::PressEnd TForm1::Button2Click() {
  // The rows of the features of the last training; none before the first.
  std::vector<std::string> cells;
  for (int32_t row = 0; row < state_.Training.N; ++row) cells.push_back(StringGrid1->Cell(0, row));
  const Classification verdict = ClassifyTestVector(state_.Training, cells);
  // The course goes on with this step; a view shown before keeps its own count of steps.
  if (!state_.Course) state_.Course = std::make_shared<Course>();
  // Appended before the failure check, so a rejected test vector leaves its step in the course
  // too. With 12 steps kept, this one makes Size() 13 and the new view shows 13, while an earlier
  // view still counts 12.
  state_.Course->Append(verdict.step);
  rt::AppendSteps(this, std::make_shared<CourseView>(state_.Course, state_.Course->Size()));
  if (verdict.failure) return verdict.failure;
  rt::ShowMessage(verdict.message);
  return std::nullopt;
}
