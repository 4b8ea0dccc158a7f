// Data files shared by the reader's tests and the window's: good files as spreadsheets write
// them, each with the sample it holds.
#pragma once

#include <string>
#include <vector>

#include "training.h"

namespace perceptron {

// A sample from its objects' features, class by class; the constant component is added.
inline Sample MakeSample(int32_t features,
                         const std::vector<std::vector<std::vector<Real>>>& classes) {
  Sample sample;
  sample.features = features;
  for (const auto& objects : classes) {
    auto& stored = sample.classes.emplace_back();
    for (const auto& values : objects) {
      FeatCol& x = stored.emplace_back();
      // Features sit at indices 1 to features, and the constant 1 goes right after them: with two
      // features, {2.5, -4} gives x[1] = 2.5, x[2] = -4, x[3] = 1.
      int32_t f = 1;
      for (const Real v : values) x[f++] = v;
      // The index comes from features, not from f, so each object must list exactly that many
      // values; a longer list would have its extra value overwritten here.
      x[features + 1] = 1;
    }
  }
  return sample;
}

// Two classes of unequal size with two features: class 1 at (2.5, -4) and (3, -1.25), class 2
// at (-4, 2).
inline const Sample kUnequalPair = MakeSample(2, {{{2.5, -4}, {3, -1.25}}, {{-4, 2}}});

// Two rows per class, without a header. The sum is positive, so the remainder is 0 to 20 and each
// value a whole number from -10 to 10: class 1, object 1, feature 1 gives 15 % 21 - 10 = 5.
inline std::string TenByTen() {
  std::string text;
  for (int c = 1; c <= 10; ++c)
    for (int o = 1; o <= 2; ++o) {
      text += std::to_string(c);
      for (int f = 1; f <= 10; ++f) text += ";" + std::to_string((c * 7 + o * 3 + f * 5) % 21 - 10);
      text += "\r\n";
    }
  return text;
}

// Repeats the formula and loop order of TenByTen; change both together, or the file no longer
// matches its expected sample.
inline Sample TenByTenSample() {
  std::vector<std::vector<std::vector<Real>>> classes(10);
  for (int c = 1; c <= 10; ++c)
    for (int o = 1; o <= 2; ++o) {
      // Class numbers start at 1 in the file, positions in the vector at 0.
      auto& x = classes[static_cast<std::size_t>(c - 1)].emplace_back();
      for (int f = 1; f <= 10; ++f) x.push_back((c * 7 + o * 3 + f * 5) % 21 - 10);
    }
  return MakeSample(10, classes);
}

// The largest class a file may hold, its features a running count.
inline std::string FullClass() {
  std::string text = "класс,x1\n";
  // Values cycle through -8 to 8: object 1 gives -7, object 16 gives 8, object 17 gives -8.
  // FullClassSample must use the same expression.
  for (int o = 1; o <= kMaxSampleObjects; ++o) text += "1," + std::to_string(o % 17 - 8) + "\n";
  return text;
}

inline Sample FullClassSample() {
  std::vector<std::vector<std::vector<Real>>> classes(1);
  for (int o = 1; o <= kMaxSampleObjects; ++o)
    classes[0].push_back({static_cast<Real>(o % 17 - 8)});
  return MakeSample(1, classes);
}

// The window's test also builds file names from name, so it must be valid in a path; text is
// written byte for byte.
struct GoodFile {
  const char* name;
  std::string text;
  Sample sample;
};

// Window tests take entries 0 and 1 by position and expect kUnequalPair from both, so keep such
// files in front.
inline const std::vector<GoodFile>& GoodFiles() {
  // Expected samples are grouped by class number, with file order kept inside a class, even where
  // rows are interleaved. The byte order mark is a separate literal because a hex escape would
  // otherwise swallow the c of "class" as another digit.
  static const std::vector<GoodFile> files = {
      {"commas_and_points", "1,2.5,-4\n1,3,-1.25\n2,-4,2\n", kUnequalPair},
      {"semicolons_decimal_commas_header_crlf",
       "класс;x1;x2\r\n1;2,5;-4\r\n1;3;-1,25\r\n2;-4;2\r\n", kUnequalPair},
      {"semicolons_and_points_no_last_line_end", "1;2.5;-4\n1;3;-1.25\n2;-4;2", kUnequalPair},
      {"byte_order_mark_and_header",
       "\xEF\xBB\xBF"
       "class,a,b\n1,2.5,-4\n1,3,-1.25\n2,-4,2\n",
       kUnequalPair},
      {"quoted_fields",
       "\"класс\";\"x;1\";\"x \"\"2\"\"\"\n\"1\";\"2,5\";-4\n1;\"3\";\"-1,25\"\n2;-4;2\n",
       kUnequalPair},
      {"classes_interleaved", "2,-4,2\n1,2.5,-4\n1,3,-1.25\n", kUnequalPair},
      {"blank_rows_skipped", "\n1;2,5;-4\n;;\n\r\n1;3;-1,25\n\"\";;\"\"\n2;-4;2\n\n", kUnequalPair},
      {"number_texts_as_typed", "1, +2.5 ,-4E0\n1,3.,-125e-2\n2,-4,.2e1\n", kUnequalPair},
      {"one_class_one_feature", "1;7\n", MakeSample(1, {{{7}}})},
      {"three_unequal_classes", "3,1\n1,5\n3,2\n3,3\n2,0\n",
       MakeSample(1, {{{5}}, {{0}}, {{1}, {2}, {3}}})},
      {"ten_classes_ten_features", TenByTen(), TenByTenSample()},
      {"extreme_magnitudes",
       "1;1E100;-1,5E-300;0,1;-0\n2;-1e100;4,94065645841247E-324;0,3;1234567890,12345\n",
       MakeSample(4, {{{1e100, -1.5e-300, 0.1, 0}},
                      {{-1e100, 4.94065645841247E-324, 0.3, 1234567890.12345}}})},
      {"a_class_of_a_thousand", FullClass(), FullClassSample()},
  };
  return files;
}

}  // namespace perceptron
