#include "core/drawing_record.h"

#include "core/rounding.h"

namespace rt {

namespace {

// A point of a grid of `fineness` steps per pixel, on the pixel grid.
int32_t OnPixels(int32_t fine, int32_t fineness) {
  return Round(static_cast<long double>(fine) / fineness);
}

}  // namespace

void DrawingRecord::Restart() {
  ops_.clear();
  startPen_ = target_.PenColor();
  startBrush_ = target_.BrushColor();
  startX_ = penX_;
  startY_ = penY_;
}

void DrawingRecord::Replay(Canvas& canvas) const {
  canvas.SetPenColor(startPen_);
  canvas.SetBrushColor(startBrush_);
  canvas.MoveTo(startX_, startY_);
  ReplayOps(ops_, canvas);
}

void ReplayOps(const std::vector<CanvasOp>& ops, Canvas& canvas) {
  for (const CanvasOp& op : ops) {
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
}

void DrawingRecord::SetPenColor(Color c) {
  ops_.push_back({CanvasOp::Kind::Pen, c, {}, {}});
  target_.SetPenColor(c);
}

void DrawingRecord::SetBrushColor(Color c) {
  ops_.push_back({CanvasOp::Kind::Brush, c, {}, {}});
  target_.SetBrushColor(c);
}

void DrawingRecord::MoveTo(int32_t x, int32_t y) {
  ops_.push_back({CanvasOp::Kind::MoveTo, {}, {x, y}, {}});
  penX_ = x, penY_ = y;
  target_.MoveTo(x, y);
}

void DrawingRecord::LineTo(int32_t x, int32_t y) {
  ops_.push_back({CanvasOp::Kind::LineTo, {}, {x, y}, {}});
  penX_ = x, penY_ = y;
  target_.LineTo(x, y);
}

void DrawingRecord::MoveToFine(int32_t x, int32_t y) {
  const int32_t fineness = target_.Fineness();
  ops_.push_back({CanvasOp::Kind::MoveToFine, {}, {x, y, fineness}, {}});
  penX_ = OnPixels(x, fineness), penY_ = OnPixels(y, fineness);
  target_.MoveToFine(x, y);
}

void DrawingRecord::LineToFine(int32_t x, int32_t y) {
  const int32_t fineness = target_.Fineness();
  ops_.push_back({CanvasOp::Kind::LineToFine, {}, {x, y, fineness}, {}});
  penX_ = OnPixels(x, fineness), penY_ = OnPixels(y, fineness);
  target_.LineToFine(x, y);
}

void DrawingRecord::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  ops_.push_back({CanvasOp::Kind::Ellipse, {}, {x1, y1, x2, y2}, {}});
  target_.Ellipse(x1, y1, x2, y2);
}

void DrawingRecord::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                        int32_t x4, int32_t y4) {
  ops_.push_back({CanvasOp::Kind::Arc, {}, {x1, y1, x2, y2, x3, y3, x4, y4}, {}});
  target_.Arc(x1, y1, x2, y2, x3, y3, x4, y4);
}

void DrawingRecord::TextOut(int32_t x, int32_t y, const std::string& text) {
  ops_.push_back({CanvasOp::Kind::TextOut, {}, {x, y}, text});
  target_.TextOut(x, y, text);
}

}  // namespace rt
