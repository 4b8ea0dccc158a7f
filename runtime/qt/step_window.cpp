#include "qt/step_window.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "qt/accessibility.h"
#include "qt/form_builder.h"
#include "qt/language.h"
#include "qt/main_window.h"
#include "qt/paint_area.h"
#include "qt/picture_menu.h"

namespace rt {

namespace {

QString Text(const char* source) { return Translated("StepWindow", source); }

// The steps as table rows: all of them, or only those that changed something.
class CourseModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  void Set(std::shared_ptr<const CourseView> view, bool changesOnly) {
    beginResetModel();
    view_ = std::move(view);
    shown_.clear();
    filtered_ = changesOnly && view_ != nullptr && view_->OffersChanges();
    if (filtered_)
      for (int64_t step = 0; step < view_->Count(); ++step)
        if (view_->Changes(step)) shown_.push_back(step);
    columns_ = view_ != nullptr ? view_->Columns() : QStringList();
    cachedStep_ = -1;
    endResetModel();
  }
  const CourseView* View() const { return view_.get(); }
  int Rows() const {
    if (view_ == nullptr) return 0;
    return static_cast<int>(filtered_ ? static_cast<int64_t>(shown_.size()) : view_->Count());
  }
  int64_t StepAt(int row) const { return filtered_ ? shown_[static_cast<size_t>(row)] : row; }
  // The row that shows `step`, or the nearest one before it (0 when none).
  int RowOf(int64_t step) const {
    if (!filtered_) return static_cast<int>(step);
    const auto it = std::upper_bound(shown_.begin(), shown_.end(), step);
    return it == shown_.begin() ? 0 : static_cast<int>(it - shown_.begin() - 1);
  }
  QStringList Header() const { return QStringList{QStringLiteral("№")} + columns_; }
  QStringList Cells(int row) const {
    const int64_t step = StepAt(row);
    return QStringList{QString::number(step + 1)} + RowOfStep(step);
  }

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Rows(); }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size()) + 1;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    const int64_t step = StepAt(index.row());
    if (index.column() == 0) return QString::number(step + 1);
    const QStringList& cells = RowOfStep(step);
    return index.column() - 1 < cells.size() ? cells[index.column() - 1] : QString();
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    const QStringList header = Header();
    return section < header.size() ? header[section] : QVariant();
  }

 private:
  // The cells of a step are made once for all its columns.
  const QStringList& RowOfStep(int64_t step) const {
    if (step != cachedStep_) {
      cachedRow_ = view_->Row(step);
      cachedStep_ = step;
    }
    return cachedRow_;
  }

  std::shared_ptr<const CourseView> view_;
  bool filtered_ = false;
  std::vector<int64_t> shown_;
  QStringList columns_;
  mutable int64_t cachedStep_ = -1;
  mutable QStringList cachedRow_;
};

class StepWindow : public QWidget {
 public:
  StepWindow(QWidget* form, const QString& hint, QSize pictureSize)
      : QWidget(form, Qt::Window), form_(form) {
    setObjectName("StepWindow");
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFont(WindowFont());

    hint_ = new QLabel(hint, this);
    hint_->setObjectName("StepHint");
    hint_->setWordWrap(true);

    model_ = new CourseModel(this);
    table_ = new QTableView(this);
    table_->setObjectName("StepTable");
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    // Tab leaves the table for the controls after it (the arrows move through the steps).
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    // Long courses: rows of one height, so that a million of them cost nothing to lay out.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setAccessibleName(Text(QT_TRANSLATE_NOOP("StepWindow", "Шаги")));
    table_->setToolTip(Text(QT_TRANSLATE_NOOP("StepWindow",
        "Шаги решения по порядку; Ctrl+C копирует выделенные шаги таблицей")));
    table_->installEventFilter(this);
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
              if (current.isValid()) Show(model_->StepAt(current.row()));
            });

    changesOnly_ = new QCheckBox(Text(QT_TRANSLATE_NOOP("StepWindow", "Только изменения")), this);
    changesOnly_->setObjectName("ChangesOnly");
    changesOnly_->setToolTip(Text(QT_TRANSLATE_NOOP("StepWindow",
        "Показывать только шаги, на которых что-то изменилось")));
    connect(changesOnly_, &QCheckBox::toggled, this, [this] { Refilter(); });
    passLabel_ = new QLabel(Text(QT_TRANSLATE_NOOP("StepWindow", "Проход:")), this);
    pass_ = new QSpinBox(this);
    pass_->setObjectName("PassBox");
    pass_->setToolTip(Text(QT_TRANSLATE_NOOP("StepWindow", "Перейти к первому шагу прохода")));
    passLabel_->setBuddy(pass_);
    pass_->setAccessibleName(Text(QT_TRANSLATE_NOOP("StepWindow", "Проход")));
    connect(pass_, &QSpinBox::valueChanged, this, [this](int pass) { GoToPass(pass); });
    auto* filters = new QHBoxLayout;
    filters->addWidget(changesOnly_);
    filters->addStretch();
    filters->addWidget(passLabel_);
    filters->addWidget(pass_);

    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* name, const char* text, const char* tip, auto go) {
      auto* b = new QPushButton(Text(text), this);
      b->setObjectName(name);
      b->setToolTip(Text(tip));
      connect(b, &QPushButton::clicked, this, go);
      buttons->addWidget(b);
      return b;
    };
    button("FirstStep", kFirstStepText, QT_TRANSLATE_NOOP("StepWindow", "Первый шаг"),
           [this] { GoToRow(0); });
    button("PreviousStep", kPreviousStepText, QT_TRANSLATE_NOOP("StepWindow", "Предыдущий шаг"),
           [this] { GoToRow(CurrentRow() - 1); });
    button("NextStep", kNextStepText, QT_TRANSLATE_NOOP("StepWindow", "Следующий шаг"),
           [this] { GoToRow(CurrentRow() + 1); });
    button("LastStep", kLastStepText, QT_TRANSLATE_NOOP("StepWindow", "Последний шаг"),
           [this] { GoToRow(model_->Rows() - 1); });

    picture_ = new PaintBox(this, clWhite, WindowFont());
    picture_->setObjectName("StepPicture");
    picture_->setFixedSize(pictureSize);
    NamePicture(picture_, Text(QT_TRANSLATE_NOOP("StepWindow", "Рисунок шага")));
    picture_->setToolTip(Text(QT_TRANSLATE_NOOP("StepWindow",
        "Состояние на этом шаге; Ctrl+C копирует рисунок")));
    OfferPicture(picture_);

    details_ = new QPlainTextEdit(this);
    details_->setObjectName("StepDetails");
    details_->setReadOnly(true);
    details_->setAccessibleName(Text(QT_TRANSLATE_NOOP("StepWindow", "Подробности шага")));
    details_->setToolTip(Text(QT_TRANSLATE_NOOP("StepWindow", "Все числа текущего шага")));

    auto* left = new QVBoxLayout;
    left->addWidget(hint_);
    left->addWidget(table_, 1);
    left->addLayout(filters);
    left->addLayout(buttons);
    right_ = new QVBoxLayout;
    right_->addWidget(picture_);
    right_->addWidget(details_, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right_);
    resize(std::max(900, pictureSize.width() + 460), std::max(600, pictureSize.height() + 240));
    // From the table straight to the numbers of its step, then the picture and the buttons.
    setTabOrder(table_, details_);
    setTabOrder(details_, picture_);

    // Ctrl+T and F1 work here as in the main window.
    auto* again = new QAction(this);
    again->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(again, &QAction::triggered, this, [this] { raise(); activateWindow(); });
    addAction(again);
    auto* help = new QAction(this);
    help->setShortcut(QKeySequence::HelpContents);
    connect(help, &QAction::triggered, this, [this] { ShowMethodHelp(form_->window()); });
    addAction(help);
    auto* close = new QAction(this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    SetCourse(nullptr);
  }

  // The program's own controls refer to the course: they go before it does.
  ~StepWindow() override { delete extra_; }

  void SetCourse(std::shared_ptr<const CourseView> view) {
    if (extra_ != nullptr) {
      delete extra_;
      extra_ = nullptr;
    }
    const bool any = view != nullptr;
    hint_->setVisible(!any);
    changesOnly_->setVisible(any && view->OffersChanges());
    const int32_t passes = any ? view->PassCount() : 0;
    passLabel_->setVisible(passes > 0);
    pass_->setVisible(passes > 0);
    {
      const QSignalBlocker quiet(pass_);
      pass_->setRange(passes > 0 ? 1 : 0, std::max(passes, 0));
    }
    if (any) {
      extra_ = view->MakeExtra(this);
      if (extra_ != nullptr) right_->insertWidget(1, extra_);
    }
    view_ = std::move(view);
    model_->Set(view_, changesOnly_->isChecked());
    shown_ = -1;
    table_->resizeColumnToContents(0);
    picture_->Repaint();
    DescribePicture(picture_, {});
    details_->clear();
    GoToRow(model_->Rows() - 1);
  }

  void Refresh() { setWindowTitle(Text(kCourseTitle) + QStringLiteral(" — ") + form_->window()->windowTitle()); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == table_ && event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->matches(QKeySequence::Copy)) {
        CopySelectedSteps();
        return true;
      }
      // Home and End go to the first and the last step, not to the row's first and last cell.
      if (key->key() == Qt::Key_Home && key->modifiers() == Qt::NoModifier) {
        GoToRow(0);
        return true;
      }
      if (key->key() == Qt::Key_End && key->modifiers() == Qt::NoModifier) {
        GoToRow(model_->Rows() - 1);
        return true;
      }
    }
    if (watched == form_->window() && event->type() == QEvent::Close) close();
    return QWidget::eventFilter(watched, event);
  }

 public:
  void FollowMainWindow() {
    if (followed_ == form_->window()) return;
    followed_ = form_->window();
    followed_->installEventFilter(this);
  }

 private:
  int CurrentRow() const { return table_->currentIndex().isValid() ? table_->currentIndex().row() : -1; }

  void GoToRow(int row) {
    const int rows = model_->Rows();
    if (rows == 0) return;
    row = std::clamp(row, 0, rows - 1);
    const QModelIndex index = model_->index(row, 0);
    table_->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table_->scrollTo(index);
    // Choosing the row already current shows it anyway (a new course of the same length).
    if (shown_ != model_->StepAt(row)) Show(model_->StepAt(row));
  }

  void GoToPass(int pass) {
    const CourseView* view = model_->View();
    if (view == nullptr || view->PassCount() == 0) return;
    // Passes grow with the steps: the first step of the pass by halving.
    int64_t low = 0, high = view->Count();
    while (low < high) {
      const int64_t middle = low + (high - low) / 2;
      if (view->PassOf(middle) < pass) low = middle + 1;
      else high = middle;
    }
    GoToRow(model_->RowOf(std::min(low, view->Count() - 1)));
  }

  void Refilter() {
    const int64_t step = shown_;
    model_->Set(view_, changesOnly_->isChecked());
    // With no row left (no step changed anything) the step stays shown, to be found again.
    if (step >= 0) GoToRow(model_->RowOf(step));
  }

  void Show(int64_t step) {
    const CourseView* view = model_->View();
    if (view == nullptr) return;
    shown_ = step;
    details_->setPlainText(view->Details(step));
    picture_->Repaint();
    view->Draw(step, picture_->canvas());
    picture_->update();
    DescribePicture(picture_, view->Describe(step));
    if (extra_ != nullptr) view->ShowExtra(extra_, step);
    // Not isVisible(): that is false while the window itself is closed.
    if (!pass_->isHidden()) {
      const QSignalBlocker quiet(pass_);
      pass_->setValue(view->PassOf(step));
    }
  }

  void CopySelectedSteps() {
    std::vector<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows()) rows.push_back(index.row());
    if (rows.empty() && table_->currentIndex().isValid()) rows.push_back(table_->currentIndex().row());
    std::sort(rows.begin(), rows.end());
    QString text = model_->Header().join('\t') + '\n';
    for (const int row : rows) text += model_->Cells(row).join('\t') + '\n';
    QApplication::clipboard()->setText(text);
  }

 private:
  std::shared_ptr<const CourseView> view_;
  QWidget* form_;
  QWidget* followed_ = nullptr;
  QLabel* hint_;
  CourseModel* model_;
  QTableView* table_;
  QCheckBox* changesOnly_;
  QLabel* passLabel_;
  QSpinBox* pass_;
  PaintBox* picture_;
  QPlainTextEdit* details_;
  QVBoxLayout* right_;
  QWidget* extra_ = nullptr;
  int64_t shown_ = -1;
};

// What the form keeps between presses: the last course and, once opened, the window.
class CourseOffer : public QObject {
 public:
  CourseOffer(QWidget* form, QString hint, QSize picture)
      : QObject(form), form_(form), hint_(std::move(hint)), picture_(picture) {
    setObjectName("CourseOffer");
  }
  StepWindow* Window() {
    if (window_ == nullptr) {
      window_ = new StepWindow(form_, hint_, picture_);
      if (course_ != nullptr) window_->SetCourse(course_);
    }
    window_->FollowMainWindow();
    window_->Refresh();
    return window_;
  }
  void Set(std::shared_ptr<const CourseView> course) {
    course_ = std::move(course);
    if (window_ != nullptr) window_->SetCourse(course_);
  }

 private:
  QWidget* form_;
  QString hint_;
  QSize picture_;
  std::shared_ptr<const CourseView> course_;
  StepWindow* window_ = nullptr;
};

CourseOffer* OfferOf(QWidget* form) {
  return dynamic_cast<CourseOffer*>(form->findChild<QObject*>("CourseOffer", Qt::FindDirectChildrenOnly));
}

}  // namespace

void OfferCourse(QWidget* form, const QString& hint, QSize picture) {
  new CourseOffer(form, hint, picture);
  auto* action = new QAction(Text(kCourseMenuText), form);
  action->setObjectName("CourseAction");
  action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  action->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(action, &QAction::triggered, form, [form] { OpenCourse(form); });
  form->addAction(action);
}

void ShowCourse(QWidget* form, std::shared_ptr<const CourseView> course) {
  if (CourseOffer* offer = OfferOf(form)) offer->Set(std::move(course));
}

QWidget* OpenCourse(QWidget* form) {
  CourseOffer* offer = OfferOf(form);
  if (offer == nullptr) return nullptr;
  StepWindow* window = offer->Window();
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace rt
