// The language of Qt's own texts (file dialogs, the edit fields' context menus, message box
// buttons), so that they speak the window's Russian.
#pragma once

namespace rt {

// Loads Qt's Russian translation of its own texts (qtbase_ru.qm from where Qt keeps its
// translations). Returns whether it was found; without it Qt's texts stay English.
bool InstallQtTranslations();

}  // namespace rt
