// A program's command line: --help, --version and what the program offers besides, read before
// anything needs a display.
#pragma once

#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>

namespace rt {

// What a program's command line offers besides --help and --version.
struct CommandLine {
  // One line under the usage: what the program does.
  std::string summary;
  // --seed N: every sample drawn where the program would seed from the clock is seeded with N.
  bool seed = false;
};

// What the user asked for on the command line.
struct StartOptions {
  std::optional<uint32_t> seed;
};

// The outcome of reading a command line: either the window starts with `options`, or the
// program ends at once with `exitCode` after writing `out` to standard output and `err` to
// standard error (--help and --version: 0; an unknown option or a bad value: 2, with the usage).
struct CommandLineResult {
  bool start = false;
  StartOptions options;
  int exitCode = 0;
  std::string out;
  std::string err;
};
// `arguments` as the program got them, the program's own path first. The toolkit's standard
// options (-platform, -style, -reverse ...) are let through for the application object.
CommandLineResult ReadCommandLine(const QStringList& arguments, const CommandLine& offer);

}  // namespace rt
