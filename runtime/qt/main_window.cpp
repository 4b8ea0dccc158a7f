#include "qt/main_window.h"

#include <QLayout>

#include "qt/menu_bar.h"

namespace rt {

MainWindow::MainWindow(std::unique_ptr<QWidget> client) : client_(client.release()) {
  setObjectName("MainWindow");
  setWindowTitle(client_->windowTitle());
  setCentralWidget(client_);
  // The client area keeps its fixed size; the window follows it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  BuildMenuBar(this, client_);
}

}  // namespace rt
