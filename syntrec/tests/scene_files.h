// Scene files as users bring them, shared by the reader's tests and the window's: good ones,
// as spreadsheets and hands write them, with the parts they hold; bad ones with the message
// that follows the file's name.
#pragma once

#include <string>
#include <vector>

#include "primitives.h"

namespace syntrec {

using namespace std::string_literals;  // a file with zero bytes in it

struct GoodSceneFile {
  const char* name;
  std::string text;
  std::vector<Placement> parts;
};

// A recognised spider with pattern and stigmata, each kind under its own name, the pattern
// drawn after the abdomen.
inline const std::string kSpiderFileText =
    "Номер,Примитив,x,y\n"
    "1,Брюшко,250,400\n"
    "12,Левая верхняя,175,250\n"
    "13,Левая средняя 1,165,280\n"
    "14,Левая средняя 2,165,320\n"
    "15,Левая нижняя,175,350\n"
    "16,Правая верхняя,325,250\n"
    "17,Правая средняя 1,335,280\n"
    "18,Правая средняя 2,335,320\n"
    "19,Правая нижняя,325,350\n"
    "7,Рисунок на брюшке,250,385\n"
    "20,Стигматы,250,300\n"
    "2,Головогрудь,250,200\n"
    "3,Левый  фасеточный глаз,235,150\n"
    "4,Правый фасеточный глаз,265,150\n"
    "5,Левый хелицер,243,150\n"
    "6,Правый хелицер,257,150\n";

inline const std::vector<GoodSceneFile> kGoodSceneFiles = {
    {"spider_with_commas_and_a_header",
     kSpiderFileText,
     {{1, 250, 400},
      {12, 175, 250},
      {13, 165, 280},
      {14, 165, 320},
      {15, 175, 350},
      {16, 325, 250},
      {17, 335, 280},
      {18, 335, 320},
      {19, 325, 350},
      {7, 250, 385},
      {20, 250, 300},
      {2, 250, 200},
      {3, 235, 150},
      {4, 265, 150},
      {5, 243, 150},
      {6, 257, 150}}},
    {"semicolons_crlf_without_a_header",
     "2;Головогрудь;250;200\r\n3;Левый  фасеточный глаз;235;150\r\n"
     "4;Правый фасеточный глаз;265;150\r\n",
     {{2, 250, 200}, {3, 235, 150}, {4, 265, 150}}},
    // A Russian spreadsheet: byte-order mark, semicolons, decimal commas, a cell in exponent form.
    {"bom_semicolons_decimal_commas",
     "\xEF\xBB\xBFНомер;Примитив;x;y\r\n1;Брюшко;250,0;400,00\r\n16;Правая верхняя;325;2,5E2\r\n",
     {{1, 250, 400}, {16, 325, 250}}},
    {"commas_decimal_points",
     "1,Брюшко,250.0,400\n12,Левая верхняя,175,250.000\n",
     {{1, 250, 400}, {12, 175, 250}}},
    // Every field quoted; a separator, a quote and signs inside quotes.
    {"quoted_fields",
     "\"Номер\";\"Примитив\";\"x\";\"y\"\n\"10\";\"Левое крыло; большое\";\"100\";\"250\"\n"
     "\"9\";\"Правый \"\"ус\"\"\";\"-5\";\"+7\"\n",
     {{10, 100, 250}, {9, -5, 7}}},
    // Any order, the extreme anchor points, blank lines, a name over two lines.
    {"any_order_extremes_blank_lines",
     "19,Правая нижняя,-1000,1000\n\n5,Левый хелицер,1000,-1000\n8,\"Левый\nус\",0,0\n\n",
     {{19, -1000, 1000}, {5, 1000, -1000}, {8, 0, 0}}},
    // The names are for the reader of the file: wrong or missing, they are not read.
    {"names_not_read", "6;Брюшко;257;150\n11;;10;20\n", {{6, 257, 150}, {11, 10, 20}}},
    // An empty scene, as saved after "Очистить".
    {"header_alone", "Номер;Примитив;x;y\r\n", {}},
};

struct BadSceneFile {
  const char* name;
  std::string text;
  // The message after «<file>».
  std::string message;
};

inline const std::vector<BadSceneFile> kBadSceneFiles = {
    {"empty", "", ": файл пуст."},
    {"blank_lines_alone", "\r\n\n  \n", ": файл пуст."},
    {"binary", "1,Брюшко,250,400\n2,\0\0,1,2\n"s,
     ": строка 2, столбец 2: это не текст, а двоичные данные."},
    {"not_utf8", "1;\xC1\xF0\xFE\xF8\xEA\xEE;250;400\n",
     ": строка 1, столбец 2: текст не в кодировке UTF-8."},
    {"unclosed_quote", "1,\"Брюшко,250,400\n", ": строка 1, столбец 2: кавычка не закрыта."},
    {"row_too_short", "1,Брюшко,250,400\n2,Головогрудь,250\n",
     ": строка 2, столбец 4: строка короче, чем нужно: полей 3, а нужно 4."},
    {"row_too_long", "1;Брюшко;250;400;7\n",
     ": строка 1, столбец 5: строка длиннее, чем нужно: полей 5, а нужно 4."},
    {"header_too_short", "Номер;Примитив;x\n1;Брюшко;250;400\n",
     ": строка 1, столбец 4: строка короче, чем нужно: полей 3, а нужно 4."},
    {"text_for_a_coordinate", "Номер;Примитив;x;y\n1;Брюшко;слева;400\n",
     ": строка 2, столбец 3: «слева» — не число."},
    {"second_header", "Номер,Примитив,x,y\nНомер,Примитив,x,y\n",
     ": строка 2, столбец 1: «Номер» — не число."},
    {"name_for_a_number", "1,Брюшко,250,400\nГоловогрудь,2,250,200\n",
     ": строка 2, столбец 1: «Головогрудь» — не число."},
    {"fraction", "1;Брюшко;250,5;400\n", ": строка 1, столбец 3: «250,5» — не целое число."},
    {"decimal_comma_in_a_comma_file", "1,Брюшко,\"250,5\",400\n",
     ": строка 1, столбец 3: «250,5» — не число."},
    {"kind_0", "0;Ничего;250;400\n",
     ": строка 1, столбец 1: «0» — номер примитива должен быть от 1 до 20."},
    {"kind_21", "1,Брюшко,250,400\n21,Хвост,250,500\n",
     ": строка 2, столбец 1: «21» — номер примитива должен быть от 1 до 20."},
    {"coordinate_beyond_the_limit", "1,Брюшко,250,1001\n",
     ": строка 1, столбец 4: «1001» — координата должна быть от -1000 до 1000."},
    {"huge_coordinate", "1,Брюшко,-1E300,400\n",
     ": строка 1, столбец 3: «-1E300» — координата должна быть от -1000 до 1000."},
    {"kind_twice",
     "Номер,Примитив,x,y\n1,Брюшко,250,400\n\n12,Левая верхняя,175,250\n1,Брюшко,10,10\n",
     ": строка 5, столбец 1: «1» — этот примитив уже есть в строке 2."},
};

}  // namespace syntrec
