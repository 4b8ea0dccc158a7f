#include "form.h"

#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "grammar.h"
#include "qt/accessibility.h"
#include "qt/paint_area.h"
#include "qt/picture_export.h"
#include "qt/picture_menu.h"
#include "qt/startup.h"
#include "spider.h"
#include "testing/picture_testing.h"
#include "testing/window_testing.h"

namespace {

using rt::testing::Find;
using syntrec::PrimitiveRow;
using syntrec::PrimitiveTable;

const char* const kCaptions[] = {
    "Брюшко",           "Головогрудь",      "Левый  фасеточный глаз", "Правый фасеточный глаз",
    "Левый хелицер",    "Правый хелицер",   "Рисунок на брюшке",      "Левый ус",
    "Правый ус",        "Левое крыло",      "Правое крыло",           "Левая верхняя",
    "Левая средняя 1",  "Левая средняя 2",  "Левая нижняя",           "Правая верхняя",
    "Правая средняя 1", "Правая средняя 2", "Правая нижняя",          "Стигматы",
};

// The application object must exist before the window is made.
struct WithApp {
  WithApp() { rt::testing::App(); }
};

class Window : public testing::Test, private WithApp {
 protected:
  QRadioButton* Radio(int kind) {
    const std::string name = "RadioButton" + std::to_string(kind);
    return Find<QRadioButton>(&form_, name.c_str());
  }
  rt::PaintBox* Paint() { return Find<rt::PaintBox>(&form_, "PaintBox1"); }
  void Press(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(Paint(), button, Qt::NoModifier, QPoint(x, y));
  }
  // Checks the kind's radio button and presses on the paint area, as a user places a part.
  void PlaceByMouse(int kind, int x, int y) {
    rt::testing::Click(Radio(kind));
    ASSERT_TRUE(Radio(kind)->isChecked()) << kind;
    Press(x, y);
  }
  void ClickButton(const char* name) { rt::testing::Click(Find<QPushButton>(&form_, name)); }
  int CheckedKind() {
    int checked = 0;
    for (int kind = 1; kind <= syntrec::kKindCount; ++kind)
      if (Radio(kind)->isChecked()) checked = checked == 0 ? kind : -1;
    return checked;
  }
  bool IsBlack(int x, int y) { return Paint()->image().pixelColor(x, y) == QColor(0, 0, 0); }
  bool PictureEmpty() {
    const QImage& image = Paint()->image();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y).alpha() != 0) return false;
    return true;
  }
  std::vector<std::string> Analyse() {
    rt::testing::BoxRecorder boxes;
    ClickButton("Button2");
    return boxes.Texts();
  }

  TForm1 form_;
};

TEST_F(Window, LayoutAndStartState) {
  EXPECT_EQ(form_.windowTitle().toStdString(),
            "Распознавание объектов с помощью синтаксических методов");
  EXPECT_EQ(form_.size(), QSize(669, 608));
  EXPECT_EQ(Paint()->geometry(), QRect(16, 24, 433, 505));
  auto* group = Find<QGroupBox>(&form_, "GroupBox1");
  EXPECT_EQ(group->title().toStdString(), "Набор примитивов");
  auto* frame = Find<QGroupBox>(&form_, "RadioGroup1");
  EXPECT_EQ(frame->title().toStdString(), "Конечности");
  EXPECT_EQ(frame->parentWidget(), group);
  for (int kind = 1; kind <= syntrec::kKindCount; ++kind) {
    QRadioButton* r = Radio(kind);
    EXPECT_EQ(r->text().toStdString(), kCaptions[kind - 1]) << kind;
    EXPECT_EQ(r->parentWidget(), group) << kind;  // one group of 20
    EXPECT_TRUE(r->isEnabled()) << kind;
  }
  EXPECT_EQ(Radio(12)->geometry(), QRect(24, 288, 113, 17));
  EXPECT_EQ(Radio(20)->geometry(), QRect(24, 479, 113, 17));
  EXPECT_EQ(CheckedKind(), 1);
  EXPECT_EQ(form_.State().Table, PrimitiveTable{});
  EXPECT_EQ(Find<QPushButton>(&form_, "Button1")->text().toStdString(), "Очистить");
  EXPECT_EQ(Find<QPushButton>(&form_, "Button2")->text().toStdString(), "Анализировать");
  EXPECT_EQ(Find<QPushButton>(&form_, "Button3")->text().toStdString(), "Синтезировать");
  // Checking one kind unchecks the others, leg buttons included.
  rt::testing::Click(Radio(15));
  EXPECT_EQ(CheckedKind(), 15);
}

// The pattern's button keeps its dark background but its caption must be readable there.
TEST_F(Window, PatternButtonCaptionIsLightOnDark) {
  form_.show();
  for (bool enabled : {true, false}) {
    Radio(7)->setEnabled(enabled);
    const QImage image = Radio(7)->grab().toImage();
    int dark = 0, light = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = image.width() / 4; x < image.width(); ++x) {  // the caption, not the circle
        const int v = qGray(image.pixel(x, y));
        dark += v < 40;
        light += v > 120;
      }
    EXPECT_GT(dark, image.width() * image.height() / 3) << enabled;
    EXPECT_GT(light, 20) << enabled;
  }
}

TEST_F(Window, PlacementStoresDrawsAndDisablesTheKind) {
  PlaceByMouse(10, 200, 250);
  EXPECT_EQ(form_.State().Table[10], (PrimitiveRow{200, 250, 1}));
  EXPECT_TRUE(IsBlack(200, 250));  // the wing's straight inner side
  EXPECT_TRUE(IsBlack(100, 250));  // its bulge
  EXPECT_FALSE(Radio(10)->isEnabled());
  EXPECT_EQ(CheckedKind(), 0);

  // Nothing is checked now: a second press draws nothing and stores nothing.
  const QImage before = Paint()->image();
  const PrimitiveTable table = form_.State().Table;
  Press(300, 100);
  EXPECT_EQ(Paint()->image(), before);
  EXPECT_EQ(form_.State().Table, table);

  // A disabled button cannot be checked again.
  rt::testing::Click(Radio(10));
  EXPECT_FALSE(Radio(10)->isChecked());
}

TEST_F(Window, AnyMouseButtonPlaces) {
  rt::testing::Click(Radio(8));
  Press(300, 300, Qt::RightButton);
  EXPECT_EQ(form_.State().Table[8], (PrimitiveRow{300, 300, 1}));
  rt::testing::Click(Radio(2));
  Press(100, 120, Qt::MiddleButton);
  EXPECT_EQ(form_.State().Table[2], (PrimitiveRow{100, 120, 1}));
  EXPECT_TRUE(IsBlack(110, 120));  // the cephalothorax's lower base
}

TEST_F(Window, ClearEmptiesTablePictureAndButtons) {
  PlaceByMouse(1, 200, 400);
  PlaceByMouse(20, 200, 300);
  ClickButton("Button3");
  ClickButton("Button1");
  EXPECT_EQ(form_.State().Table, PrimitiveTable{});
  EXPECT_TRUE(PictureEmpty());
  EXPECT_EQ(CheckedKind(), 1);
  for (int kind = 1; kind <= syntrec::kKindCount; ++kind) EXPECT_TRUE(Radio(kind)->isEnabled());
  EXPECT_EQ(Analyse(), std::vector<std::string>{syntrec::kNoAbdomen});
  // The brush is the paint area's own colour again: an abdomen hides what lies inside it.
  PlaceByMouse(7, 200, 380);
  EXPECT_TRUE(IsBlack(240, 280));  // the top edge of the cross bar
  PlaceByMouse(1, 200, 400);
  EXPECT_EQ(Paint()->image().pixelColor(240, 280), QColor(240, 240, 240));
}

TEST_F(Window, AbdomenAloneHasTooFewLegs) {
  PlaceByMouse(1, 200, 400);
  EXPECT_EQ(Analyse(), std::vector<std::string>{syntrec::kLeftCount});
}

TEST_F(Window, SpiderPlacedByMouseIsRecognisedAndAnAntennaSpoilsIt) {
  for (const syntrec::Placement& p : syntrec::kSpider) PlaceByMouse(p.kind, p.x, p.y);
  for (const syntrec::Placement& p : {syntrec::kSpiderStigmata, syntrec::kSpiderPattern})
    PlaceByMouse(p.kind, p.x, p.y);
  EXPECT_EQ(Analyse(), std::vector<std::string>{syntrec::kRecognisedText});
  EXPECT_EQ(Analyse(), std::vector<std::string>{syntrec::kRecognisedText});
  PlaceByMouse(9, 100, 100);
  EXPECT_EQ(Analyse(), std::vector<std::string>{syntrec::kAntennae});
}

TEST_F(Window, SynthesisIsRecognisedAndLeavesTheButtonsAlone) {
  PlaceByMouse(8, 50, 50);        // an antenna, dropped by the synthesis
  rt::testing::Click(Radio(11));  // checked by the user before synthesising
  for (int i = 0; i < 20; ++i) {
    ClickButton("Button3");
    const PrimitiveTable& t = form_.State().Table;
    EXPECT_EQ(t[8].present, 0);
    EXPECT_EQ(t[8].x, 50);
    EXPECT_TRUE(IsBlack(t[1].x, t[1].y - 1) || t[1].y > 504);  // the abdomen's outline
    EXPECT_EQ(Analyse(), std::vector<std::string>{syntrec::kRecognisedText});
  }
  EXPECT_FALSE(Radio(8)->isEnabled());
  EXPECT_EQ(CheckedKind(), 11);

  // The next press places the still checked kind: a wing spoils the spider.
  Press(120, 130);
  EXPECT_EQ(form_.State().Table[11], (PrimitiveRow{120, 130, 1}));
  EXPECT_EQ(Analyse(), std::vector<std::string>{syntrec::kWings});
}

// The two groups asked on their own: each answers with its own first failing rule and nothing
// else.
TEST_F(Window, EachGroupOnItsOwnGivesOnlyItsOwnFailure) {
  const PrimitiveTable& table = form_.State().Table;
  EXPECT_EQ(syntrec::TrunkFailure(table), syntrec::kNoAbdomen);
  EXPECT_EQ(syntrec::CephalothoraxFailure(table), syntrec::kNoHead);
  ClickButton("Button3");
  EXPECT_EQ(syntrec::TrunkFailure(table), std::nullopt);
  EXPECT_EQ(syntrec::CephalothoraxFailure(table), std::nullopt);
  PlaceByMouse(9, 100, 100);
  EXPECT_EQ(syntrec::TrunkFailure(table), std::nullopt);
  EXPECT_EQ(syntrec::CephalothoraxFailure(table), syntrec::kAntennae);
}

TEST_F(Window, VerdictGoesThroughARealModalBox) {
  const rt::testing::ModalBox box = rt::testing::AcceptModalBox([&] { ClickButton("Button2"); });
  EXPECT_EQ(box.text, syntrec::kNoAbdomen);
  EXPECT_EQ(box.caption, rt::ProgramTitle().toStdString());
  EXPECT_FALSE(box.hasErrorIcon);
}

std::string Described(QWidget* form) {
  return rt::testing::AccessibleText(Find<QWidget>(form, "PaintBox1"), QAccessible::Description);
}

// The checked part is the group's tab stop, arrows choose another; Tab goes on to the three
// buttons, which Enter and Space press: synthesis and analysis without the mouse.
TEST_F(Window, KeyboardAloneSynthesisAndAnalysis) {
  using rt::testing::Key;
  rt::testing::Activate(&form_);
  EXPECT_EQ(rt::testing::FocusName(), "RadioButton1");
  EXPECT_EQ(rt::testing::TabWalk(4),
            (std::vector<std::string>{"Button1", "Button2", "Button3", "RadioButton1"}));
  EXPECT_EQ(rt::testing::TabWalk(4, true),
            (std::vector<std::string>{"Button3", "Button2", "Button1", "RadioButton1"}));
  Key(Qt::Key_Down);
  EXPECT_EQ(CheckedKind(), 2);
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(rt::testing::FocusName(), "Button3");
  Key(Qt::Key_Space);
  const syntrec::PrimitiveRow& abdomen = form_.State().Table[1];
  EXPECT_EQ(abdomen.present, 1);
  EXPECT_TRUE(IsBlack(abdomen.x, abdomen.y - 1) || abdomen.y > 504);
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  rt::testing::BoxRecorder boxes;
  Key(Qt::Key_Return);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{syntrec::kRecognisedText});
}

TEST_F(Window, ScreenReadersReadPartsGroupsAndThePicture) {
  EXPECT_EQ(rt::testing::AccessibleText(Paint()),
            "Образ для распознавания или синтеза (паук-крестовик)");
  for (const char* button : {"Button1", "Button2", "Button3"})
    EXPECT_EQ(rt::testing::AccessibleText(Find<QWidget>(&form_, button)),
              Find<QPushButton>(&form_, button)->text().toStdString());
  // The legs belong to the group "Конечности" they lie over, the others to "Набор примитивов".
  for (int kind = 1; kind <= syntrec::kKindCount; ++kind) {
    QAccessibleInterface* iface = rt::testing::Accessible(Radio(kind));
    EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), kCaptions[kind - 1]) << kind;
    const auto labels = iface->relations(QAccessible::Label);
    ASSERT_FALSE(labels.isEmpty()) << kind;
    const bool leg = kind >= syntrec::kLeftUpperLeg && kind <= syntrec::kRightLowerLeg;
    EXPECT_EQ(labels.front().first->text(QAccessible::Name).toStdString(),
              leg ? "Конечности" : "Набор примитивов")
        << kind;
  }
}

// The description lists the parts placed, with their points, and the last verdict until the
// picture is cleared.
TEST_F(Window, PictureDescriptionListsThePartsAndTheLastVerdict) {
  EXPECT_EQ(Described(&form_), rt::kEmptyPictureText);
  PlaceByMouse(1, 200, 400);
  EXPECT_EQ(Described(&form_), "Части: Брюшко (200; 400)");
  PlaceByMouse(3, 190, 150);
  EXPECT_EQ(Described(&form_), "Части: Брюшко (200; 400), Левый фасеточный глаз (190; 150)");
  EXPECT_EQ(Analyse(), std::vector<std::string>{"Это не паук: левых конечностей должно быть 4!"});
  EXPECT_EQ(Described(&form_),
            "Части: Брюшко (200; 400), Левый фасеточный глаз (190; 150); "
            "последний анализ: Это не паук: левых конечностей должно быть 4!");
  ClickButton("Button1");
  EXPECT_EQ(Described(&form_), rt::kEmptyPictureText);
  EXPECT_EQ(Analyse(), std::vector<std::string>{"Это не паук: нет брюшка!"});
  EXPECT_EQ(Described(&form_), "Последний анализ: Это не паук: нет брюшка!");
  ClickButton("Button3");
  EXPECT_TRUE(Described(&form_).starts_with("Части: Брюшко ("));
  EXPECT_TRUE(Described(&form_).ends_with("; последний анализ: Это не паук: нет брюшка!"));
}

TEST_F(Window, SvgShowsTheSpiderWithItsArcsAndEllipses) {
  for (int i = 0; i < 3; ++i) {
    ClickButton("Button3");
    EXPECT_TRUE(rt::testing::SvgShowsTheScreenPicture(*Paint()));
  }
}

// Every mouse button places a part here, so the picture's menu opens from the keyboard only.
TEST_F(Window, RightClickPlacesAndTheMenuOpensFromTheKeyboard) {
  form_.show();
  form_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  QTest::mouseClick(form_.windowHandle(), Qt::RightButton, Qt::NoModifier,
                    Paint()->mapTo(&form_, QPoint(200, 400)));
  EXPECT_EQ(form_.State().Table[1], (PrimitiveRow{200, 400, 1}));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

  Radio(2)->setFocus();
  QTest::keyClick(Radio(2), Qt::Key_F10, Qt::ShiftModifier);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->actions().size(), 2);
  EXPECT_EQ(menu->actions()[0]->text(), rt::kCopyPictureText);
  menu->close();
}

// The table and the picture after "Синтезировать".
struct Synthesised {
  PrimitiveTable table;
  QImage picture;
  friend bool operator==(const Synthesised&, const Synthesised&) = default;
};

// Opens a window whose synthesis is seeded with `seed`, as `--seed` does, and synthesises
// `presses` times.
std::vector<Synthesised> SeededSyntheses(uint32_t seed, int presses) {
  rt::testing::App();
  TForm1 form(std::make_unique<rt::SeededRandom>(seed));
  form.show();
  std::vector<Synthesised> result;
  for (int i = 0; i < presses; ++i) {
    rt::testing::Click(Find<QPushButton>(&form, "Button3"));
    result.push_back(
        {form.State().Table, rt::PictureImage(*Find<rt::PaintBox>(&form, "PaintBox1"))});
  }
  return result;
}

TEST(SyntrecSeed, SameSeedSynthesisesTheSameSpiderAtEveryPressAndRunAnotherSeedNot) {
  const std::vector<Synthesised> first = SeededSyntheses(7, 2), again = SeededSyntheses(7, 1),
                                 other = SeededSyntheses(8, 1);
  EXPECT_EQ(first[0], first[1]);
  EXPECT_EQ(first[0], again[0]);
  EXPECT_FALSE(first[0].table == other[0].table);
  EXPECT_NE(first[0].picture, other[0].picture);
  // The same on every machine: the abdomen of seed 7 comes from a separate implementation of
  // the generator.
  EXPECT_EQ(first[0].table[syntrec::kAbdomen], (PrimitiveRow{295, 272, 1}));
}

}  // namespace
