// A program's main window: a menu bar over the window the program builds, which stays its
// client area exactly as built (size, layout, texts, pixels); the main window is the client
// area's size plus the bar's height. The bar finds every function a user may miss behind keys
// and context menus: the client area's own actions (data files, the picture, undo and redo,
// found by their object names; those a program lacks are left out), leaving the program, and
// help on the method.
#pragma once

#include <QMainWindow>
#include <memory>

#include "core/translate.h"

namespace rt {

class MainWindow : public QMainWindow {
 public:
  explicit MainWindow(std::unique_ptr<QWidget> client);
  QWidget* Client() const { return client_; }

 private:
  QWidget* client_;
};

// The window of the method's help (F1): the program's own page, built in, in a text browser.
void ShowMethodHelp(QWidget* parent);
// The program's name, version and what it demonstrates.
void ShowAbout(QWidget* parent);

inline constexpr const char* kFileMenuText = PATREC_TR("MainWindow", "&Файл");
inline constexpr const char* kEditMenuText = PATREC_TR("MainWindow", "&Правка");
inline constexpr const char* kViewMenuText = PATREC_TR("MainWindow", "&Вид");
inline constexpr const char* kHelpMenuText = PATREC_TR("MainWindow", "&Справка");
inline constexpr const char* kExitText = PATREC_TR("MainWindow", "В&ыход");
inline constexpr const char* kMethodHelpText = PATREC_TR("MainWindow", "О &методе");
inline constexpr const char* kAboutText = PATREC_TR("MainWindow", "О &программе");
inline constexpr const char* kAboutQtText = PATREC_TR("MainWindow", "О &Qt");

}  // namespace rt
