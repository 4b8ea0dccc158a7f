// A data file on disk: its whole bytes read with a size limit, and the messages that name a file
// that could not be opened or saved.
#pragma once

#include <cstddef>
#include <string>
#include <variant>

#include "core/csv.h"

namespace rt::csv {

// Files above this size are refused before they are read.
inline constexpr std::size_t kMaxFileBytes = 16u << 20;

// The whole file's bytes; a missing file, a folder, a file without read permission or one above
// kMaxFileBytes gives a fault without a line.
std::variant<std::string, Fault> ReadFile(const std::string& path);

// The message of a file that was not opened: the file, where it went wrong, and why.
std::string RefusalText(const std::string& path, const Fault& fault);
// The message of a file that was not saved.
std::string SaveFailureText(const std::string& path, const std::string& why);

}  // namespace rt::csv
