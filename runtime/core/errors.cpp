#include "core/errors.h"

namespace rt {

std::string ErrorBoxText(const std::string& raised) {
  if (!raised.empty() && static_cast<unsigned char>(raised.back()) > '.') return raised + ".";
  return raised;
}

}  // namespace rt
