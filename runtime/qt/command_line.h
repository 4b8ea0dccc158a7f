// A program's command line: --help, --version and what the program offers besides, read before
// anything needs a display.
#pragma once

#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "qt/language.h"

namespace rt {

// The version of the programs ("1.0.0"), as --version and "О программе" show it.
const char* ProgramVersion();

// What a program's command line offers besides --help and --version.
struct CommandLine {
  // One line under the usage: what the program does.
  std::string summary;
  // --seed N: every sample drawn where the program would seed from the clock is seeded with N.
  bool seed = false;
  // A data file to open, named after the options: set where the program has data files. It
  // reads and checks the file and returns why it cannot be opened, or nothing.
  std::function<std::optional<std::string>(const std::string& path)> checkData = {};
  // Called with the window's language (--lang ru|en, or the locale's) before the data file is
  // checked, so that what the check says speaks it too.
  std::function<void(Language)> useLanguage = {};
};

// What the user asked for on the command line.
struct StartOptions {
  std::optional<uint32_t> seed;
  // The data file to open once the window shows, checked already.
  std::optional<std::string> dataFile;
  // --lang, or the language of the system's locale.
  Language language = Language::Russian;
};

// The outcome of reading a command line: either the window starts with `options`, or the
// program ends at once with `exitCode` after writing `out` to standard output and `err` to
// standard error (--help and --version: 0; an unknown option or a bad value: 2, with the usage;
// a data file that cannot be opened: 2, with why).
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
