// What a program gives the step window ("Ход решения") of one press's course, in plain C++: the
// table's columns and each step's cells, its details and description as text, and its picture
// drawn on a canvas. The window (runtime/qt/step_window.h) turns the texts into widgets, lays
// out the details, redraws the current step and passes input on the picture on as plain events.
#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "core/background.h"
#include "core/canvas.h"

namespace rt {

// Steps are numbered from 0; every text is in the window's language and writes numbers as the
// main window writes them. A source never changes once made: the window may keep it as long
// as it shows it.
class StepSource {
 public:
  virtual ~StepSource() = default;
  virtual int64_t Count() const = 0;
  // The table's columns after the step's number, and the cells of one step.
  virtual std::vector<std::string> Columns() const = 0;
  virtual std::vector<std::string> Row(int64_t step) const = 0;
  // Every number of the step, a line each.
  virtual std::vector<std::string> Details(int64_t step) const = 0;
  // The picture of the state at the step, on a cleared canvas of the window's picture size.
  virtual void Draw(int64_t step, Canvas& canvas) const = 0;
  // What that picture shows, in one line, for screen readers.
  virtual std::string Describe(int64_t step) const = 0;
  // Long courses: whether a step changed something (a correction), so that the table can show
  // only those; false for no such choice.
  virtual bool OffersChanges() const { return false; }
  virtual bool Changes(int64_t /*step*/) const { return true; }
  // Long courses in passes: how many, and the pass of a step (from 1), to jump to a pass.
  virtual int32_t PassCount() const { return 0; }
  virtual int32_t PassOf(int64_t /*step*/) const { return 0; }
  // Work the window runs ahead, on a thread of its own, once it has drawn a step at `fineness`
  // (the pictures of the other steps, so that stepping to them finds them ready); none by
  // default. The work keeps what it makes where the source finds it, behind its own lock.
  using AheadWork = std::function<bool(std::stop_token, Progress&)>;
  virtual AheadWork WorkAhead(int32_t /*fineness*/) const { return {}; }
};

// Input on the step's picture, as the window passes it on: the left button pressed, dragged
// and released at a pixel of the picture, or a key pressed while the picture has the focus.
// The right button stays the picture's context menu.
struct PictureInput {
  enum class Kind { Press, Drag, Release, Key };
  enum class Key { None, Left, Right, Up, Down };
  Kind kind = Kind::Press;
  int32_t x = 0, y = 0;
  Key key = Key::None;
  bool shift = false;
};

// The text split at its line breaks, a line each ("a\nb\n" is "a", "b", ""): the details of a
// step written as one text.
std::vector<std::string> Lines(const std::string& text);

struct Failure;
// The error that stopped a press, in a step's row or details: as its error box shows it.
std::string FailureLine(const Failure& failure);

}  // namespace rt
