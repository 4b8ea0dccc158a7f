#include "controls.h"

#include <QHeaderView>
#include <QMimeData>
#include <QPalette>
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
  auto* button = Place(new QPushButton(parent), name, b);
  button->setText(Wrapped(caption, button->fontMetrics(), b.width - 8));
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
  return Place(new QGroupBox(caption, parent), name, b);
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
  setEditTriggers(QAbstractItemView::AllEditTriggers);
  setTabKeyNavigation(true);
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

std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }

void SetText(QLineEdit* edit, const std::string& text) {
  edit->setText(QString::fromStdString(text));
}

}  // namespace rt
