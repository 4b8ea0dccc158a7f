// Writing a whole file so that a failure changes nothing: the bytes go to a new file beside
// the target, which replaces the target only once everything is on the disk.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rt {

// Writes `bytes` to `path` (a file name in the system's encoding). Returns nothing on success,
// otherwise why the file could not be written, in words for the user (Russian, lower case,
// no full stop); then the target and its folder are as they were.
std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace rt
