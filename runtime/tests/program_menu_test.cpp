// Built into each program's tests: the program's window under its menu bar, its help and its
// "О программе" text, and the same window in English.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>

#include "form.h"
#include "qt/help_window.h"
#include "qt/main_window.h"
#include "qt/startup.h"
#include "testing/language_testing.h"
#include "testing/window_testing.h"

namespace {

QString Resource(const char* path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(ProgramMenu, TheWindowSitsUnderTheBarWithItsHelpAndAbout) {
  rt::testing::App();
  auto client = std::make_unique<TForm1>();
  const QSize clientSize = client->size();
  rt::MainWindow window(std::move(client));
  window.show();
  EXPECT_EQ(window.Client()->size(), clientSize);
  EXPECT_EQ(window.size(), clientSize + QSize(0, window.menuBar()->height()));

  // Every item of the bar does something: a function of the window or of the bar itself.
  for (QAction* title : window.menuBar()->actions())
    for (QAction* item : title->menu()->actions())
      if (!item->isSeparator()) {
        EXPECT_FALSE(item->objectName().isEmpty()) << item->text().toStdString();
      }

  for (const char* page : {":/patrec/help_ru.html", ":/patrec/help_en.html"}) {
    const QString html = Resource(page);
    ASSERT_FALSE(html.isEmpty()) << page;
    // Every link of the page leads to a place on it.
    const QRegularExpression link("href=\"#([^\"]+)\"");
    for (auto m = link.globalMatch(html); m.hasNext();) {
      const QString anchor = m.next().captured(1);
      EXPECT_TRUE(html.contains("name=\"" + anchor + "\"")) << page << " #" << anchor.toStdString();
    }
  }
  EXPECT_FALSE(Resource(":/patrec/about_ru.txt").trimmed().isEmpty());

  rt::ShowMethodHelp(&window);
  auto* help = window.findChild<QDialog*>("MethodHelp");
  ASSERT_NE(help, nullptr);
  auto* browser = help->findChild<QTextBrowser*>("HelpText");
  ASSERT_NE(browser, nullptr);
  EXPECT_GT(browser->document()->characterCount(), 1000);
  EXPECT_TRUE(browser->toPlainText().contains(window.windowTitle()));
}

// The English window as it opens: no Russian left in it, its menus, its help or "About", and
// every text fits its control (run at ratios 1 and 2, see CMakeLists.txt).
TEST(EnglishWindow, SpeaksEnglishAndEveryTextFits) {
  rt::testing::App();
  if (!QFile::exists(":/patrec/i18n/program_en.qm")) GTEST_SKIP() << "no English built in yet";
  rt::testing::LanguageScope english(rt::Language::English);
  rt::MainWindow window(std::make_unique<TForm1>());
  window.show();
  for (const std::string& text : rt::testing::CyrillicTexts(&window)) ADD_FAILURE() << text;
  for (const std::string& control : rt::testing::UnfitControls(window.Client()))
    ADD_FAILURE() << control;
  // Every control says in a line what it is for.
  for (const QWidget* w : window.Client()->findChildren<QWidget*>()) {
    if (w->isVisibleTo(&window) && w->focusPolicy() != Qt::NoFocus && !w->objectName().isEmpty() &&
        !w->objectName().startsWith("qt_")) {
      EXPECT_FALSE(w->toolTip().isEmpty()) << w->objectName().toStdString();
    }
  }

  rt::ShowMethodHelp(&window);
  auto* browser = window.findChild<QTextBrowser*>("HelpText");
  ASSERT_NE(browser, nullptr);
  EXPECT_GT(browser->document()->characterCount(), 1000);
  EXPECT_FALSE(rt::testing::HasCyrillic(browser->toPlainText().toStdString()));
  EXPECT_TRUE(browser->toPlainText().contains(window.windowTitle()));
  const QString about = Resource(":/patrec/about_en.txt");
  EXPECT_FALSE(about.trimmed().isEmpty());
  EXPECT_FALSE(rt::testing::HasCyrillic(about.toStdString()));
}

}  // namespace
