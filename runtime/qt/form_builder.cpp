/*
 * Creates a window's controls from table positions and captions. Each Make function constructs a
 * control as a child of parent, which then owns it, and passes it through Place for its name and
 * geometry; some then adjust the size or text to what the font needs. SetupForm comes first: the
 * controls inherit the form's font, and labels, radio buttons and button captions are measured
 * once, when made, so a later font change would leave them with stale sizes.
 */
#include "qt/form_builder.h"

#include <QKeyEvent>
#include <QPalette>
#include <algorithm>

#include "qt/accessibility.h"
#include "qt/convert.h"
#include "qt/keys.h"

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
  // A caption that fits is returned as it is; one that is split loses repeated blanks.
  if (metrics.horizontalAdvance(caption) <= width) return caption;
  QStringList lines;
  QString line;
  for (const QString& word : caption.split(' ', Qt::SkipEmptyParts)) {
    const QString candidate = line.isEmpty() ? word : line + ' ' + word;
    // With width 60, a 3-pixel blank and words of 30, 25 and 40 pixels, the first two share a line
    // (58) and the third starts another (101 would not fit). A word wider than the width gets a
    // line of its own, uncut, since an empty line never breaks.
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

}  // namespace

QFont WindowFont() {
  QFont font;
  // Liberation Sans comes close to Tahoma's widths, so texts keep to their places.
  font.setFamilies(
      {QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  // Pixels, not points: the text size then does not follow the screen's resolution while the
  // table's positions stay fixed.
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
  // Without this, a form placed inside another widget would show that widget's background.
  form->setAutoFillBackground(true);
  form->setFixedSize(clientWidth, clientHeight);
  form->move(0, 0);
  ReadAsWindow(form);
}

QLabel* MakeLabel(QWidget* parent, const char* name, Bounds b, const QString& caption) {
  auto* label = Place(new QLabel(caption, parent), name, b);
  const QSize hint = label->sizeHint();
  // Grows only: a 40 by 13 label whose text needs 52 by 13 becomes 52 by 13.
  label->resize(std::max(b.width, hint.width()), std::max(b.height, hint.height()));
  return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, Bounds b) {
  return Place(new QLineEdit(parent), name, b);
}

QPushButton* MakeButton(QWidget* parent, const char* name, Bounds b, const QString& caption) {
  auto* button = Place(new PushButton(parent), name, b);
  // Wraps 8 pixels short of the button's width: at 75 pixels wide, lines may take 67.
  button->setText(Wrapped(caption, button->fontMetrics(), b.width - 8));
  button->setAccessibleName(caption);
  return button;
}

QRadioButton* MakeRadioButton(QWidget* parent, const char* name, Bounds b, const QString& caption) {
  auto* radio = Place(new QRadioButton(caption, parent), name, b);
  // Only the width grows; the height stays the table's.
  radio->resize(std::max(b.width, radio->sizeHint().width()), b.height);
  return radio;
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
    // Passing the list to the constructor appends the item and makes the list its owner.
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

Memo* MakeMemo(QWidget* parent, const char* name, Bounds b) {
  return Place(new Memo(parent), name, b);
}

StringGrid* MakeStringGrid(QWidget* parent, const char* name, Bounds b, int columns, int rows,
                           int defaultColWidth, int defaultRowHeight) {
  return Place(new StringGrid(parent, columns, rows, defaultColWidth, defaultRowHeight), name, b);
}

}  // namespace rt
