// The window of hiergroup: the table grid, the criterion, the number of objects and the
// drawing area, with the three handlers. The build lives in hierarchy.h and its drawing in
// dendrogram.h; this class only moves data between them and the controls.
#pragma once

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/csv.h"
#include "datafile.h"
#include "core/random.h"
#include "qt/data_files.h"
#include "qt/handler.h"

namespace hiergroup {
class ValueGrid;
}  // namespace hiergroup

namespace rt {
class PaintBox;
class StringGrid;
}  // namespace rt

// Everything the program keeps between events besides the controls: each build reads the
// grid afresh and keeps nothing.
struct HierState {
  int ObjectCount = 0;
  // The objects' names of the table last opened, by object from 1: they label the leaves and
  // are saved with the grid. Dropped when another number of objects is chosen.
  std::vector<std::string> names;
  // The table shown was opened from a file: its picture gets the axis that reads where its own
  // cannot. Choosing a number of objects or filling the table returns to typing.
  bool opened = false;
  // Of a table of measured features opened: how many features its distances come from; 0 for
  // a table of distances.
  int features = 0;
};

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // The random source of the filling; the clock-seeded one unless the caller gives its own.
  explicit TForm1(std::unique_ptr<rt::RandomSource> random = std::make_unique<rt::ClockRandom>());

  void ListBox1Click();
  rt::PressEnd Button1Click();
  void Button2Click();

  // The data file of the window (datafile.h). Opening shows a file's table in the grid and the
  // count list as if the user had chosen its number of objects and typed it, and builds
  // nothing; a bad file changes nothing and says where and why. Saving writes the grid as it
  // stands with the names.
  rt::OpenEnd OpenData(std::string_view bytes);
  std::string SaveData() const;
  // Where and why `bytes` make no table, or nothing; no window needed.
  static std::optional<rt::csv::Fault> CheckData(std::string_view bytes);

  const HierState& State() const { return state_; }

 private:
  // The grid and the state sized for `n` objects; the names kept only if there are n of them.
  // The typed grid comes back in place of a large table's.
  void SetObjectCount(int n);
  // Whether the table shown is one beyond what can be typed, in its own grid.
  bool LargeTable() const;
  // The count list back to 2 .. 10, without the count of a large table.
  void DropLargeCount();
  // A table read from a file in the grid and the count list.
  void ShowTable(hiergroup::TableData& table);
  // The criterion and the state for a table of that many measured features (0: distances).
  void ShowFeatures(int features);

  rt::StringGrid* StringGrid1 = nullptr;
  hiergroup::ValueGrid* LargeGrid = nullptr;
  rt::PaintBox* PaintBox1 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QListWidget* ListBox1 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;

  HierState state_;
  std::unique_ptr<rt::RandomSource> random_;
};
