// A pixel position on a paint area: x to the right, y downwards from the top-left corner.
#pragma once

#include <cstdint>

namespace rt {

struct Point {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

}  // namespace rt
