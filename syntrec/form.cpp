#include "form.h"

#include <QGroupBox>
#include <QPalette>

#include "application.h"
#include "controls.h"
#include "grammar.h"
#include "picture.h"
#include "shapes.h"
#include "synthesis.h"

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

TForm1::TForm1(std::unique_ptr<rt::RandomSource> random) {
  state_.random = std::move(random);
  rt::SetupForm(this, "Распознавание объектов с помощью синтаксических методов", 669, 608);

  rt::MakeLabel(this, "Label1", {16, 8, 288, 13},
                "Образ для распознавания или синтеза (паук-крестовик)");
  rt::MakeBevel(this, "Bevel1", {16, 24, 433, 505});
  PaintBox1 = rt::MakePaintBox(this, "PaintBox1", {16, 24, 433, 505}, rt::clBtnFace);

  QGroupBox* groupBox1 = rt::MakeGroupBox(this, "GroupBox1", {472, 24, 177, 505}, "Набор примитивов");
  for (int kind = 1; kind <= syntrec::kKindCount; ++kind) {
    // The frame around the legs comes before their buttons, so that they lie over it.
    if (kind == syntrec::kLeftUpperLeg)
      rt::MakeGroupBox(groupBox1, "RadioGroup1", {16, 269, 129, 204}, "Конечности");
    const RadioLayout& r = kRadioButtons[kind - 1];
    radioButtons_[kind] = rt::MakeRadioButton(groupBox1, r.name, r.bounds, r.caption);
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
  // Every mouse button places a part, so the picture's menu opens from the keyboard only.
  rt::OfferPicture(PaintBox1, rt::PictureMenu::KeyboardOnly);
}

void TForm1::MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
  rt::Canvas& canvas = PaintBox1->canvas();
  canvas.SetPenColor(rt::clBlack);
  for (int kind = 1; kind <= syntrec::kKindCount; ++kind) {
    QRadioButton* button = radioButtons_[kind];
    if (!button->isChecked()) continue;
    state_.table.Place(kind, x, y);
    syntrec::DrawPrimitive(canvas, kind, x, y);
    rt::Uncheck(button);
    button->setEnabled(false);
    return;
  }
}

void TForm1::Button1Click() {
  state_.table.Clear();
  PaintBox1->Repaint();
  radioButtons_[syntrec::kAbdomen]->setChecked(true);
  for (int kind = 1; kind <= syntrec::kKindCount; ++kind) radioButtons_[kind]->setEnabled(true);
}

bool TForm1::MakeTerminalTrunk() {
  if (auto failure = syntrec::TrunkFailure(state_.table)) {
    rt::ShowMessage(*failure);
    return false;
  }
  return true;
}

bool TForm1::MakeTerminalCephalothorax() {
  if (auto failure = syntrec::CephalothoraxFailure(state_.table)) {
    rt::ShowMessage(*failure);
    return false;
  }
  return true;
}

void TForm1::Button2Click() {
  if (!MakeTerminalTrunk()) return;
  if (!MakeTerminalCephalothorax()) return;
  if (auto failure = syntrec::RelationFailure(state_.table)) {
    rt::ShowMessage(*failure);
  } else {
    rt::ShowMessage(syntrec::kRecognisedText);
  }
}

void TForm1::Button3Click() {
  PaintBox1->Repaint();
  const syntrec::SynthesisResult result = syntrec::SynthesizeSpider(state_.table, *state_.random);
  rt::Canvas& canvas = PaintBox1->canvas();
  for (int i = 0; i < result.count; ++i) {
    const syntrec::Placement& p = result.placed[i];
    syntrec::DrawPrimitive(canvas, p.kind, p.x, p.y);
  }
}
