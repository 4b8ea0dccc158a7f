// The keyboard rules a program declares for its window: the tab order, and which button Enter
// presses from which fields.
#pragma once

#include <QPushButton>
#include <QWidget>
#include <initializer_list>

namespace rt {

// Tab order: focus passes through the widgets in the order given.
void SetTabOrder(std::initializer_list<QWidget*> chain);

// Enter or keypad Enter in any of `fields` (edit fields, or a grid whose cell is not being
// edited) presses `button`; while one of them has the focus, `button` is the default button.
void PressOnEnter(QPushButton* button, std::initializer_list<QWidget*> fields);

}  // namespace rt
