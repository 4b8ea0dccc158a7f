// The message boxes: the box a program shows with its own text, and the error box of an error
// that a handler does not catch itself. Tests can have them recorded instead of shown.
#pragma once

#include <functional>
#include <string>

namespace rt {

// Modal box centred on the screen: the program title, the text, no icon, one OK button.
void ShowMessage(const std::string& text);
// The error box of an uncaught error: title, error icon, OK, the text with its full stop.
void ShowErrorBox(const std::string& raisedText);

// For tests: while a recorder is set, boxes are recorded instead of shown.
struct ShownBox {
  enum class Kind { Message, Error } kind;
  std::string caption;
  std::string text;
};
void SetBoxRecorder(std::function<void(const ShownBox&)> recorder);

}  // namespace rt
