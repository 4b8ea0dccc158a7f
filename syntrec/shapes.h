// The figure of each of the 20 primitive kinds, drawn around its anchor point, and the pictures
// of the presses that draw them. Placement by mouse and synthesis both draw through
// DrawPrimitive, so a kind looks the same either way.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/canvas.h"
#include "primitives.h"
#include "synthesis.h"

namespace syntrec {

// Draws kind `kind` (1 to 20) with anchor point (x, y) in the canvas's current pen and brush.
// Leaves the brush colour as it found it; any other kind number draws nothing.
void DrawPrimitive(rt::Canvas& canvas, int kind, int32_t x, int32_t y);

// A press on the picture: the pen is set black at every press, then the placed kind drawn, if
// one was placed.
void DrawPlacement(const std::optional<Placement>& placed, rt::Canvas& canvas);

// A synthesised spider: its parts in the order they were placed, each filled ellipse over what
// came before it.
void DrawSynthesis(const SynthesisResult& spider, rt::Canvas& canvas);

// Parts drawn one after another as presses on the picture draw them: an opened scene, or the
// picture drawn again from what was drawn on it since it was erased.
void DrawParts(const std::vector<Placement>& parts, rt::Canvas& canvas);

// The same parts in the same order, those `marked` picks in the pen colour `mark` instead of
// black: the picture with some parts singled out, each part still over what came before it.
void DrawMarkedParts(std::span<const Placement> parts,
                     const std::function<bool(const Placement&)>& marked, rt::Color mark,
                     rt::Canvas& canvas);

}  // namespace syntrec
