/*
 * Checks the window that wraps a program's client area: its size under the menu bar, its menus,
 * and which part of it answers a key. The fixture registers the picture and the data callbacks on
 * the client first and then hands the client to the main window, whose menus are built from them.
 * Tests then look up menus by object name or send key presses to a focused control.
 */
#include "qt/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <set>

#include "core/canvas.h"
#include "qt/data_files.h"
#include "qt/fields.h"
#include "qt/form_builder.h"
#include "qt/paint_area.h"
#include "qt/picture_menu.h"
#include "testing/window_testing.h"

namespace {

struct Item {
  std::string text;
  QKeySequence key;
};

// Separators are left out, so the expected lists hold only real items, in menu order.
std::vector<Item> Items(QMenu* menu) {
  std::vector<Item> items;
  for (QAction* a : menu->actions())
    if (!a->isSeparator()) items.push_back({a->text().toStdString(), a->shortcut()});
  return items;
}

// A client area with a field, a button and a picture, offering its data as a program does.
class MenuWindow : public ::testing::Test {
 protected:
  MenuWindow() {
    // The application object must exist before the first widget is made.
    rt::testing::App();
    rt::SetProgramTitleFrom("probclass");
    auto client = std::make_unique<QWidget>();
    rt::SetupForm(client.get(), "Окно", 400, 300);
    edit = rt::MakeEdit(client.get(), "Edit1", {10, 10, 100, 21});
    button = rt::MakeButton(client.get(), "Button1", {340, 10, 50, 30}, "Пуск");
    box = rt::MakePaintBox(client.get(), "PaintBox1", {10, 70, 220, 160}, rt::clBtnFace);
    rt::OfferPicture(box);
    // No test here opens or saves data, so the callbacks just return empty results.
    rt::OfferData(client.get(), {.open = [](std::string_view) { return std::nullopt; },
                                 .save = [] { return std::string(); }});
    // The window takes ownership of the client; edit, button and box stay usable as plain pointers
    // while the window lives.
    window = std::make_unique<rt::MainWindow>(std::move(client));
    window->show();
    window->activateWindow();
    // Shortcuts go to the active window, so key tests would fail if they ran before activation.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  QMenu* Menu(const char* name) { return rt::testing::Find<QMenu>(window.get(), name); }

  QLineEdit* edit;
  QPushButton* button;
  rt::PaintBox* box;
  std::unique_ptr<rt::MainWindow> window;
};

TEST_F(MenuWindow, TheClientAreaKeepsItsSizeUnderTheBar) {
  EXPECT_EQ(window->windowTitle(), "Окно");
  EXPECT_EQ(window->Client()->size(), QSize(400, 300));
  EXPECT_EQ(window->Client()->geometry().topLeft(), QPoint(0, window->menuBar()->height()));
  // The bar adds to the height instead of taking from the client: a bar 25 high would make the
  // window 325 high.
  EXPECT_EQ(window->size(), QSize(400, 300 + window->menuBar()->height()));
  EXPECT_GT(window->menuBar()->height(), 0);
}

TEST_F(MenuWindow, EveryItemHasItsTextMnemonicAndKey) {
  QStringList titles;
  for (QAction* a : window->menuBar()->actions()) titles << a->text();
  EXPECT_EQ(titles, (QStringList{"&Файл", "&Правка", "&Справка"}));
  // The size assertion returns from this lambda only, so a mismatch in one menu still lets the
  // next be compared, and the loop never indexes past the shorter list.
  const auto same = [](const std::vector<Item>& got, const std::vector<Item>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].text, want[i].text);
      EXPECT_EQ(got[i].key, want[i].key) << want[i].text;
    }
  };
  same(Items(Menu("FileMenu")), {{"&Открыть данные…", QKeySequence::Open},
                                 {"&Сохранить данные…", QKeySequence::Save},
                                 {"Сохранить &рисунок…", {}},
                                 {"В&ыход", QKeySequence(Qt::CTRL | Qt::Key_Q)}});
  same(Items(Menu("EditMenu")), {{"&Копировать рисунок", QKeySequence::Copy}});
  same(Items(Menu("HelpMenu")),
       {{"О &методе", QKeySequence::HelpContents}, {"О &программе", {}}, {"О &Qt", {}}});
  // Within a menu no two items share the underlined letter; screen readers read the text
  // without the mark.
  for (const char* name : {"FileMenu", "EditMenu", "HelpMenu"}) {
    std::set<QChar> letters;
    for (QAction* a : Menu(name)->actions()) {
      if (a->isSeparator()) continue;
      const int amp = a->text().indexOf('&');
      ASSERT_GE(amp, 0);
      // insert reports false for a letter already taken. In the help menu the letters are м, п and
      // q; lowering the case makes large and small forms clash.
      EXPECT_TRUE(letters.insert(a->text().at(amp + 1).toLower()).second)
          << a->text().toStdString();
      QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(Menu(name));
      bool named = false;
      // Searches all the accessible children instead of pairing by index, so separators and order
      // do not matter.
      for (int i = 0; i < menu->childCount(); ++i)
        named |= menu->child(i)->text(QAccessible::Name) == QString(a->text()).remove('&');
      EXPECT_TRUE(named) << a->text().toStdString();
    }
  }
}

TEST_F(MenuWindow, CtrlCIsTheMenusCopyAndFieldsKeepTheirOwn) {
  box->canvas().SetPenColor(rt::clRed);
  box->canvas().MoveTo(0, 0);
  box->canvas().LineTo(100, 100);
  // Emptied first, so that an image found afterwards can only come from the key press.
  QApplication::clipboard()->clear();
  button->setFocus();
  QTest::keyClick(button, Qt::Key_C, Qt::ControlModifier);
  EXPECT_FALSE(QApplication::clipboard()->image().isNull());

  rt::SetText(edit, "0,5");
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "0,5");
  // The picture copied above must be gone, which shows that the field's copy ran and the menu's
  // did not.
  EXPECT_TRUE(QApplication::clipboard()->image().isNull());
}

TEST_F(MenuWindow, F1OpensTheMethodsHelpAndExitCloses) {
  button->setFocus();
  QTest::keyClick(button, Qt::Key_F1);
  auto* help = window->findChild<QDialog*>("MethodHelp");
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->windowTitle(), "О методе — Окно");
  // Closed first, so that the next key goes to the main window with no dialog in front of it.
  help->close();
  QTest::keyClick(button, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
