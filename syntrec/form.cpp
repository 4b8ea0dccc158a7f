#include "form.h"

#include <QGroupBox>
#include <QPalette>

#include "qt/startup.h"
#include "qt/command_line.h"
#include "qt/message_box.h"
#include "qt/handler.h"
#include "qt/form_builder.h"
#include "qt/fields.h"
#include "qt/memo.h"
#include "qt/grid.h"
#include "qt/keyboard.h"
#include "qt/accessibility.h"
#include "qt/convert.h"
#include "grammar.h"
#include "core/numtext.h"
#include "qt/picture_export.h"
#include "qt/picture_menu.h"
#include "shapes.h"
#include "synthesis.h"
#include "window.h"

namespace {

struct RadioLayout {
  const char* name;
  rt::Bounds bounds;
  const char* caption;
};

// The kinds' radio buttons in kind order, positions within GroupBox1.
const RadioLayout kRadioButtons[syntrec::kKindCount] = {
    {"RadioButton1", {16, 16, 113, 17}, "Брюшко"},
    {"RadioButton2", {16, 39, 113, 17}, "Головогрудь"},
    {"RadioButton3", {16, 62, 161, 17}, "Левый  фасеточный глаз"},
    {"RadioButton4", {16, 85, 153, 17}, "Правый фасеточный глаз"},
    {"RadioButton5", {16, 108, 113, 17}, "Левый хелицер"},
    {"RadioButton6", {16, 131, 113, 17}, "Правый хелицер"},
    {"RadioButton7", {16, 154, 129, 17}, "Рисунок на брюшке"},
    {"RadioButton8", {16, 177, 113, 17}, "Левый ус"},
    {"RadioButton9", {16, 200, 113, 17}, "Правый ус"},
    {"RadioButton10", {16, 223, 113, 17}, "Левое крыло"},
    {"RadioButton11", {16, 246, 113, 17}, "Правое крыло"},
    {"RadioButton12", {24, 288, 113, 17}, "Левая верхняя"},
    {"RadioButton13", {24, 311, 113, 17}, "Левая средняя 1"},
    {"RadioButton14", {24, 334, 113, 17}, "Левая средняя 2"},
    {"RadioButton15", {24, 357, 113, 17}, "Левая нижняя"},
    {"RadioButton16", {24, 380, 113, 17}, "Правая верхняя"},
    {"RadioButton17", {24, 403, 113, 17}, "Правая средняя 1"},
    {"RadioButton18", {24, 426, 113, 17}, "Правая средняя 2"},
    {"RadioButton19", {24, 449, 113, 17}, "Правая нижняя"},
    {"RadioButton20", {24, 479, 113, 17}, "Стигматы"},
};

// The pattern's button sits on the dark colour of the pattern's cross; its caption is drawn
// light so that it stays readable there, and grey once the button is disabled.
void DarkenPatternButton(QRadioButton* button) {
  QPalette palette = button->palette();
  palette.setColor(QPalette::Window, rt::ToQColor(rt::clWindowText));
  button->setBackgroundRole(QPalette::Window);
  palette.setColor(QPalette::WindowText, rt::ToQColor(rt::clWhite));
  palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(160, 160, 160));
  button->setPalette(palette);
  button->setAutoFillBackground(true);
  button->setToolTip({});
}

}  // namespace

TForm1::TForm1(std::unique_ptr<rt::RandomSource> random) : random_(std::move(random)) {
  rt::SetupForm(this, kWindowCaption, kClientWidth, kClientHeight);

  QLabel* label1 = rt::MakeLabel(this, "Label1", {16, 8, 288, 13},
                                 "Образ для распознавания или синтеза (паук-крестовик)");
  const rt::Bounds paintArea{16, 24, 433, 505};
  rt::MakeBevel(this, "Bevel1", paintArea);
  PaintBox1 = rt::MakePaintBox(this, "PaintBox1", paintArea, rt::clBtnFace);

  QGroupBox* groupBox1 = rt::MakeGroupBox(this, "GroupBox1", {472, 24, 177, 505}, "Набор примитивов");
  QGroupBox* legs = nullptr;
  for (int kind = 1; kind <= syntrec::kKindCount; ++kind) {
    // The frame around the legs comes before their buttons, so that they lie over it.
    if (kind == syntrec::kLeftUpperLeg)
      legs = rt::MakeGroupBox(groupBox1, "RadioGroup1", {16, 269, 129, 204}, "Конечности");
    const RadioLayout& r = kRadioButtons[kind - 1];
    radioButtons_[kind] = rt::MakeRadioButton(groupBox1, r.name, r.bounds, r.caption);
    if (kind >= syntrec::kLeftUpperLeg && kind <= syntrec::kRightLowerLeg)
      rt::JoinFrame(legs, {radioButtons_[kind]});
  }
  radioButtons_[syntrec::kAbdomen]->setChecked(true);
  DarkenPatternButton(radioButtons_[syntrec::kAbdomenPattern]);

  auto* button1 = rt::MakeButton(this, "Button1", {296, 548, 153, 48}, "Очистить");
  auto* button2 = rt::MakeButton(this, "Button2", {472, 548, 145, 48}, "Анализировать");
  auto* button3 = rt::MakeButton(this, "Button3", {8, 552, 145, 48}, "Синтезировать");

  // Tab order: the group's buttons in kind order, then Clear, Analyse, Synthesise.
  for (int kind = 1; kind < syntrec::kKindCount; ++kind)
    QWidget::setTabOrder(radioButtons_[kind], radioButtons_[kind + 1]);
  rt::SetTabOrder({radioButtons_[syntrec::kKindCount], button1, button2, button3});

  rt::OnClick(button1, [this] { Button1Click(); });
  rt::OnClick(button2, [this] { Button2Click(); });
  rt::OnClick(button3, [this] { Button3Click(); });
  connect(PaintBox1, &rt::PaintBox::MouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
            rt::RunHandler([&] { MouseDown(button, shift, x, y); });
          });
  rt::NamePicture(PaintBox1, label1->text());
  // Every mouse button places a part, so the picture's menu opens from the keyboard only.
  rt::OfferPicture(PaintBox1, rt::PictureMenu::KeyboardOnly);
}

void TForm1::MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
  rt::Canvas& canvas = PaintBox1->canvas();
  canvas.SetPenColor(rt::clBlack);
  for (int kind = 1; kind <= syntrec::kKindCount; ++kind) {
    QRadioButton* button = radioButtons_[kind];
    if (!button->isChecked()) continue;
    state_.Table.Place(kind, x, y);
    syntrec::DrawPrimitive(canvas, kind, x, y);
    rt::Uncheck(button);
    button->setEnabled(false);
    DescribePicture();
    return;
  }
}

void TForm1::Button1Click() {
  state_.Table.Clear();
  PaintBox1->Repaint();
  radioButtons_[syntrec::kAbdomen]->setChecked(true);
  for (int kind = 1; kind <= syntrec::kKindCount; ++kind) radioButtons_[kind]->setEnabled(true);
  state_.Verdict.clear();
  DescribePicture();
}

bool TForm1::MakeTerminalTrunk() { return ShowFailure(syntrec::TrunkFailure(state_.Table)); }

bool TForm1::MakeTerminalCephalothorax() {
  return ShowFailure(syntrec::CephalothoraxFailure(state_.Table));
}

void TForm1::Button2Click() { ShowVerdict(syntrec::AnalyseSpider(state_.Table)); }

bool TForm1::ShowFailure(const std::optional<std::string>& failure) {
  if (failure) ShowVerdict(*failure);
  return !failure;
}

void TForm1::ShowVerdict(const std::string& text) {
  // Told before the box shows, so that a screen reader finds it while the box is open too.
  state_.Verdict = text;
  DescribePicture();
  rt::ShowMessage(text);
}

void TForm1::DescribePicture() {
  std::string parts;
  for (int kind = 1; kind <= syntrec::kKindCount; ++kind) {
    const syntrec::PrimitiveRow& row = state_.Table[kind];
    if (row.present == 0) continue;
    parts += (parts.empty() ? "" : ", ") +
             QString::fromUtf8(kRadioButtons[kind - 1].caption).simplified().toStdString() +
             " (" + rt::IntToStr(row.x) + "; " + rt::IntToStr(row.y) + ")";
  }
  std::string text = parts.empty() ? std::string() : "Части: " + parts;
  if (!state_.Verdict.empty())
    text += (text.empty() ? "Последний анализ: " : "; последний анализ: ") + state_.Verdict;
  rt::DescribePicture(PaintBox1, text);
}

void TForm1::Button3Click() {
  PaintBox1->Repaint();
  const syntrec::SynthesisResult result = syntrec::SynthesizeSpider(state_.Table, *random_);
  rt::Canvas& canvas = PaintBox1->canvas();
  for (int i = 0; i < result.count; ++i) {
    const syntrec::Placement& p = result.placed[i];
    syntrec::DrawPrimitive(canvas, p.kind, p.x, p.y);
  }
  DescribePicture();
}
