/*
 * Fills a message box from the parent's title, the program's version and a text picked by
 * language, then blocks until it closes.
 */
#include "qt/about.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QMessageBox>

#include "qt/command_line.h"
#include "qt/language.h"
#include "qt/menu_bar.h"
#include "qt/startup.h"

namespace rt {

namespace {

// A file that cannot be opened gives an empty string, so the box still opens.
QString Resource(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

}  // namespace

void ShowAbout(QWidget* parent) {
  QMessageBox box(parent);
  box.setObjectName("About");
  box.setWindowTitle(MenuItemTitle(kAboutText));
  box.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
  // `parent` must not be null; its title is escaped because the tags make this rich text.
  box.setText("<b>" + parent->windowTitle().toHtmlEscaped() + "</b><br>" +
              ProgramTitle().toLower() + " " + QString::fromUtf8(ProgramVersion()));
  box.setInformativeText(
      Resource(LanguageResource(QStringLiteral("about"), QStringLiteral(".txt"))));
  box.exec();
}

}  // namespace rt
