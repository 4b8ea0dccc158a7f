/*
 * Builds the bar menu by menu: actions the client already owns are looked up by object name and
 * shared with it, while the bar's own items are created, named and given shortcuts on the spot.
 * Edit and View are taken off the bar if filling leaves them empty. A last pass names the menu
 * titles and registers the bar's own actions with the window, so it must follow all the filling.
 */
#include "qt/menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>

#include "qt/about.h"
#include "qt/help_window.h"
#include "qt/language.h"

namespace rt {

namespace {

// The first action with a matching name wins, and null means the client has none.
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

}  // namespace

void BuildMenuBar(QMainWindow* window, QWidget* client) {
  QMenuBar* bar = window->menuBar();
  QMenu* file = bar->addMenu(Translated("MainWindow", kFileMenuText));
  file->setObjectName("FileMenu");
  AddIfOffered(file, client, "OpenData");
  AddIfOffered(file, client, "SaveData");
  AddIfOffered(file, client, "RandomSamples");
  AddIfOffered(file, client, "SavePictureAction");
  // Added only when the client supplied something above it, so Exit never sits under a lone
  // separator.
  if (!file->isEmpty()) file->addSeparator();
  QAction* exit = AddItem(file, "Exit", kExitText, QKeySequence(Qt::CTRL | Qt::Key_Q));
  QObject::connect(exit, &QAction::triggered, window, &QWidget::close);

  QMenu* edit = bar->addMenu(Translated("MainWindow", kEditMenuText));
  edit->setObjectName("EditMenu");
  AddIfOffered(edit, client, "CopyPictureAction");
  AddIfOffered(edit, client, "Undo");
  AddIfOffered(edit, client, "Redo");
  // Removing the title leaves the menu itself alive as a child of the bar, so the final loop can
  // still go through it and finds no actions.
  if (edit->isEmpty()) bar->removeAction(edit->menuAction());

  QMenu* view = bar->addMenu(Translated("MainWindow", kViewMenuText));
  view->setObjectName("ViewMenu");
  AddIfOffered(view, client, "CourseAction");
  if (view->isEmpty()) bar->removeAction(view->menuAction());

  QMenu* help = bar->addMenu(Translated("MainWindow", kHelpMenuText));
  help->setObjectName("HelpMenu");
  QObject::connect(AddItem(help, "MethodHelp", kMethodHelpText, QKeySequence::HelpContents),
                   &QAction::triggered, window, [window] { ShowMethodHelp(window); });
  QObject::connect(AddItem(help, "About", kAboutText, {}), &QAction::triggered, window,
                   [window] { ShowAbout(window); });
  QObject::connect(AddItem(help, "AboutQt", kAboutQtText, {}), &QAction::triggered, qApp,
                   &QApplication::aboutQt);

  for (QMenu* menu : {file, edit, view, help}) {
    menu->menuAction()->setObjectName(menu->objectName() + "Title");
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      // An item taken from the client keeps working without the bar, so only the bar's own
      // items need the window to know their keys.
      if (!client->actions().contains(action)) window->addAction(action);
    }
  }
}

// Every ampersand is dropped, so "О &методе" becomes "О методе".
QString MenuItemTitle(const char* text) { return Translated("MainWindow", text).remove('&'); }

}  // namespace rt
