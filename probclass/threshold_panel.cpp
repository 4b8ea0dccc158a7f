#include "threshold_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/errors.h"
#include "core/numtext.h"
#include "core/translate.h"
#include "qt/background.h"
#include "qt/handler.h"
#include "qt/message_box.h"
#include "threshold_move.h"

namespace probclass {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string Num(Extended value) { return rt::FloatToStr(value); }

class ThresholdPanel : public rt::StepTool {
 public:
  ThresholdPanel(QWidget* parent, std::shared_ptr<const PressCourse> course)
      : rt::StepTool(parent), move_(course) {
    setObjectName("ThresholdPanel");
    // The sums are built from the moment the window takes the course, so that the first move
    // finds them ready.
    building_ = new rt::BackgroundRunner<ThresholdSums>(
        this,
        [course](std::stop_token stop, rt::Progress&) {
          return ThresholdSums(course->Press(), std::move(stop));
        },
        [this](ThresholdSums& sums) { move_.Take(sums); });
    auto* label = new QLabel(Q(rt::Tr("probclass", "Сдвинутый порог:")), this);
    field_ = new QLineEdit(this);
    field_->setObjectName("MovedThreshold");
    label->setBuddy(field_);
    field_->setAccessibleName(Q(rt::Tr("probclass", "Сдвинутый порог")));
    field_->setToolTip(Q(rt::Tr(
        "probclass",
        "Порог, к которому ближайшая точка сетки сканирования; Enter переносит его. На рисунке "
        "порог тянут мышью и двигают стрелками влево и вправо (с Shift на десять шагов)")));
    figures_ = new QLabel(this);
    figures_->setObjectName("ThresholdFigures");
    figures_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    figures_->setAccessibleName(Q(rt::Tr("probclass", "Ошибки при двух порогах")));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label);
    row->addWidget(field_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    layout->addWidget(figures_);
    // Through the window's handler runner: a move waits for the sums, whose building can fail
    // (out of memory), and that is shown in the error box like any press's error.
    connect(field_, &QLineEdit::returnPressed, this,
            [this] { rt::RunHandler([this] { Typed(); }); });
  }

  // The building stops and goes before the move it hands its sums to.
  ~ThresholdPanel() override { delete building_; }

  void Show(int64_t step) override {
    active_ = move_.Course().Kind(step) == CourseStep::Figures;
    setEnabled(active_);
    setVisible(active_);
    if (active_) Refresh();
  }

  void Draw(int64_t step, rt::Canvas& canvas) const override {
    move_.Course().DrawAt(step, move_.Moved(), canvas);
  }
  std::string Describe(int64_t step) const override {
    return move_.Course().DescribeAt(step, move_.Moved());
  }
  bool TakesKeys() const override { return true; }

  bool Input(int64_t /*step*/, const rt::PictureInput& input) override {
    if (!active_) return false;
    using Kind = rt::PictureInput::Kind;
    using Key = rt::PictureInput::Key;
    switch (input.kind) {
      case Kind::Key:
        if (input.key == Key::Left || input.key == Key::Right) {
          const int by = input.shift ? 10 : 1;
          rt::RunHandler([&] {
            Sums();
            Move(move_.Current() + (input.key == Key::Left ? -by : by));
          });
          return true;
        }
        return false;
      case Kind::Press:
      case Kind::Drag:
        // One pixel of the picture is one unit of the feature.
        rt::RunHandler([&] { Move(Sums().Nearest(static_cast<Extended>(input.x))); });
        return true;
      case Kind::Release:
        return false;
    }
    return false;
  }

 private:
  void Move(int64_t index) {
    if (!active_) return;
    move_.MoveTo(index);
    Refresh();
    Redraw();
  }

  // The sums, waiting for them; an error of their building is thrown here.
  const ThresholdSums& Sums() { return building_->Wait(); }

  void Typed() {
    const ThresholdSums& sums = Sums();
    Extended value = 0;
    try {
      value = rt::StrToFloat(field_->text().toStdString());
    } catch (const rt::ConvertError& e) {
      rt::ShowMessage(rt::ErrorBoxText(e.what()));
      return;
    }
    const Extended low = sums.First(), high = sums.Last();
    if (!(value >= low && value <= high)) {
      rt::ShowMessage(
          rt::Fill(rt::Tr("probclass", "Порог должен лежать от %1 до %2."), {Num(low), Num(high)}));
      return;
    }
    Move(sums.Nearest(value));
  }

  void Refresh() {
    field_->setText(Q(Num(move_.Shown())));
    const QString figures = Q(move_.Figures());
    figures_->setText(figures);
    // A screen reader reads the figures with the label's name, at every move.
    figures_->setAccessibleDescription(figures);
  }

  ThresholdMove move_;
  rt::BackgroundRunner<ThresholdSums>* building_;
  QLineEdit* field_;
  QLabel* figures_;
  bool active_ = false;
};

}  // namespace

rt::ToolMaker ThresholdTool(std::shared_ptr<const PressCourse> course) {
  if (course->FiguresStep() < 0) return {};
  return [course](QWidget* parent) -> rt::StepTool* { return new ThresholdPanel(parent, course); };
}

}  // namespace probclass
