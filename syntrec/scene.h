// The picture's own presses, apart from analysis and synthesis: a press on the picture places
// the checked kind into the primitive table, an opened scene replaces the table, the scene is
// listed for saving, and the picture is told to screen readers from the table and the last
// verdict. Plain data; drawing, files and widgets are left to others.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "primitives.h"

namespace syntrec {

// A press at (x, y) while the button of `checkedKind` is checked (0: none) writes that kind's
// row and says what to draw; with none checked nothing is placed.
std::optional<Placement> PlaceChecked(PrimitiveTable& table, int checkedKind, int32_t x, int32_t y);

// An opened scene: the table holds exactly `parts`, as if it had been cleared and each part
// placed in turn; returns what to draw, in that order.
std::vector<Placement> ReplaceScene(PrimitiveTable& table, const std::vector<Placement>& parts);

// The parts in the picture, each where the table has it, in the order they were last drawn
// since the picture was erased (`drawn`, in drawing order): what a file of the scene holds, so
// that opening it draws the same picture.
std::vector<Placement> SceneParts(const PrimitiveTable& table, const std::vector<Placement>& drawn);

// "Части: <kind> (<x>; <y>), ..." for the present kinds in kind order, then the last analysis'
// message if there is one; empty for an empty table without a verdict.
std::string DescribeScene(const PrimitiveTable& table, const std::string& lastVerdict);

}  // namespace syntrec
