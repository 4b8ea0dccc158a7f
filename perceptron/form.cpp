#include "form.h"

#include <optional>

#include "qt/startup.h"
#include "qt/command_line.h"
#include "qt/message_box.h"
#include "qt/handler.h"
#include "core/numtext.h"
#include "window.h"

using namespace perceptron;

namespace {

// Reads a count; out of its range the message is shown and nothing is returned, so that the
// stores of the sample and the weights are never overrun.
std::optional<int32_t> ReadCount(const QLineEdit* edit, int32_t max, const char* rangeText) {
  const int32_t value = rt::StrToInt(rt::Text(edit));
  if (!CountInRange(value, max)) {
    rt::ShowMessage(rangeText);
    return std::nullopt;
  }
  return value;
}

}  // namespace

TForm1::TForm1(std::unique_ptr<rt::RandomSource> random) : random_(std::move(random)) {
  rt::SetupForm(this, kWindowCaption, kClientWidth, kClientHeight);
  Edit1 = rt::MakeEdit(this, "Edit1", {384, 32, 121, 21});
  Label1 = rt::MakeLabel(this, "Label1", {32, 35, 103, 13}, QStringLiteral("Количество классов"));
  Label2 = rt::MakeLabel(this, "Label2", {32, 75, 329, 13},
                         QStringLiteral("Количество объектов в обучающей выборке для одного класса"));
  Label3 = rt::MakeLabel(this, "Label3", {32, 115, 116, 13}, QStringLiteral("Количество признаков"));
  Edit2 = rt::MakeEdit(this, "Edit2", {384, 72, 121, 21});
  Edit3 = rt::MakeEdit(this, "Edit3", {384, 112, 121, 21});
  Button1 = rt::MakeButton(this, "Button1", {584, 30, 185, 43},
                           QStringLiteral("Найти разделяющие функции"));
  Button2 = rt::MakeButton(this, "Button2", {584, 87, 185, 41},
                           QStringLiteral("Распределить элемент"));
  Label4 = rt::MakeLabel(this, "Label4", {32, 160, 103, 13}, QStringLiteral("Решающие функции"));
  Memo1 = rt::MakeMemo(this, "Memo1", {32, 192, 473, 257});
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Label5 = rt::MakeLabel(this, "Label5", {584, 160, 94, 13}, QStringLiteral("Тестовая выборка"));
  StringGrid1 = rt::MakeStringGrid(this, "StringGrid1", {584, 192, 185, 257}, 1, 10, 185);
  rt::SetTabOrder({Edit1, Edit2, Edit3, Button1, Button2, Memo1, StringGrid1});

  rt::OnClick(Button1, [this] { Button1Click(); });
  rt::OnClick(Button2, [this] { Button2Click(); });

  rt::PressOnEnter(Button1, {Edit1, Edit2, Edit3});
  rt::PressOnEnter(Button2, {StringGrid1});
  rt::NameByLabel(Edit1, Label1);
  rt::NameByLabel(Edit2, Label2);
  rt::NameByLabel(Edit3, Label3);
  rt::NameByLabel(Memo1, Label4);
  rt::NameByLabel(StringGrid1, Label5);
}

void TForm1::Button1Click() {
  Memo1->Clear();
  Training& t = state_.Training;
  // Each count is stored as soon as it is read: a later bad text leaves the earlier ones new.
  const auto k = ReadCount(Edit1, kMaxClasses, kClassesRangeText);
  if (!k) return;
  t.K = *k;
  const auto m = ReadCount(Edit2, kMaxObjects, kObjectsRangeText);
  if (!m) return;
  t.M = *m;
  const auto n = ReadCount(Edit3, kMaxFeatures, kFeaturesRangeText);
  if (!n) return;
  t.N = *n;

  GenerateSample(t, *random_);
  Memo1->AddLines(SampleListing(t));
  if (Train(t).limitReached) rt::ShowMessage(kPassLimitText);
  Memo1->AddLines(DecisionFunctionListing(t));
  StringGrid1->setRowCount(t.N);
}

void TForm1::Button2Click() {
  FeatCol x;
  const Training& t = state_.Training;
  for (int32_t f = 1; f <= t.N; ++f)
    x[f] = rt::ToReal(rt::StrToFloat(StringGrid1->Cell(0, f - 1)));
  rt::ShowMessage(ClassMessage(Classify(t, x)));
}
