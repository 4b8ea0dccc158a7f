// The picture's own presses, apart from analysis and synthesis: a press on the picture places
// the checked kind into the primitive table, and the picture is told to screen readers from
// the table and the last verdict. Plain data; drawing and widgets are left to others.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "primitives.h"

namespace syntrec {

// A press at (x, y) while the button of `checkedKind` is checked (0: none) writes that kind's
// row and says what to draw; with none checked nothing is placed.
std::optional<Placement> PlaceChecked(PrimitiveTable& table, int checkedKind, int32_t x, int32_t y);

// "Части: <kind> (<x>; <y>), ..." for the present kinds in kind order, then the last analysis'
// message if there is one; empty for an empty table without a verdict.
std::string DescribeScene(const PrimitiveTable& table, const std::string& lastVerdict);

}  // namespace syntrec
