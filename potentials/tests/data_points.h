// Comparing the points of data files in tests: bit for bit, so that a negative zero or the
// last digit of a Real counts.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <variant>

#include "datafile.h"

namespace potentials {

inline std::string PointsText(const PointsData& data) {
  std::string text;
  const auto add = [&](const PlanePoint& p) {
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, " (%.17g; %.17g)", p.x, p.y);
    text += buffer;
  };
  text += "training";
  for (const PlanePoint& p : data.training) add(p);
  text += ", tests";
  for (const PlanePoint& p : data.tests) add(p);
  return text;
}

inline bool SameReal(rt::Real a, rt::Real b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

inline ::testing::AssertionResult SamePoints(const PointsData& a, const PointsData& b) {
  bool same = a.tests.size() == b.tests.size() && a.training.size() == b.training.size() &&
              a.class1 == b.class1;
  for (std::size_t i = 0; same && i < a.training.size(); ++i)
    same = SameReal(a.training[i].x, b.training[i].x) && SameReal(a.training[i].y, b.training[i].y);
  for (std::size_t i = 0; same && i < a.tests.size(); ++i)
    same = SameReal(a.tests[i].x, b.tests[i].x) && SameReal(a.tests[i].y, b.tests[i].y);
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << PointsText(a) << "\n  is not\n" << PointsText(b);
}

// The points of a file the reader must accept.
inline PointsData Accepted(std::string_view bytes) {
  auto read = ReadPoints(bytes);
  if (const auto* fault = std::get_if<rt::csv::Fault>(&read)) {
    ADD_FAILURE() << "refused: line " << fault->line << ", column " << fault->column << ": "
                  << fault->why;
    return {};
  }
  return std::get<PointsData>(read);
}

}  // namespace potentials
