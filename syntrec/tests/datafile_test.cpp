// The scene file without a window: the good files a user brings give their parts and survive
// a save with either separator, under either locale's decimal mark; bad ones are refused at
// their line and column; Python's csv module reads a saved file to the same values; and the
// scene an opened file makes and a save lists.
#include "datafile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "core/csv_file.h"
#include "core/numtext.h"
#include "scene.h"
#include "scene_files.h"

namespace syntrec {
namespace {

// The decimal separator of the locale the program runs in, set for one test.
class LocaleSeparator {
 public:
  explicit LocaleSeparator(char separator) : saved_(rt::DecimalSeparator()) {
    rt::SetDecimalSeparator(separator);
  }
  ~LocaleSeparator() { rt::SetDecimalSeparator(saved_); }

 private:
  char saved_;
};

std::string FaultText(const rt::csv::Fault& f) {
  return "line " + std::to_string(f.line) + ", column " + std::to_string(f.column) + ": " + f.why;
}

std::vector<Placement> Parts(const std::string& text) {
  auto read = ReadScene(text);
  if (const auto* fault = std::get_if<rt::csv::Fault>(&read)) {
    ADD_FAILURE() << FaultText(*fault);
    return {};
  }
  return std::get<std::vector<Placement>>(read);
}

TEST(SceneFile, GoodFilesGiveTheirPartsAndSurviveASaveUnderEitherLocale) {
  for (const char locale : {'.', ','}) {
    const LocaleSeparator separator(locale);
    for (const GoodSceneFile& file : kGoodSceneFiles) {
      SCOPED_TRACE(std::string(file.name) + ", locale's mark " + locale);
      EXPECT_EQ(Parts(file.text), file.parts);
      for (const char saved : {',', ';'})
        EXPECT_EQ(Parts(WriteScene(file.parts, saved)), file.parts) << saved;
    }
  }
}

TEST(SceneFile, SavedFileHasAHeaderNamesAsTheListShowsThemAndSpreadsheetLineEnds) {
  const std::vector<Placement> parts = {{3, 235, 150}, {1, -9, 504}};
  EXPECT_EQ(WriteScene(parts, ';'),
            "Номер;Примитив;x;y\r\n3;Левый  фасеточный глаз;235;150\r\n1;Брюшко;-9;504\r\n");
  EXPECT_EQ(WriteScene(parts, ','),
            "Номер,Примитив,x,y\r\n3,Левый  фасеточный глаз,235,150\r\n1,Брюшко,-9,504\r\n");
  EXPECT_EQ(WriteScene({}, ','), "Номер,Примитив,x,y\r\n");
}

TEST(SceneFile, BadFilesAreRefusedWhereAndWhyTheyGoWrong) {
  for (const char locale : {'.', ','}) {
    const LocaleSeparator separator(locale);
    for (const BadSceneFile& file : kBadSceneFiles) {
      SCOPED_TRACE(std::string(file.name) + ", locale's mark " + locale);
      const auto read = ReadScene(file.text);
      const auto* fault = std::get_if<rt::csv::Fault>(&read);
      ASSERT_NE(fault, nullptr);
      EXPECT_EQ(rt::csv::RefusalText("scene.csv", *fault),
                "Не удалось открыть файл «scene.csv»" + file.message);
    }
  }
}

// An independent reader: Python's csv module, told the separator as a spreadsheet user would.
TEST(SceneFile, PythonsCsvModuleReadsASavedFileToTheSameValues) {
  if (std::system("python3 -c pass >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
  const std::vector<Placement> parts = {
      {1, 250, 400}, {3, 235, 150}, {7, 250, 385}, {9, -5, 7}, {20, -1000, 1000}};
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("syntrec_python_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  for (const char separator : {',', ';'}) {
    SCOPED_TRACE(std::string("separator ") + separator);
    const std::filesystem::path file = folder / "scene.csv", out = folder / "read.txt";
    std::ofstream(file, std::ios::binary) << WriteScene(parts, separator);
    const std::string command =
        std::string(
            "PYTHONIOENCODING=utf-8 python3 -c \"import csv, sys\n"
            "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
            "    for row in csv.reader(f, delimiter=sys.argv[2]):\n"
            "        print('|'.join(row))\" ") +
        file.string() + " '" + separator + "' > " + out.string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ostringstream read;
    read << std::ifstream(out).rdbuf();
    std::string expected = "Номер|Примитив|x|y\n";
    for (const Placement& p : parts)
      expected += std::to_string(p.kind) + "|" + kKindCaptions[p.kind] + "|" + std::to_string(p.x) +
                  "|" + std::to_string(p.y) + "\n";
    EXPECT_EQ(read.str(), expected);
  }
  std::filesystem::remove_all(folder);
}

TEST(SceneFile, OpenedSceneIsTheTableAsIfClearedAndPlacedInTurn) {
  PrimitiveTable table;
  table.Place(kLeftAntenna, 50, 50);
  table[kLeftWing] = {10, 20, 0};
  const std::vector<Placement> parts = {{kAbdomenPattern, 200, 380}, {kAbdomen, 200, 400}};
  EXPECT_EQ(ReplaceScene(table, parts), parts);
  PrimitiveTable expected;
  expected.Place(kAbdomenPattern, 200, 380);
  expected.Place(kAbdomen, 200, 400);
  EXPECT_EQ(table, expected);
  EXPECT_EQ(ReplaceScene(table, {}), std::vector<Placement>{});
  EXPECT_EQ(table, PrimitiveTable{});
}

// A save lists each part in the picture once, where the table has it, in the order of its
// last drawing: the file draws the picture in the same order.
TEST(SceneFile, SavedSceneListsThePartsInTheOrderTheyWereLastDrawn) {
  struct Case {
    const char* name;
    std::vector<Placement> table;  // the present rows
    std::vector<Placement> drawn;
    std::vector<Placement> saved;
  };
  const Case cases[] = {
      {"nothing", {}, {}, {}},
      {"pattern under the abdomen",
       {{1, 200, 400}, {7, 200, 380}},
       {{7, 200, 380}, {1, 200, 400}},
       {{7, 200, 380}, {1, 200, 400}}},
      // A synthesised abdomen placed again with the mouse: drawn last, at its new point.
      {"kind drawn twice",
       {{1, 100, 480}, {12, 165, 300}},
       {{1, 240, 450}, {12, 165, 300}, {1, 100, 480}},
       {{12, 165, 300}, {1, 100, 480}}},
      // Drawn, then dropped from the picture by a synthesis' draw: not saved.
      {"drawn but absent", {{2, 240, 250}}, {{8, 50, 50}, {2, 240, 250}}, {{2, 240, 250}}},
      {"present but not drawn since the erasing",
       {{3, 1, 2}, {4, 5, 6}, {9, 7, 8}},
       {{4, 5, 6}},
       {{3, 1, 2}, {9, 7, 8}, {4, 5, 6}}},
  };
  for (const Case& c : cases) {
    PrimitiveTable table;
    for (const Placement& p : c.table) table.Place(p.kind, p.x, p.y);
    EXPECT_EQ(SceneParts(table, c.drawn), c.saved) << c.name;
  }
}

}  // namespace
}  // namespace syntrec
