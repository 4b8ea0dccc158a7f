// The window of hiergroup: the table grid, the criterion, the number of objects and the
// drawing area, with the three handlers. The grouping and the drawing live in grouping.h and
// dendrogram.h; this class only moves data between them and the controls.
#pragma once

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "dendrogram.h"
#include "core/random.h"

namespace rt {
class PaintBox;
class StringGrid;
}  // namespace rt

// Everything the program keeps between events besides the controls.
struct HierState {
  uint8_t ObjectCount = 0;
  hiergroup::Matrix DistMatrix{};
  hiergroup::Matrix NextMatrix{};
  rt::Real LeafStep = 0;
  rt::Real PixelsPerUnit = 0;
  hiergroup::Points TopPoints{};
  hiergroup::Points NextTopPoints{};
};

class TForm1 : public QWidget {
 public:
  // The random source of the filling; the clock-seeded one unless the caller gives its own.
  explicit TForm1(std::unique_ptr<rt::RandomSource> random = std::make_unique<rt::ClockRandom>());

  // Draws the value axis for the criterion (`dir` true: maximum) and returns pixels per unit.
  rt::Real scale(bool dir);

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
