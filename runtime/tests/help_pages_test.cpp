// The method help of each program, read from the source tree: the Russian and the English page
// say the same things in the same sections, and each explains the step window, the data files,
// the menus and keys and the command line, naming every key a user of any program has.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The programs whose pages hold these rules: one row each, saying whether the program takes a
// data file on its command line (a page without one still names Ctrl+O and Ctrl+S, to say so).
const struct {
  const char* name;
  bool takesFile;
} kPrograms[] = {{"perceptron", true},
                 {"potentials", true},
                 {"syntrec", true},
                 {"hiergroup", true},
                 {"probclass", true}};

// The sections every page has, wherever it places them.
const char* const kCommonSections[] = {"course", "files", "keys", "cmdline"};

// What every page names, in either language: the keys of the menu bar, the step window and the
// data files, Alt with a menu's letter, Enter in the fields, and the command line's options.
const char* const kNamedEverywhere[] = {"F1",     "Ctrl+T", "Ctrl+O", "Ctrl+S", "Ctrl+C",
                                        "Ctrl+Q", "Alt+",   "Enter",  "--lang", "--seed"};

std::string Page(const std::string& program, const std::string& language) {
  std::ifstream in(std::string(PATREC_SOURCE_DIR) + "/" + program + "/help/help_" + language +
                   ".html");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The sections in order: the names of the anchors of the h2 headings.
std::vector<std::string> Sections(const std::string& html) {
  static const std::regex heading("<h2><a name=\"([^\"]+)\">");
  std::vector<std::string> names;
  for (auto m = std::sregex_iterator(html.begin(), html.end(), heading);
       m != std::sregex_iterator(); ++m)
    names.push_back((*m)[1].str());
  return names;
}

TEST(HelpPages, BothLanguagesHaveTheSameSectionsAndNameEveryKey) {
  for (const auto& [name, takesFile] : kPrograms) {
    const std::string program = name;
    SCOPED_TRACE(program);
    const std::string russian = Page(program, "ru"), english = Page(program, "en");
    ASSERT_FALSE(russian.empty());
    ASSERT_FALSE(english.empty());
    const std::vector<std::string> sections = Sections(russian);
    EXPECT_EQ(Sections(english), sections);
    for (const std::string section : kCommonSections)
      EXPECT_NE(std::find(sections.begin(), sections.end(), section), sections.end()) << section;
    // The command line's file argument, in the page's own language.
    for (const auto& [language, html, file] :
         {std::tuple{"ru", &russian, "[файл]"}, std::tuple{"en", &english, "[file]"}}) {
      SCOPED_TRACE(language);
      for (const std::string key : kNamedEverywhere)
        EXPECT_NE(html->find(key), std::string::npos) << key;
      EXPECT_NE(html->find("<pre>" + program + " [--lang ru|en]"), std::string::npos);
      if (takesFile) {
        EXPECT_NE(html->find(file), std::string::npos);
      }
    }
  }
}

}  // namespace
