/*
 * Tests what surrounds a program's windows: the title, the boxes that report a handler's errors,
 * the decimal separator and the language of Qt's own texts. Recorded boxes serve where content and
 * order matter, and a real modal box where its opening is itself under test. Title and language
 * outlast a single test, so tests that compare a caption set the title first, and the language
 * test ends by selecting Russian again.
 */
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTranslator>
#include <memory>
#include <cstdlib>

#include "core/errors.h"
#include "core/fpu.h"
#include "core/numtext.h"
#include "qt/handler.h"
#include "qt/language.h"
#include "qt/message_box.h"
#include "qt/startup.h"
#include "testing/window_testing.h"

namespace {

TEST(Application, ProgramTitleIsTheFileNameCapitalised) {
  rt::SetProgramTitleFrom("/usr/local/bin/probclass");
  EXPECT_EQ(rt::ProgramTitle(), "Probclass");
  // The all-capitals name shows that the ending is dropped and the letters after the first are
  // lowered.
  rt::SetProgramTitleFrom("HIERGROUP.EXE");
  EXPECT_EQ(rt::ProgramTitle(), "Hiergroup");
}

TEST(Application, HandlerErrorsAreShownAndWhatWasDoneStays) {
  rt::testing::App();
  rt::SetProgramTitleFrom("probclass");
  rt::testing::BoxRecorder boxes;
  int stored = 0;
  rt::RunHandler([&] {
    stored = 1;
    // An empty text is no number, so this throws and the next assignment is not reached; `stored`
    // stays 1.
    rt::StrToFloat("");
    stored = 2;
  });
  EXPECT_EQ(stored, 1);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].kind, rt::ShownBox::Kind::Error);
  EXPECT_EQ(boxes.Boxes()[0].caption, "Probclass");
  EXPECT_EQ(boxes.Boxes()[0].text, "'' is not a valid floating point value.");

  // volatile keeps the compiler from working out the division beforehand or dropping its unused
  // result, so it really runs before Check().
  volatile long double zero = 0;
  rt::RunHandler([&] {
    volatile long double r = 1 / zero;
    (void)r;
    rt::fpu::Check();
  });
  EXPECT_EQ(boxes.Texts().back(), "Floating point division by zero.");
}

// A press that ends with a failure shows what it showed before, then the failure's error box;
// a press that ends with none shows no box of its own.
TEST(Application, PressFailuresAreShownAfterWhatThePressShowed) {
  rt::testing::App();
  rt::SetProgramTitleFrom("potentials");
  rt::testing::BoxRecorder boxes;
  QPushButton button;
  rt::PressEnd end;
  // `end` is captured by reference, so assigning to it between clicks changes how the next press
  // ends.
  rt::OnClick(&button, [&]() -> rt::PressEnd {
    rt::ShowMessage("Обучение не удалось");
    return end;
  });
  end = rt::Failure{rt::Failure::Kind::FloatingPoint, rt::kOverflowText};
  button.click();
  ASSERT_EQ(boxes.Boxes().size(), 2u);
  EXPECT_EQ(boxes.Boxes()[0].kind, rt::ShownBox::Kind::Message);
  EXPECT_EQ(boxes.Boxes()[1].kind, rt::ShownBox::Kind::Error);
  EXPECT_EQ(boxes.Boxes()[1].text, "Floating point overflow.");
  // This text has no full stop while the box expected below has one: it is added on the way to the
  // box.
  end = rt::Failure{rt::Failure::Kind::Conversion, "'x' is not a valid floating point value"};
  rt::RunHandler([&] { return end; });
  EXPECT_EQ(boxes.Texts().back(), "'x' is not a valid floating point value.");
  end.reset();
  button.click();
  // Two boxes from the first click, one from RunHandler and one from this click make four; the
  // last is the handler's own message, with no error box after it.
  EXPECT_EQ(boxes.Boxes().size(), 4u);
  EXPECT_EQ(boxes.Boxes()[3].kind, rt::ShownBox::Kind::Message);
}

TEST(Application, MessageBoxIsRealModalWithTheTitle) {
  rt::testing::App();
  rt::SetProgramTitleFrom("perceptron");
  QPushButton button;
  rt::OnClick(&button, [] { rt::ShowMessage("Привет"); });
  // No recorder lives here, so the box really opens, and click() returns only after its OK button
  // is pressed.
  const rt::testing::ModalBox box = rt::testing::AcceptModalBox([&] { button.click(); });
  EXPECT_EQ(box.caption, "Perceptron");
  EXPECT_EQ(box.text, "Привет");
  EXPECT_FALSE(box.hasErrorIcon);
  const rt::testing::ModalBox error = rt::testing::AcceptModalBox(
      [] { rt::RunHandler([] { throw rt::FloatError(rt::kOverflowText); }); });
  EXPECT_EQ(error.text, "Floating point overflow.");
  EXPECT_TRUE(error.hasErrorIcon);
}

}  // namespace

namespace {

// Run twice by CTest, under an English and a Russian locale (PATREC_EXPECT_SEPARATOR says
// which separator that locale uses); skipped in the ordinary run.
TEST(SystemLocale, DecimalSeparatorFollowsTheLocale) {
  const char* expected = std::getenv("PATREC_EXPECT_SEPARATOR");
  if (expected == nullptr) GTEST_SKIP() << "run by the locale tests only";
  rt::testing::App();
  EXPECT_EQ(rt::DecimalSeparator(), expected[0]);
  // 0.5 is exact in binary, so no rounding digits can appear; a comma locale gives "0,5".
  EXPECT_EQ(rt::FloatToStr(0.5L), std::string("0") + expected[0] + "5");
}

// The basic Cyrillic block is enough here, as it holds all Russian letters.
bool HasCyrillic(const QString& text) {
  for (const QChar c : text)
    if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
  return false;
}

// Qt's own texts around the Russian window read Russian: the file dialog's labels and an edit
// field's context menu ("Копировать", not "Copy").
TEST(Application, QtsOwnTextsReadRussian) {
  rt::testing::App();
  ASSERT_TRUE(rt::UseLanguage(rt::Language::Russian))
      << "qtbase_ru.qm is missing (qt6-translations-l10n)";

  QLineEdit edit;
  edit.setText("1");
  // The caller owns the menu that createStandardContextMenu() returns, hence the unique_ptr.
  std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  QStringList items;
  for (const QAction* a : menu->actions())
    if (!a->isSeparator()) items << a->text();
  ASSERT_FALSE(items.isEmpty());
  for (const QString& item : items) EXPECT_TRUE(HasCyrillic(item)) << item.toStdString();

  QFileDialog dialog;
  // A native dialog would not offer its labels as Qt child widgets to search.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  int russianLabels = 0;
  for (const QLabel* label : dialog.findChildren<QLabel*>())
    russianLabels += HasCyrillic(label->text());
  // One Russian label is enough, because some labels may be empty or hold no words.
  EXPECT_GT(russianLabels, 0);

  // An English window leaves them English.
  rt::UseLanguage(rt::Language::English);
  // A new menu is made because the first one took its texts when it was created, under Russian.
  std::unique_ptr<QMenu> english(edit.createStandardContextMenu());
  for (const QAction* a : english->actions())
    EXPECT_FALSE(HasCyrillic(a->text())) << a->text().toStdString();
  rt::UseLanguage(rt::Language::Russian);
}

}  // namespace
