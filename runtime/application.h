// Start-up of a program, its title, the message box and the display of errors that a handler
// does not catch itself.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rt {

// The floating-point environment and the decimal separator of the system locale. Done by
// RunApplication; tests call it after making their QApplication.
void InitPlatform();

// The executable's file name without folder and extension, first letter upper case, the rest
// lower case ("Probclass").
QString ProgramTitle();
void SetProgramTitleFrom(const QString& executablePath);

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

// Reads the command line before anything needs a display; then the floating-point environment,
// the application object, the main window from `makeForm`, the message loop.
int RunApplication(int argc, char** argv, const CommandLine& offer,
                   const std::function<std::unique_ptr<QWidget>(const StartOptions&)>& makeForm);

// Modal box centred on the screen: the program title, the text, no icon, one OK button.
void ShowMessage(const std::string& text);
// The error box of an uncaught error: title, error icon, OK, the text with its full stop.
void ShowErrorBox(const std::string& raisedText);

// Runs one event handler: clears the floating-point flags, and shows any error it raises in
// the error box. What the handler drew, wrote or stored before the error stays.
void RunHandler(const std::function<void()>& handler);

// Connects a button's click to a handler run through RunHandler.
void OnClick(QObject* button, std::function<void()> handler);

// For tests: while a recorder is set, boxes are recorded instead of shown.
struct ShownBox {
  enum class Kind { Message, Error } kind;
  std::string caption;
  std::string text;
};
void SetBoxRecorder(std::function<void(const ShownBox&)> recorder);

}  // namespace rt
