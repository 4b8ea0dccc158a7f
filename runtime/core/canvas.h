// The drawing surface the programs draw on, as one small interface: pen and brush colours, a
// pen position, MoveTo/LineTo without the last pixel, filled Ellipse, Arc and opaque TextOut.
// Drawing code talks only to this; the paint area implements it on an image, the picture
// export as vectors, and tests record the operations.
#pragma once

#include <cstdint>
#include <string>

namespace rt {

struct Color {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color clBlack{0, 0, 0};
inline constexpr Color clRed{255, 0, 0};
inline constexpr Color clGreen{0, 128, 0};
inline constexpr Color clBlue{0, 0, 255};
inline constexpr Color clWhite{255, 255, 255};
// System colours, with the values of the classic desktop scheme.
inline constexpr Color clBtnFace{240, 240, 240};
inline constexpr Color clMenu{240, 240, 240};
inline constexpr Color clWindowText{0, 0, 0};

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

}  // namespace rt
