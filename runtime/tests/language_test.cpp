// The window's language: from the command line, or from the locale and the preferred
// languages; and what switching it does to the runtime's own texts.
#include <gtest/gtest.h>

#include <QLocale>
#include <cstdlib>

#include "core/csv_file.h"
#include "core/translate.h"
#include "qt/command_line.h"
#include "qt/language.h"
#include "qt/main_window.h"
#include "qt/menu_bar.h"
#include "testing/language_testing.h"
#include "testing/window_testing.h"

namespace {

using rt::Language;

// Russian comes from the Russian locale and from the C locale, which names no language; the other
// locales listed, Ukrainian included, give English.
TEST(Language, OfTheLocale) {
  struct Case {
    QLocale locale;
    Language expected;
  };
  const Case cases[] = {
      {QLocale::c(), Language::Russian},
      {QLocale(QLocale::Russian, QLocale::Russia), Language::Russian},
      {QLocale(QLocale::Ukrainian, QLocale::Ukraine), Language::English},
      {QLocale(QLocale::English, QLocale::UnitedStates), Language::English},
      {QLocale(QLocale::English, QLocale::UnitedKingdom), Language::English},
      {QLocale(QLocale::German, QLocale::Germany), Language::English},
      {QLocale(QLocale::French, QLocale::France), Language::English},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rt::LanguageOf(c.locale), c.expected) << c.locale.name().toStdString();
}

TEST(Language, NamedOnTheCommandLine) {
  // The program name goes first, as in argv. No data check or language callback is supplied, so
  // the result comes from parsing alone.
  const auto start = [](QStringList arguments) {
    return rt::ReadCommandLine(QStringList{"probclass"} + arguments, {.summary = ""});
  };
  EXPECT_EQ(start({"--lang", "en"}).options.language, Language::English);
  EXPECT_EQ(start({"--lang=ru"}).options.language, Language::Russian);
  EXPECT_TRUE(start({"--lang", "en"}).start);
  // The code must match exactly: another language, upper case, an empty value and a full name are
  // each refused with exit code 2 and a message quoting the value.
  for (const char* bad : {"de", "EN", "", "russian"}) {
    const rt::CommandLineResult r = start({"--lang", bad});
    EXPECT_FALSE(r.start) << bad;
    EXPECT_EQ(r.exitCode, 2) << bad;
    EXPECT_NE(r.err.find(std::string("--lang takes ru or en, not '") + bad + "'."),
              std::string::npos)
        << r.err;
  }
  EXPECT_NE(start({"--help"}).out.find("--lang <ru|en>"), std::string::npos);
}

// The language is in force before a data file named on the command line is checked, so that
// the reason the program refuses it is in that language too.
TEST(Language, ComesBeforeTheDataFileIsChecked) {
  // Collects the languages in the order they are applied, so the end of the test can see one call
  // for each command line.
  std::vector<Language> used;
  const rt::CommandLine offer{
      .summary = "",
      .checkData = [](const std::string& path) -> std::optional<std::string> {
        // The text is looked up when the check runs, so the refusal is in English only if
        // useLanguage was called before it.
        return rt::csv::RefusalText(path, rt::csv::Fault{2, 3, rt::Tr("csv", "файл пуст")});
      },
      .useLanguage =
          [&](Language language) {
            used.push_back(language);
            rt::UseLanguage(language);
          }};
  rt::testing::App();
  const rt::CommandLineResult english =
      rt::ReadCommandLine({"hiergroup", "--lang", "en", "x.csv"}, offer);
  EXPECT_EQ(english.err,
            "Could not open the file \u201cx.csv\u201d: line 2, column 3: the file is empty.\n");
  // Going back to Russian shows that the second command line replaces the first one's language,
  // and leaves Russian in force for later tests.
  const rt::CommandLineResult russian =
      rt::ReadCommandLine({"hiergroup", "--lang", "ru", "x.csv"}, offer);
  EXPECT_EQ(russian.err, "Не удалось открыть файл «x.csv»: строка 2, столбец 3: файл пуст.\n");
  EXPECT_EQ(used, (std::vector<Language>{Language::English, Language::Russian}));
}

TEST(Language, SwitchesTheRuntimesTextsAndBack) {
  rt::testing::App();
  {
    // Holds English for the inner block only; the checks after the block rely on its end bringing
    // Russian back.
    rt::testing::LanguageScope english(Language::English);
    EXPECT_EQ(rt::CurrentLanguage(), Language::English);
    EXPECT_EQ(rt::Translated("MainWindow", rt::kFileMenuText), "&File");
    EXPECT_EQ(rt::csv::SaveFailureText("a.csv", rt::Tr("filewrite", "на диске не хватает места")),
              "Could not save the file \u201ca.csv\u201d: not enough space on the disk.");
    EXPECT_EQ(rt::LanguageResource("help", ".html"), ":/patrec/help_en.html");
    // An empty client is enough, since the texts examined are those the window itself brings.
    rt::MainWindow window(std::make_unique<QWidget>());
    // Each text still holding Cyrillic is added as a failure of its own, so one run names them
    // together instead of stopping at the first.
    for (const std::string& text : rt::testing::CyrillicTexts(&window)) ADD_FAILURE() << text;
  }
  EXPECT_EQ(rt::CurrentLanguage(), Language::Russian);
  EXPECT_EQ(rt::Translated("MainWindow", rt::kFileMenuText), "&Файл");
  // The Russian text is itself the lookup key, so in Russian it comes back unchanged.
  EXPECT_EQ(rt::Tr("csv", "файл пуст"), "файл пуст");
  EXPECT_EQ(rt::LanguageResource("about", ".txt"), ":/patrec/about_ru.txt");
}

// Run by CTest under the environments of runtime/CMakeLists.txt, PATREC_EXPECT_LANGUAGE saying
// which language they should give; skipped in the ordinary run.
TEST(SystemLanguage, FollowsTheLocaleAndThePreferredLanguages) {
  const char* expected = std::getenv("PATREC_EXPECT_LANGUAGE");
  if (expected == nullptr) GTEST_SKIP() << "run by the language tests only";
  rt::testing::App();
  // A mismatch prints the preferred languages, because the result depends on them as well as on
  // the locale.
  EXPECT_EQ(rt::LanguageCode(rt::SystemLanguage()).toStdString(), expected)
      << QLocale::system().uiLanguages().join(' ').toStdString();
}

}  // namespace
