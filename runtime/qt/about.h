// The "About" box of a program: its name, version and what it demonstrates, in the window's
// language.
#pragma once

#include <QWidget>

namespace rt {

// Shows the box over `parent` and waits until it is closed.
void ShowAbout(QWidget* parent);

}  // namespace rt
