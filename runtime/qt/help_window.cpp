/*
 * Keeps one help dialog per parent by making it a named child: each call looks that child up,
 * builds it only when there is none, then shows, raises and activates it.
 */
#include "qt/help_window.h"

#include <QDialog>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "qt/language.h"
#include "qt/menu_bar.h"

namespace rt {

void ShowMethodHelp(QWidget* parent) {
  auto* window = parent->findChild<QDialog*>("MethodHelp", Qt::FindDirectChildrenOnly);
  if (window == nullptr) {
    window = new QDialog(parent);
    window->setObjectName("MethodHelp");
    window->setWindowTitle(MenuItemTitle(kMethodHelpText) + " — " + parent->windowTitle());
    auto* browser = new QTextBrowser(window);
    browser->setObjectName("HelpText");
    browser->setOpenLinks(true);
    browser->setOpenExternalLinks(false);
    // Prefixing "qrc" turns the resource path ":/patrec/..." into a URL; the page's language is
    // settled here, when the dialog is made.
    browser->setSource(QUrl(QStringLiteral("qrc") +
                            LanguageResource(QStringLiteral("help"), QStringLiteral(".html"))));
    browser->setAccessibleName(window->windowTitle());
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(browser);
    window->resize(720, 640);
  }
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace rt
