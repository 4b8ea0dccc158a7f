// A program's main window: the menu bar (menu_bar.h) over the window the program builds, which
// stays its client area exactly as built (size, layout, texts, pixels); the main window is the
// client area's size plus the bar's height.
#pragma once

#include <QMainWindow>
#include <memory>

// The help window, which the step window opens too by its own F1.
#include "qt/help_window.h"

namespace rt {

class MainWindow : public QMainWindow {
 public:
  explicit MainWindow(std::unique_ptr<QWidget> client);
  QWidget* Client() const { return client_; }

 private:
  QWidget* client_;
};

}  // namespace rt
