// The syntrec window: the picture of a cross spider assembled from primitives placed with the
// mouse, its analysis by the spider grammar, and random synthesis. Builds the controls, holds
// the handlers and the primitive table; placement, the rules, the synthesis and the shapes
// live apart.
#pragma once

#include <QRadioButton>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/random.h"
#include "primitives.h"
#include "qt/paint_area.h"

// Everything the program keeps between events besides the controls.
struct SyntrecState {
  syntrec::PrimitiveTable Table;
  // The last analysis' message since the picture was last cleared, for screen readers.
  std::string Verdict;
};

class TForm1 : public QWidget {
  Q_OBJECT
 public:
  // The random source of the synthesis; the clock-seeded one unless the caller gives its own.
  explicit TForm1(std::unique_ptr<rt::RandomSource> random = std::make_unique<rt::ClockRandom>());

  // A press of any mouse button on the paint area places the checked kind at the press point.
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  // "Очистить": empty table and picture, every kind selectable again.
  void Button1Click();
  // "Анализировать": exactly one message, the grammar's verdict: the first failing rule's
  // message or the recognition.
  void Button2Click();
  // "Синтезировать": a new random spider in table and picture.
  void Button3Click();

  const SyntrecState& State() const { return state_; }

 private:
  // The kind whose button is checked, 0 when none is.
  int CheckedKind() const;
  // Tells screen readers the parts in the picture and the last verdict.
  void DescribePicture();

  SyntrecState state_;
  std::unique_ptr<rt::RandomSource> random_;

  rt::PaintBox* PaintBox1 = nullptr;
  // Indexed by kind, 1 to 20.
  std::array<QRadioButton*, syntrec::kKindCount + 1> radioButtons_{};
};
