// Building a window from its layout table: the window itself, and each control at its
// Left/Top/Width/Height within its parent, with its object name (Edit1, Button1 ...) and
// caption, in the window font.
#pragma once

#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "core/canvas.h"
#include "qt/grid.h"
#include "qt/memo.h"
#include "qt/paint_area.h"

namespace rt {

struct Bounds {
  int left, top, width, height;
};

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
// Like a label, a radio button never cuts its caption off.
QRadioButton* MakeRadioButton(QWidget* parent, const char* name, Bounds b, const QString& caption);
// A group box, also used for a radio group without items that serves as a captioned frame;
// screen readers read it by its own caption.
QGroupBox* MakeGroupBox(QWidget* parent, const char* name, Bounds b, const QString& caption);
// Items of `itemHeight` pixels, none of them selected.
QListWidget* MakeListBox(QWidget* parent, const char* name, Bounds b, const QStringList& items,
                         int itemHeight);
// A lowered box frame.
QFrame* MakeBevel(QWidget* parent, const char* name, Bounds b);
PaintBox* MakePaintBox(QWidget* parent, const char* name, Bounds b, Color ownColor);
Memo* MakeMemo(QWidget* parent, const char* name, Bounds b);
StringGrid* MakeStringGrid(QWidget* parent, const char* name, Bounds b, int columns, int rows,
                           int defaultColWidth, int defaultRowHeight = 24);

}  // namespace rt
