#include "qt/grid.h"

#include <QHeaderView>

#include "qt/keys.h"

namespace rt {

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
    focusNextPrevChild(TabForward(event));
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

}  // namespace rt
