// probclass's data file: two samples of one feature as a spreadsheet keeps them, one value a
// row, its class number first:
//
//   класс;рост
//   1;172,5
//   2;158
//   1;181
//
// The header row is optional (a first row whose first field is no number); the classes' rows
// may come in any order, the values of a class keep the order of their rows. Rows whose fields
// are all empty are skipped. The CSV dialect itself (separators, decimal marks, quotes, line
// ends) is core/csv.h's; this file says what the rows mean and what the computation can take.
#pragma once

#include <stop_token>
#include <string>
#include <string_view>

#include "core/background.h"
#include "core/csv.h"
#include "samples.h"

namespace probclass {

// The whole file read and checked: rows of a class 1 or 2 and one finite value; each class
// with kMinSampleValues .. kMaxSampleValues values that are not all equal (a zero deviation
// gives no density). Where it breaks a rule, the first fault in reading order and nothing else.
// Reports the rows read to `progress`.
rt::csv::Read<Samples> ReadSamplesFile(std::string_view bytes, std::stop_token stop = {},
                                       rt::Progress* progress = nullptr);

// The file of two samples: a header row, then class 1's values in order, then class 2's;
// numbers as the program writes them, with the decimal mark a file of `separator` takes.
std::string WriteSamplesFile(const Samples& samples, char separator);

}  // namespace probclass
