/*
 * Reads the two priors at a press and hands them to Classify, which draws random samples, or to
 * ClassifySamples when the samples of an opened file are in use. state_.opened decides which:
 * OpenData sets it and UseRandomSamples clears it, while state_.saved separately keeps what
 * SaveData writes. The results go out in a fixed order, the course first, then the picture, then
 * the three figures, so a press stopped by a floating-point error still shows what it completed.
 * ShowSamplesLine brings the line above the picture and the dependent actions in step with both
 * pointers.
 */
#include "form.h"

#include <QAction>
#include <algorithm>

#include "core/errors.h"
#include "core/numtext.h"
#include "core/plural.h"
#include "course_view.h"
#include "datafile.h"
#include "sample_scan.h"
#include "threshold_panel.h"
#include "densities.h"
#include "plot.h"
#include "qt/accessibility.h"
#include "qt/background.h"
#include "qt/fields.h"
#include "qt/form_builder.h"
#include "qt/handler.h"
#include "qt/keyboard.h"
#include "qt/language.h"
#include "qt/message_box.h"
#include "qt/picture_menu.h"
#include "qt/step_window.h"
#include "window.h"

using namespace probclass;

// QT_TRANSLATE_NOOP just marks the text for extraction; the lookup is tr(kCaption) in the
// constructor. Its context "TForm1" must stay the class's name, or tr would not find the
// translation.
constexpr const char* kCaption =
    WindowCaption(QT_TRANSLATE_NOOP("TForm1", "Классификация объектов при вероятностном подходе"));

// Starts with neither opened nor saved samples, so the first press draws random ones unless a file
// is opened before it.
TForm1::TForm1(std::unique_ptr<rt::RandomSource> random, Sharing sharing)
    : state_{std::move(random), sharing, nullptr, {}, nullptr} {
  rt::SetupForm(this, tr(kCaption), kClientWidth, kClientHeight);
  Button1 = rt::MakeButton(this, "Button1", {398, 8, 187, 48}, tr("Показать результат"));
  Edit1 = rt::MakeEdit(this, "Edit1", {162, 8, 121, 21});
  Label1 = rt::MakeLabel(this, "Label1", {21, 11, 27, 13}, tr("p(C1)"));
  Edit2 = rt::MakeEdit(this, "Edit2", {162, 35, 121, 21});
  Label2 = rt::MakeLabel(this, "Label2", {21, 39, 27, 13}, tr("p(C2)"));
  PaintBox1 = rt::MakePaintBox(this, "PaintBox1", {21, 72, kAreaWidth, kAreaHeight}, rt::clMenu);
  Edit3 = rt::MakeEdit(this, "Edit3", {272, 559, 313, 21});
  Edit4 = rt::MakeEdit(this, "Edit4", {272, 586, 313, 21});
  Edit5 = rt::MakeEdit(this, "Edit5", {272, 613, 313, 21});
  Label3 = rt::MakeLabel(this, "Label3", {21, 562, 150, 13}, tr("Вероятность ложной тревоги"));
  Label4 = rt::MakeLabel(this, "Label4", {21, 589, 227, 13},
                         tr("Вероятность пропуска обнаружения ошибки"));
  Label5 = rt::MakeLabel(this, "Label5", {21, 616, 177, 13}, tr("Суммарная ошибка классификации"));
  rt::SetTabOrder({Button1, Edit1, Edit2, Edit3, Edit4, Edit5});
  rt::OnClick(Button1, [this] { return Button1Click(); });

  rt::PressOnEnter(Button1, {Edit1, Edit2});
  rt::NameByLabel(Edit1, Label1);
  rt::NameByLabel(Edit2, Label2);
  rt::NameByLabel(Edit3, Label3);
  rt::NameByLabel(Edit4, Label4);
  rt::NameByLabel(Edit5, Label5);
  rt::NamePicture(PaintBox1, tr("Плотности классов"));
  Button1->setToolTip(tr("Взять новые выборки, найти порог и вычислить ошибки"));
  Edit1->setToolTip(tr("Априорная вероятность класса C1, от 0 до 1"));
  Edit2->setToolTip(tr("Априорная вероятность класса C2, от 0 до 1; в сумме с p(C1) ровно 1"));
  Edit3->setToolTip(tr("Вероятность отнести объект класса C2 к классу C1"));
  Edit4->setToolTip(tr("Вероятность отнести объект класса C1 к классу C2"));
  Edit5->setToolTip(tr("Сумма вероятностей ложной тревоги и пропуска"));
  PaintBox1->setToolTip(
      tr("Плотности классов C1 (красная) и C2 (синяя), умноженные на p(C1) и p(C2), и порог "
         "(зелёная линия)"));
  rt::OfferPicture(PaintBox1);
  rt::OfferCourse(this, tr("Нажмите «Показать результат»."), QSize(kAreaWidth, kAreaHeight));
  // The .open callback has no file name to pass on, so samples opened through it are kept with an
  // empty openedName; the last callback hands the name over for the line above the picture.
  rt::OfferData(
      this,
      {.open = [this](std::string_view bytes) { return OpenData(bytes); },
       .save = [this] { return SaveData(); }},
      [this](std::string_view bytes, const std::string& name) { return OpenData(bytes, name); });
  auto* toRandom = new QAction(tr("&Случайные выборки"), this);
  // ShowSamplesLine finds the action by this name, so both places must change together.
  toRandom->setObjectName("RandomSamples");
  toRandom->setShortcutContext(Qt::WindowShortcut);
  connect(toRandom, &QAction::triggered, this, [this] { UseRandomSamples(); });
  addAction(toRandom);
  // Has to follow addAction: it looks the actions up among those already added to the form and
  // skips one it does not find, which would leave that action enabled with nothing opened.
  ShowSamplesLine();
}

namespace {

// The first action of that object name, or null; callers must test the result.
QAction* ActionNamed(QWidget* form, const char* name) {
  for (QAction* action : form->actions())
    if (action->objectName() == QLatin1String(name)) return action;
  return nullptr;
}

}  // namespace

// Runs the same reader as OpenData, so both accept the same files, but drops the samples and keeps
// the fault alone.
std::optional<rt::csv::Fault> TForm1::CheckData(std::string_view bytes) {
  return rt::csv::FaultOf(ReadSamplesFile(bytes));
}

// Cancelling ends with nullopt before state_ is touched. Otherwise ShowRead takes the outcome, and
// the lambda replaces the samples once a good file has been read.
rt::OpenEnd TForm1::OpenData(std::string_view bytes, const std::string& name) {
  // One value a row: the rows tell how long the reading takes.
  std::optional<rt::csv::Read<Samples>> read = rt::ReadWithProgress<Samples>(
      this, bytes, progressAbove_, tr("Чтение выборок из файла…"), ReadSamplesFile);
  // Cancelled: the window stays as it was.
  if (!read) return std::nullopt;
  return rt::ShowRead(std::move(*read), [&](Samples& samples) {
    // The samples are shared as const: opened, saved and a search running in the background can
    // hold the same object without a copy, and opening another file makes a new object instead of
    // altering this one.
    state_.opened = std::make_shared<const Samples>(std::move(samples));
    state_.saved = state_.opened;
    state_.openedName = name;
    ShowSamplesLine();
  });
}

std::string TForm1::SaveData() const {
  // With nothing saved yet an empty Samples is written instead of dereferencing null.
  return WriteSamplesFile(state_.saved ? *state_.saved : Samples{}, rt::csv::SaveSeparator());
}

// Leaves state_.saved alone, so saving still writes the file's samples until the next random press
// replaces them.
void TForm1::UseRandomSamples() {
  state_.opened = nullptr;
  state_.openedName.clear();
  ShowSamplesLine();
}

void TForm1::ShowSamplesLine() {
  // Nothing to save before the first press or file; back to random only from a file's samples.
  if (QAction* save = ActionNamed(this, "SaveData")) save->setEnabled(state_.saved != nullptr);
  if (QAction* random = ActionNamed(this, "RandomSamples"))
    random->setEnabled(state_.opened != nullptr);
  if (!state_.opened) {
    if (SamplesLine != nullptr) SamplesLine->hide();
    return;
  }
  if (SamplesLine == nullptr) {
    // Between the priors and the picture.
    SamplesLine = rt::MakeLabel(this, "SamplesLine", {21, 57, kAreaWidth, 15}, {});
  }
  // The name and the count at once: a "%2" in the file's name stays as it is. The noun takes
  // the form of the last count.
  const int64_t class2 = static_cast<int64_t>(state_.opened->class2.size());
  // Counts of 3 and 5 read "3 и 5 значений", counts of 3 and 21 "3 и 21 значение": the noun
  // follows class 2, whose count stands next to it.
  const QString text = QString::fromStdString(rt::Fill(
      rt::Tr("probclass",
             "Выборки из файла «%1»: %2 и %n значение|"
             "Выборки из файла «%1»: %2 и %n значения|"
             "Выборки из файла «%1»: %2 и %n значений",
             nullptr, class2),
      {state_.openedName, rt::IntToStr(static_cast<int64_t>(state_.opened->class1.size()))}));
  SamplesLine->setText(text);
  SamplesLine->setAccessibleName(text);
  SamplesLine->show();
}

rt::PressEnd TForm1::Button1Click() {
  Extended p1 = 0, p2 = 0;
  // Both fields are read under one FailureOf, so a fault in Edit1 leaves Edit2 unread. The return
  // comes before any computation, and the picture, the figures and state_ keep what the previous
  // press left.
  if (std::optional<rt::Failure> failure = rt::FailureOf([&] {
        p1 = rt::StrToFloat(rt::Text(Edit1));
        p2 = rt::StrToFloat(rt::Text(Edit2));
      })) {
    // A number that cannot be read is the press's one step, as its box writes it.
    rt::ShowFailureStep(this, rt::ErrorBoxText(failure->text));
    return failure;
  }
  // Branches after the priors are read, so an unreadable number is reported alike for random and
  // opened samples.
  if (state_.opened) return PressOnSamples(p1, p2);
  // Recording stays at its default of true: without it result.samples and the course would be
  // empty, and there would be nothing to save or to show step by step.
  const Classification result = Classify(p1, p2, *state_.random, state_.sharing);
  // Before the picture, whose curves may stop the press with its error.
  const auto course = std::make_shared<const PressCourse>(result);
  rt::ShowCourse(this, course, ThresholdTool(course));
  // Rejected priors leave the picture, the figures and the saved samples of the previous press in
  // place.
  if (!result.accepted) {
    rt::ShowMessage(rt::Translated("probclass", kPriorsRejectedText).toStdString());
    return std::nullopt;
  }
  // The stage is tested, not the samples: EstimateClasses fills them before its final
  // floating-point check, so they can be present although the estimates failed.
  if (result.Reached(Stage::Estimates)) {
    state_.saved = std::make_shared<const Samples>(result.samples);
    ShowSamplesLine();
  }
  PaintBox1->Repaint();
  // The old description goes before the drawing starts, so a press stopped by an error does not
  // leave the previous figures described beside a new picture.
  rt::DescribePicture(PaintBox1, {});
  DrawResult(result, PaintBox1->canvas());
  // What the press completed is drawn; the figures it did not reach stay as they were.
  if (result.failure) return result.failure;
  rt::SetText(Edit3, rt::FloatToStr(result.figures.falseAlarm));
  rt::SetText(Edit4, rt::FloatToStr(result.figures.miss));
  rt::SetText(Edit5, rt::FloatToStr(result.figures.total));
  rt::DescribePicture(PaintBox1, PictureDescription(result));
  return std::nullopt;
}

// Needs state_.opened to be set; Button1Click tests it before calling.
rt::PressEnd TForm1::PressOnSamples(Extended p1, Extended p2) {
  std::optional<SampleClassification> done;
  // The limit counts the values of both classes together: with the default, 60000 and 40000 values
  // are computed directly, and one more brings up the dialog.
  if (static_cast<int64_t>(state_.opened->class1.size() + state_.opened->class2.size()) >
      progressAbove_) {
    // The lambda holds its own shared pointer to the samples, which keeps them alive for as long
    // as the work runs, whatever happens to state_.opened meanwhile.
    done = rt::RunWithProgress<SampleClassification>(
        this, tr("Поиск порога по выборкам…"),
        [samples = state_.opened, p1, p2](std::stop_token stop, rt::Progress& progress) {
          return ClassifySamples(p1, p2, *samples, stop, &progress);
        });
    // Cancelled: the window stays as it was.
    if (!done || done->stopped) return std::nullopt;
  } else {
    done = ClassifySamples(p1, p2, *state_.opened);
  }
  const SampleClassification& result = *done;
  // Samples that give no densities change nothing: the message says why.
  if (!result.refused.empty()) {
    rt::ShowMessage(result.refused);
    return std::nullopt;
  }
  // Comes after the test for refused samples, so a refusal keeps the previous course as well as
  // the previous picture.
  rt::ShowCourse(this, std::make_shared<const SampleCourse>(result));
  if (!result.accepted) {
    rt::ShowMessage(rt::Translated("probclass", kPriorsRejectedText).toStdString());
    return std::nullopt;
  }
  // saved is non-null already, since OpenData sets both pointers, so the actions need no refresh
  // here.
  state_.saved = state_.opened;
  PaintBox1->Repaint();
  rt::DescribePicture(PaintBox1, {});
  DrawSampleResult(result, PaintBox1->canvas());
  // The curves drawn so far stay, and the figure fields keep the values of an earlier press.
  if (result.failure) return result.failure;
  rt::SetText(Edit3, rt::FloatToStr(result.figures.falseAlarm));
  rt::SetText(Edit4, rt::FloatToStr(result.figures.miss));
  rt::SetText(Edit5, rt::FloatToStr(result.figures.total));
  rt::DescribePicture(PaintBox1, SamplePictureDescription(result));
  return std::nullopt;
}
