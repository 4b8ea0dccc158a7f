/*
 * Records drawing calls as a flat list of 32-bit words while passing them on to the target canvas,
 * and plays them back later. Each drawing method goes through Add, which packs the operation;
 * ForEachOp is the one decoder, used by both Ops and Replay, so the two must agree on the layout
 * and on kCoordinates. Restart begins a new list and notes the colours and pen position that
 * Replay sets before the first operation. Colours are read back from the target, but the pen
 * position is tracked here in whole pixels.
 */
#include "core/drawing_record.h"

#include "core/rounding.h"

namespace rt {

namespace {

// A point of a grid of `fineness` steps per pixel, on the pixel grid.
int32_t OnPixels(int32_t fine, int32_t fineness) {
  // Divided as a real number, since integer division would cut the fraction off before Round sees
  // it.
  return Round(static_cast<long double>(fine) / fineness);
}

// How many coordinates each kind of operation keeps after its word; a text adds its place.
constexpr int32_t kCoordinates[] = {0, 0, 2, 2, 3, 3, 4, 8, 2};

}  // namespace

void DrawingRecord::Add(CanvasOp::Kind kind, Color color,
                        std::initializer_list<int32_t> coordinates) {
  // A brush colour of r 0x10, g 0x20, b 0x30 with kind 1 gives 0x30201001. The later cast to
  // int32_t keeps the bits, and ForEachOp casts back to unsigned before shifting.
  const auto word = static_cast<uint32_t>(kind) | static_cast<uint32_t>(color.r) << 8 |
                    static_cast<uint32_t>(color.g) << 16 | static_cast<uint32_t>(color.b) << 24;
  words_.push_back(static_cast<int32_t>(word));
  // Their number must match kCoordinates for this kind, plus one for a text's place: the words
  // carry no length, so a mismatch would make ForEachOp read every later operation from the wrong
  // position.
  words_.insert(words_.end(), coordinates);
  ++count_;
}

// Hands each operation to `take` in recorded order. The same CanvasOp is refilled every time, so
// `take` must copy what it wants to keep, as Ops does.
template <class Take>
void DrawingRecord::ForEachOp(const Take& take) const {
  CanvasOp op;
  for (std::size_t i = 0; i < words_.size();) {
    const auto word = static_cast<uint32_t>(words_[i++]);
    op.kind = static_cast<CanvasOp::Kind>(word & 0xFF);
    op.color = {static_cast<uint8_t>(word >> 8), static_cast<uint8_t>(word >> 16),
                static_cast<uint8_t>(word >> 24)};
    const int32_t n = kCoordinates[static_cast<std::size_t>(op.kind)];
    // Clears what the operation before left, so coordinates this kind does not use read as 0.
    op.v = {};
    for (int32_t k = 0; k < n; ++k) op.v[static_cast<std::size_t>(k)] = words_[i++];
    if (op.kind == CanvasOp::Kind::TextOut) {
      op.text = texts_[static_cast<std::size_t>(words_[i++])];
    } else {
      op.text.clear();
    }
    take(op);
  }
}

std::vector<CanvasOp> DrawingRecord::Ops() const {
  std::vector<CanvasOp> ops;
  ops.reserve(count_);
  ForEachOp([&](const CanvasOp& op) { ops.push_back(op); });
  return ops;
}

std::size_t DrawingRecord::Bytes() const {
  std::size_t bytes = words_.capacity() * sizeof(int32_t) + texts_.capacity() * sizeof(std::string);
  for (const std::string& text : texts_) bytes += text.capacity();
  return bytes;
}

void DrawingRecord::Restart() {
  // Clearing a vector keeps its capacity, so the next picture reuses the memory and Bytes still
  // counts it.
  words_.clear();
  texts_.clear();
  count_ = 0;
  startPen_ = target_.PenColor();
  startBrush_ = target_.BrushColor();
  // The pen is not moved by a restart: a line drawn next starts where the last recorded move or
  // line ended.
  startX_ = penX_;
  startY_ = penY_;
}

void DrawingRecord::Replay(Canvas& canvas) const {
  canvas.SetPenColor(startPen_);
  canvas.SetBrushColor(startBrush_);
  canvas.MoveTo(startX_, startY_);
  ForEachOp([&](const CanvasOp& op) { ReplayOp(op, canvas); });
}

void ReplayOps(const std::vector<CanvasOp>& ops, Canvas& canvas) {
  for (const CanvasOp& op : ops) ReplayOp(op, canvas);
}

void ReplayOp(const CanvasOp& op, Canvas& canvas) {
  const auto& v = op.v;
  switch (op.kind) {
    case CanvasOp::Kind::Pen:
      canvas.SetPenColor(op.color);
      break;
    case CanvasOp::Kind::Brush:
      canvas.SetBrushColor(op.color);
      break;
    case CanvasOp::Kind::MoveTo:
      canvas.MoveTo(v[0], v[1]);
      break;
    case CanvasOp::Kind::LineTo:
      canvas.LineTo(v[0], v[1]);
      break;
    // On a canvas of another grid the fine points go to their nearest pixels.
    case CanvasOp::Kind::MoveToFine:
      // With v = {35, 17, 8}, a canvas of fineness 8 gets the exact point; another gets 35/8 =
      // 4.375 and 17/8 = 2.125, so pixel (4, 2).
      if (canvas.Fineness() == v[2])
        canvas.MoveToFine(v[0], v[1]);
      else
        canvas.MoveTo(OnPixels(v[0], v[2]), OnPixels(v[1], v[2]));
      break;
    case CanvasOp::Kind::LineToFine:
      if (canvas.Fineness() == v[2])
        canvas.LineToFine(v[0], v[1]);
      else
        canvas.LineTo(OnPixels(v[0], v[2]), OnPixels(v[1], v[2]));
      break;
    case CanvasOp::Kind::Ellipse:
      canvas.Ellipse(v[0], v[1], v[2], v[3]);
      break;
    case CanvasOp::Kind::Arc:
      canvas.Arc(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
      break;
    case CanvasOp::Kind::TextOut:
      canvas.TextOut(v[0], v[1], op.text);
      break;
  }
}

void DrawingRecord::SetPenColor(Color c) {
  Add(CanvasOp::Kind::Pen, c, {});
  target_.SetPenColor(c);
}

void DrawingRecord::SetBrushColor(Color c) {
  Add(CanvasOp::Kind::Brush, c, {});
  target_.SetBrushColor(c);
}

void DrawingRecord::MoveTo(int32_t x, int32_t y) {
  Add(CanvasOp::Kind::MoveTo, {}, {x, y});
  penX_ = x, penY_ = y;
  target_.MoveTo(x, y);
}

void DrawingRecord::LineTo(int32_t x, int32_t y) {
  Add(CanvasOp::Kind::LineTo, {}, {x, y});
  penX_ = x, penY_ = y;
  target_.LineTo(x, y);
}

void DrawingRecord::MoveToFine(int32_t x, int32_t y) {
  const int32_t fineness = target_.Fineness();
  // The fineness is stored with the point, so a replay can interpret it without asking the target,
  // whose grid may differ from that of the canvas drawn on.
  Add(CanvasOp::Kind::MoveToFine, {}, {x, y, fineness});
  penX_ = OnPixels(x, fineness), penY_ = OnPixels(y, fineness);
  target_.MoveToFine(x, y);
}

void DrawingRecord::LineToFine(int32_t x, int32_t y) {
  const int32_t fineness = target_.Fineness();
  Add(CanvasOp::Kind::LineToFine, {}, {x, y, fineness});
  penX_ = OnPixels(x, fineness), penY_ = OnPixels(y, fineness);
  target_.LineToFine(x, y);
}

void DrawingRecord::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Add(CanvasOp::Kind::Ellipse, {}, {x1, y1, x2, y2});
  target_.Ellipse(x1, y1, x2, y2);
}

void DrawingRecord::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                        int32_t x4, int32_t y4) {
  Add(CanvasOp::Kind::Arc, {}, {x1, y1, x2, y2, x3, y3, x4, y4});
  target_.Arc(x1, y1, x2, y2, x3, y3, x4, y4);
}

void DrawingRecord::TextOut(int32_t x, int32_t y, const std::string& text) {
  // The place is the size before the push below, so the first text gets 0; swapping the two lines
  // would make it point one past its text.
  Add(CanvasOp::Kind::TextOut, {}, {x, y, static_cast<int32_t>(texts_.size())});
  texts_.push_back(text);
  target_.TextOut(x, y, text);
}

}  // namespace rt
