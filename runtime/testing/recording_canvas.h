// A canvas for tests that compare exact coordinates: it draws nothing and lists every operation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/canvas.h"

namespace rt {

// Lists every operation as a short text: "Pen(255,0,0)", "Brush(0,0,0)", "MoveTo(0,0)",
// "LineTo(639,0)", "Ellipse(1,2,3,4)", "Arc(1,2,3,4,5,6,7,8)", "TextOut(5,6,abc)". Colour reads
// are not listed. Its fineness is 1 unless a test sets another; then the fine moves and lines
// are listed as "MoveToFine(1,2)" and "LineToFine(3,4)".
class RecordingCanvas : public Canvas {
 public:
  void SetPenColor(Color c) override;
  Color PenColor() const override { return pen_; }
  void SetBrushColor(Color c) override;
  Color BrushColor() const override { return brush_; }
  void MoveTo(int32_t x, int32_t y) override;
  void LineTo(int32_t x, int32_t y) override;
  void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
           int32_t y4) override;
  void TextOut(int32_t x, int32_t y, const std::string& text) override;
  int32_t Fineness() const override { return fineness_; }
  void MoveToFine(int32_t x, int32_t y) override;
  void LineToFine(int32_t x, int32_t y) override;

  const std::vector<std::string>& Ops() const { return ops_; }
  void ClearOps() { ops_.clear(); }
  void SetFineness(int32_t fineness) { fineness_ = fineness; }

 private:
  std::vector<std::string> ops_;
  int32_t fineness_ = 1;
  Color pen_ = clBlack;
  Color brush_ = clWhite;
};

}  // namespace rt
