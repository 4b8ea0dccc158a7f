// The window of the method's help (F1): the program's own page in the window's language, built
// in, in a text browser; made the first time it is asked for, then shown again.
#pragma once

#include <QWidget>

namespace rt {

// Shows the help window of `parent`'s program beside `parent`, making it the first time.
void ShowMethodHelp(QWidget* parent);

}  // namespace rt
