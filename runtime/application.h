// Start-up of a program, its title, the message box and the display of errors that a handler
// does not catch itself.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

namespace rt {

// The floating-point environment and the decimal separator of the system locale. Done by
// RunApplication; tests call it after making their QApplication.
void InitPlatform();

// The executable's file name without folder and extension, first letter upper case, the rest
// lower case ("Probclass").
QString ProgramTitle();
void SetProgramTitleFrom(const QString& executablePath);

// Floating-point environment, application object, the main window from `makeForm`, message loop.
int RunApplication(int argc, char** argv, const std::function<std::unique_ptr<QWidget>()>& makeForm);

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
