// The main window's menu bar, which finds every function a user may miss behind keys and
// context menus: the client area's own actions (data files and the return to generated data,
// the picture, undo and redo, the course, found by their object names; those a program lacks
// are left out), leaving the program, and help on the method.
#pragma once

#include <QMainWindow>
#include <QString>

#include "core/translate.h"

namespace rt {

// Fills `window`'s menu bar from `client`'s actions and the bar's own items, and gives the
// window the keys of the bar's own items.
void BuildMenuBar(QMainWindow* window, QWidget* client);

// An item's text in the window's language without its mnemonic's mark, as the title of the
// window it opens.
QString MenuItemTitle(const char* text);

inline constexpr const char* kFileMenuText = PATREC_TR("MainWindow", "&Файл");
inline constexpr const char* kEditMenuText = PATREC_TR("MainWindow", "&Правка");
inline constexpr const char* kViewMenuText = PATREC_TR("MainWindow", "&Вид");
inline constexpr const char* kHelpMenuText = PATREC_TR("MainWindow", "&Справка");
inline constexpr const char* kExitText = PATREC_TR("MainWindow", "В&ыход");
inline constexpr const char* kMethodHelpText = PATREC_TR("MainWindow", "О &методе");
inline constexpr const char* kAboutText = PATREC_TR("MainWindow", "О &программе");
inline constexpr const char* kAboutQtText = PATREC_TR("MainWindow", "О &Qt");

}  // namespace rt
