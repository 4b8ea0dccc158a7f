#include "core/translate.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/plural.h"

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

// English forms as a translation gives them: one for 1, another for every other count.
std::string EnglishPoints(const char* context, const char* source, int64_t n) {
  if (std::strcmp(context, "csv") != 0 || std::strcmp(source, "%n точка|%n точки|%n точек") != 0)
    return {};
  return n == 1 ? "%n point" : "%n points";
}

TEST(Tr, ACountTakesTheFormOfItsLanguage) {
  const char* const points = "%n точка|%n точки|%n точек";
  const struct {
    int64_t n;
    const char* russian;
    const char* english;
  } cases[] = {
      {0, "0 точек", "0 points"},       {1, "1 точка", "1 point"},
      {2, "2 точки", "2 points"},       {4, "4 точки", "4 points"},
      {5, "5 точек", "5 points"},       {11, "11 точек", "11 points"},
      {12, "12 точек", "12 points"},    {14, "14 точек", "14 points"},
      {21, "21 точка", "21 points"},    {22, "22 точки", "22 points"},
      {111, "111 точек", "111 points"}, {101, "101 точка", "101 points"},
      {-3, "-3 точки", "-3 points"},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::Tr("csv", points, nullptr, c.n), c.russian) << c.n;
  rt::SetCountTranslator(&EnglishPoints);
  for (const auto& c : cases) EXPECT_EQ(rt::Tr("csv", points, nullptr, c.n), c.english) << c.n;
  // A text the translation lacks takes its Russian form; every %n gets the count.
  EXPECT_EQ(rt::Tr("potentials", points, nullptr, 3), "3 точки");
  EXPECT_EQ(rt::Tr("csv", "%n из %n", nullptr, 7), "7 из 7");
  rt::SetCountTranslator(nullptr);
  // Fewer forms than three: the last one stands for the rest.
  EXPECT_EQ(rt::Tr("csv", "%n шт.", nullptr, 3), "3 шт.");
  EXPECT_EQ(rt::Tr("csv", "%n точка|%n точек", nullptr, 3), "3 точек");
}

}  // namespace
