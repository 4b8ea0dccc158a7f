#include "course_view.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QHBoxLayout>
#include <cmath>
#include <system_error>

#include "core/errors.h"
#include "core/fpu.h"
#include "core/numtext.h"
#include "core/translate.h"
#include "plot.h"
#include "qt/accessibility.h"
#include "qt/handler.h"
#include "qt/language.h"
#include "qt/message_box.h"
#include "qt/paint_area.h"

namespace probclass {

namespace {

std::string Num(Extended value) { return rt::FloatToStr(value); }
QString Q(const std::string& text) { return QString::fromStdString(text); }

// The error of a failed press as its box shows it.
std::string FailureText(const rt::Failure& failure) { return rt::ErrorBoxText(failure.text); }

// The peak of a weighted density, p / (sqrt(2 pi) sigma); empty where it is no number.
std::string Peak(Extended prior, const ClassDensity& density) {
  const rt::fpu::FlagsKeeper keep;
  const Extended peak = prior * density(density.mu);
  return std::isfinite(peak) ? Num(peak) : std::string("—");
}

constexpr rt::Color kMovedColor{160, 0, 160};

// The field, the figures and the moves of the threshold under the step's picture.
class ThresholdPanel : public QWidget {
 public:
  ThresholdPanel(QWidget* parent, const PressCourse& view) : QWidget(parent), view_(view) {
    setObjectName("ThresholdPanel");
    picture_ = parent->findChild<rt::PaintBox*>("StepPicture");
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
    // Through the window's handler runner: building the sums on the first move can fail (out of
    // memory), and that is shown in the error box like any press's error.
    connect(field_, &QLineEdit::returnPressed, this, [this] { rt::RunHandler([this] { Typed(); }); });
    if (picture_ != nullptr) {
      picture_->setFocusPolicy(Qt::StrongFocus);
      picture_->installEventFilter(this);
    }
  }

  void Show(int64_t step) {
    active_ = view_.Kind(step) == CourseStep::Figures;
    setEnabled(active_);
    setVisible(active_);
    if (active_) Refresh(false);
  }

  void Move(int64_t index) {
    if (!active_) return;
    const ThresholdSums& sums = view_.Sums();
    view_.MoveThreshold(std::clamp<int64_t>(index, 0, sums.Count() - 1));
    Refresh(true);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != picture_ || !active_) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const int by = (key->modifiers() & Qt::ShiftModifier) ? 10 : 1;
        if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) {
          rt::RunHandler([&] { Move(Current() + (key->key() == Qt::Key_Left ? -by : by)); });
          return true;
        }
        break;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const bool left = event->type() == QEvent::MouseButtonPress
                              ? mouse->button() == Qt::LeftButton
                              : (mouse->buttons() & Qt::LeftButton) != 0;
        if (left) {
          // One pixel of the picture is one unit of the feature.
          rt::RunHandler([&] {
            Move(view_.Sums().Nearest(static_cast<Extended>(mouse->position().x())));
          });
          return true;
        }
        break;
      }
      default:
        break;
    }
    return QWidget::eventFilter(watched, event);
  }

 private:
  int64_t Current() const {
    const int64_t moved = view_.MovedIndex();
    if (moved >= 0) return moved;
    const ThresholdSums& sums = view_.Sums();
    return sums.ProgramIndex() >= 0 ? sums.ProgramIndex() : sums.Count() - 1;
  }

  void Typed() {
    const ThresholdSums& sums = view_.Sums();
    Extended value = 0;
    try {
      value = rt::StrToFloat(field_->text().toStdString());
    } catch (const rt::ConvertError& e) {
      rt::ShowMessage(rt::ErrorBoxText(e.what()));
      return;
    }
    const Extended low = sums.At(0), high = sums.At(sums.Count() - 1);
    if (!(value >= low && value <= high)) {
      rt::ShowMessage(rt::Fill(rt::Tr("probclass", "Порог должен лежать от %1 до %2."),
                               {Num(low), Num(high)}));
      return;
    }
    Move(sums.Nearest(value));
  }

  void Refresh(bool redraw) {
    field_->setText(Q(Num(view_.ShownThreshold())));
    figures_->setText(view_.ThresholdFigures());
    if (!redraw || picture_ == nullptr) return;
    const int64_t step = view_.FiguresStep();
    picture_->Repaint();
    view_.Draw(step, picture_->canvas());
    picture_->update();
    rt::DescribePicture(picture_, view_.Describe(step));
  }

  const PressCourse& view_;
  rt::PaintBox* picture_ = nullptr;
  QLineEdit* field_;
  QLabel* figures_;
  bool active_ = false;
};

}  // namespace

PressCourse::PressCourse(Classification press) : press_(std::move(press)) {}

int64_t PressCourse::Count() const { return static_cast<int64_t>(press_.course.steps.size()); }

int64_t PressCourse::FiguresStep() const {
  for (int64_t step = 0; step < Count(); ++step)
    if (Kind(step) == CourseStep::Figures) return step;
  return -1;
}

QStringList PressCourse::Columns() const {
  return {Q(rt::Tr("probclass", "Этап")), Q(rt::Tr("probclass", "Числа"))};
}

QStringList PressCourse::Row(int64_t step) const {
  const Classification& r = press_;
  const Estimates& e = r.estimates;
  switch (Kind(step)) {
    case CourseStep::Message:
      return {Q(rt::Tr("probclass", "Сообщение")), rt::Translated("probclass", kPriorsRejectedText)};
    case CourseStep::Samples:
      return {Q(rt::Tr("probclass", "Выборки")),
              Q(rt::Fill(rt::Tr("probclass", "m1 = %1, s1 = %2; m2 = %3, s2 = %4"),
                         {Num(e.class1.mu), Num(e.class1.sigma), Num(e.class2.mu),
                          Num(e.class2.sigma)}))};
    case CourseStep::Densities:
      return {Q(rt::Tr("probclass", "Взвешенные плотности")),
              Q(rt::Fill("p(C1) = %1, p(C2) = %2", {Num(r.p1), Num(r.p2)}))};
    case CourseStep::Threshold:
      return {Q(rt::Tr("probclass", "Порог")), Q("T = " + Num(r.scan.threshold))};
    case CourseStep::Miss:
      return {Q(rt::Tr("probclass", "Сумма пропуска")), Q(Num(r.missSum))};
    case CourseStep::Figures:
      return {Q(rt::Tr("probclass", "Ошибки")),
              Q(Num(r.figures.falseAlarm) + "; " + Num(r.figures.miss) + "; " +
                Num(r.figures.total))};
    case CourseStep::Failure:
      return {Q(rt::Tr("probclass", "Ошибка")), Q(FailureText(*r.failure))};
  }
  return {};
}

QString PressCourse::Details(int64_t step) const {
  const Classification& r = press_;
  const Estimates& e = r.estimates;
  std::string text;
  const auto line = [&text](const std::string& s) { text += s + "\n"; };
  switch (Kind(step)) {
    case CourseStep::Message:
      line(rt::Fill(rt::Tr("probclass", "p(C1) = %1, p(C2) = %2"), {Num(r.p1), Num(r.p2)}));
      line(rt::Translated("probclass", kPriorsRejectedText).toStdString());
      break;
    case CourseStep::Samples:
      line(rt::Fill(rt::Tr("probclass", "Объём каждой выборки: %1"), {rt::IntToStr(kSampleSize)}));
      line(rt::Fill(rt::Tr("probclass", "Класс C1: среднее %1, среднеквадратичное отклонение %2"),
                    {Num(e.class1.mu), Num(e.class1.sigma)}));
      line(rt::Fill(rt::Tr("probclass", "Класс C2: среднее %1, среднеквадратичное отклонение %2"),
                    {Num(e.class2.mu), Num(e.class2.sigma)}));
      break;
    case CourseStep::Densities:
      line(rt::Fill(rt::Tr("probclass", "p(C1) = %1, p(C2) = %2"), {Num(r.p1), Num(r.p2)}));
      line(rt::Fill(rt::Tr("probclass", "Наибольшее значение p(C1)·f1(x): %1 при x = %2"),
                    {Peak(r.p1, e.class1), Num(e.class1.mu)}));
      line(rt::Fill(rt::Tr("probclass", "Наибольшее значение p(C2)·f2(x): %1 при x = %2"),
                    {Peak(r.p2, e.class2), Num(e.class2.mu)}));
      break;
    case CourseStep::Threshold: {
      line(rt::Fill(rt::Tr("probclass", "Сканирование от %1 с шагом %2"),
                    {Num(kScanStart), Num(kStep)}));
      line(rt::Fill(rt::Tr("probclass", "Порог T = %1"), {Num(r.scan.threshold)}));
      line(rt::Fill(rt::Tr("probclass", "Сумма ложной тревоги (p(C2)·f2(x)·шаг левее T) = %1"),
                    {Num(r.scan.falseAlarmSum)}));
      const Crossings& c = r.course.crossings;
      if (c.count == 2) {
        line(rt::Fill(rt::Tr("probclass", "Взвешенные плотности пересекаются дважды: при x = %1 и при x = %2"),
                      {Num(c.at[0]), Num(c.at[1])}));
      } else if (c.count == 1) {
        line(rt::Fill(rt::Tr("probclass", "Взвешенные плотности пересекаются при x = %1"),
                      {Num(c.at[0])}));
      }
      break;
    }
    case CourseStep::Miss:
      line(rt::Fill(rt::Tr("probclass", "Сумма пропуска (f1(x)·шаг·p(C1) от T до %1) = %2"),
                    {Num(kMissLimit), Num(r.missSum)}));
      break;
    case CourseStep::Figures: {
      const Figures& f = r.figures;
      if (r.p1 == 0 || r.p2 == 0) {
        line(rt::Fill(rt::Tr("probclass", "При p(C1) = %1 и p(C2) = %2 ошибки не зависят от сумм"),
                      {Num(r.p1), Num(r.p2)}));
        line(rt::Fill(rt::Tr("probclass", "Вероятность ложной тревоги = %1"), {Num(f.falseAlarm)}));
        line(rt::Fill(rt::Tr("probclass", "Вероятность пропуска обнаружения ошибки = %1"),
                      {Num(f.miss)}));
      } else {
        line(rt::Fill(rt::Tr("probclass", "Вероятность ложной тревоги = %1 / %2 = %3"),
                      {Num(r.scan.falseAlarmSum), Num(r.p1), Num(f.falseAlarm)}));
        line(rt::Fill(rt::Tr("probclass", "Вероятность пропуска обнаружения ошибки = %1 / %2 = %3"),
                      {Num(r.missSum), Num(r.p1), Num(f.miss)}));
      }
      line(rt::Fill(rt::Tr("probclass", "Суммарная ошибка классификации = %1 + %2 = %3"),
                    {Num(f.falseAlarm), Num(f.miss), Num(f.total)}));
      break;
    }
    case CourseStep::Failure:
      line(FailureText(*r.failure));
      break;
  }
  if (!text.empty()) text.pop_back();
  return Q(text);
}

void PressCourse::Draw(int64_t step, rt::Canvas& canvas) const {
  // The press's own errors were shown with it: a curve that cannot be computed ends the
  // picture where the main window's ended, and leaves no flag behind.
  const rt::fpu::FlagsKeeper keep;
  rt::fpu::Clear();
  (void)rt::FailureOf([&] { DrawStep(step, canvas); });
}

void PressCourse::DrawStep(int64_t step, rt::Canvas& canvas) const {
  const Classification& r = press_;
  const CourseStep kind = Kind(step);
  if (kind == CourseStep::Message) return;
  if (kind == CourseStep::Failure) {
    DrawResult(r, canvas);
    return;
  }
  DrawFrame(canvas);
  if (kind == CourseStep::Samples) {
    // The densities as estimated, before the priors weigh them.
    DrawDensities(canvas, r.estimates, 1, 1);
    DrawFrame(canvas);
    return;
  }
  const bool moved = kind == CourseStep::Figures && MovedIndex() >= 0;
  const Extended at = moved ? ShownThreshold() : r.scan.threshold;
  if (kind != CourseStep::Densities) ShadeFalseAlarm(canvas, r.estimates, r.p2, at);
  if (kind == CourseStep::Miss || kind == CourseStep::Figures) ShadeMiss(canvas, r.estimates, r.p1, at);
  DrawDensities(canvas, r.estimates, r.p1, r.p2);
  DrawFrame(canvas);
  if (kind == CourseStep::Densities) return;
  DrawThreshold(canvas, r.scan.threshold);
  if (moved) DrawThresholdIn(canvas, at, kMovedColor);
}

std::string PressCourse::Describe(int64_t step) const {
  const Classification& r = press_;
  const std::string curves = rt::Tr(
      "probclass", "Плотности классов C1 (красная) и C2 (синяя), умноженные на p(C1) и p(C2)");
  switch (Kind(step)) {
    case CourseStep::Message:
      return {};
    case CourseStep::Samples:
      return rt::Tr("probclass", "Плотности классов C1 (красная) и C2 (синяя) по выборкам");
    case CourseStep::Densities:
      return curves;
    case CourseStep::Threshold:
      return rt::Fill(rt::Tr("probclass", "%1; порог %2 (зелёная линия); закрашена площадь "
                                          "ложной тревоги под C2 левее порога"),
                      {curves, Num(r.scan.threshold)});
    case CourseStep::Miss:
    case CourseStep::Figures: {
      std::string text = rt::Fill(rt::Tr("probclass", "%1; порог %2 (зелёная линия); закрашены "
                                                      "площади ложной тревоги под C2 левее порога "
                                                      "и пропуска под C1 правее него"),
                                  {curves, Num(r.scan.threshold)});
      if (Kind(step) == CourseStep::Figures && MovedIndex() >= 0) {
        text += rt::Fill(rt::Tr("probclass", "; сдвинутый порог %1 (фиолетовая линия), площади "
                                             "закрашены при нём"),
                         {Num(ShownThreshold())});
      }
      return text;
    }
    case CourseStep::Failure:
      return rt::Fill(rt::Tr("probclass", "Рисунок до ошибки: %1"), {FailureText(*r.failure)});
  }
  return {};
}

void PressCourse::PrepareSums() const {
  // joinable() first: prepared_ is the thread's until it is joined.
  if (preparing_.joinable() || moving_ != nullptr || prepared_ != nullptr) return;
  try {
    preparing_ = std::jthread([this](std::stop_token stop) {
      try {
        auto sums = std::make_unique<ThresholdSums>(press_, stop);
        if (sums->Complete()) prepared_ = std::move(sums);
      } catch (...) {
        // Left to the first move, which builds them itself; an error there shows in its box.
      }
    });
  } catch (const std::system_error&) {
    // No thread to be had: the first move builds them.
  }
}

const ThresholdSums& PressCourse::Sums() const {
  if (moving_ == nullptr) {
    if (preparing_.joinable()) preparing_.join();
    moving_ = std::make_unique<Moving>(prepared_ != nullptr ? std::move(*prepared_) : ThresholdSums(press_));
    prepared_.reset();
  }
  return moving_->sums;
}

Extended PressCourse::ShownThreshold() const {
  // Until the first move the sums are not needed.
  return MovedIndex() >= 0 ? moving_->sums.At(moving_->index) : press_.scan.threshold;
}

int64_t PressCourse::MovedIndex() const { return moving_ != nullptr ? moving_->index : -1; }

void PressCourse::MoveThreshold(int64_t index) const {
  Sums();
  // Back on the program's threshold is no move.
  moving_->index = index == moving_->sums.ProgramIndex() ? -1 : index;
}

QString PressCourse::ThresholdFigures() const {
  const Classification& r = press_;
  const auto figures = [](const std::string& at, const std::optional<Figures>& f) {
    if (!f) return rt::Fill(rt::Tr("probclass", "%1: переполнение при делении сумм"), {at});
    return rt::Fill(rt::Tr("probclass", "%1: ложная тревога %2, пропуск %3, суммарная ошибка %4"),
                    {at, Num(f->falseAlarm), Num(f->miss), Num(f->total)});
  };
  std::string text = figures(
      rt::Fill(rt::Tr("probclass", "При пороге программы %1"), {Num(r.scan.threshold)}), r.figures);
  if (MovedIndex() >= 0) {
    const ThresholdSums& sums = Sums();
    text += "\n" + figures(rt::Fill(rt::Tr("probclass", "При сдвинутом пороге %1"),
                                    {Num(sums.At(moving_->index))}),
                           sums.FiguresAt(moving_->index));
  }
  return Q(text);
}

QWidget* PressCourse::MakeExtra(QWidget* parent) const {
  if (FiguresStep() < 0) return nullptr;
  PrepareSums();
  return new ThresholdPanel(parent, *this);
}

void PressCourse::ShowExtra(QWidget* extra, int64_t step) const {
  if (auto* panel = dynamic_cast<ThresholdPanel*>(extra)) panel->Show(step);
}

}  // namespace probclass
