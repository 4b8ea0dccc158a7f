// The drawing operations made on a canvas since it was last cleared, kept so that the same
// picture can be drawn again on another canvas (as vectors, into an SVG file). What the
// operations mean is the canvas's business; this file only keeps and replays them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/canvas.h"

namespace rt {

struct CanvasOp {
  enum class Kind { Pen, Brush, MoveTo, LineTo, MoveToFine, LineToFine, Ellipse, Arc, TextOut };
  Kind kind;
  Color color;  // Pen, Brush
  // The coordinates, as many as the operation takes; a fine move or line keeps its grid's
  // fineness after its two coordinates.
  std::array<int32_t, 8> v{};
  std::string text;  // TextOut
};

// Draws `ops` on `canvas` as they were made, from the state the canvas is in.
void ReplayOps(const std::vector<CanvasOp>& ops, Canvas& canvas);
void ReplayOp(const CanvasOp& op, Canvas& canvas);

// A canvas that passes every operation on to `target` and keeps a list of them.
class DrawingRecord : public Canvas {
 public:
  explicit DrawingRecord(Canvas& target) : target_(target) {}

  // Forgets the operations; the target's colours and the pen position at this moment become
  // the state a replay starts from.
  void Restart();
  // Draws the kept operations on `canvas`, starting from the state Restart saw.
  void Replay(Canvas& canvas) const;
  // The kept operations, in order (made anew on each call).
  std::vector<CanvasOp> Ops() const;
  std::size_t OpCount() const { return count_; }
  // Heap bytes the record holds (capacities).
  std::size_t Bytes() const;

  void SetPenColor(Color c) override;
  Color PenColor() const override { return target_.PenColor(); }
  void SetBrushColor(Color c) override;
  Color BrushColor() const override { return target_.BrushColor(); }
  void MoveTo(int32_t x, int32_t y) override;
  void LineTo(int32_t x, int32_t y) override;
  void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
           int32_t y4) override;
  void TextOut(int32_t x, int32_t y, const std::string& text) override;
  // Curves keep the target's fine grid, so they stay as sharp on the screen as without a record.
  int32_t Fineness() const override { return target_.Fineness(); }
  void MoveToFine(int32_t x, int32_t y) override;
  void LineToFine(int32_t x, int32_t y) override;

 private:
  // One word per operation, its kind in the low byte and a colour in the three above, then
  // the operation's coordinates: a picture of a million dots takes 28 bytes a dot. A text is
  // kept aside, the word after its coordinates giving its place.
  void Add(CanvasOp::Kind kind, Color color, std::initializer_list<int32_t> coordinates);
  template <class Take>
  void ForEachOp(const Take& take) const;

  Canvas& target_;
  std::vector<int32_t> words_;
  std::vector<std::string> texts_;
  std::size_t count_ = 0;
  // The pen position is not readable through the canvas, so it is followed here.
  int32_t penX_ = 0, penY_ = 0;
  Color startPen_ = clBlack, startBrush_ = clWhite;
  int32_t startX_ = 0, startY_ = 0;
};

}  // namespace rt
