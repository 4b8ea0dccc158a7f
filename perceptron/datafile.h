// The perceptron's data file: its training sample as a spreadsheet keeps it, one object a row,
// the class number first, then the features:
//
//   класс;x1;x2
//   1;2,5;-4
//   1;3;-1,25
//   2;-4;2
//
// The header row is optional (a first row whose first field is no number); classes may come in
// any order and be of unequal size, the objects of a class keep the order of their rows. Rows
// whose fields are all empty are skipped, as a spreadsheet writes its blank rows. The CSV dialect
// itself (separators, decimal marks, quotes, line ends) is core/csv.h's; this file says what the
// rows mean and what the window's stores can hold.
#pragma once

#include <string>
#include <stop_token>
#include <string_view>
#include <variant>

#include "core/csv.h"
#include "training.h"

namespace perceptron {

// The whole file read and checked: classes 1 .. K with no number missing (1 <= K <=
// kMaxClasses), 1 .. kMaxFeatures features in every row, at most kMaxSampleObjects objects in a
// class, features no larger in magnitude than kMaxFeatureMagnitude. Where it breaks a rule, the
// first fault in reading order and nothing else.
rt::csv::Read<Sample> ReadSampleFile(std::string_view bytes, std::stop_token stop = {});

// The file of a sample: a header row, then the classes in order, each its objects in order;
// numbers as the program writes them, with the decimal mark a file of `separator` takes.
std::string WriteSampleFile(const Sample& sample, char separator);

}  // namespace perceptron
