/*
 * Shows a square table through a Qt model instead of one item per cell. The view asks ValueModel
 * for a cell's text when it needs it, and edits, whether typed or made through SetCell, go through
 * setData into the typed texts of table_. The numbers of the table are not touched by an edit.
 */
#include "value_grid.h"

#include <QHeaderView>
#include <utility>

namespace hiergroup {

void ValueModel::SetTable(TableValues table) {
  // The reset pair makes the view drop its indexes and selection, since the new table may have
  // another size.
  beginResetModel();
  table_ = std::move(table);
  endResetModel();
}

int ValueModel::rowCount(const QModelIndex& parent) const {
  // A table's cells have no children, so a valid parent has no rows; columnCount follows the same
  // rule.
  return parent.isValid() ? 0 : table_.n;
}

int ValueModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : table_.n;
}

QVariant ValueModel::data(const QModelIndex& index, int role) const {
  // The edit role gets the same text as the display role, so an editor opens with what the cell
  // shows.
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return QString::fromStdString(table_.Text(index.row(), index.column()));
}

bool ValueModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  table_.typed[{index.row(), index.column()}] = value.toString().toStdString();
  emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
  return true;
}

Qt::ItemFlags ValueModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

ValueGrid::ValueGrid(QWidget* parent) : QTableView(parent), model_(new ValueModel(this)) {
  setModel(model_);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  // Sections of one size need no measuring of 2 000 rows.
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setDefaultSectionSize(64);
  verticalHeader()->setDefaultSectionSize(25);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setTabKeyNavigation(false);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
}

void ValueGrid::SetTable(TableValues table) { model_->SetTable(std::move(table)); }

void ValueGrid::keyPressEvent(QKeyEvent* event) {
  // Enter that ends an edit comes here from the editor too; it only commits.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // While a cell is being edited, Enter goes on to the base class and does not emit EnterPressed.
  if (enter && !Editing()) {
    emit EnterPressed();
    return;
  }
  QTableView::keyPressEvent(event);
}

void ValueGrid::SetCell(int column, int row, const std::string& text) {
  // Callers give the column first, the model takes the row first. A cell outside the table yields
  // an invalid index, which setData refuses.
  model_->setData(model_->index(row, column), QString::fromStdString(text), Qt::EditRole);
}

}  // namespace hiergroup
