// The scene as a data file: one placed part a row, its kind's number (1 to 20, in the order of
// the list), the kind's name as the list shows it (for whoever reads the file; never read
// back), and its anchor point x, y; an optional header row. Reading checks the whole file and
// says where and why it breaks these rules; what the window does with the parts is its own.
#pragma once

#include <cstdint>
#include <string>
#include <stop_token>
#include <string_view>
#include <variant>
#include <vector>

#include "core/csv.h"
#include "primitives.h"

namespace syntrec {

// The anchor points a file may hold: the paint area and well around it, wider than any point a
// press or a synthesis stores, and small enough that the rules' squared distances stay within
// 32 bits.
inline constexpr int32_t kLeastFileCoordinate = -1000;
inline constexpr int32_t kMostFileCoordinate = 1000;

// The parts of a scene file in the order of its rows, which is the order they are drawn in.
// Numbers are whole; a spreadsheet's "250,0" (or "250.0") is 250.
rt::csv::Read<std::vector<Placement>> ReadScene(std::string_view bytes, std::stop_token stop = {});

// The file of `parts` in their order, after a header row, fields separated by `separator`.
std::string WriteScene(const std::vector<Placement>& parts, char separator);

}  // namespace syntrec
