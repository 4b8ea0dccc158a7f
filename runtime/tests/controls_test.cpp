/*
 * Builds small forms with the rt builder functions, drives them with simulated keys and mouse
 * clicks, and checks the widgets' state, the focus and what the accessibility interfaces report.
 * The first tests look at single controls; those on GridKeysTest follow the grid's cell editor and
 * focus, and those on KeyboardTest the button that Enter presses from a field. The last ones check
 * names, roles and relations as a screen reader gets them. Key presses need an active window, so
 * both keyboard fixtures activate the form once its controls are in place. Cell edits are
 * committed from the event loop, so events are processed before a cell is read.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include "qt/accessibility.h"
#include "qt/fields.h"
#include "qt/form_builder.h"
#include "qt/grid.h"
#include "qt/keyboard.h"
#include "qt/memo.h"
#include "qt/paint_area.h"
#include "testing/window_testing.h"

namespace {

// Members are initialized in the order of declaration, so app must stay above form: Qt allows no
// widget before the application object exists. The constructor's body runs after both.
class ControlsTest : public ::testing::Test {
 protected:
  ControlsTest() { rt::SetupForm(&form, "Caption", 300, 200); }
  QApplication& app = rt::testing::App();
  QWidget form;
};

TEST_F(ControlsTest, FormAndControlsTakeTheirLayout) {
  QLineEdit* edit = rt::MakeEdit(&form, "Edit1", {162, 8, 121, 21});
  EXPECT_EQ(form.objectName(), "Form1");
  EXPECT_EQ(form.windowTitle(), "Caption");
  EXPECT_EQ(form.size(), QSize(300, 200));
  EXPECT_EQ(form.font().pixelSize(), 11);
  EXPECT_EQ(rt::testing::Accessible(&form)->role(), QAccessible::Window);
  EXPECT_EQ(rt::testing::AccessibleText(&form), "Caption");
  EXPECT_EQ(edit->geometry(), QRect(162, 8, 121, 21));
  EXPECT_EQ(rt::testing::Find<QLineEdit>(&form, "Edit1"), edit);
}

// The rectangle asks for a width of 20 pixels, far too little for this text. The label must grow
// to the text's width while its top left corner stays where the layout put it.
TEST_F(ControlsTest, LabelNeverCutsItsTextOff) {
  QLabel* label =
      rt::MakeLabel(&form, "Label4", {21, 589, 20, 13}, "Вероятность пропуска обнаружения ошибки");
  EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
  EXPECT_EQ(label->pos(), QPoint(21, 589));
}

// The same builder gives two results depending on the width: at 66 pixels the blank becomes a line
// break, while at 187 the caption fits and stays as it was.
TEST_F(ControlsTest, LongButtonCaptionWrapsAtABlank) {
  QPushButton* b = rt::MakeButton(&form, "Button1", {0, 0, 66, 36}, "Построить иерархию");
  EXPECT_EQ(b->text(), "Построить\nиерархию");
  QPushButton* s = rt::MakeButton(&form, "Button2", {0, 0, 187, 48}, "Показать результат");
  EXPECT_EQ(s->text(), "Показать результат");
}

TEST_F(ControlsTest, MemoAddsLinesAndIgnoresAnEmptyPaste) {
  rt::Memo* memo = rt::MakeMemo(&form, "Memo1", {0, 0, 200, 100});
  // A Qt text document holds one block even when it is empty. Lines() must report that as no
  // lines, not as one empty string.
  EXPECT_TRUE(memo->Lines().empty());
  memo->AddLine("1 класс:");
  memo->AddLine("(3;-7;0;)");
  EXPECT_EQ(memo->Lines(), (std::vector<std::string>{"1 класс:", "(3;-7;0;)"}));
  form.show();
  // Where the platform has a selection clipboard, a middle click pastes from it. Emptying it first
  // makes the click below a paste with nothing to insert.
  QApplication::clipboard()->clear(QClipboard::Selection);
  QTest::mouseClick(memo->viewport(), Qt::MiddleButton);  // must not crash
  EXPECT_EQ(memo->Lines().size(), 2u);
  memo->AddLines({"d1(x)=3x1-5", "d2(x)=0x1+0"});
  // An empty list must add nothing, not even a blank line.
  memo->AddLines({});
  EXPECT_EQ(memo->Lines(),
            (std::vector<std::string>{"1 класс:", "(3;-7;0;)", "d1(x)=3x1-5", "d2(x)=0x1+0"}));
  memo->Clear();
  EXPECT_TRUE(memo->Lines().empty());
}

// Cells are addressed by column, then row. Shrinking from 10 by 10 to 3 by 3 drops cell (9, 9) but
// must keep (1, 0), and a cell never set reads as an empty string.
TEST_F(ControlsTest, GridKeepsTheCellsThatStayWhenResized) {
  rt::StringGrid* grid = rt::MakeStringGrid(&form, "StringGrid1", {0, 0, 263, 253}, 10, 10, 25);
  grid->SetCell(1, 0, "5");
  grid->SetCell(9, 9, "7");
  EXPECT_EQ(grid->Cell(1, 0), "5");
  EXPECT_EQ(grid->Cell(0, 0), "");
  grid->setRowCount(3);
  grid->setColumnCount(3);
  EXPECT_EQ(grid->Cell(1, 0), "5");
  EXPECT_EQ(grid->rowCount(), 3);
}

TEST_F(ControlsTest, ListBoxStartsWithNothingSelected) {
  QListWidget* list = rt::MakeListBox(&form, "ListBox1", {0, 0, 48, 17}, {"2", "3", "4"}, 13);
  EXPECT_EQ(list->count(), 3);
  // Qt gives -1 as the current row when there is none.
  EXPECT_EQ(list->currentRow(), -1);
}

TEST_F(ControlsTest, RadioButtonCanBeUncheckedInItsGroup) {
  QRadioButton* a = rt::MakeRadioButton(&form, "RadioButton1", {0, 0, 100, 17}, "a");
  rt::MakeRadioButton(&form, "RadioButton2", {0, 20, 100, 17}, "b");
  a->setChecked(true);
  // Qt does not let setChecked(false) clear the checked button of an exclusive group, hence the
  // helper. The last check makes sure the button is still exclusive afterwards.
  rt::Uncheck(a);
  EXPECT_FALSE(a->isChecked());
  EXPECT_TRUE(a->autoExclusive());
}

TEST_F(ControlsTest, TabOrderFollowsTheChain) {
  QLineEdit* e1 = rt::MakeEdit(&form, "Edit1", {0, 0, 50, 20});
  QLineEdit* e2 = rt::MakeEdit(&form, "Edit2", {0, 30, 50, 20});
  QPushButton* b = rt::MakeButton(&form, "Button1", {0, 60, 50, 20}, "b");
  // The order differs from the order of creation, in which the button comes last, so the test
  // can't pass on Qt's default chain.
  rt::SetTabOrder({b, e1, e2});
  // The chain as Tab walks it, skipping widgets that take no focus by Tab.
  const auto next = [](QWidget* w) {
    // The focus chain is a ring that also holds widgets Tab skips. The step comes before the test,
    // so the search starts after w, and it ends because the ring holds widgets that take Tab.
    do w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
  };
  EXPECT_EQ(next(b), e1);
  EXPECT_EQ(next(e1), e2);
}

}  // namespace

namespace {

using rt::testing::Key;

// A field before the grid and a button after it in the tab order, the window active.
class GridKeysTest : public ::testing::Test {
 protected:
  // The tab order is set once all three widgets exist. The window is activated last, since
  // QApplication::focusWidget() gives null while no window of the program is active.
  GridKeysTest() {
    rt::SetupForm(&form, "Caption", 400, 300);
    before = rt::MakeEdit(&form, "Edit1", {0, 0, 50, 20});
    grid = rt::MakeStringGrid(&form, "StringGrid1", {0, 30, 200, 100}, 3, 3, 25);
    after = rt::MakeButton(&form, "Button1", {250, 30, 60, 30}, "b");
    rt::SetTabOrder({before, grid, after});
    rt::testing::Activate(&form);
  }
  // The open cell editor, if the focus is in one.
  QLineEdit* Editor() {
    // The cast gives null when nothing has the focus or the widget is no line edit. The ancestor
    // check then rules out line edits outside the grid, such as Edit1.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return editor != nullptr && grid->isAncestorOf(editor) ? editor : nullptr;
  }
  void OnCell(int column, int row) {
    grid->setFocus();
    // Qt takes the row first, while this helper takes the column first, as Cell and SetCell do.
    grid->setCurrentCell(row, column);
  }
  QPoint CellCentre(int column, int row) {
    // The point is in the viewport's coordinates, so the mouse events must be sent to the viewport
    // and not to the grid itself.
    return grid->visualRect(grid->model()->index(row, column)).center();
  }

  QApplication& app = rt::testing::App();
  QWidget form;
  QLineEdit* before;
  rt::StringGrid* grid;
  QPushButton* after;
};

// Three ways into the editor and two ways out. Typing starts from the typed character, so "3"
// becomes "5" and then "5-"; F2 keeps "5-" for further editing, and Escape throws the added 9
// away.
TEST_F(GridKeysTest, TypingF2AndDoubleClickEditEnterCommitsEscapeCancels) {
  grid->SetCell(1, 1, "3");
  OnCell(1, 1);
  Key(Qt::Key_5);  // replaces the text, as in a spreadsheet
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(Editor()->text(), "5");
  Key(Qt::Key_Minus);
  Key(Qt::Key_Return);
  QCoreApplication::processEvents();  // the editor commits from the event loop
  EXPECT_EQ(grid->Cell(1, 1), "5-");
  EXPECT_EQ(QApplication::focusWidget(), grid);
  EXPECT_FALSE(grid->Editing());

  Key(Qt::Key_F2);  // keeps the text
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(Editor()->text(), "5-");
  Key(Qt::Key_9);
  Key(Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_EQ(grid->Cell(1, 1), "5-");
  EXPECT_EQ(QApplication::focusWidget(), grid);

  // A double click as the mouse gives it: press and release, then the second press.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(2, 0));
  // A single click only selects the cell; the editor may open on the double click alone.
  EXPECT_EQ(Editor(), nullptr);
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(2, 0));
  ASSERT_NE(Editor(), nullptr);
  Key(Qt::Key_7);
  Key(Qt::Key_Enter, Qt::KeypadModifier);
  QCoreApplication::processEvents();
  EXPECT_EQ(grid->Cell(2, 0), "7");
}

TEST_F(GridKeysTest, ArrowsHomeEndAndPagesMoveBetweenCellsWithoutEditing) {
  OnCell(0, 0);
  // Each row starts where the one before it ended, so their order matters. Home and End move along
  // the row, the page keys along the column, and the last two moves stay put at the edge in cell
  // (0, 0).
  const struct {
    int key;
    int column, row;
  } moves[] = {
      {Qt::Key_Right, 1, 0},    {Qt::Key_Down, 1, 1},   {Qt::Key_End, 2, 1},  {Qt::Key_Home, 0, 1},
      {Qt::Key_PageDown, 0, 2}, {Qt::Key_PageUp, 0, 0}, {Qt::Key_Left, 0, 0}, {Qt::Key_Up, 0, 0},
  };
  for (const auto& m : moves) {
    Key(m.key);
    EXPECT_EQ(grid->currentColumn(), m.column) << m.key;
    EXPECT_EQ(grid->currentRow(), m.row) << m.key;
    EXPECT_EQ(QApplication::focusWidget(), grid) << m.key;
  }
}

TEST_F(GridKeysTest, TabLeavesTheGridFromACellAndFromItsEditor) {
  // Shift+Tab normally arrives as Key_Backtab. With Ctrl and Shift held, both Key_Backtab and
  // Key_Tab are tried, and both must go backwards. The field lands holds the object name of the
  // widget that must get the focus.
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    bool editing;
    const char* lands;
  } cases[] = {
      {Qt::Key_Tab, Qt::NoModifier, false, "Button1"},
      {Qt::Key_Backtab, Qt::ShiftModifier, false, "Edit1"},
      {Qt::Key_Tab, Qt::ControlModifier, false, "Button1"},
      {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, false, "Edit1"},
      {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, false, "Edit1"},
      {Qt::Key_Tab, Qt::NoModifier, true, "Button1"},
      {Qt::Key_Backtab, Qt::ShiftModifier, true, "Edit1"},
      {Qt::Key_Tab, Qt::ControlModifier, true, "Button1"},
  };
  int value = 0;
  for (const auto& c : cases) {
    OnCell(2, 2);  // the last cell: Tab between cells would have wrapped to the first
    // The number grows with every case, so the three editing cases type 6, 7 and 8 into the same
    // cell. Text left by an earlier case can't pass for a fresh commit.
    const std::string typed = std::to_string(++value);
    if (c.editing) {
      // The first character typed on the selected cell opens the editor, which then holds the text
      // when the leaving key comes.
      QTest::keyClicks(grid, QString::fromStdString(typed));
      ASSERT_NE(Editor(), nullptr);
    }
    Key(c.key, c.modifiers);
    QCoreApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.lands) << value;
    EXPECT_FALSE(grid->Editing()) << value;
    if (c.editing) {
      EXPECT_EQ(grid->Cell(2, 2), typed) << "committed on leaving";
    }
  }
}

// Neither a move of the current cell nor a change of the counts opens an editor or takes the
// focus from the field that has it.
TEST_F(GridKeysTest, NoEditorOpensByItself) {
  OnCell(2, 2);
  // The focus has to be outside the grid before the changes below, or the final check could not
  // show that the grid leaves it alone.
  before->setFocus();
  grid->setCurrentCell(1, 0);
  grid->setRowCount(2);
  grid->setColumnCount(2);
  grid->setRowCount(4);
  // Row 3 exists only since the count went up to 4, so this also makes a newly added cell current.
  grid->setCurrentCell(3, 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), before);
  EXPECT_FALSE(grid->Editing());
}

TEST_F(GridKeysTest, KeysTypedRightAfterAClickOnTheSelectedCellAreKept) {
  OnCell(1, 1);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(1, 1));
  Key(Qt::Key_8);
  // Qt can answer a click on a selected cell by opening the editor once the double-click interval
  // has passed. The wait outlasts that delay between the two digits. If a late opening selected
  // the text again, the 4 would replace the 8 and the cell would end as "4" instead of "84".
  QTest::qWait(QApplication::doubleClickInterval() + 100);
  Key(Qt::Key_4);
  Key(Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(grid->Cell(1, 1), "84");
}

// The signal is for Enter on a cell with no editor open. Return and keypad Enter bring the count
// to 2; the Return that commits the 5 and the later Ctrl+Return must leave it there.
TEST_F(GridKeysTest, EnterOnACellNotBeingEditedIsReported) {
  QSignalSpy enter(grid, &rt::StringGrid::EnterPressed);
  OnCell(0, 0);
  Key(Qt::Key_Return);
  Key(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(enter.count(), 2);
  Key(Qt::Key_5);
  Key(Qt::Key_Return);  // commits only
  QCoreApplication::processEvents();
  EXPECT_EQ(enter.count(), 2);
  EXPECT_EQ(grid->Cell(0, 0), "5");
  Key(Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(enter.count(), 2);
}

// Ties two fields to one button and the grid to another, and leaves Edit3 tied to none, as the
// place where Enter must press nothing.
class KeyboardTest : public ControlsTest {
 protected:
  KeyboardTest() {
    edit1 = rt::MakeEdit(&form, "Edit1", {0, 0, 50, 20});
    edit2 = rt::MakeEdit(&form, "Edit2", {0, 30, 50, 20});
    other = rt::MakeEdit(&form, "Edit3", {0, 60, 50, 20});
    grid = rt::MakeStringGrid(&form, "StringGrid1", {60, 0, 100, 100}, 1, 3, 100);
    button1 = rt::MakeButton(&form, "Button1", {200, 0, 60, 30}, "Первая кнопка");
    button2 = rt::MakeButton(&form, "Button2", {200, 40, 60, 30}, "Вторая");
    rt::PressOnEnter(button1, {edit1, edit2});
    rt::PressOnEnter(button2, {grid});
    rt::testing::Activate(&form);
  }
  // Reads the default state from the accessibility interface, which has to agree with what
  // isDefault() says.
  bool DefaultForReaders(QPushButton* b) {
    return rt::testing::Accessible(b)->state().defaultButton;
  }

  QLineEdit *edit1, *edit2, *other;
  rt::StringGrid* grid;
  QPushButton *button1, *button2;
};

TEST_F(KeyboardTest, EnterInAFieldPressesItsButtonTheDefaultWhileTheFieldHasTheFocus) {
  QSignalSpy pressed1(button1, &QPushButton::clicked), pressed2(button2, &QPushButton::clicked);
  other->setFocus();
  EXPECT_FALSE(button1->isDefault());
  for (QLineEdit* field : {edit1, edit2}) {
    field->setFocus();
    EXPECT_TRUE(button1->isDefault());
    EXPECT_TRUE(DefaultForReaders(button1));
    EXPECT_FALSE(button2->isDefault());
    Key(Qt::Key_Return);
    Key(Qt::Key_Enter, Qt::KeypadModifier);
  }
  // Two fields with two Enter keys each make four presses. Moving to Edit3 must then withdraw the
  // default, so the Return typed there leaves the count at 4.
  EXPECT_EQ(pressed1.count(), 4);
  other->setFocus();
  EXPECT_FALSE(button1->isDefault());
  EXPECT_FALSE(DefaultForReaders(button1));
  Key(Qt::Key_Return);
  EXPECT_EQ(pressed1.count(), 4);

  grid->setFocus();
  grid->setCurrentCell(0, 0);
  EXPECT_TRUE(button2->isDefault());
  EXPECT_FALSE(button1->isDefault());
  Key(Qt::Key_1);  // the cell editor has the focus now, inside the grid
  EXPECT_TRUE(button2->isDefault());
  // With a cell being edited, Return only commits it, so the button's count stays 0. After events
  // are processed the focus is back on the grid, and the second Return presses the button once.
  Key(Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(pressed2.count(), 0);
  Key(Qt::Key_Return);
  EXPECT_EQ(pressed2.count(), 1);
  EXPECT_EQ(pressed1.count(), 4);
}

TEST_F(KeyboardTest, EnterAndSpaceOnAFocusedButtonPressIt) {
  QSignalSpy pressed(button2, &QPushButton::clicked);
  button2->setFocus();
  Key(Qt::Key_Return);
  Key(Qt::Key_Enter, Qt::KeypadModifier);
  Key(Qt::Key_Space);
  EXPECT_EQ(pressed.count(), 3);
  // A focused button answers Enter by itself, so it need not become the default one.
  EXPECT_FALSE(button2->isDefault());
}

TEST_F(KeyboardTest, MemoLeavesOnCtrlTabBothWays) {
  rt::Memo* memo = rt::MakeMemo(&form, "Memo1", {0, 100, 100, 50});
  // The window was activated before the memo was made. Qt leaves a child added to a visible window
  // hidden until it is shown, and a hidden widget can't take the focus.
  memo->show();
  rt::SetTabOrder({other, memo, grid});
  memo->setFocus();
  Key(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), grid);
  memo->setFocus();
  Key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), other);
  // A plain Tab is text to an editor. This makes sure that neither of the key presses above left a
  // tab character behind.
  EXPECT_TRUE(memo->toPlainText().isEmpty());
}

TEST_F(ControlsTest, ScreenReadersReadNamesOnOneLine) {
  // At 66 pixels the builder breaks this caption into two lines, yet the name read aloud must have
  // a blank there.
  QPushButton* button = rt::MakeButton(&form, "Button1", {0, 0, 66, 36}, "Построить иерархию");
  EXPECT_EQ(rt::testing::AccessibleText(button), "Построить иерархию");

  QGroupBox* outer = rt::MakeGroupBox(&form, "GroupBox2", {0, 40, 200, 150}, "Для первого класса");
  QGroupBox* inner = rt::MakeGroupBox(outer, "GroupBox4", {10, 10, 180, 70}, "Объект 1");
  QLabel* x = rt::MakeLabel(inner, "Label1", {5, 20, 14, 13}, "x=");
  QLabel* y = rt::MakeLabel(outer, "Label2", {5, 40, 14, 13}, "y=");
  QLineEdit* edit1 = rt::MakeEdit(inner, "Edit1", {30, 20, 100, 21});
  QLineEdit* edit2 = rt::MakeEdit(inner, "Edit2", {30, 45, 100, 21});
  // Unnamed, a field inside a group box would be read by the box's caption alone.
  EXPECT_EQ(rt::testing::AccessibleText(edit1), "Объект 1");
  // The name is put together from the boxes in the order given, outer before inner, and then the
  // label without its "=". So "x=" gives "Для первого класса, Объект 1, x".
  rt::NameByLabel(edit1, x, {outer, inner});
  // This label lies in the outer box and the field in the inner one, so a label and its field need
  // not share a parent.
  rt::NameByLabel(edit2, y, {outer, inner});
  EXPECT_EQ(rt::testing::AccessibleText(edit1), "Для первого класса, Объект 1, x");
  EXPECT_EQ(rt::testing::AccessibleText(edit2), "Для первого класса, Объект 1, y");
  EXPECT_EQ(x->buddy(), edit1);
  EXPECT_EQ(rt::testing::AccessibleText(inner), "Объект 1");  // not the outer box's caption

  // The line break inside the label must turn into a blank in the list's name.
  QLabel* wrapped = rt::MakeLabel(&form, "Label3", {0, 200, 100, 30}, "Количество\nобъектов");
  QListWidget* list = rt::MakeListBox(&form, "ListBox1", {0, 240, 48, 17}, {"2"}, 13);
  rt::NameByLabel(list, wrapped);
  EXPECT_EQ(rt::testing::AccessibleText(list), "Количество объектов");
}

// As in a window where the buttons lie in one group box and over a frame within it.
TEST_F(ControlsTest, RadioButtonsOverAFrameBelongToItsGroup) {
  QGroupBox* box = rt::MakeGroupBox(&form, "GroupBox1", {0, 0, 180, 120}, "Набор примитивов");
  // The frame and the radio buttons are siblings inside the box, so the widget tree alone does not
  // tie the buttons to the frame. JoinFrame has to add that relation.
  QGroupBox* frame = rt::MakeGroupBox(box, "RadioGroup1", {0, 20, 145, 78}, "Конечности");
  QRadioButton* max = rt::MakeRadioButton(box, "RadioButton1", {8, 39, 113, 17}, "Максимум");
  QRadioButton* min = rt::MakeRadioButton(box, "RadioButton2", {8, 62, 113, 17}, "Минимум");
  max->setChecked(true);  // Qt has made and kept its own interfaces by now
  rt::JoinFrame(frame, {max, min});
  for (QRadioButton* radio : {max, min}) {
    QAccessibleInterface* iface = rt::testing::Accessible(radio);
    EXPECT_EQ(iface->role(), QAccessible::RadioButton);
    EXPECT_EQ(iface->text(QAccessible::Name), radio->text());
    const auto labels = iface->relations(QAccessible::Label);
    // Stops the test here if there is no relation, since front() on an empty list is undefined.
    ASSERT_FALSE(labels.isEmpty());
    EXPECT_EQ(labels.front().first->text(QAccessible::Name), "Конечности");
    EXPECT_EQ(labels.front().second, QAccessible::Label);
    EXPECT_EQ(labels.front().first->object(), frame);
  }
  EXPECT_TRUE(rt::testing::Accessible(max)->state().checked);
  EXPECT_FALSE(rt::testing::Accessible(min)->state().checked);
  QAccessibleActionInterface* action = rt::testing::Accessible(min)->actionInterface();
  ASSERT_NE(action, nullptr);
  // Toggles the button the way assistive software does. The real widget must change with it, and
  // the exclusive group must clear the other button.
  action->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(min->isChecked());
  EXPECT_TRUE(rt::testing::Accessible(min)->state().checked);
  EXPECT_FALSE(max->isChecked());
}

TEST_F(ControlsTest, PaintAreaIsANamedPictureWithItsDescription) {
  rt::PaintBox* box = rt::MakePaintBox(&form, "PaintBox1", {0, 0, 100, 100}, rt::clBtnFace);
  rt::NamePicture(box, "Плотности классов");
  QAccessibleInterface* iface = rt::testing::Accessible(box);
  EXPECT_EQ(iface->role(), QAccessible::Graphic);
  EXPECT_EQ(iface->text(QAccessible::Name), "Плотности классов");
  // Until a description is given the picture carries a standard text, and passing an empty
  // description at the end brings that text back.
  EXPECT_EQ(iface->text(QAccessible::Description), rt::kEmptyPictureText);
  rt::DescribePicture(box, "порог 0,5");
  EXPECT_EQ(rt::testing::AccessibleText(box, QAccessible::Description), "порог 0,5");
  rt::DescribePicture(box, {});
  EXPECT_EQ(rt::testing::AccessibleText(box, QAccessible::Description), rt::kEmptyPictureText);
}

}  // namespace
