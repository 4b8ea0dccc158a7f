// Which key a key press is, as the keyboard rules of the buttons, the memo and the grid ask.
#pragma once

#include <QKeyEvent>

namespace rt {

// Return, or Enter on the keypad, without Shift, Ctrl or Alt.
inline bool IsEnter(const QKeyEvent* event) {
  return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
         (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

inline bool IsTab(const QKeyEvent* event) {
  return event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
}

// Whether a Tab press moves forward. Shift+Tab arrives as Backtab, Ctrl+Shift+Tab sometimes as
// Tab with Shift held.
inline bool TabForward(const QKeyEvent* event) {
  return event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier);
}

}  // namespace rt
