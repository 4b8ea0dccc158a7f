/*
 * Presents the steps of a course as table rows, either all of them or only the changing ones.
 * Setting a source builds the row-to-step list and the columns inside one model reset; cells are
 * then fetched from the source on demand, with one step's row cached.
 */
#include "qt/step_table.h"

#include <algorithm>

namespace rt {

QStringList ToQt(const std::vector<std::string>& texts) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(texts.size()));
  for (const std::string& text : texts) list.push_back(QString::fromStdString(text));
  return list;
}

void StepTable::Set(std::shared_ptr<const StepSource> source, bool changesOnly) {
  beginResetModel();
  source_ = std::move(source);
  shown_.clear();
  filtered_ = changesOnly && source_ != nullptr && source_->OffersChanges();
  // The loop goes upwards, so the list is sorted, as the binary search in RowOf requires.
  if (filtered_)
    for (int64_t step = 0; step < source_->Count(); ++step)
      if (source_->Changes(step)) shown_.push_back(step);
  columns_ = source_ != nullptr ? ToQt(source_->Columns()) : QStringList();
  // Step numbers now refer to the new source, so cells cached under the same number must not
  // survive.
  cachedStep_ = -1;
  endResetModel();
}

int StepTable::Rows() const {
  if (source_ == nullptr) return 0;
  return static_cast<int>(filtered_ ? static_cast<int64_t>(shown_.size()) : source_->Count());
}

int StepTable::RowOf(int64_t step) const {
  if (!filtered_) return static_cast<int>(step);
  // With steps 2, 5 and 9 shown, step 7 finds the 9 at index 2 and gives row 1; step 1 finds the 2
  // at the start and gives row 0.
  const auto it = std::upper_bound(shown_.begin(), shown_.end(), step);
  return it == shown_.begin() ? 0 : static_cast<int>(it - shown_.begin() - 1);
}

QStringList StepTable::Cells(int row) const {
  const int64_t step = StepAt(row);
  return QStringList{QString::number(step + 1)} + RowOfStep(step);
}

QVariant StepTable::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  const int64_t step = StepAt(index.row());
  if (index.column() == 0) return QString::number(step + 1);
  const QStringList& cells = RowOfStep(step);
  return index.column() - 1 < cells.size() ? cells[index.column() - 1] : QString();
}

QVariant StepTable::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  const QStringList header = Header();
  return section < header.size() ? header[section] : QVariant();
}

const QStringList& StepTable::RowOfStep(int64_t step) const {
  if (step != cachedStep_) {
    cachedRow_ = ToQt(source_->Row(step));
    cachedStep_ = step;
  }
  return cachedRow_;
}

}  // namespace rt
