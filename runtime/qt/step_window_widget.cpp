/*
 * Lets the user walk through the steps of a solution: the table's current row decides which step
 * the picture, details, pass box and optional tool show. Buttons, the pass box and the Home and
 * End keys lead to GoToRow, which moves the table's selection; the selection model's signal then
 * calls Show, and Show calls Redraw. The step on view is kept in shown_ as a step number, not a
 * row, because the filter can give the same step another row. SetCourse swaps the course and has
 * to drop the tool and the background work of the previous one before it lets go of that course.
 */
#include "qt/step_window_widget.h"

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
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "qt/accessibility.h"
#include "qt/background.h"
#include "qt/form_builder.h"
#include "qt/language.h"
#include "qt/main_window.h"
#include "qt/paint_area.h"
#include "qt/picture_menu.h"
#include "qt/step_table.h"

namespace rt {

namespace {

// The context here has to match the one in the QT_TRANSLATE_NOOP marks below, since a Qt
// translation is looked up by context and source text together.
QString Text(const char* source) { return Translated("StepWindow", source); }

// The details of a step, a line each.
QString Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  return QString::fromStdString(text);
}

}  // namespace

// Qt::Window makes this a window of its own although the form is its parent, so the form still
// owns it and deletes it.
StepWindow::StepWindow(QWidget* form, const QString& hint, QSize pictureSize)
    : QWidget(form, Qt::Window), form_(form) {
  // The object names are more than labels: GoldenLog::TakeSteps finds StepTable, StepDetails and
  // StepPicture by them, and the names of other controls go into its records.
  setObjectName("StepWindow");
  // Closing only hides the window, so the course, the tool and the current row are still there
  // when it is shown again.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setFont(WindowFont());

  hint_ = new QLabel(hint, this);
  hint_->setObjectName("StepHint");
  hint_->setWordWrap(true);

  model_ = new StepTable(this);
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
  table_->setToolTip(Text(QT_TRANSLATE_NOOP(
      "StepWindow", "Шаги решения по порядку; Ctrl+C копирует выделенные шаги таблицей")));
  table_->installEventFilter(this);
  // Clicks, arrow keys and GoToRow all reach Show through this signal. setModel() gives the view a
  // new selection model, so the connection has to come after it; later courses change the contents
  // of model_, never the model object. The current index is invalid when no row is current, and
  // then nothing new is shown.
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            if (current.isValid()) Show(model_->StepAt(current.row()));
          });

  changesOnly_ = new QCheckBox(Text(QT_TRANSLATE_NOOP("StepWindow", "Только изменения")), this);
  changesOnly_->setObjectName("ChangesOnly");
  changesOnly_->setToolTip(Text(
      QT_TRANSLATE_NOOP("StepWindow", "Показывать только шаги, на которых что-то изменилось")));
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
  // Adds a button to the row in the order of the calls. The references it captures live only as
  // long as the constructor, while `go` is copied into the connection and must therefore capture
  // nothing but `this`.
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
  // No bounds are checked here because GoToRow clamps: on row 0 this asks for -1 and stays at 0.
  // With no current row CurrentRow() is -1, so the next-step button asks for row 0.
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
  picture_->setToolTip(
      Text(QT_TRANSLATE_NOOP("StepWindow", "Состояние на этом шаге; Ctrl+C копирует рисунок")));
  OfferPicture(picture_);
  // Input on the picture goes on to the course's tool.
  picture_->installEventFilter(this);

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
  // The picture has a fixed size, so the spare width goes to the table's side.
  layout->addLayout(left, 1);
  layout->addLayout(right_);
  // Room for the table beside the picture and the details below it, with a lower limit: a 640 x
  // 480 picture gives 1100 x 720, a 400 x 300 one stays at 900 x 600.
  resize(std::max(900, pictureSize.width() + 460), std::max(600, pictureSize.height() + 240));
  // From the table straight to the numbers of its step, then the picture and the buttons.
  setTabOrder(table_, details_);
  setTabOrder(details_, picture_);

  // Ctrl+T and F1 work here as in the main window.
  auto* again = new QAction(this);
  again->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  connect(again, &QAction::triggered, this, [this] {
    raise();
    activateWindow();
  });
  addAction(again);
  auto* help = new QAction(this);
  help->setShortcut(QKeySequence::HelpContents);
  connect(help, &QAction::triggered, this, [this] { ShowMethodHelp(form_->window()); });
  addAction(help);
  auto* close = new QAction(this);
  // A plain QWidget does not close on Escape as a QDialog does, hence the action.
  close->setShortcut(QKeySequence(Qt::Key_Escape));
  connect(close, &QAction::triggered, this, &QWidget::close);
  addAction(close);

  // Brings the window into its state without a course, with the hint visible. It comes last
  // because it touches the widgets made above.
  SetCourse(nullptr, {});
}

// Both are also children of this widget, but QWidget's destructor deletes children only after the
// members, source_ among them, are gone. Deleting them here lets them end while the course is
// still held.
StepWindow::~StepWindow() {
  delete ahead_;
  delete tool_;
}

// The order matters: the old tool and the old work go first, while source_ still holds their
// course, and source_ is replaced only after that.
void StepWindow::SetCourse(std::shared_ptr<const StepSource> source, const ToolMaker& tool) {
  if (tool_ != nullptr) {
    delete tool_;
    tool_ = nullptr;
  }
  // The work ahead of the course shown before is no longer wanted: stopped and waited for.
  delete ahead_;
  ahead_ = nullptr;
  const bool any = source != nullptr;
  hint_->setVisible(!any);
  changesOnly_->setVisible(any && source->OffersChanges());
  const int32_t passes = any ? source->PassCount() : 0;
  passLabel_->setVisible(passes > 0);
  pass_->setVisible(passes > 0);
  {
    // Changing the range can change the value, and the signal would call GoToPass while model_
    // still has the previous course.
    const QSignalBlocker quiet(pass_);
    pass_->setRange(passes > 0 ? 1 : 0, std::max(passes, 0));
  }
  if (any && tool) {
    // The maker may return null; the course is then shown without a tool and draws its own
    // picture.
    tool_ = tool(this);
    if (tool_ != nullptr) {
      // Lets the tool have the current step drawn again when its own state changes. Capturing
      // `this` is sound because the window deletes the tool before it goes itself.
      tool_->redraw_ = [this] { Redraw(); };
      // Index 1 is the place between the picture and the details; the previous tool has been
      // deleted by now, so the index stays right.
      right_->insertWidget(1, tool_);
      // Arrow keys reach PictureEvent only when the picture can hold the focus.
      if (tool_->TakesKeys()) picture_->setFocusPolicy(Qt::StrongFocus);
    }
  }
  source_ = std::move(source);
  model_->Set(source_, changesOnly_->isChecked());
  // Without this, a new course whose last step has the same number as the step shown would look up
  // to date to GoToRow: after two courses of 10 steps shown_ would be 9 both times.
  shown_ = -1;
  table_->resizeColumnToContents(0);
  // Reset here because GoToRow returns at once when the course has no rows, and the old details
  // would otherwise stay on view.
  picture_->Repaint();
  DescribePicture(picture_, {});
  details_->clear();
  GoToRow(model_->Rows() - 1);
}

// The title is put together only here, so it follows a change of the main window's title only when
// this is called again.
void StepWindow::Refresh() {
  setWindowTitle(Text(kCourseTitle) + QStringLiteral(" — ") + form_->window()->windowTitle());
}

// Watches the table, the picture and the form's top-level window. Returning true keeps the event
// from the watched widget; everything else goes on as usual.
bool StepWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == table_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Taken before the view sees it, since QAbstractItemView's own copy takes only the current
    // cell.
    if (key->matches(QKeySequence::Copy)) {
      CopySelectedSteps();
      return true;
    }
    // Home and End go to the first and the last step, not to the row's first and last cell.
    if (key->key() == Qt::Key_Home && key->modifiers() == Qt::NoModifier) {
      GoToRow(0);
      return true;
    }
    // Only the bare key is taken: with Shift or Ctrl it goes on to the table, which can extend the
    // selection with it.
    if (key->key() == Qt::Key_End && key->modifiers() == Qt::NoModifier) {
      GoToRow(model_->Rows() - 1);
      return true;
    }
  }
  if (watched == picture_ && PictureEvent(event)) return true;
  // This window closes along with the main one, whose close event is not consumed and takes its
  // normal course.
  if (watched == form_->window() && event->type() == QEvent::Close) close();
  return QWidget::eventFilter(watched, event);
}

// The form's top-level window is asked for anew because it can change when the form gets another
// parent. eventFilter compares with form_->window() too, so a window followed earlier no longer
// closes this one.
void StepWindow::FollowMainWindow() {
  if (followed_ == form_->window()) return;
  followed_ = form_->window();
  followed_->installEventFilter(this);
}

int StepWindow::CurrentRow() const {
  return table_->currentIndex().isValid() ? table_->currentIndex().row() : -1;
}

void StepWindow::GoToRow(int row) {
  const int rows = model_->Rows();
  if (rows == 0) return;
  row = std::clamp(row, 0, rows - 1);
  const QModelIndex index = model_->index(row, 0);
  // When the row changes, this already runs Show through currentRowChanged, so shown_ is up to
  // date at the check below and the step is not drawn twice.
  table_->selectionModel()->setCurrentIndex(
      index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  table_->scrollTo(index);
  // Choosing the row already current shows it anyway (a new course of the same length).
  if (shown_ != model_->StepAt(row)) Show(model_->StepAt(row));
}

// Finds the first step whose pass is not below `pass`. With passes 1 1 1 2 2 3 and pass 2, the
// range 0..6 narrows to 0..3, 2..3 and 3..3, which gives step 3. It relies on PassOf never
// decreasing.
void StepWindow::GoToPass(int pass) {
  const StepSource* source = model_->Source();
  if (source == nullptr || source->PassCount() == 0) return;
  // Passes grow with the steps: the first step of the pass by halving.
  int64_t low = 0, high = source->Count();
  while (low < high) {
    const int64_t middle = low + (high - low) / 2;
    if (source->PassOf(middle) < pass)
      low = middle + 1;
    else
      high = middle;
  }
  // A pass beyond the last one leaves low at Count(), one past the end, hence the min. RowOf is
  // needed because rows and steps are numbered differently while the filter is on.
  GoToRow(model_->RowOf(std::min(low, source->Count() - 1)));
}

void StepWindow::Refilter() {
  // Remembered before the rows are replaced, as a change of the current row could alter shown_ on
  // the way.
  const int64_t step = shown_;
  model_->Set(source_, changesOnly_->isChecked());
  // With no row left (no step changed anything) the step stays shown, to be found again.
  if (step >= 0) GoToRow(model_->RowOf(step));
}

void StepWindow::Show(int64_t step) {
  const StepSource* source = model_->Source();
  if (source == nullptr) return;
  // Set before the tool and the drawing are called: Redraw draws the step in shown_, and the tool
  // can ask for a redraw at any time through redraw_.
  shown_ = step;
  details_->setPlainText(Joined(source->Details(step)));
  if (tool_ != nullptr) tool_->Show(step);
  Redraw();
  // Not isVisible(): that is false while the window itself is closed.
  if (!pass_->isHidden()) {
    // The box only follows the step here. Unblocked, the signal would call GoToPass and throw the
    // user from the middle of a pass back to its first step.
    const QSignalBlocker quiet(pass_);
    pass_->setValue(source->PassOf(step));
  }
}

void StepWindow::Redraw() {
  const StepSource* source = model_->Source();
  // A redraw asked for before any step is shown has nothing to draw.
  if (source == nullptr || shown_ < 0) return;
  picture_->Repaint();
  if (tool_ != nullptr)
    tool_->Draw(shown_, picture_->canvas());
  else
    source->Draw(shown_, picture_->canvas());
  picture_->update();
  // Begun after a first drawing and kept until SetCourse, so a course gets at most one runner. An
  // empty function means there is no work, and the course is asked again at the next redraw.
  if (ahead_ == nullptr) {
    if (StepSource::AheadWork work = source->WorkAhead(picture_->canvas().Fineness()))
      ahead_ = new BackgroundRunner<bool>(this, std::move(work), {});
  }
  // Renewed with each drawing, because a tool's description may depend on its state and not just
  // on the step.
  DescribePicture(picture_, tool_ != nullptr ? tool_->Describe(shown_) : source->Describe(shown_));
}

// Translates a mouse or key event on the picture into a PictureInput for the tool. False, also
// without a tool or a step, leaves the event to the picture itself.
bool StepWindow::PictureEvent(QEvent* event) {
  if (tool_ == nullptr || shown_ < 0) return false;
  PictureInput input;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (event->type() == QEvent::MouseMove) {
        // A move event has no button that caused it, so the buttons held down are tested; press
        // and release below name their button.
        if ((mouse->buttons() & Qt::LeftButton) == 0) return false;
        input.kind = PictureInput::Kind::Drag;
      } else {
        if (mouse->button() != Qt::LeftButton) return false;
        input.kind = event->type() == QEvent::MouseButtonPress ? PictureInput::Kind::Press
                                                               : PictureInput::Kind::Release;
      }
      input.x = mouse->position().x();
      input.y = mouse->position().y();
      break;
    }
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      switch (key->key()) {
        case Qt::Key_Left:
          input.key = PictureInput::Key::Left;
          break;
        case Qt::Key_Right:
          input.key = PictureInput::Key::Right;
          break;
        case Qt::Key_Up:
          input.key = PictureInput::Key::Up;
          break;
        case Qt::Key_Down:
          input.key = PictureInput::Key::Down;
          break;
        default:
          // Keys other than the arrows pass through, so Tab still moves the focus.
          return false;
      }
      input.kind = PictureInput::Kind::Key;
      input.shift = (key->modifiers() & Qt::ShiftModifier) != 0;
      break;
    }
    default:
      return false;
  }
  return tool_->Input(shown_, input);
}

// Puts the header and the selected steps on the clipboard as tab-separated lines, a form that
// spreadsheets paste as cells.
void StepWindow::CopySelectedSteps() {
  std::vector<int> rows;
  for (const QModelIndex& index : table_->selectionModel()->selectedRows())
    rows.push_back(index.row());
  // A Ctrl+click can leave a current row with nothing selected; that row is copied then.
  if (rows.empty() && table_->currentIndex().isValid())
    rows.push_back(table_->currentIndex().row());
  // selectedRows() promises no order, while the copy should follow the order of the steps.
  std::sort(rows.begin(), rows.end());
  QString text = model_->Header().join('\t') + '\n';
  for (const int row : rows) text += model_->Cells(row).join('\t') + '\n';
  QApplication::clipboard()->setText(text);
}

}  // namespace rt
