// Helpers for window tests: the application object, finding controls by name, typing and
// clicking as a user would, and recording the message boxes a handler shows. They bring the
// program's title, its message boxes and its handlers along, which window tests use with them.
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "qt/handler.h"
#include "qt/message_box.h"
#include "qt/startup.h"

namespace rt::testing {

// The one QApplication of a test binary (offscreen), made on first use, platform initialised.
QApplication& App();

template <class T>
T* Find(QWidget* form, const char* name) {
  T* w = form->findChild<T*>(name);
  if (w == nullptr) throw std::runtime_error(std::string("no control ") + name);
  return w;
}

// Replaces the text of an edit field as typed by the user.
void Type(QLineEdit* edit, const std::string& text);
// A left click in the middle of the button, through the mouse events.
void Click(QWidget* button);

// Shows the window and waits until it is active, so that it has the keyboard focus.
void Activate(QWidget* form);
// A key press and release as the keyboard gives it: to the widget that has the focus.
void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types the text key by key, each key to the widget that has the focus when it is pressed.
void TypeKeys(const std::string& text);
// The object name of the widget that has the focus ("" for none or an unnamed one).
std::string FocusName();
// Presses Tab (or Shift+Tab) `count` times and names the widget that has the focus after each
// press (its object name; "" for an unnamed one, such as a cell editor).
std::vector<std::string> TabWalk(int count, bool backwards = false);
// What a screen reader reads of a widget: its accessible name, description, role, state.
std::string AccessibleText(QWidget* widget, QAccessible::Text text = QAccessible::Name);
QAccessibleInterface* Accessible(QWidget* widget);

// Presses Ctrl+T where the keyboard is and waits for `form`'s step window ("Ход решения") to
// come up active; returns it, or nullptr (a test failure) when none came.
QWidget* OpenStepWindow(QWidget* form);

// Records every box shown while it lives instead of showing it.
class BoxRecorder {
 public:
  BoxRecorder();
  ~BoxRecorder();
  BoxRecorder(const BoxRecorder&) = delete;
  BoxRecorder& operator=(const BoxRecorder&) = delete;
  const std::vector<ShownBox>& Boxes() const { return boxes_; }
  // The texts of the boxes shown, in order.
  std::vector<std::string> Texts() const;

 private:
  std::vector<ShownBox> boxes_;
};

// Runs `trigger` while a timer waits for a real modal box to come up, reads its caption and
// text and presses its OK button. Returns what the box showed (empty if none came up).
struct ModalBox {
  std::string caption;
  std::string text;
  bool hasErrorIcon = false;
};
ModalBox AcceptModalBox(const std::function<void()>& trigger);

}  // namespace rt::testing
