// The syntrec window: the picture of a cross spider assembled from primitives placed with the
// mouse, its analysis by the spider grammar, and random synthesis. Builds the controls, holds
// the handlers and the primitive table; the rules, the synthesis and the shapes live apart.
#pragma once

#include <QRadioButton>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

#include "paintbox.h"
#include "primitives.h"
#include "random.h"

class TForm1 : public QWidget {
  Q_OBJECT
 public:
  // The random source of the synthesis; the clock-seeded one unless the caller gives its own.
  explicit TForm1(std::unique_ptr<rt::RandomSource> random = std::make_unique<rt::ClockRandom>());

  // A press of any mouse button on the paint area places the checked kind at the press point.
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  // "Очистить": empty table and picture, every kind selectable again.
  void Button1Click();
  // "Анализировать": exactly one message, the first failing rule's or the recognition.
  void Button2Click();
  // "Синтезировать": a new random spider in table and picture.
  void Button3Click();

  // The trunk and cephalothorax groups of the grammar: true when all their rules hold,
  // otherwise the failing rule's message is shown.
  bool MakeTerminalTrunk();
  bool MakeTerminalCephalothorax();

  const syntrec::PrimitiveTable& Table() const { return state_.table; }

 private:
  struct State {
    syntrec::PrimitiveTable table;
    std::unique_ptr<rt::RandomSource> random;
  };
  State state_;

  rt::PaintBox* PaintBox1 = nullptr;
  // Indexed by kind, 1 to 20.
  std::array<QRadioButton*, syntrec::kKindCount + 1> radioButtons_{};
};
