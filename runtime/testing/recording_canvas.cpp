/*
 * Turns canvas calls into a list of short texts, so that a drawing can be compared operation by
 * operation without pixels. Colours are stored as well as listed, so drawing code that reads the
 * pen or brush back gets what it last set. Numbers are joined by commas without spaces, and
 * expected texts must match that.
 */
#include "testing/recording_canvas.h"

#include <initializer_list>

namespace rt {

namespace {

std::string Join(std::initializer_list<int64_t> values) {
  std::string out;
  for (int64_t v : values) {
    if (!out.empty()) out += ',';
    out += std::to_string(v);
  }
  return out;
}

std::string ToString(Color c) { return Join({c.r, c.g, c.b}); }

}  // namespace

void RecordingCanvas::SetPenColor(Color c) {
  pen_ = c;
  ops_.push_back("Pen(" + ToString(c) + ")");
}

void RecordingCanvas::SetBrushColor(Color c) {
  brush_ = c;
  ops_.push_back("Brush(" + ToString(c) + ")");
}

void RecordingCanvas::MoveTo(int32_t x, int32_t y) {
  ops_.push_back("MoveTo(" + Join({x, y}) + ")");
}

void RecordingCanvas::LineTo(int32_t x, int32_t y) {
  ops_.push_back("LineTo(" + Join({x, y}) + ")");
}

void RecordingCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  ops_.push_back("Ellipse(" + Join({x1, y1, x2, y2}) + ")");
}

void RecordingCanvas::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                          int32_t x4, int32_t y4) {
  ops_.push_back("Arc(" + Join({x1, y1, x2, y2, x3, y3, x4, y4}) + ")");
}

void RecordingCanvas::MoveToFine(int32_t x, int32_t y) {
  // At fineness 1 a fine move is listed as a plain MoveTo, so both calls give the same text.
  if (fineness_ == 1) return MoveTo(x, y);
  ops_.push_back("MoveToFine(" + Join({x, y}) + ")");
}

void RecordingCanvas::LineToFine(int32_t x, int32_t y) {
  if (fineness_ == 1) return LineTo(x, y);
  ops_.push_back("LineToFine(" + Join({x, y}) + ")");
}

void RecordingCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
  // The text goes in unquoted: "a,b" at 5,6 is listed as TextOut(5,6,a,b).
  ops_.push_back("TextOut(" + Join({x, y}) + "," + text + ")");
}

}  // namespace rt
