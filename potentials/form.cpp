/*
 * Builds the window that trains a separating function and classifies test points, and carries out
 * its presses. A training, whether from the typed fields or from an opened file, ends in
 * ShowTraining, which replaces the training, frame, course and plot cache in state_ before it
 * draws. A classification ends in ShowTest, which appends its step to that same course. Both
 * training routes clear the picture first, and the step window is then handed a new CourseView
 * over the shared course. Editing a training field drops the set that came from a file.
 */
#include "form.h"

#include <algorithm>
#include <string_view>

#include "core/numtext.h"
#include "core/plural.h"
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
#include "qt/picture_menu.h"
#include "qt/step_window.h"
#include "window.h"

using namespace potentials;

// QT_TRANSLATE_NOOP only marks the text for the translation tools; the lookup happens in the
// constructor through tr, once a translation can be in force.
constexpr const char* kCaption =
    WindowCaption(QT_TRANSLATE_NOOP("TForm1", "Распознавание объектов методом потенциалов"));

// Order matters throughout: a parent is made before its children, later siblings lie above earlier
// ones, and the tab order, hints, handlers and names at the end need the controls to exist.
TForm1::TForm1() {
  rt::SetupForm(this, tr(kCaption), kClientWidth, kClientHeight);
  Label9 = rt::MakeLabel(this, "Label9", {592, 116, 119, 13}, tr("Разделяющая функция"));
  // Bevel and paint box share these bounds; the paint box is made second and so lies on top.
  const rt::Bounds paintArea{24, 247, kAreaWidth, kAreaHeight};
  Bevel1 = rt::MakeBevel(this, "Bevel1", paintArea);
  PaintBox1 = rt::MakePaintBox(this, "PaintBox1", paintArea, rt::clBtnFace);
  Label12 = rt::MakeLabel(this, "Label12", {592, 440, 156, 13}, tr("Объект относится к классу №"));

  GroupBox1 = rt::MakeGroupBox(this, "GroupBox1", {24, 8, 545, 217}, tr("Обучающая выборка"));
  GroupBox2 =
      rt::MakeGroupBox(GroupBox1, "GroupBox2", {16, 16, 249, 185}, tr("Для первого класса"));
  Label2 = rt::MakeLabel(GroupBox2, "Label2", {45, 59, 14, 13}, QStringLiteral("y="));
  GroupBox4 = rt::MakeGroupBox(GroupBox2, "GroupBox4", {16, 16, 217, 73}, tr("Объект 1"));
  Label1 = rt::MakeLabel(GroupBox4, "Label1", {28, 19, 14, 13}, QStringLiteral("x="));
  // Edit1 is x and Edit2 is y, as in the other pairs; only the order of making and tabbing puts y
  // first here.
  Edit2 = rt::MakeEdit(GroupBox4, "Edit2", {64, 43, 121, 21});
  Edit1 = rt::MakeEdit(GroupBox4, "Edit1", {64, 16, 121, 21});
  GroupBox5 = rt::MakeGroupBox(GroupBox2, "GroupBox5", {16, 95, 217, 74}, tr("Объект 2"));
  Label3 = rt::MakeLabel(GroupBox5, "Label3", {27, 21, 14, 13}, QStringLiteral("x="));
  Label4 = rt::MakeLabel(GroupBox5, "Label4", {27, 48, 14, 13}, QStringLiteral("y="));
  Edit3 = rt::MakeEdit(GroupBox5, "Edit3", {64, 16, 121, 21});
  // Edit4 is a child of GroupBox2, not of GroupBox5, so its position counts from GroupBox2. Its
  // left edge of 80 equals GroupBox5's 16 plus Edit3's 64, which lines the two fields up.
  Edit4 = rt::MakeEdit(GroupBox2, "Edit4", {80, 138, 121, 21});

  GroupBox3 =
      rt::MakeGroupBox(GroupBox1, "GroupBox3", {279, 16, 250, 185}, tr("Для второго класса"));
  Label5 = rt::MakeLabel(GroupBox3, "Label5", {40, 36, 14, 13}, QStringLiteral("x="));
  Label6 = rt::MakeLabel(GroupBox3, "Label6", {40, 60, 14, 13}, QStringLiteral("y="));
  Label7 = rt::MakeLabel(GroupBox3, "Label7", {40, 115, 14, 13}, QStringLiteral("x="));
  Label8 = rt::MakeLabel(GroupBox3, "Label8", {40, 140, 14, 13}, QStringLiteral("y="));
  GroupBox6 = rt::MakeGroupBox(GroupBox3, "GroupBox6", {16, 16, 217, 73}, tr("Объект 1"));
  Edit5 = rt::MakeEdit(GroupBox3, "Edit5", {72, 32, 121, 21});
  Edit6 = rt::MakeEdit(GroupBox3, "Edit6", {72, 59, 121, 21});
  GroupBox7 = rt::MakeGroupBox(GroupBox3, "GroupBox7", {16, 95, 217, 74}, tr("Объект 2"));
  Edit7 = rt::MakeEdit(GroupBox3, "Edit7", {72, 111, 121, 21});
  Edit8 = rt::MakeEdit(GroupBox3, "Edit8", {72, 138, 121, 21});
  // Labels and fields that sit inside the frame of a sibling group box stay in front of it.
  for (QWidget* w : std::initializer_list<QWidget*>{Label2, Edit4, Label5, Label6, Label7, Label8,
                                                    Edit5, Edit6, Edit7, Edit8})
    w->raise();

  Button1 =
      rt::MakeButton(this, "Button1", {592, 24, 169, 64}, tr("Построить разделяющие функции"));
  Button2 = rt::MakeButton(this, "Button2", {592, 352, 166, 65},
                           tr("Распределить объект тестовой выборки"));
  Memo1 = rt::MakeMemo(this, "Memo1", {592, 135, 169, 89});
  GroupBox8 = rt::MakeGroupBox(this, "GroupBox8", {592, 247, 169, 89}, tr("Тестовая выборка"));
  Label10 = rt::MakeLabel(GroupBox8, "Label10", {17, 28, 14, 13}, QStringLiteral("x="));
  Label11 = rt::MakeLabel(GroupBox8, "Label11", {17, 55, 14, 13}, QStringLiteral("y="));
  Edit9 = rt::MakeEdit(GroupBox8, "Edit9", {45, 24, 121, 21});
  Edit10 = rt::MakeEdit(GroupBox8, "Edit10", {45, 51, 121, 21});
  Edit11 = rt::MakeEdit(this, "Edit11", {627, 459, 121, 21});

  // Each parent's own order, nested: the first class's object 1 starts with its y field.
  rt::SetTabOrder({Edit2, Edit1, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Button1, Button2, Memo1,
                   Edit9, Edit10, Edit11});

  // A line on what each control is for.
  Edit1->setToolTip(tr("Координата x первого обучающего объекта класса 1"));
  Edit2->setToolTip(tr("Координата y первого обучающего объекта класса 1"));
  Edit3->setToolTip(tr("Координата x второго обучающего объекта класса 1"));
  Edit4->setToolTip(tr("Координата y второго обучающего объекта класса 1"));
  Edit5->setToolTip(tr("Координата x первого обучающего объекта класса 2"));
  Edit6->setToolTip(tr("Координата y первого обучающего объекта класса 2"));
  Edit7->setToolTip(tr("Координата x второго обучающего объекта класса 2"));
  Edit8->setToolTip(tr("Координата y второго обучающего объекта класса 2"));
  Edit9->setToolTip(tr("Координата x объекта, класс которого нужно найти"));
  Edit10->setToolTip(tr("Координата y объекта, класс которого нужно найти"));
  Edit11->setToolTip(tr("Класс тестового объекта: 1, 2 или «Граница»"));
  Button1->setToolTip(
      tr("Обучить разделяющую функцию на четырёх объектах и нарисовать границу классов"));
  Button2->setToolTip(tr("Найти класс тестового объекта по знаку разделяющей функции"));
  Memo1->setToolTip(tr("Граница классов: линия, на которой разделяющая функция равна нулю"));
  PaintBox1->setToolTip(
      tr("Граница классов (чёрная), оси (синие), объекты класса 1 (зелёные) и класса 2 (красные)"));

  // A handler returns an empty PressEnd when the press ran to its end, otherwise the failure that
  // ended it.
  rt::OnClick(Button1, [this] { return Button1Click(); });
  rt::OnClick(Button2, [this] { return Button2Click(); });

  rt::PressOnEnter(Button1, {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8});
  rt::PressOnEnter(Button2, {Edit9, Edit10});
  // Each field by its class, its object and its own label, wherever the field's parent is.
  rt::NameByLabel(Edit1, Label1, {GroupBox2, GroupBox4});
  rt::NameByLabel(Edit2, Label2, {GroupBox2, GroupBox4});
  rt::NameByLabel(Edit3, Label3, {GroupBox2, GroupBox5});
  rt::NameByLabel(Edit4, Label4, {GroupBox2, GroupBox5});
  rt::NameByLabel(Edit5, Label5, {GroupBox3, GroupBox6});
  rt::NameByLabel(Edit6, Label6, {GroupBox3, GroupBox6});
  rt::NameByLabel(Edit7, Label7, {GroupBox3, GroupBox7});
  rt::NameByLabel(Edit8, Label8, {GroupBox3, GroupBox7});
  rt::NameByLabel(Edit9, Label10, {GroupBox8});
  rt::NameByLabel(Edit10, Label11, {GroupBox8});
  rt::NameByLabel(Edit11, Label12);
  rt::NameByLabel(Memo1, Label9);
  rt::NamePicture(PaintBox1, tr("График разделяющей функции"));
  rt::OfferPicture(PaintBox1);
  // Only the last callback passes the file's name on; OpenData keeps it for the line about the
  // loaded set.
  rt::OfferData(
      this,
      {.open = [this](std::string_view bytes) { return OpenData(bytes); },
       .save = [this] { return SaveData(); }},
      [this](std::string_view bytes, const std::string& name) { return OpenData(bytes, name); });
  // Qt emits textEdited for the user's edits but not for setText, so filling a field from code
  // need not drop a set. The test fields are left out because they do not alter the training.
  for (QLineEdit* field : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8})
    connect(field, &QLineEdit::textEdited, this, [this] { DropSet(); });
  rt::OfferCourse(this, tr("Нажмите «Построить разделяющие функции»."),
                  QSize(kAreaWidth, kAreaHeight));
}

// The fields are listed as x, y pairs, object by object, and the texts go to BuildSeparating in
// that order. The list must hold at least as many fields as TrainingTexts has places.
rt::PressEnd TForm1::Button1Click() {
  const QLineEdit* const fields[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8};
  TrainingTexts texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = rt::Text(fields[i]);
  // Cleared before the training, so a press that stops early leaves an empty picture rather than
  // the previous one.
  ClearPicture();
  return ShowTraining(BuildSeparating(state_.Training, state_.Frame, texts));
}

// Picture, description and list of tests are reset together; otherwise SaveData would write test
// points that belong to an earlier training.
void TForm1::ClearPicture() {
  PaintBox1->Repaint();
  state_.Picture = {};
  state_.Tests.clear();
  DescribePicture();
}

// The state and the step window are updated before any result is checked, so a press that stopped
// still shows the steps it made.
rt::PressEnd TForm1::ShowTraining(SeparatingResult r) {
  state_.Training = r.training;
  ShowSetLine();
  state_.Frame = r.frame;
  // A new Course, not a refilled one: views made earlier share the old object and keep their
  // steps. The plot cache is replaced along with it for the same reason.
  state_.Course = std::make_shared<Course>(std::move(r.course));
  state_.Plots = std::make_shared<PlotCache>();
  ShowCourse();
  // A bad text or an overflow before the verdict ends the press with no message.
  if (!r.trained) return r.failure;
  // A training that did not succeed is still drawn after this message; only a failure ends the
  // press here.
  if (!r.success) rt::ShowMessage(rt::Tr("potentials", kTrainingFailedText));
  // A frame that could not be fitted leaves the picture empty.
  if (r.failure) return r.failure;
  // Reached only with a fitted frame; the returns above leave the text in Memo1 as it was.
  DrawPlot(r, PaintBox1->canvas());
  Memo1->Clear();
  Memo1->AddLine(r.formula);
  state_.Picture.plot = r.description;
  DescribePicture();
  return std::nullopt;
}

rt::PressEnd TForm1::Button2Click() {
  const TestPointResult r =
      ClassifyTestPoint(state_.Training, state_.Frame, rt::Text(Edit9), rt::Text(Edit10));
  const rt::PressEnd end = ShowTest(r);
  // On a failure the class field keeps its previous text.
  if (!end) rt::SetText(Edit11, r.classText);
  // The step of a press that stops with an error is shown too.
  AppendSteps();
  if (!end) DescribePicture();
  return end;
}

// Shared by the button and by opened files. It leaves the fields, the description and the step
// window to the caller, so that a file with many test points updates them once, not once per
// point.
rt::PressEnd TForm1::ShowTest(const TestPointResult& r) {
  // Slot 5 follows the four training points in slots 1 to 4. It is set, and the step appended,
  // before the failure check, so both also record a point whose classification failed.
  state_.Training.Points[5] = r.point;
  state_.Course->Append(r.step);
  if (r.failure) return r.failure;
  DrawTestPoint(r, PaintBox1->canvas());
  // From here on the point counts as classified; only such points are written by SaveData.
  state_.Picture.AddTest(r.description);
  state_.Tests.push_back(r.point);
  return std::nullopt;
}

std::optional<rt::csv::Fault> TForm1::CheckData(std::string_view bytes) {
  return rt::csv::FaultOf(ReadPoints(bytes));
}

rt::OpenEnd TForm1::OpenData(std::string_view bytes, const std::string& name) {
  std::optional<rt::csv::Read<PointsData>> read = rt::ReadWithProgress<PointsData>(
      this, bytes, progressAbove_, tr("Чтение точек из файла…"), ReadPoints);
  // Cancelled: the window stays as it was.
  if (!read) return std::nullopt;
  return rt::ShowRead(std::move(*read), [&](const PointsData& data) {
    // Stored before ShowPoints, because ShowSetLine, called on the way, puts the name into its
    // text.
    setFile_ = name;
    return ShowPoints(data);
  });
}

// Runs at every edit of a training field; once the set is gone the early return leaves the label
// alone. Class1 counts points of the set, so the two are cleared together.
void TForm1::DropSet() {
  if (state_.Training.Set.empty()) return;
  state_.Training.Set.clear();
  state_.Training.Class1 = 0;
  ShowSetLine();
}

void TForm1::ShowSetLine() {
  const Training& t = state_.Training;
  if (t.Set.empty()) {
    if (SetLine != nullptr) SetLine->hide();
    return;
  }
  // Made only when a set is first shown. The group box above ends at 8 + 217 = 225 and the picture
  // starts at 247, so the label's 229 to 244 fits between them.
  if (SetLine == nullptr) {
    // Between the training fields and the picture.
    SetLine = rt::MakeLabel(this, "SetLine", {24, 229, kAreaWidth, 15}, {});
  }
  // The word after the two counts agrees with the nearer one, class 2's.
  const int64_t class2 = static_cast<int64_t>(t.Set.size()) - t.Class1;
  // The three forms are parted by bars and chosen by class2, which also fills %n. A set of 8
  // points with 3 of class 1 gives class2 = 5 and so «3 и 5 точек»; class2 = 3 would take «точки».
  const QString text =
      QString::fromStdString(rt::Fill(rt::Tr("potentials",
                                             "Обучающая выборка из файла «%1»: %2 и %n точка|"
                                             "Обучающая выборка из файла «%1»: %2 и %n точки|"
                                             "Обучающая выборка из файла «%1»: %2 и %n точек",
                                             nullptr, class2),
                                      {setFile_, rt::IntToStr(t.Class1)}));
  SetLine->setText(text);
  SetLine->setAccessibleName(text);
  // Qt keeps a child made after its parent was shown hidden until show is called; this also brings
  // back a label hidden by DropSet.
  SetLine->show();
}

// Does for a file what the two buttons do for the fields: trains, shows the result, then
// classifies the test points in order until one fails, and returns that failure.
rt::PressEnd TForm1::ShowPoints(const PointsData& data) {
  // The fields show each number so that a press reads it back as the same Real.
  SeparatingResult r = BuildSeparating(state_.Training, state_.Frame, data.training, data.class1);
  QLineEdit* const fields[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8};
  // Points counts from 1 and the fields from 0: i = 1 puts Points[2] into Edit3 and Edit4. A
  // larger set shows just these four.
  for (std::size_t i = 0; i < 4; ++i) {
    rt::SetText(fields[2 * i], CoordinateText(r.training.Points[i + 1].x));
    rt::SetText(fields[2 * i + 1], CoordinateText(r.training.Points[i + 1].y));
  }
  ClearPicture();
  // When the training ends with a failure, no test point is classified and the test fields stay as
  // they were.
  if (rt::PressEnd end = ShowTraining(std::move(r))) return end;
  if (data.tests.empty()) return std::nullopt;

  rt::PressEnd end;
  std::size_t next = 0;
  std::string classText;
  state_.Tests.reserve(data.tests.size());
  for (; next < data.tests.size() && !end; ++next) {
    // The last argument holds only until the picture lists kListedTests points.
    const TestPointResult r =
        ClassifyTestPoint(state_.Training, state_.Frame, data.tests[next],
                          state_.Picture.tests.size() < potentials::kListedTests);
    end = ShowTest(r);
    if (!end) classText = r.classText;
  }
  // The class field shows the last class found; the test fields the last point classified, or
  // the one whose classification stopped.
  if (!classText.empty()) rt::SetText(Edit11, classText);
  // next has moved past the last point tried, even a failed one: if the third of five fails, next
  // is 3 and this is tests[2]. The return for an empty list above keeps the index valid.
  const PlanePoint& p = data.tests[next - 1];
  rt::SetText(Edit9, CoordinateText(p.x));
  rt::SetText(Edit10, CoordinateText(p.y));
  DescribePicture();
  AppendSteps();
  return end;
}

// Takes the points from state_, not from the fields, so text typed since the last press is not in
// the file. The class 1 count tells WritePoints where class 2 begins.
std::string TForm1::SaveData() const {
  PointsData data;
  data.training = TrainingPoints(state_.Training);
  data.class1 = Class1Count(state_.Training);
  data.tests = state_.Tests;
  return WritePoints(data, rt::csv::SaveSeparator());
}

void TForm1::ShowCourse() {
  rt::ShowCourse(this,
                 std::make_shared<CourseView>(state_.Course, state_.Course->size(), state_.Plots));
}

// A new view is needed because each keeps the count it was made with: after 6 training steps and
// one test it covers 7, while the earlier one still ends at 6. Sharing the plot cache lets it
// reuse curves already drawn.
void TForm1::AppendSteps() {
  rt::AppendSteps(this,
                  std::make_shared<CourseView>(state_.Course, state_.Course->size(), state_.Plots));
}

void TForm1::DescribePicture() {
  // The namespace is spelled out because a bare DescribePicture would find this member function
  // instead.
  rt::DescribePicture(PaintBox1, potentials::DescribePicture(state_.Picture));
}
