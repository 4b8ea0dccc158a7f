// The grid of a table beyond what can be typed (more than 10 objects, from a file): a view over
// a model that holds the table's numbers and the texts typed over them, so that 2 000 x 2 000
// values take no widget item each. It scrolls and edits a cell as the small grid does.
#pragma once

#include <QAbstractTableModel>
#include <QKeyEvent>
#include <QTableView>
#include <string>

#include "hierarchy.h"

namespace hiergroup {

class ValueModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;
  void SetTable(TableValues table);
  const TableValues& Table() const { return table_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  TableValues table_;
};

class ValueGrid : public QTableView {
  Q_OBJECT
 public:
  explicit ValueGrid(QWidget* parent);
  void SetTable(TableValues table);
  const TableValues& Table() const { return model_->Table(); }
  std::string Cell(int column, int row) const { return model_->Table().Text(row, column); }
  void SetCell(int column, int row, const std::string& text);
  bool Editing() const { return state() == QAbstractItemView::EditingState; }

 signals:
  // Enter on a cell that is not being edited, as the typed grid reports it.
  void EnterPressed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  ValueModel* model_;
};

}  // namespace hiergroup
