// The syntrec window: the picture of a cross spider assembled from primitives placed with the
// mouse, its analysis by the spider grammar, and random synthesis; the scene opened from and
// saved to a data file, and each step undone and redone. Builds the controls, holds the
// handlers, the primitive table and the steps to undo; placement, the rules, the synthesis,
// the shapes and the file format live apart.
#pragma once

#include <QRadioButton>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/csv.h"
#include "core/random.h"
#include "history.h"
#include "primitives.h"
#include "qt/data_files.h"
#include "qt/paint_area.h"

class QAction;

// Everything the program keeps between events besides the controls.
struct SyntrecState {
  syntrec::PrimitiveTable Table;
  // The last analysis' message since the picture was last cleared, for screen readers.
  std::string Verdict;
  // The parts drawn since the picture was last erased, in drawing order: the picture is drawn
  // again from them when a step is undone, and a saved scene keeps their order.
  std::vector<syntrec::Placement> Drawn;
  // The kinds placed with the mouse or from a file since the picture was last cleared, indexed
  // by kind: their buttons cannot be chosen until it is cleared again.
  std::array<bool, syntrec::kKindCount + 1> Placed{};
  friend bool operator==(const SyntrecState&, const SyntrecState&) = default;
};

// What a step changes and undo brings back: the state and the kind chosen.
struct SyntrecStep {
  SyntrecState state;
  int checkedKind = 0;  // 0: none checked
  friend bool operator==(const SyntrecStep&, const SyntrecStep&) = default;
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

  // A data file's bytes: a good scene replaces table and picture, as if the picture had been
  // cleared and each part placed with the mouse in the file's order; a bad one changes nothing
  // and says where and why it is bad.
  rt::OpenEnd OpenData(std::string_view bytes);
  // The file of the scene: the parts in the picture in the order they were drawn.
  std::string SaveData() const;
  // Whether bytes make a scene, without a window (the command line's check).
  static std::optional<rt::csv::Fault> CheckData(std::string_view bytes);

  // Ctrl+Z and Ctrl+Shift+Z: the window as it was before the last step (a placement, "Очистить",
  // "Синтезировать", an opened file), and back again.
  void Undo();
  void Redo();

  const SyntrecState& State() const { return state_; }

 private:
  // The kind whose button is checked, 0 when none is.
  int CheckedKind() const;
  // Tells screen readers the parts in the picture and the last verdict.
  void DescribePicture();
  // Every kind selectable again and the abdomen checked, as after clearing.
  void ResetButtons();
  // A placed kind cannot be chosen again until the picture is cleared.
  void TakeButton(int kind);
  // The kinds' buttons as the state's placed kinds say.
  void EnableButtons();

  // Runs `change` as one step that undo can take back, if it changes anything.
  template <class Change>
  void Step(Change change);
  // The window as a step leaves it, and the window put back as it was.
  SyntrecStep Snapshot() const;
  void Restore(const SyntrecStep& step);
  // A scene read from a file in table and picture, as one step.
  void ShowScene(const std::vector<syntrec::Placement>& parts);
  // Undo and redo are offered only where there is a step to take back or bring again.
  void EnableUndo();

  SyntrecState state_;
  std::unique_ptr<rt::RandomSource> random_;
  // A step keeps the state of a picture of at most some thirty parts: a hundred cost little.
  syntrec::History<SyntrecStep> history_{100};
  QAction* undoAction_ = nullptr;
  QAction* redoAction_ = nullptr;

  rt::PaintBox* PaintBox1 = nullptr;
  // Indexed by kind, 1 to 20.
  std::array<QRadioButton*, syntrec::kKindCount + 1> radioButtons_{};
};
