#include "controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPalette>
#include <QPointer>
#include <QTextBlock>
#include <algorithm>

#include "paintbox.h"

namespace rt {

namespace {

template <class W>
W* Place(W* w, const char* name, Bounds b) {
  w->setObjectName(name);
  w->setGeometry(b.left, b.top, b.width, b.height);
  return w;
}

// Breaks a caption at blanks so that each line fits the width.
QString Wrapped(const QString& caption, const QFontMetrics& metrics, int width) {
  if (metrics.horizontalAdvance(caption) <= width) return caption;
  QStringList lines;
  QString line;
  for (const QString& word : caption.split(' ', Qt::SkipEmptyParts)) {
    const QString candidate = line.isEmpty() ? word : line + ' ' + word;
    if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
      lines << line;
      line = word;
    } else {
      line = candidate;
    }
  }
  if (!line.isEmpty()) lines << line;
  return lines.join('\n');
}

// Return, or Enter on the keypad, without Shift, Ctrl or Alt.
bool IsEnter(const QKeyEvent* event) {
  return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
         (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool IsTab(const QKeyEvent* event) {
  return event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
}

// Shift+Tab arrives as Backtab, Ctrl+Shift+Tab sometimes as Tab with Shift held.
bool Forward(const QKeyEvent* event) {
  return event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier);
}

// Without a dialog around it, a push button ignores Enter unless it is a default button.
class PushButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (IsEnter(event)) {
      click();
      return;
    }
    QPushButton::keyPressEvent(event);
  }
};

// Screen readers get the window, the paint areas and the framed radio buttons through these
// properties, read by one accessibility factory: a role of its own, or the frame to belong to.
constexpr char kRoleProperty[] = "rtAccessibleRole";
constexpr char kFrameProperty[] = "rtFrame";

// The interfaces the factory makes, told apart from those Qt made before.
class OwnAccessible : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;
};

// A radio button belonging to the group of the frame it lies over: the frame is its label, as a
// group box is for the radio buttons inside it. Otherwise it reads as Qt reads radio buttons.
class FramedRadioButton : public OwnAccessible {
 public:
  FramedRadioButton(QRadioButton* button, const QGroupBox* frame)
      : OwnAccessible(button, QAccessible::RadioButton), frame_(frame) {}

  QString text(QAccessible::Text t) const override {
    // Not the widget's default: that would name it after a group box it lies in.
    if (t == QAccessible::Name) {
      const QString name = Button()->accessibleName();
      return name.isEmpty() ? QString(Button()->text()).remove('&') : name;
    }
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Button()->isChecked();
    state.pressed = Button()->isDown();
    return state;
  }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto relations = QAccessibleWidget::relations(match);
    if ((match & QAccessible::Label) && frame_ != nullptr) {
      QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(
          const_cast<QGroupBox*>(frame_.data()));
      if (frame != nullptr) relations.prepend({frame, QAccessible::Label});
    }
    return relations;
  }
  QStringList actionNames() const override {
    QStringList names;
    if (Button()->isEnabled()) names << toggleAction();
    return names + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == toggleAction() || action == pressAction()) {
      Button()->setFocus();
      Button()->click();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  QRadioButton* Button() const { return static_cast<QRadioButton*>(widget()); }

  QPointer<const QGroupBox> frame_;
};

QAccessibleInterface* AccessibleFactory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  if (const QVariant role = widget->property(kRoleProperty); role.isValid())
    return new OwnAccessible(widget, static_cast<QAccessible::Role>(role.toInt()));
  const auto* frame =
      qobject_cast<const QGroupBox*>(widget->property(kFrameProperty).value<QObject*>());
  auto* radio = qobject_cast<QRadioButton*>(widget);
  if (frame != nullptr && radio != nullptr) return new FramedRadioButton(radio, frame);
  return nullptr;
}

// Marks `widget` for the factory. Qt has already made and kept an interface for it (any change
// of its text asks for one), so that one is dropped and the next request goes to the factory.
void UseOwnAccessible(QWidget* widget, const char* property, const QVariant& value) {
  QAccessible::installFactory(AccessibleFactory);  // once: Qt ignores it when installed
  widget->setProperty(property, value);
  QAccessibleInterface* old = QAccessible::queryAccessibleInterface(widget);
  if (old != nullptr && dynamic_cast<OwnAccessible*>(old) == nullptr)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
}

}  // namespace

QColor ToQColor(Color c) { return QColor(c.r, c.g, c.b); }

QFont WindowFont() {
  QFont font;
  // Liberation Sans comes close to Tahoma's widths, so texts keep to their places.
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  return font;
}

void SetupForm(QWidget* form, const QString& caption, int clientWidth, int clientHeight) {
  form->setObjectName("Form1");
  form->setWindowTitle(caption);
  form->setFont(WindowFont());
  QPalette palette = form->palette();
  palette.setColor(QPalette::Window, ToQColor(clBtnFace));
  form->setPalette(palette);
  form->setAutoFillBackground(true);
  form->setFixedSize(clientWidth, clientHeight);
  form->move(0, 0);
  // A plain widget would be read as a filler, not as the program's window.
  UseOwnAccessible(form, kRoleProperty, static_cast<int>(QAccessible::Window));
}

QLabel* MakeLabel(QWidget* parent, const char* name, Bounds b, const QString& caption) {
  auto* label = Place(new QLabel(caption, parent), name, b);
  const QSize hint = label->sizeHint();
  label->resize(std::max(b.width, hint.width()), std::max(b.height, hint.height()));
  return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, Bounds b) {
  return Place(new QLineEdit(parent), name, b);
}

QPushButton* MakeButton(QWidget* parent, const char* name, Bounds b, const QString& caption) {
  auto* button = Place(new PushButton(parent), name, b);
  button->setText(Wrapped(caption, button->fontMetrics(), b.width - 8));
  button->setAccessibleName(caption);
  return button;
}

QRadioButton* MakeRadioButton(QWidget* parent, const char* name, Bounds b,
                              const QString& caption) {
  auto* radio = Place(new QRadioButton(caption, parent), name, b);
  // Like a label, a radio button never cuts its caption off.
  radio->resize(std::max(b.width, radio->sizeHint().width()), b.height);
  return radio;
}

void Uncheck(QRadioButton* button) {
  // A checked auto-exclusive button refuses to be unchecked directly.
  const bool exclusive = button->autoExclusive();
  button->setAutoExclusive(false);
  button->setChecked(false);
  button->setAutoExclusive(exclusive);
}

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, Bounds b, const QString& caption) {
  auto* box = Place(new QGroupBox(caption, parent), name, b);
  // Unnamed, a box within a box would be read by the outer box's caption.
  box->setAccessibleName(caption);
  return box;
}

QListWidget* MakeListBox(QWidget* parent, const char* name, Bounds b, const QStringList& items,
                         int itemHeight) {
  auto* list = Place(new QListWidget(parent), name, b);
  list->setUniformItemSizes(true);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (const QString& text : items) {
    auto* item = new QListWidgetItem(text, list);
    item->setSizeHint(QSize(0, itemHeight));
  }
  list->setCurrentRow(-1);
  list->clearSelection();
  return list;
}

QFrame* MakeBevel(QWidget* parent, const char* name, Bounds b) {
  auto* bevel = Place(new QFrame(parent), name, b);
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  bevel->setLineWidth(1);
  return bevel;
}

PaintBox* MakePaintBox(QWidget* parent, const char* name, Bounds b, Color ownColor) {
  return Place(new PaintBox(parent, ownColor, WindowFont()), name, b);
}

void Memo::Clear() { clear(); }

void Memo::AddLine(const std::string& line) { appendPlainText(QString::fromStdString(line)); }

void Memo::AddLines(const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  std::string text = lines.front();
  for (std::size_t i = 1; i < lines.size(); ++i) text += '\n' + lines[i];
  AddLine(text);
}

std::vector<std::string> Memo::Lines() const {
  std::vector<std::string> lines;
  if (document()->isEmpty()) return lines;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
    lines.push_back(block.text().toStdString());
  return lines;
}

void Memo::keyPressEvent(QKeyEvent* event) {
  // Plain Tab never gets here (tabChangesFocus); with Ctrl it would otherwise do nothing.
  if (IsTab(event)) {
    focusNextPrevChild(Forward(event));
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

bool Memo::canInsertFromMimeData(const QMimeData* source) const {
  return source != nullptr && source->hasText() && !source->text().isEmpty();
}

void Memo::insertFromMimeData(const QMimeData* source) {
  if (!canInsertFromMimeData(source)) return;
  insertPlainText(source->text());
}

Memo* MakeMemo(QWidget* parent, const char* name, Bounds b) {
  return Place(new Memo(parent), name, b);
}

StringGrid::StringGrid(QWidget* parent, int columns, int rows, int defaultColWidth,
                       int defaultRowHeight)
    : QTableWidget(rows, columns, parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setDefaultSectionSize(defaultColWidth);
  verticalHeader()->setDefaultSectionSize(defaultRowHeight);
  horizontalHeader()->setSectionsMovable(true);
  verticalHeader()->setSectionsMovable(true);
  setShowGrid(true);
  // Not CurrentChanged: it opens an editor whenever the current cell moves, also when the grid
  // shrinks, and the editor takes the focus. Not SelectedClicked: its delayed editor swallows
  // what is typed right after a click on the selected cell.
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  // Tab leaves the grid; arrows and Home, End, PgUp, PgDn move between cells.
  setTabKeyNavigation(false);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

std::string StringGrid::Cell(int column, int row) const {
  const QTableWidgetItem* cell = item(row, column);
  return cell == nullptr ? std::string() : cell->text().toStdString();
}

void StringGrid::SetCell(int column, int row, const std::string& text) {
  QTableWidgetItem* cell = item(row, column);
  if (cell == nullptr) {
    setItem(row, column, new QTableWidgetItem(QString::fromStdString(text)));
  } else {
    cell->setText(QString::fromStdString(text));
  }
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
  if (IsTab(event)) {  // with Ctrl; plain Tab goes through focusNextPrevChild already
    focusNextPrevChild(Forward(event));
    return;
  }
  // Enter that ends an edit comes here from the editor too; it only commits.
  if (IsEnter(event) && !Editing()) {
    emit EnterPressed();
    return;
  }
  QTableWidget::keyPressEvent(event);
}

void StringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // Tab in the editor has committed the cell; it leaves the grid instead of editing the next one.
  const bool next = hint == QAbstractItemDelegate::EditNextItem;
  const bool previous = hint == QAbstractItemDelegate::EditPreviousItem;
  QTableWidget::closeEditor(editor, next || previous ? QAbstractItemDelegate::NoHint : hint);
  if (next || previous) focusNextPrevChild(next);
}

StringGrid* MakeStringGrid(QWidget* parent, const char* name, Bounds b, int columns, int rows,
                           int defaultColWidth, int defaultRowHeight) {
  return Place(new StringGrid(parent, columns, rows, defaultColWidth, defaultRowHeight), name, b);
}

void SetTabOrder(std::initializer_list<QWidget*> chain) {
  const QWidget* previous = nullptr;
  for (QWidget* w : chain) {
    if (previous != nullptr) QWidget::setTabOrder(const_cast<QWidget*>(previous), w);
    previous = w;
  }
}

void PressOnEnter(QPushButton* button, std::initializer_list<QWidget*> fields) {
  const QList<QPointer<QWidget>> watched(fields.begin(), fields.end());
  for (QWidget* field : fields) {
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
      QObject::connect(edit, &QLineEdit::returnPressed, button, &QPushButton::click);
    } else if (auto* grid = qobject_cast<StringGrid*>(field)) {
      QObject::connect(grid, &StringGrid::EnterPressed, button, &QPushButton::click);
    }
  }
  // The focus may be on a field itself or inside it, as on a grid's cell editor.
  const auto follow = [button, watched](QWidget*, QWidget* now) {
    bool inField = false;
    for (const QPointer<QWidget>& field : watched)
      if (field != nullptr && now != nullptr && (now == field || field->isAncestorOf(now)))
        inField = true;
    button->setDefault(inField);
  };
  QObject::connect(qApp, &QApplication::focusChanged, button, follow);
}

void NameByLabel(QWidget* field, QLabel* label, std::initializer_list<const QGroupBox*> within) {
  label->setBuddy(field);
  QStringList parts;
  for (const QGroupBox* group : within) parts << group->title().simplified();
  QString own = label->text().simplified();
  while (own.endsWith('=') || own.endsWith(':')) own.chop(1);
  parts << own.trimmed();
  field->setAccessibleName(parts.join(", "));
}

void JoinFrame(const QGroupBox* frame, std::initializer_list<QRadioButton*> buttons) {
  for (QRadioButton* button : buttons)
    UseOwnAccessible(button, kFrameProperty,
                     QVariant::fromValue(static_cast<QObject*>(const_cast<QGroupBox*>(frame))));
}

void NamePicture(PaintBox* box, const QString& name) {
  UseOwnAccessible(box, kRoleProperty, static_cast<int>(QAccessible::Graphic));
  box->setAccessibleName(name);
  DescribePicture(box, {});
}

void DescribePicture(PaintBox* box, const std::string& description) {
  box->setAccessibleDescription(description.empty() ? QString::fromUtf8(kEmptyPictureText)
                                                    : QString::fromStdString(description));
}

std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }

void SetText(QLineEdit* edit, const std::string& text) {
  edit->setText(QString::fromStdString(text));
}

}  // namespace rt
