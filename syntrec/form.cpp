/*
 * Builds the main window and keeps the scene, its picture, the radio buttons and the undo history
 * in step with one another. The scene lives in state_: the table the rules read, the parts in
 * drawing order, the kinds already taken and the last verdict. Presses, clearing, synthesis and
 * opening a file make their changes inside Step, which records the state before and after;
 * analysis only sets the verdict and stays outside the history. The picture cannot be read back,
 * so each change has to update both the canvas and state_.Drawn, and then call DescribePicture.
 */
#include "form.h"

#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QPalette>
#include <string_view>

#include "course_view.h"
#include "datafile.h"
#include "grammar.h"
#include "qt/accessibility.h"
#include "qt/convert.h"
#include "qt/data_files.h"
#include "qt/fields.h"
#include "qt/form_builder.h"
#include "qt/handler.h"
#include "qt/keyboard.h"
#include "qt/language.h"
#include "qt/message_box.h"
#include "qt/paint_area.h"
#include "qt/picture_menu.h"
#include "qt/step_window.h"
#include "scene.h"
#include "shapes.h"
#include "synthesis.h"
#include "window.h"

namespace {

// Only marked for translation here; the constructor passes it through tr.
constexpr const char* kCaption = WindowCaption(
    QT_TRANSLATE_NOOP("TForm1", "Распознавание объектов с помощью синтаксических методов"));

struct RadioLayout {
  const char* name;
  rt::Bounds bounds;
};

// The kinds' radio buttons in kind order, positions within GroupBox1; their captions are the
// kinds' own.
const RadioLayout kRadioButtons[syntrec::kKindCount] = {
    {"RadioButton1", {16, 16, 113, 17}},   {"RadioButton2", {16, 39, 113, 17}},
    {"RadioButton3", {16, 62, 161, 17}},   {"RadioButton4", {16, 85, 153, 17}},
    {"RadioButton5", {16, 108, 113, 17}},  {"RadioButton6", {16, 131, 113, 17}},
    {"RadioButton7", {16, 154, 129, 17}},  {"RadioButton8", {16, 177, 113, 17}},
    {"RadioButton9", {16, 200, 113, 17}},  {"RadioButton10", {16, 223, 113, 17}},
    {"RadioButton11", {16, 246, 113, 17}}, {"RadioButton12", {24, 288, 113, 17}},
    {"RadioButton13", {24, 311, 113, 17}}, {"RadioButton14", {24, 334, 113, 17}},
    {"RadioButton15", {24, 357, 113, 17}}, {"RadioButton16", {24, 380, 113, 17}},
    {"RadioButton17", {24, 403, 113, 17}}, {"RadioButton18", {24, 426, 113, 17}},
    {"RadioButton19", {24, 449, 113, 17}}, {"RadioButton20", {24, 479, 113, 17}},
};

// The pattern's button sits on the dark colour of the pattern's cross; its caption is drawn
// light so that it stays readable there, and grey once the button is disabled.
void DarkenPatternButton(QRadioButton* button) {
  // Works on a copy of the palette, so nothing changes until setPalette.
  QPalette palette = button->palette();
  palette.setColor(QPalette::Window, rt::ToQColor(rt::clWindowText));
  button->setBackgroundRole(QPalette::Window);
  palette.setColor(QPalette::WindowText, rt::ToQColor(rt::clWhite));
  // Must follow the call above: setColor without a group sets the colour for all groups, so in the
  // other order white would overwrite the grey of the disabled caption.
  palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(160, 160, 160));
  button->setPalette(palette);
  // Without this Qt does not fill the button's background, and the white caption would stand on
  // the group box's own colour.
  button->setAutoFillBackground(true);
}

}  // namespace

// Takes ownership of the random source; synthesis draws all its numbers from it, so a caller that
// supplies a fixed sequence decides what is drawn.
TForm1::TForm1(std::unique_ptr<rt::RandomSource> random) : random_(std::move(random)) {
  rt::SetupForm(this, tr(kCaption), kClientWidth, kClientHeight);

  QLabel* label1 = rt::MakeLabel(this, "Label1", {16, 8, 288, 13},
                                 tr("Образ для распознавания или синтеза (паук-крестовик)"));
  // Shared by the bevel, the paint box and the picture size given to the step window, so the three
  // stay equal.
  const rt::Bounds paintArea{16, 24, 433, 505};
  rt::MakeBevel(this, "Bevel1", paintArea);
  PaintBox1 = rt::MakePaintBox(this, "PaintBox1", paintArea, rt::clBtnFace);
  PaintBox1->setToolTip(
      tr("Щелчок ставит сюда выбранный примитив; меню рисунка открывают Shift+F10"));

  QGroupBox* groupBox1 =
      rt::MakeGroupBox(this, "GroupBox1", {472, 24, 177, 505}, tr("Набор примитивов"));
  QGroupBox* legs = nullptr;
  // All the buttons are made in groupBox1, the legs' too, because Qt radio buttons exclude one
  // another only among the same parent. The frame is made on reaching the first leg kind, so
  // `legs` is set before JoinFrame needs it. It spans y from 269 to 473: entries 12 to 19 of the
  // layout fit inside, the last ending at 466, and entry 20 starts below at 479.
  for (int kind = 1; kind <= syntrec::kKindCount; ++kind) {
    // The frame around the legs comes before their buttons, so that they lie over it.
    if (kind == syntrec::kLeftUpperLeg)
      legs = rt::MakeGroupBox(groupBox1, "RadioGroup1", {16, 269, 129, 204}, tr("Конечности"));
    const RadioLayout& r = kRadioButtons[kind - 1];
    // The caption may hold runs of blanks for layout on the button; simplified() reduces them to
    // single spaces for the tooltip.
    const QString caption = rt::Translated("syntrec", syntrec::kKindCaptions[kind]);
    radioButtons_[kind] = rt::MakeRadioButton(groupBox1, r.name, r.bounds, caption);
    radioButtons_[kind]->setToolTip(
        tr("Примитив «%1»: выберите его и щёлкните по рисунку, чтобы поставить")
            .arg(caption.simplified()));
    if (kind >= syntrec::kLeftUpperLeg && kind <= syntrec::kRightLowerLeg)
      rt::JoinFrame(legs, {radioButtons_[kind]});
  }
  radioButtons_[syntrec::kAbdomen]->setChecked(true);
  DarkenPatternButton(radioButtons_[syntrec::kAbdomenPattern]);

  auto* button1 = rt::MakeButton(this, "Button1", {296, 548, 153, 48}, tr("Очистить"));
  button1->setToolTip(tr("Стереть рисунок и все поставленные примитивы"));
  auto* button2 = rt::MakeButton(this, "Button2", {472, 548, 145, 48}, tr("Анализировать"));
  button2->setToolTip(tr("Проверить по правилам грамматики, паук ли на рисунке"));
  auto* button3 = rt::MakeButton(this, "Button3", {8, 552, 145, 48}, tr("Синтезировать"));
  button3->setToolTip(tr("Нарисовать случайного правильного паука по грамматике"));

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
  rt::OfferCourse(this, tr("Нажмите «Анализировать» или «Синтезировать»."),
                  QSize(paintArea.width, paintArea.height));
  // Every mouse button places a part, so the picture's menu opens from the keyboard only.
  rt::OfferPicture(PaintBox1, rt::PictureMenu::KeyboardOnly);
  rt::OfferData(this);

  // The action has no menu or toolbar, so addAction on the form is what makes its shortcut work.
  // `run` is captured by value because the connection outlives this call.
  const auto makeAction = [this](const char* name, const QString& text, QKeySequence keys,
                                 void (TForm1::*run)()) {
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this,
            [this, run] { rt::RunHandler([&] { (this->*run)(); }); });
    this->addAction(action);
    return action;
  };
  undoAction_ =
      makeAction("Undo", tr("&Отменить"), QKeySequence(Qt::CTRL | Qt::Key_Z), &TForm1::Undo);
  redoAction_ = makeAction("Redo", tr("&Повторить"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                           &TForm1::Redo);
  // Needs both actions to exist, as it uses their pointers unchecked.
  EnableUndo();
}

// Runs a change as one undoable step. A return inside the change leaves only the lambda, so
// recording still happens; an exception skips it, and nothing is recorded.
template <class Change>
void TForm1::Step(Change change) {
  SyntrecStep before = Snapshot();
  change();
  history_.Record(std::move(before), Snapshot());
  EnableUndo();
}

int TForm1::CheckedKind() const {
  for (int kind = 1; kind <= syntrec::kKindCount; ++kind)
    if (radioButtons_[kind]->isChecked()) return kind;
  // No button is checked, which is the usual state right after a part was placed.
  return 0;
}

// Checking the abdomen unchecks any other button, as they exclude one another. Placed is emptied
// before EnableButtons, which reads it.
void TForm1::ResetButtons() {
  radioButtons_[syntrec::kAbdomen]->setChecked(true);
  state_.Placed = {};
  EnableButtons();
}

void TForm1::TakeButton(int kind) {
  state_.Placed[kind] = true;
  // Qt ignores setChecked(false) on the checked button of an exclusive group, hence the helper.
  // Afterwards no kind is chosen until the user picks one.
  rt::Uncheck(radioButtons_[kind]);
  EnableButtons();
}

void TForm1::EnableButtons() {
  for (int kind = 1; kind <= syntrec::kKindCount; ++kind)
    radioButtons_[kind]->setEnabled(!state_.Placed[kind]);
}

// The button and the modifiers are ignored. With no kind checked, PlaceChecked gets 0; when it
// returns nothing, the drawn list and the buttons stay as they were.
void TForm1::MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
  Step([&] {
    const std::optional<syntrec::Placement> placed =
        syntrec::PlaceChecked(state_.Table, CheckedKind(), x, y);
    syntrec::DrawPlacement(placed, PaintBox1->canvas());
    if (!placed) return;
    state_.Drawn.push_back(*placed);
    TakeButton(placed->kind);
    DescribePicture();
  });
}

void TForm1::Button1Click() {
  Step([&] {
    state_.Table.Clear();
    PaintBox1->Repaint();
    state_.Drawn.clear();
    ResetButtons();
    state_.Verdict.clear();
    DescribePicture();
  });
}

// Changes no part, so it is not a Step. The view receives copies of the table and the drawn list.
void TForm1::Button2Click() {
  const syntrec::Analysis analysis = syntrec::Analyse(state_.Table);
  // Told before the box shows, so that a screen reader finds it while the box is open too.
  state_.Verdict = analysis.message;
  DescribePicture();
  rt::ShowCourse(this,
                 std::make_shared<syntrec::AnalysisView>(analysis, state_.Table, state_.Drawn));
  rt::ShowMessage(analysis.message);
}

void TForm1::Button3Click() {
  Step([&] {
    const syntrec::SynthesisResult spider = syntrec::SynthesizeSpider(state_.Table, *random_);
    PaintBox1->Repaint();
    syntrec::DrawSynthesis(spider, PaintBox1->canvas());
    // Only the first `count` entries of `placed` are parts of this spider. The radio buttons keep
    // their state, so a kind not yet taken can still be placed by hand over the result.
    state_.Drawn.assign(spider.placed.begin(), spider.placed.begin() + spider.count);
    DescribePicture();
    rt::ShowCourse(this, std::make_shared<syntrec::SynthesisView>(spider));
  });
}

// ReadScene yields either all the parts or a fault, so a file with an error never reaches
// ShowScene half read.
rt::OpenEnd TForm1::OpenData(std::string_view bytes) {
  return rt::ShowRead(syntrec::ReadScene(bytes),
                      [this](const std::vector<syntrec::Placement>& parts) { ShowScene(parts); });
}

void TForm1::ShowScene(const std::vector<syntrec::Placement>& parts) {
  Step([&] {
    const std::vector<syntrec::Placement> drawn = syntrec::ReplaceScene(state_.Table, parts);
    PaintBox1->Repaint();
    syntrec::DrawParts(drawn, PaintBox1->canvas());
    // Has to come before the loop, since it empties Placed, which TakeButton then fills kind by
    // kind. If the file holds no abdomen, that button stays checked.
    ResetButtons();
    for (const syntrec::Placement& p : drawn) TakeButton(p.kind);
    state_.Drawn = drawn;
    state_.Verdict.clear();
    DescribePicture();
  });
}

std::string TForm1::SaveData() const {
  return syntrec::WriteScene(syntrec::SceneParts(state_.Table, state_.Drawn),
                             rt::csv::SaveSeparator());
}

std::optional<rt::csv::Fault> TForm1::CheckData(std::string_view bytes) {
  // The same reader as in OpenData, so both judge a file by the same rules; the scene and the
  // history are left alone.
  return rt::csv::FaultOf(syntrec::ReadScene(bytes));
}

SyntrecStep TForm1::Snapshot() const { return {state_, CheckedKind()}; }

// Not wrapped in Step, or undoing would itself be recorded as a change. Undoing a press brings
// back the kind that was checked before it, enabled again, so the part can be placed elsewhere at
// once.
void TForm1::Restore(const SyntrecStep& step) {
  state_ = step.state;
  // The picture is not kept, only what was drawn on it: drawn again in the same order.
  PaintBox1->Repaint();
  syntrec::DrawParts(state_.Drawn, PaintBox1->canvas());
  EnableButtons();
  // Kind 0 means that nothing was checked, and then whichever button is checked now has to be
  // cleared.
  if (step.checkedKind != 0)
    radioButtons_[step.checkedKind]->setChecked(true);
  else if (const int checked = CheckedKind(); checked != 0)
    rt::Uncheck(radioButtons_[checked]);
  DescribePicture();
}

void TForm1::Undo() {
  // The current state is handed over with the request. An empty answer leaves the scene as it is.
  if (std::optional<SyntrecStep> back = history_.Undo(Snapshot())) Restore(*back);
  EnableUndo();
}

void TForm1::Redo() {
  if (std::optional<SyntrecStep> again = history_.Redo(Snapshot())) Restore(*again);
  EnableUndo();
}

void TForm1::EnableUndo() {
  undoAction_->setEnabled(history_.CanUndo());
  redoAction_->setEnabled(history_.CanRedo());
}

// Builds the text from the table and the verdict, so it has to be called after both have their new
// values.
void TForm1::DescribePicture() {
  rt::DescribePicture(PaintBox1, syntrec::DescribeScene(state_.Table, state_.Verdict));
}
