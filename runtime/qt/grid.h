// The grid: a table of editable text cells, with the keys every window's grid shares.
#pragma once

#include <QAbstractItemDelegate>
#include <QTableWidget>
#include <string>

namespace rt {

// No fixed rows or columns. Cells are addressed by column and row from 0; changing the counts
// keeps the cells that stay.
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

}  // namespace rt
