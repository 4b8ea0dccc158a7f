// Data files of the program as users bring them, shared by the reader's tests and the window's:
// good files in the dialects spreadsheets write, with the points each holds, and bad ones with
// where and why each is refused.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "datafile.h"

namespace potentials {

struct GoodFile {
  const char* name;
  std::string bytes;
  PointsData data;
};

inline const std::vector<GoodFile> kGoodFiles = {
    {"Commas",
     "x,y,класс\n1,1,1\n2,2,1\n-1,-1,2\n-2,-2,2\n3,0\n-3,0\n1,-1\n",
     {{{{1, 1}, {2, 2}, {-1, -1}, {-2, -2}}}, {{3, 0}, {-3, 0}, {1, -1}}}},
    // As a Russian spreadsheet saves it: byte-order mark, CR LF, decimal commas, every row
    // padded to the header's width.
    {"RussianSpreadsheet",
     "\xEF\xBB\xBFx;y;класс\r\n0,5;0,5;1\r\n1;2;1\r\n-1;-1;2\r\n-2;-0,5;2\r\n0,25;-3;\r\n;;\r\n",
     {{{{0.5, 0.5}, {1, 2}, {-1, -1}, {-2, -0.5}}}, {{0.25, -3}}}},
    {"SemicolonsWithDecimalPointsNoHeader",
     "1;1;1\n-1;-1;1\n1;-1;2\n-1;1;2\n0.5;0.5\n",
     {{{{1, 1}, {-1, -1}, {1, -1}, {-1, 1}}}, {{0.5, 0.5}}}},
    {"QuotedFields",
     "\"x\",\"y\",\"класс\"\r\n\"1\",\"0\",\"1\"\r\n2,0,1\r\n\"-1\",0,\"2\"\r\n-2,\"0\",2\r\n"
     "\"0.5\",\"7\",\"\"\r\n",
     {{{{1, 0}, {2, 0}, {-1, 0}, {-2, 0}}}, {{0.5, 7}}}},
    {"QuotedDecimalCommas",
     "\"x\";\"y\";\"класс\"\n\"-2\";\"-2\";\"1\"\n\"-2\";\"-1\";\"1\"\n\"-2\";\"0\";\"2\"\n"
     "\"0\";\"-2\";\"2\"\n\"1,5\";\"-0,125\";\"\"\n",
     {{{{-2, -2}, {-2, -1}, {-2, 0}, {0, -2}}}, {{1.5, -0.125}}}},
    // Training and test points mixed, classes in any order, blank and padded empty rows.
    {"RowsInAnyOrder",
     "\n5;5\n1;1;2\n\n0;0;1\n;;\n3;3;2\n;;;\n1;1;1\n-5;5\n",
     {{{{0, 0}, {1, 1}, {1, 1}, {3, 3}}}, {{5, 5}, {-5, 5}}}},
    {"NoTestPoints",
     "X coordinate,Y coordinate,Class\r\n-1,-1,1\r\n-1,-1,1\r\n1,1,2\r\n-1,-1,2\r\n",
     {{{{-1, -1}, {-1, -1}, {1, 1}, {-1, -1}}}, {}}},
    // Numbers as the program reads typed ones: exponents, signs, blanks, more digits than it
    // writes, a negative zero.
    {"NumbersAsTyped",
     "1e-7,2E3,1\n0.30000000000000004,-0,1\n1.5e20,-2.5E-6,2\n+4,  5 ,2\n.5,-7.,\n",
     {{{{1e-7, 2000}, {0.30000000000000004, -0.0}, {1.5e20, -2.5e-6}, {4, 5}}}, {{0.5, -7}}}},
    {"ManyTestPoints",
     "x;y;класс\n1;1;1\n2;2;1\n-1;-1;2\n-2;-2;2\n0;0\n1;0\n2;0\n3;0\n-1;0\n-2;0\n-3;0\n0;1\n"
     "0;-1\n0;2\n0;-2\n",
     {{{{1, 1}, {2, 2}, {-1, -1}, {-2, -2}}},
      {{0, 0},
       {1, 0},
       {2, 0},
       {3, 0},
       {-1, 0},
       {-2, 0},
       {-3, 0},
       {0, 1},
       {0, -1},
       {0, 2},
       {0, -2}}}},
};

struct BadFile {
  const char* name;
  std::string bytes;
  rt::csv::Fault fault;
};

inline const std::vector<BadFile> kBadFiles = {
    {"Empty", "", {0, 0, "файл пуст"}},
    {"Binary", std::string("1;1;1\n\x01\x02\0\x03", 10), {2, 1, "это не текст, а двоичные данные"}},
    // A Russian header saved in the Windows code page instead of UTF-8.
    {"NotUtf8", "x;y;\xEA\xEB\xE0\xF1\xF1\n1;1;1\n", {1, 3, "текст не в кодировке UTF-8"}},
    {"QuoteNotClosed", "1;1;1\n2;\"2;1\n", {2, 2, "кавычка не закрыта"}},
    {"RowTooShort",
     "x;y;класс\n1;1;1\n2\n",
     {3, 2, "строка короче, чем нужно: полей 1, а нужно 2 или 3"}},
    {"RowTooLong", "1;1;1;9\n", {1, 4, "строка длиннее, чем нужно: полей 4, а нужно 2 или 3"}},
    {"TextForANumber", "1;1;1\n2;abc;1\n", {2, 2, "«abc» — не число"}},
    {"EmptyCoordinate", "1;1;1\n;2;1\n", {2, 1, "«» — не число"}},
    {"DecimalCommaInACommaFile", "1,\"1,5\",1\n", {1, 2, "«1,5» — не число"}},
    {"TwoDecimalMarks", "1;1.5,5;1\n", {1, 2, "«1.5,5» — не число"}},
    {"BeyondTheRealRange", "1;1e400;1\n", {1, 2, "«1e400» — слишком большое число"}},
    {"NoSuchClass", "1;1;3\n", {1, 3, "«3» — нет такого класса, есть только 1 и 2"}},
    {"ClassNotAWholeNumber", "1;1;1,0\n", {1, 3, "«1,0» — нет такого класса, есть только 1 и 2"}},
    // One point of class 2 on line 1, then class 1's 1 000 and one more.
    {"PointOverTheLimitOfAClass",
     [] {
       std::string bytes = "9;9;2\n";
       for (int i = 0; i <= 1000; ++i) bytes += std::to_string(i) + ";1;1\n";
       return bytes;
     }(),
     {1002, 3, "лишний обучающий объект класса 1: их может быть не больше 1000"}},
    {"ClassMissing",
     "1;1;1\n2;2;1\n5;5\n",
     {0, 0, "нет обучающих объектов класса 2: нужен хотя бы один"}},
    {"HeaderOnly", "x;y;класс\r\n", {0, 0, "нет обучающих объектов класса 1: нужен хотя бы один"}},
    {"SecondHeader", "x;y;класс\nx;y;класс\n", {2, 1, "«x» — не число"}},
    // A header over two lines: the rows after it count the lines of the file.
    {"LinesOfAQuotedLineBreak", "\"x\ny\";y;класс\n1;1;1\n1;abc;1\n", {4, 2, "«abc» — не число"}},
};

inline void PrintTo(const GoodFile& file, std::ostream* os) { *os << file.name; }
inline void PrintTo(const BadFile& file, std::ostream* os) { *os << file.name; }

}  // namespace potentials
