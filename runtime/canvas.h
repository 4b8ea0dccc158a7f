// The drawing surface the programs draw on, as one small interface: pen and brush colours, a
// pen position, MoveTo/LineTo without the last pixel, filled Ellipse, Arc and opaque TextOut.
// Drawing code talks only to this; the paint area implements it on an image, and tests record
// the operations with RecordingCanvas.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

struct Color {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color clBlack{0, 0, 0};
inline constexpr Color clRed{255, 0, 0};
inline constexpr Color clGreen{0, 128, 0};
inline constexpr Color clBlue{0, 0, 255};
// System colours, with the values of the classic desktop scheme.
inline constexpr Color clBtnFace{240, 240, 240};
inline constexpr Color clMenu{240, 240, 240};
inline constexpr Color clWindowText{0, 0, 0};
inline constexpr Color clWhite{255, 255, 255};

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void SetPenColor(Color c) = 0;
  virtual Color PenColor() const = 0;
  virtual void SetBrushColor(Color c) = 0;
  virtual Color BrushColor() const = 0;

  virtual void MoveTo(int32_t x, int32_t y) = 0;
  // A line from the pen position to (x, y) without its last pixel; the pen moves to (x, y).
  virtual void LineTo(int32_t x, int32_t y) = 0;
  // The ellipse inscribed in (x1, y1)-(x2, y2), outlined with the pen, filled with the brush.
  virtual void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
  // The outline of that ellipse counter-clockwise on screen from the ray towards (x3, y3) to
  // the ray towards (x4, y4); no fill, pen position untouched.
  virtual void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                   int32_t x4, int32_t y4) = 0;
  // Text with its top-left corner at (x, y), on an opaque background of the brush colour.
  virtual void TextOut(int32_t x, int32_t y, const std::string& text) = 0;

  // On a surface with more device pixels than logical ones, drawing code that samples a curve
  // can place its points between logical pixels: on a grid of Fineness() steps per logical
  // pixel. MoveToFine and LineToFine work on that grid as MoveTo and LineTo do on pixels (the
  // line one logical pixel wide, without its last grid pixel). At fineness 1 they are MoveTo and
  // LineTo.
  virtual int32_t Fineness() const { return 1; }
  virtual void MoveToFine(int32_t x, int32_t y) { MoveTo(x, y); }
  virtual void LineToFine(int32_t x, int32_t y) { LineTo(x, y); }
};

std::string ToString(Color c);

// Lists every operation as a short text, for tests that compare exact coordinates:
// "Pen(255,0,0)", "Brush(0,0,0)", "MoveTo(0,0)", "LineTo(639,0)", "Ellipse(1,2,3,4)",
// "Arc(1,2,3,4,5,6,7,8)", "TextOut(5,6,abc)". Colour reads are not listed. Its fineness is 1
// unless a test sets another; then the fine moves and lines are listed as "MoveToFine(1,2)" and
// "LineToFine(3,4)".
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
