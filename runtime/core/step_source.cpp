/*
 * Splits a step's text into lines and words a failure as its error box does.
 */
#include "core/step_source.h"

#include "core/errors.h"

namespace rt {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string::size_type from = 0;
  while (true) {
    const auto end = text.find('\n', from);
    if (end == std::string::npos) break;
    lines.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  // Also runs for an empty rest, so an empty text gives one empty line.
  lines.push_back(text.substr(from));
  return lines;
}

std::string FailureLine(const Failure& failure) { return ErrorBoxText(failure.text); }

}  // namespace rt
