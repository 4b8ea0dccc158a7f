/*
 * Draws primitives on a canvas as fixed pixel offsets from their anchor point. The drawing
 * functions for single placements, syntheses and lists all end in DrawPrimitive, which picks the
 * shape by kind and leaves the pen colour to its callers. The anchors are the same points the
 * grammar measures, so moving a shape against its anchor changes which pictures look right to the
 * rules.
 */
#include "shapes.h"

#include <initializer_list>

#include "core/point.h"

namespace syntrec {

using rt::Point;

namespace {

// A move of the pen to the first point, then straight lines to each following point.
void Path(rt::Canvas& canvas, std::initializer_list<Point> points) {
  bool first = true;
  for (const Point& p : points) {
    if (first) {
      canvas.MoveTo(p.x, p.y);
      first = false;
    } else {
      canvas.LineTo(p.x, p.y);
    }
  }
}

// Horizontal and vertical offsets of the stigmata dots, indexed 1 to 4 (slot 0 unused).
constexpr int32_t kStigmataA[5] = {0, 50, 60, 70, 80};
// Paired by index with the horizontal offsets: (50, 70), (60, 50), (70, 30), (80, 10), so the dots
// bulge outwards towards the middle height.
constexpr int32_t kStigmataB[5] = {0, 70, 50, 30, 10};

void Dot(rt::Canvas& canvas, int32_t cx, int32_t cy) {
  canvas.Ellipse(cx - 4, cy - 4, cx + 4, cy + 4);
}

void Stigmata(rt::Canvas& canvas, int32_t x, int32_t y) {
  const rt::Color before = canvas.BrushColor();
  canvas.SetBrushColor(rt::clBlack);
  // Sixteen dots, four a turn. The right side runs through the pairs backwards: at i = 1 the left
  // dots are at x - 50, y ± 70 and the right ones at x + 80, y ± 10.
  for (int i = 1; i <= 4; ++i) {
    Dot(canvas, x - kStigmataA[i], y - kStigmataB[i]);
    Dot(canvas, x - kStigmataA[i], y + kStigmataB[i]);
    Dot(canvas, x + kStigmataA[5 - i], y - kStigmataB[5 - i]);
    Dot(canvas, x + kStigmataA[5 - i], y + kStigmataB[5 - i]);
  }
  // Puts the caller's brush back, otherwise shapes drawn after the stigmata would get the black
  // one.
  canvas.SetBrushColor(before);
}

}  // namespace

void DrawPrimitive(rt::Canvas& canvas, int kind, int32_t x, int32_t y) {
  switch (kind) {
    case kAbdomen:
      // The anchor is the bottom middle: (300, 400) gives a box from (210, 200) to (390, 400),
      // whose middle is the C of the trunk rules.
      canvas.Ellipse(x - 90, y - 200, x + 90, y);
      break;
    case kCephalothorax:
      // The anchor is the middle of the base; the first point is repeated at the end to close the
      // outline.
      Path(canvas, {{x - 30, y}, {x + 30, y}, {x + 15, y - 50}, {x - 15, y - 50}, {x - 30, y}});
      break;
    case kLeftEye:
    case kRightEye:
      canvas.Ellipse(x - 7, y - 7, x + 7, y + 7);
      break;
    case kLeftChelicera:
      Path(canvas, {{x, y}, {x + 2, y - 8}, {x + 7, y - 15}});
      break;
    case kRightChelicera:
      Path(canvas, {{x, y}, {x - 2, y - 8}, {x - 7, y - 15}});
      break;
    case kAbdomenPattern:
      // A closed cross, 160 high, anchored at the middle of its foot, so its centre is at y - 80.
      // For an abdomen at (300, 400), an anchor at (300, 380) centres it.
      Path(canvas, {{x - 20, y},
                    {x + 20, y},
                    {x + 20, y - 60},
                    {x + 70, y - 60},
                    {x + 70, y - 100},
                    {x + 20, y - 100},
                    {x + 20, y - 160},
                    {x - 20, y - 160},
                    {x - 20, y - 100},
                    {x - 70, y - 100},
                    {x - 70, y - 60},
                    {x - 20, y - 60},
                    {x - 20, y}});
      break;
    case kLeftAntenna:
      canvas.MoveTo(x, y);
      canvas.Arc(x - 200, y - 150, x, y + 150, x, y, x - 100, y - 150);
      break;
    case kRightAntenna:
      canvas.MoveTo(x, y);
      // Mirrored from the left antenna; the arc's two end points change places as well, because a
      // mirrored curve runs the other way round.
      canvas.Arc(x, y - 150, x + 200, y + 150, x + 100, y - 150, x, y);
      break;
    case kLeftWing:
      // The anchor is the middle of the inner edge. The outline goes up that edge and out, follows
      // the arc, and comes back to its starting point at y + 60.
      Path(canvas, {{x, y + 60}, {x, y - 60}, {x - 50, y - 110}});
      canvas.Arc(x - 100, y - 160, x + 240, y + 160, x - 50, y - 110, x - 50, y + 110);
      Path(canvas, {{x - 50, y + 110}, {x, y + 60}});
      break;
    case kRightWing:
      Path(canvas, {{x, y + 60}, {x, y - 60}, {x + 50, y - 110}});
      canvas.Arc(x - 280, y - 160, x + 100, y + 160, x + 50, y + 110, x + 50, y - 110);
      Path(canvas, {{x + 50, y + 110}, {x, y + 60}});
      break;
    case kLeftUpperLeg:
      // Legs start at their anchor, the body end, which is the point the order and distance rules
      // measure; how far the foot reaches plays no part.
      Path(canvas, {{x, y}, {x - 40, y - 30}, {x - 40, y - 70}});
      break;
    case kLeftMiddleLeg1:
      Path(canvas, {{x, y}, {x - 40, y}, {x - 70, y - 30}});
      break;
    case kLeftMiddleLeg2:
      Path(canvas, {{x, y}, {x - 40, y}, {x - 70, y + 30}});
      break;
    case kLeftLowerLeg:
      Path(canvas, {{x, y}, {x - 40, y + 30}, {x - 40, y + 70}});
      break;
    case kRightUpperLeg:
      Path(canvas, {{x, y}, {x + 40, y - 30}, {x + 40, y - 70}});
      break;
    case kRightMiddleLeg1:
      Path(canvas, {{x, y}, {x + 40, y}, {x + 70, y - 30}});
      break;
    case kRightMiddleLeg2:
      Path(canvas, {{x, y}, {x + 40, y}, {x + 70, y + 30}});
      break;
    case kRightLowerLeg:
      Path(canvas, {{x, y}, {x + 40, y + 30}, {x + 40, y + 70}});
      break;
    case kStigmata:
      Stigmata(canvas, x, y);
      break;
    // A number that is no kind draws nothing.
    default:
      break;
  }
}

// The pen is set to black even when nothing was placed.
void DrawPlacement(const std::optional<Placement>& placed, rt::Canvas& canvas) {
  canvas.SetPenColor(rt::clBlack);
  if (placed) DrawPrimitive(canvas, placed->kind, placed->x, placed->y);
}

// Reads only the first `count` entries and draws with whatever pen colour the canvas already has.
void DrawSynthesis(const SynthesisResult& spider, rt::Canvas& canvas) {
  for (int i = 0; i < spider.count; ++i) {
    const Placement& p = spider.placed[i];
    DrawPrimitive(canvas, p.kind, p.x, p.y);
  }
}

void DrawParts(const std::vector<Placement>& parts, rt::Canvas& canvas) {
  for (const Placement& p : parts) DrawPlacement(p, canvas);
}

// The mark colours the pen only, so marked stigmata keep their black filling. The pen is left
// black afterwards, even for an empty list, so the mark does not carry over into later drawing.
void DrawMarkedParts(std::span<const Placement> parts,
                     const std::function<bool(const Placement&)>& marked, rt::Color mark,
                     rt::Canvas& canvas) {
  for (const Placement& p : parts) {
    canvas.SetPenColor(marked(p) ? mark : rt::clBlack);
    DrawPrimitive(canvas, p.kind, p.x, p.y);
  }
  canvas.SetPenColor(rt::clBlack);
}

}  // namespace syntrec
