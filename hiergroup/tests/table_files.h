// Data files of tables that the reader takes, shared by the reader's and the window's tests:
// what each file holds and what the window shows of it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "hierarchy.h"

namespace hiergroup {

struct GoodFile {
  const char* name;
  std::string bytes;
  std::vector<std::string> names;
  // The cells as the grid shows them with a decimal point; with a decimal comma every point
  // becomes a comma.
  GridTexts cells;
  friend void PrintTo(const GoodFile& file, std::ostream* out) { *out << file.name; }
};

inline const std::vector<GoodFile>& GoodFiles() {
  static const std::vector<GoodFile> files = {
      {"CommasAndPoints",
       "0,1.5,2\n1.5,0,3\n2,3,0\n",
       {},
       {{"0", "1.5", "2"}, {"1.5", "0", "3"}, {"2", "3", "0"}}},
      // As a spreadsheet in a Russian locale writes it.
      {"SemicolonsDecimalCommasHeaderMarkCrLf",
       "\xEF\xBB\xBFМосква;Тверь;Клин\r\n0;2,5;1\r\n2,5;0;3,25\r\n1;3,25;0\r\n",
       {"Москва", "Тверь", "Клин"},
       {{"0", "2.5", "1"}, {"2.5", "0", "3.25"}, {"1", "3.25", "0"}}},
      {"SemicolonsAndPoints", "0;1.5\n1.5;0\n", {}, {{"0", "1.5"}, {"1.5", "0"}}},
      // Quoted names may hold the separator and quotes; quoted numbers are numbers, shown
      // without the blanks inside the quotes.
      {"Quotes",
       "\"Нижний Новгород, Россия\",\"Пункт \"\"А\"\"\",Z\n"
       "0,\"1.5\",\" 2 \"\n\"1.5\",0,\"3\t\"\n2,3,0\n",
       {"Нижний Новгород, Россия", "Пункт \"А\"", "Z"},
       {{"0", "1.5", "2"}, {"1.5", "0", "3"}, {"2", "3", "0"}}},
      // A semicolon file's quoted decimal comma is a decimal comma.
      {"QuotedDecimalComma", "0;\"2,5\"\r\n\"2,5\";0", {}, {{"0", "2.5"}, {"2.5", "0"}}},
      {"BlankLinesAndNoLastLineEnd", "0,1\n\n \n1,0", {}, {{"0", "1"}, {"1", "0"}}},
      // A name may be missing, or look like a number beside names that do not.
      {"EmptyAndNumericNames",
       "A,,7\n0,1,2\n1,0,3\n2,3,0\n",
       {"A", "", "7"},
       {{"0", "1", "2"}, {"1", "0", "3"}, {"2", "3", "0"}}},
      // The file's own byte-order mark, then a name that begins with one.
      {"NameStartingWithAByteOrderMark",
       "\xEF\xBB\xBF\xEF\xBB\xBF"
       "A,B\n0,1\n1,0\n",
       {"\xEF\xBB\xBF"
        "A",
        "B"},
       {{"0", "1"}, {"1", "0"}}},
      // Values are taken as written: signs, exponents, leading zeros; the table need not pass
      // the build's check.
      {"TenObjectsAsWritten",
       "0,+1E2,02,-3,1e-3,4,5,6,7,8\n"
       "1,0,1,1,1,1,1,1,1,1\n2,2,0,2,2,2,2,2,2,2\n3,3,3,0,3,3,3,3,3,3\n4,4,4,4,0,4,4,4,4,4\n"
       "5,5,5,5,5,0,5,5,5,5\n6,6,6,6,6,6,0,6,6,6\n7,7,7,7,7,7,7,0,7,7\n8,8,8,8,8,8,8,8,0,8\n"
       "9,9,9,9,9,9,9,9,9,0\n",
       {},
       {{"0", "+1E2", "02", "-3", "1e-3", "4", "5", "6", "7", "8"},
        {"1", "0", "1", "1", "1", "1", "1", "1", "1", "1"},
        {"2", "2", "0", "2", "2", "2", "2", "2", "2", "2"},
        {"3", "3", "3", "0", "3", "3", "3", "3", "3", "3"},
        {"4", "4", "4", "4", "0", "4", "4", "4", "4", "4"},
        {"5", "5", "5", "5", "5", "0", "5", "5", "5", "5"},
        {"6", "6", "6", "6", "6", "6", "0", "6", "6", "6"},
        {"7", "7", "7", "7", "7", "7", "7", "0", "7", "7"},
        {"8", "8", "8", "8", "8", "8", "8", "8", "0", "8"},
        {"9", "9", "9", "9", "9", "9", "9", "9", "9", "0"}}},
  };
  return files;
}

inline GridTexts WithDecimalComma(GridTexts cells) {
  for (auto& row : cells)
    for (auto& text : row)
      for (char& c : text)
        if (c == '.') c = ',';
  return cells;
}

}  // namespace hiergroup
