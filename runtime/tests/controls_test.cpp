#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include "controls.h"
#include "testing.h"

namespace {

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
  EXPECT_EQ(edit->geometry(), QRect(162, 8, 121, 21));
  EXPECT_EQ(rt::testing::Find<QLineEdit>(&form, "Edit1"), edit);
}

TEST_F(ControlsTest, LabelNeverCutsItsTextOff) {
  QLabel* label = rt::MakeLabel(&form, "Label4", {21, 589, 20, 13},
                                "Вероятность пропуска обнаружения ошибки");
  EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
  EXPECT_EQ(label->pos(), QPoint(21, 589));
}

TEST_F(ControlsTest, LongButtonCaptionWrapsAtABlank) {
  QPushButton* b = rt::MakeButton(&form, "Button1", {0, 0, 66, 36}, "Построить иерархию");
  EXPECT_EQ(b->text(), "Построить\nиерархию");
  QPushButton* s = rt::MakeButton(&form, "Button2", {0, 0, 187, 48}, "Показать результат");
  EXPECT_EQ(s->text(), "Показать результат");
}

TEST_F(ControlsTest, MemoAddsLinesAndIgnoresAnEmptyPaste) {
  rt::Memo* memo = rt::MakeMemo(&form, "Memo1", {0, 0, 200, 100});
  EXPECT_TRUE(memo->Lines().empty());
  memo->AddLine("1 класс:");
  memo->AddLine("(3;-7;0;)");
  EXPECT_EQ(memo->Lines(), (std::vector<std::string>{"1 класс:", "(3;-7;0;)"}));
  form.show();
  QApplication::clipboard()->clear(QClipboard::Selection);
  QTest::mouseClick(memo->viewport(), Qt::MiddleButton);  // must not crash
  EXPECT_EQ(memo->Lines().size(), 2u);
  memo->AddLines({"d1(x)=3x1-5", "d2(x)=0x1+0"});
  memo->AddLines({});
  EXPECT_EQ(memo->Lines(), (std::vector<std::string>{"1 класс:", "(3;-7;0;)", "d1(x)=3x1-5",
                                                     "d2(x)=0x1+0"}));
  memo->Clear();
  EXPECT_TRUE(memo->Lines().empty());
}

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
  EXPECT_EQ(list->currentRow(), -1);
}

TEST_F(ControlsTest, RadioButtonCanBeUncheckedInItsGroup) {
  QRadioButton* a = rt::MakeRadioButton(&form, "RadioButton1", {0, 0, 100, 17}, "a");
  rt::MakeRadioButton(&form, "RadioButton2", {0, 20, 100, 17}, "b");
  a->setChecked(true);
  rt::Uncheck(a);
  EXPECT_FALSE(a->isChecked());
  EXPECT_TRUE(a->autoExclusive());
}

TEST_F(ControlsTest, TabOrderFollowsTheChain) {
  QLineEdit* e1 = rt::MakeEdit(&form, "Edit1", {0, 0, 50, 20});
  QLineEdit* e2 = rt::MakeEdit(&form, "Edit2", {0, 30, 50, 20});
  QPushButton* b = rt::MakeButton(&form, "Button1", {0, 60, 50, 20}, "b");
  rt::SetTabOrder({b, e1, e2});
  // The chain as Tab walks it, skipping widgets that take no focus by Tab.
  const auto next = [](QWidget* w) {
    do w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
  };
  EXPECT_EQ(next(b), e1);
  EXPECT_EQ(next(e1), e2);
}

}  // namespace
