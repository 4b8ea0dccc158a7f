// The figure of each of the 20 primitive kinds, drawn around its anchor point. Placement by
// mouse and synthesis both draw through DrawPrimitive, so a kind looks the same either way.
#pragma once

#include <cstdint>

#include "core/canvas.h"

namespace syntrec {

// Draws kind `kind` (1 to 20) with anchor point (x, y) in the canvas's current pen and brush.
// Leaves the brush colour as it found it; any other kind number draws nothing.
void DrawPrimitive(rt::Canvas& canvas, int kind, int32_t x, int32_t y);

}  // namespace syntrec
