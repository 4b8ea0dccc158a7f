// The table of the step window: a row a step, all of them or only those that changed something,
// each cell as the course writes it.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/step_source.h"

namespace rt {

class StepTable : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  void Set(std::shared_ptr<const StepSource> source, bool changesOnly);
  const StepSource* Source() const { return source_.get(); }
  int Rows() const;
  int64_t StepAt(int row) const { return filtered_ ? shown_[static_cast<size_t>(row)] : row; }
  // The row that shows `step`, or the nearest one before it (0 when none).
  int RowOf(int64_t step) const;
  QStringList Header() const { return QStringList{QStringLiteral("№")} + columns_; }
  QStringList Cells(int row) const;

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Rows(); }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size()) + 1;
  }
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  // The cells of a step are made once for all its columns.
  const QStringList& RowOfStep(int64_t step) const;

  std::shared_ptr<const StepSource> source_;
  bool filtered_ = false;
  std::vector<int64_t> shown_;
  QStringList columns_;
  mutable int64_t cachedStep_ = -1;
  mutable QStringList cachedRow_;
};

// The texts of a course as the widgets take them.
QStringList ToQt(const std::vector<std::string>& texts);

}  // namespace rt
