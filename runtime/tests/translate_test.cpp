#include "core/translate.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(Fill, ReplacesEachPlaceInOnePass) {
  struct Case {
    const char* pattern;
    std::initializer_list<std::string_view> args;
    const char* expected;
  };
  const Case cases[] = {
      {"строка %1, столбец %2", {"3", "14"}, "строка 3, столбец 14"},
      {"%2 после %1", {"a", "b"}, "b после a"},
      // What is put in is not read again, even where it looks like a place.
      {"файл «%1»: %2", {"%2.csv", "нет"}, "файл «%2.csv»: нет"},
      // A place with no argument, a lone "%" and "%0" stay as written.
      {"%1 %3 100% %0", {"x"}, "x %3 100% %0"},
      {"%", {}, "%"},
      {"", {"x"}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(rt::Fill(c.pattern, c.args), c.expected) << c.pattern;
}

std::string Upper(const char* context, const char* source) {
  if (std::strcmp(context, "csv") != 0) return {};
  return std::string("EN:") + source;
}

TEST(Tr, TextsStayAsWrittenUnlessATranslatorGivesOne) {
  EXPECT_EQ(rt::Tr("csv", "файл пуст"), "файл пуст");
  rt::SetTranslator(&Upper);
  EXPECT_EQ(rt::Tr("csv", "файл пуст"), "EN:файл пуст");
  // No translation in that context: the text as written.
  EXPECT_EQ(rt::Tr("probclass", "порог"), "порог");
  rt::SetTranslator(nullptr);
  EXPECT_EQ(rt::Tr("csv", "файл пуст"), "файл пуст");
  // The marking macro is the text itself.
  EXPECT_STREQ(PATREC_TR("csv", "файл пуст"), "файл пуст");
}

}  // namespace
