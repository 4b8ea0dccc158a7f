// Building a window from its layout table: each control at its Left/Top/Width/Height within
// its parent, with its object name (Edit1, Button1 ...) and caption, in the window font.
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
// the colour clBtnFace and the window font.
void SetupForm(QWidget* form, const QString& caption, int clientWidth, int clientHeight);

// A label is never narrower than its text.
QLabel* MakeLabel(QWidget* parent, const char* name, Bounds b, const QString& caption);
QLineEdit* MakeEdit(QWidget* parent, const char* name, Bounds b);
// A caption too long for one line wraps onto the next at a blank.
QPushButton* MakeButton(QWidget* parent, const char* name, Bounds b, const QString& caption);
QRadioButton* MakeRadioButton(QWidget* parent, const char* name, Bounds b,
                              const QString& caption);
// Unchecks a radio button even when it is the checked one of its group.
void Uncheck(QRadioButton* button);
// A group box, also used for a radio group without items that serves as a captioned frame.
QGroupBox* MakeGroupBox(QWidget* parent, const char* name, Bounds b, const QString& caption);
QListWidget* MakeListBox(QWidget* parent, const char* name, Bounds b, const QStringList& items,
                         int itemHeight);
// A lowered box frame.
QFrame* MakeBevel(QWidget* parent, const char* name, Bounds b);
PaintBox* MakePaintBox(QWidget* parent, const char* name, Bounds b, Color ownColor);

// Multi-line text used for output. Tab moves on along the tab order instead of typing a tab
// character. A middle-button paste of empty data is ignored (Qt 6.4 crashes on it otherwise).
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
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};
Memo* MakeMemo(QWidget* parent, const char* name, Bounds b);

// A grid of editable text cells without fixed rows or columns; Tab moves between cells.
// Cells are addressed by column and row from 0; changing the counts keeps the cells that stay.
class StringGrid : public QTableWidget {
 public:
  StringGrid(QWidget* parent, int columns, int rows, int defaultColWidth, int defaultRowHeight);
  std::string Cell(int column, int row) const;
  void SetCell(int column, int row, const std::string& text);
};
StringGrid* MakeStringGrid(QWidget* parent, const char* name, Bounds b, int columns, int rows,
                           int defaultColWidth, int defaultRowHeight = 24);

// Tab order: focus passes through the widgets in the order given.
void SetTabOrder(std::initializer_list<QWidget*> chain);

std::string Text(const QLineEdit* edit);
void SetText(QLineEdit* edit, const std::string& text);

}  // namespace rt
