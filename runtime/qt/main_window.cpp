#include "qt/main_window.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "qt/command_line.h"
#include "qt/startup.h"
#include "qt/language.h"

namespace rt {

namespace {

// The menu's items take their accessible names from their texts without the mnemonic's mark.
QString Plain(QString text) { return text.remove('&'); }

QAction* Named(QWidget* client, const char* name) {
  for (QAction* action : client->actions())
    if (action->objectName() == QLatin1String(name)) return action;
  return nullptr;
}

// Adds the client's action of that name, if it has one.
void AddIfOffered(QMenu* menu, QWidget* client, const char* name) {
  if (QAction* action = Named(client, name)) menu->addAction(action);
}

QAction* AddItem(QMenu* menu, const char* name, const char* text, const QKeySequence& key) {
  QAction* action = menu->addAction(Translated("MainWindow", text));
  action->setObjectName(name);
  action->setShortcut(key);
  return action;
}

QString Resource(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

}  // namespace

MainWindow::MainWindow(std::unique_ptr<QWidget> client) : client_(client.release()) {
  setObjectName("MainWindow");
  setWindowTitle(client_->windowTitle());
  setCentralWidget(client_);
  // The client area keeps its fixed size; the window follows it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  QMenu* file = menuBar()->addMenu(Translated("MainWindow", kFileMenuText));
  file->setObjectName("FileMenu");
  AddIfOffered(file, client_, "OpenData");
  AddIfOffered(file, client_, "SaveData");
  AddIfOffered(file, client_, "SavePictureAction");
  if (!file->isEmpty()) file->addSeparator();
  QAction* exit = AddItem(file, "Exit", kExitText, QKeySequence(Qt::CTRL | Qt::Key_Q));
  connect(exit, &QAction::triggered, this, &QWidget::close);

  QMenu* edit = menuBar()->addMenu(Translated("MainWindow", kEditMenuText));
  edit->setObjectName("EditMenu");
  AddIfOffered(edit, client_, "CopyPictureAction");
  AddIfOffered(edit, client_, "Undo");
  AddIfOffered(edit, client_, "Redo");
  if (edit->isEmpty()) menuBar()->removeAction(edit->menuAction());

  QMenu* view = menuBar()->addMenu(Translated("MainWindow", kViewMenuText));
  view->setObjectName("ViewMenu");
  AddIfOffered(view, client_, "CourseAction");
  if (view->isEmpty()) menuBar()->removeAction(view->menuAction());

  QMenu* help = menuBar()->addMenu(Translated("MainWindow", kHelpMenuText));
  help->setObjectName("HelpMenu");
  connect(AddItem(help, "MethodHelp", kMethodHelpText, QKeySequence::HelpContents),
          &QAction::triggered, this, [this] { ShowMethodHelp(this); });
  connect(AddItem(help, "About", kAboutText, {}), &QAction::triggered, this,
          [this] { ShowAbout(this); });
  connect(AddItem(help, "AboutQt", kAboutQtText, {}), &QAction::triggered, qApp,
          &QApplication::aboutQt);

  for (QMenu* menu : {file, edit, view, help}) {
    menu->menuAction()->setObjectName(menu->objectName() + "Title");
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      // An item taken from the client keeps working without the bar, so only the bar's own
      // items need the window to know their keys.
      if (!client_->actions().contains(action)) addAction(action);
    }
  }
}

void ShowMethodHelp(QWidget* parent) {
  auto* window = parent->findChild<QDialog*>("MethodHelp", Qt::FindDirectChildrenOnly);
  if (window == nullptr) {
    window = new QDialog(parent);
    window->setObjectName("MethodHelp");
    window->setWindowTitle(Plain(Translated("MainWindow", kMethodHelpText)) + " — " + parent->windowTitle());
    auto* browser = new QTextBrowser(window);
    browser->setObjectName("HelpText");
    browser->setOpenLinks(true);
    browser->setOpenExternalLinks(false);
    browser->setSource(QUrl(QStringLiteral("qrc") + LanguageResource(QStringLiteral("help"), QStringLiteral(".html"))));
    browser->setAccessibleName(window->windowTitle());
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(browser);
    window->resize(720, 640);
  }
  window->show();
  window->raise();
  window->activateWindow();
}

void ShowAbout(QWidget* parent) {
  QMessageBox box(parent);
  box.setObjectName("About");
  box.setWindowTitle(Plain(Translated("MainWindow", kAboutText)));
  box.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
  box.setText("<b>" + parent->windowTitle().toHtmlEscaped() + "</b><br>" + ProgramTitle().toLower() +
              " " + QString::fromUtf8(ProgramVersion()));
  box.setInformativeText(Resource(LanguageResource(QStringLiteral("about"), QStringLiteral(".txt"))));
  box.exec();
}

}  // namespace rt
