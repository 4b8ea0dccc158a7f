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

#include "core/random.h"

namespace rt {
class PaintBox;
class StringGrid;
}  // namespace rt

// Everything the program keeps between events besides the controls: each build reads the
// grid afresh and keeps nothing.
struct HierState {
  uint8_t ObjectCount = 0;
};

class TForm1 : public QWidget {
 public:
  // The random source of the filling; the clock-seeded one unless the caller gives its own.
  explicit TForm1(std::unique_ptr<rt::RandomSource> random = std::make_unique<rt::ClockRandom>());

  void ListBox1Click();
  void Button1Click();
  void Button2Click();

  const HierState& State() const { return state_; }

 private:
  rt::StringGrid* StringGrid1 = nullptr;
  rt::PaintBox* PaintBox1 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QListWidget* ListBox1 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;

  HierState state_;
  std::unique_ptr<rt::RandomSource> random_;
};
