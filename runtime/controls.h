// Building a window from its layout table: each control at its Left/Top/Width/Height within
// its parent, with its object name (Edit1, Button1 ...) and caption, in the window font; and
// the keyboard and screen-reader behaviour every window shares: the grid's and the memo's keys,
// Enter pressing the button a field feeds, names and descriptions for screen readers.
#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <initializer_list>
#include <string>
#include <vector>

#include "canvas.h"

namespace rt {

class PaintBox;

struct Bounds {
  int left, top, width, height;
};

QColor ToQColor(Color c);

// Tahoma 11 pixels; where Tahoma is missing, the nearest sans font with Cyrillic letters.
QFont WindowFont();

// Names the window Form1, gives it its caption, a fixed client size, the position (0, 0),
// the colour clBtnFace and the window font; screen readers read it as a window.
void SetupForm(QWidget* form, const QString& caption, int clientWidth, int clientHeight);

// A label is never narrower than its text.
QLabel* MakeLabel(QWidget* parent, const char* name, Bounds b, const QString& caption);
QLineEdit* MakeEdit(QWidget* parent, const char* name, Bounds b);
// A caption too long for one line wraps onto the next at a blank; screen readers read it on one
// line. Enter on the focused button presses it, as Space does.
QPushButton* MakeButton(QWidget* parent, const char* name, Bounds b, const QString& caption);
QRadioButton* MakeRadioButton(QWidget* parent, const char* name, Bounds b,
                              const QString& caption);
// Unchecks a radio button even when it is the checked one of its group.
void Uncheck(QRadioButton* button);
// A group box, also used for a radio group without items that serves as a captioned frame;
// screen readers read it by its own caption.
QGroupBox* MakeGroupBox(QWidget* parent, const char* name, Bounds b, const QString& caption);
QListWidget* MakeListBox(QWidget* parent, const char* name, Bounds b, const QStringList& items,
                         int itemHeight);
// A lowered box frame.
QFrame* MakeBevel(QWidget* parent, const char* name, Bounds b);
PaintBox* MakePaintBox(QWidget* parent, const char* name, Bounds b, Color ownColor);

// Multi-line text used for output. Tab and Ctrl+Tab move on along the tab order instead of
// typing a tab character. A middle-button paste of empty data is ignored (Qt 6.4 crashes on it
// otherwise).
class Memo : public QPlainTextEdit {
 public:
  explicit Memo(QWidget* parent) : QPlainTextEdit(parent) { setTabChangesFocus(true); }
  void Clear();
  void AddLine(const std::string& line);
  // Appends the lines in one go: one line each, as with AddLine, without the memo laying
  // itself out again after every line.
  void AddLines(const std::vector<std::string>& lines);
  std::vector<std::string> Lines() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};
Memo* MakeMemo(QWidget* parent, const char* name, Bounds b);

// A grid of editable text cells without fixed rows or columns. Cells are addressed by column
// and row from 0; changing the counts keeps the cells that stay.
// Keys: arrows, Home, End, PgUp and PgDn move between cells; typing on a cell starts editing it
// with the typed character, F2 and a double click edit it, Enter commits and Escape cancels.
// Tab and Shift+Tab (also with Ctrl, also while editing) leave the grid for the next or previous
// control; Enter on a cell that is not being edited is reported as EnterPressed. No editor ever
// opens by itself, so the grid never takes the focus from another control.
class StringGrid : public QTableWidget {
  Q_OBJECT
 public:
  StringGrid(QWidget* parent, int columns, int rows, int defaultColWidth, int defaultRowHeight);
  std::string Cell(int column, int row) const;
  void SetCell(int column, int row, const std::string& text);
  bool Editing() const { return state() == QAbstractItemView::EditingState; }

 signals:
  void EnterPressed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
};
StringGrid* MakeStringGrid(QWidget* parent, const char* name, Bounds b, int columns, int rows,
                           int defaultColWidth, int defaultRowHeight = 24);

// Tab order: focus passes through the widgets in the order given.
void SetTabOrder(std::initializer_list<QWidget*> chain);

// Enter or keypad Enter in any of `fields` (edit fields, or a grid whose cell is not being
// edited) presses `button`; while one of them has the focus, `button` is the default button.
void PressOnEnter(QPushButton* button, std::initializer_list<QWidget*> fields);

// Names `field` for screen readers after its label, which becomes its buddy: the captions of
// the groups the field lies in, then the label's text on one line without a closing "=",
// joined by ", " ("Для первого класса, Объект 1, x").
void NameByLabel(QWidget* field, QLabel* label,
                 std::initializer_list<const QGroupBox*> within = {});

// Radio buttons that lie over a captioned frame without being its children belong to its group
// for screen readers, as if they were its items.
void JoinFrame(const QGroupBox* frame, std::initializer_list<QRadioButton*> buttons);

// A paint area for screen readers: a picture with a name, and a description of what it shows.
void NamePicture(PaintBox* box, const QString& name);
// One line saying what the picture now shows; an empty text says that it shows nothing.
void DescribePicture(PaintBox* box, const std::string& description);
inline constexpr const char* kEmptyPictureText = "Ничего не нарисовано";

std::string Text(const QLineEdit* edit);
void SetText(QLineEdit* edit, const std::string& text);

}  // namespace rt
