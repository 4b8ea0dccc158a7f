// The table of values as a data file: n rows of n values (2 to 2 000 objects), optionally under a
// header row of the objects' names. Reads a whole file into what the window shows (the cells'
// texts and the names) or says where and why it is no table; writes the grid back. What the
// values mean, and whether the table passes the check, is the build's business: a file only has
// to be a square table of numbers.
#pragma once

#include <cmath>
#include <string>
#include <stop_token>
#include <string_view>
#include <variant>
#include <vector>

#include "core/csv.h"
#include "hierarchy.h"

namespace hiergroup {

struct TableData {
  // The objects' names from the header row, in the order of the columns; empty when the file
  // has none. An empty name leaves its object the label "x" and its number.
  std::vector<std::string> names;
  // The n x n texts [row][column]. Read from a file: each number as the file writes it, without
  // the blanks around it and with the user's decimal mark; to be written: the grid's texts as
  // they stand, numbers or not. Read from a file of more than 10 objects: none (see numbers).
  GridTexts cells;
  // Read from a file of more than 10 objects: the n x n values row by row, as read.
  std::vector<rt::Real> numbers;
  // Of a table of measured features: how many features its distances were computed from;
  // 0 for a table of distances.
  int features = 0;
  // The number of objects of the table read.
  int Objects() const {
    return !cells.empty()
               ? static_cast<int>(cells.size())
               : static_cast<int>(std::lround(std::sqrt(static_cast<double>(numbers.size()))));
  }
};

// The first row is a header when a field of it is neither empty nor a number. A square table of
// numbers with zeros on its diagonal is a table of distances: the count of objects comes from
// the first row; every row must then hold that many numbers, and there must be as many rows as
// columns. Any other table is one of measured features: rows are objects, a first column that
// is no number names them, a column headed «класс», "class", "label", "target" or "species"
// (any case) adds its value to the name, every other column is a feature; the table read holds
// the Euclidean distances between the rows.
rt::csv::Read<TableData> ReadTable(std::string_view bytes, std::stop_token stop = {});

// Where the distances come from, as the picture's description and the course's first step say
// it: "Расстояния вычислены по 4 признакам (евклидово расстояние)".
std::string FeaturesNote(int features);

// The header (when there are names) and the rows, each text as it is. The texts of numbers
// carry the user's decimal mark, which is the file's when `separator` is rt::csv::SaveSeparator().
std::string WriteTable(const TableData& table, char separator);

}  // namespace hiergroup
