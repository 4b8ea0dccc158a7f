// The program's data file: the four training points, each with its class, and the test points,
// one point a row, read from and written to CSV as spreadsheets do (rt::csv). The reading
// checks the whole file and says where and why it breaks the rules; the window then shows the
// points in its fields and trains on them and classifies as its presses do. Plain data only.
//
//   x;y;класс
//   1;1;1
//   2;2,5;1
//   -1;-1;2
//   -2;-2;2
//   3;0;
//
// A row is x, y and the class (1 or 2) of a training point, or x and y of a test point (its
// class field empty or left out). 1 to kMaxPerClass training points of each class, anywhere in
// the file, numbered class 1's in the file's order, then class 2's; any number of test points, classified in the file's order. An optional header row (no
// field a number) comes first; rows of empty fields only are skipped.
#pragma once

#include <array>
#include <string>
#include <stop_token>
#include <string_view>
#include <variant>
#include <vector>

#include "core/background.h"
#include "core/csv.h"
#include "separating.h"

namespace potentials {

inline constexpr int32_t kMaxPerClass = 1000;

struct PointsData {
  // The training points from point 1: class 1's, then class 2's; class1 of them of class 1
  // (two of each, the window's four, unless said otherwise).
  std::vector<PlanePoint> training;
  std::vector<PlanePoint> tests;
  int32_t class1 = 2;
};

// The points of a whole file, or where and why it is no data of the program. Numbers are read
// as the window reads typed ones, with the file's decimal mark.
// `progress`, where given, hears how many of the file's lines are read.
rt::csv::Read<PointsData> ReadPoints(std::string_view bytes, std::stop_token stop = {},
                                     rt::Progress* progress = nullptr);

// A file of the points, separated by `separator`: the header, the training points of class 1
// then class 2, the test points with an empty class.
std::string WritePoints(const PointsData& data, char separator);

// A coordinate as the program writes numbers (the locale's decimal separator), with as many
// more digits as it takes to read back as the same Real: what a field shows of a coordinate
// read from a file, so that a later press reads exactly the file's value, and what a saved file
// holds of it.
std::string CoordinateText(rt::Real value);

}  // namespace potentials
