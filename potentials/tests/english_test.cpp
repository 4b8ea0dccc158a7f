// The English window through every kind of press and file: each message box, each class and
// description it can show speaks English, nothing Russian is left in the window after the
// press, and every text still fits its control.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <array>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data_examples.h"
#include "form.h"
#include "qt/data_files.h"
#include "qt/fields.h"
#include "qt/main_window.h"
#include "qt/memo.h"
#include "qt/paint_area.h"
#include "qt/startup.h"
#include "testing/language_testing.h"
#include "testing/window_testing.h"

namespace {

using rt::testing::Find;

// Read as x, y pairs in the order of Edit1 to Edit8: the first four values are class 1's two
// objects, the last four class 2's. The classes mirror each other about the origin, so the
// expected curve y=-(0+8x)/(8) is simply y=-x, and (1; -1) falls exactly on it.
const std::array<const char*, 8> kDiagonalPairs = {"1", "1", "2", "2", "-1", "-1", "-2", "-2"};

// One row of the table, run in a fixed order: training, then test points, then the file, then the
// checks. A field left out keeps its default, which skips that step or expects an empty result.
struct EnglishCase {
  const char* name;
  // Typed into Edit1 to Edit8 and pressed; none: no training.
  std::vector<const char*> training{};
  // Each typed into Edit9 and Edit10 and pressed.
  std::vector<std::pair<const char*, const char*>> tests{};
  // Opened as a data file after the presses, when not empty.
  std::string file{};
  // The boxes' texts exactly, or only how many when `exact` is false (a file's path varies).
  std::vector<std::string> boxes{};
  // False also changes what an empty `file` means: with true no file is opened, with false a path
  // that does not exist is opened.
  bool exact = true;
  // Edit11 afterwards, and the picture's description when given.
  const char* classText = "";
  // Null skips the check, while an empty string would demand an empty description.
  const char* described = nullptr;
};

// Builds the table afresh: hand-written rows first, then one row per entry of kBadFiles. A bad
// file with no bytes is replaced by a single newline, because an empty `file` with `exact` false
// already stands for the missing file. The failing trainings put one point in both classes, (-1;
// -1) in the typed set and (1; 1) in the file, so no function can satisfy both.
std::vector<EnglishCase> Cases() {
  const std::vector<const char*> pairs(kDiagonalPairs.begin(), kDiagonalPairs.end());
  std::vector<EnglishCase> cases = {
      {.name = "TrainedThenEachClass",
       .training = pairs,
       .tests = {{"3", "0"}, {"-3", "0"}, {"1", "-1"}},
       .classText = "Boundary",
       .described = "Curve y=-(0+8x)/(8); training objects of class 1: (1; 1), (2; 2), of class 2: "
                    "(-1; -1), (-2; -2); test objects: (3; 0) — class 1, (-3; 0) — class 2, "
                    "(1; -1) — on the boundary"},
      {.name = "TestPointBeforeAnyTraining",
       .tests = {{"3", "4"}},
       .classText = "Boundary",
       .described = "Test objects: (3; 4) — on the boundary"},
      {.name = "TrainingFails",
       .training = {"-1", "-1", "-1", "-1", "1", "1", "-1", "-1"},
       .boxes = {"No decision function can be built for this training set."}},
      {.name = "EmptyField",
       .training = {"7", "", "5", "5", "5", "5", "5", "5"},
       .boxes = {"'' is not a valid floating point value."},
       .described = "Nothing is drawn"},
      {.name = "Overflow",
       .training = {"1e308", "1", "2", "2", "-1", "-1", "-2", "-2"},
       .boxes = {"Floating point overflow."}},
      {.name = "BadTestCoordinate",
       .training = pairs,
       .tests = {{"3", "0"}, {"-4", "abc"}},
       .boxes = {"'abc' is not a valid floating point value."},
       .classText = "1"},
      {.name = "FileWhoseTrainingFails",
       .file = "1;1;1\n2;2;1\n1;1;2\n3;3;2\n5;-2\n",
       .boxes = {"No decision function can be built for this training set."},
       .classText = "Boundary"},
      {.name = "FileWithAnOverflowingTestPoint",
       .file = "x,y,class\n1,1,1\n2,2,1\n-1,-1,2\n-2,-2,2\n3,0\n1e308,0\n",
       .boxes = {"Floating point overflow."},
       .classText = "1"},
      {.name = "MissingFile", .file = "", .boxes = {""}, .exact = false},
  };
  // Every refusal of a file the reader knows, after a training: one message and the class kept.
  for (const potentials::BadFile& bad : potentials::kBadFiles)
    cases.push_back({.name = bad.name,
                     .training = pairs,
                     .tests = {{"3", "0"}},
                     .file = bad.bytes.empty() ? std::string("\n") : bad.bytes,
                     .boxes = {""},
                     .exact = false,
                     .classText = "1"});
  return cases;
}

class EnglishPotentials : public ::testing::Test {
 protected:
  // The application object has to exist before a widget is built, so it comes first. A failed
  // assertion here keeps the test body from running without a folder to write to.
  void SetUp() override {
    rt::testing::App();
    rt::SetProgramTitleFrom("potentials");
    ASSERT_TRUE(folder.isValid());
  }

  // Made anew for each test and deleted with its contents when the fixture goes, so "missing.csv"
  // stays missing as long as no test writes that name.
  QTemporaryDir folder;
};

QLineEdit* Edit(QWidget* form, int n) {
  const std::string name = "Edit" + std::to_string(n);
  return Find<QLineEdit>(form, name.c_str());
}

TEST_F(EnglishPotentials, EveryBoxClassAndDescriptionSpeaksEnglish) {
  // Set before the windows are built, so that texts chosen during construction are English too,
  // and held for the whole loop.
  rt::testing::LanguageScope english(rt::Language::English);
  for (const EnglishCase& c : Cases()) {
    // The rows share the same assertions, so a failure's line number alone would not tell which
    // row broke.
    SCOPED_TRACE(c.name);
    // A new window per row: a training or class left from the previous row would otherwise change
    // what Edit11 and the description show.
    rt::MainWindow window(std::make_unique<TForm1>());
    window.show();
    QWidget* form = window.Client();
    // In place before the first press and gone at the end of the row, so the boxes counted below
    // belong to this row alone.
    rt::testing::BoxRecorder boxes;
    if (!c.training.empty()) {
      for (int i = 0; i < 8; ++i)
        rt::testing::Type(Edit(form, i + 1), c.training[static_cast<std::size_t>(i)]);
      rt::testing::Click(Find<QPushButton>(form, "Button1"));
    }
    for (const auto& [x, y] : c.tests) {
      rt::testing::Type(Edit(form, 9), x);
      rt::testing::Type(Edit(form, 10), y);
      rt::testing::Click(Find<QPushButton>(form, "Button2"));
    }
    // Runs after the presses, so a refused file meets a window that is already trained; the
    // bad-file rows rely on this when they expect class "1" from (3; 0) to remain.
    if (!c.file.empty() || !c.exact) {
      const std::string path = folder.filePath("data.csv").toStdString();
      if (c.file.empty()) {
        rt::OpenDataFile(form, folder.filePath("missing.csv").toStdString());
      } else {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the file is opened. Binary mode keeps the row's line endings as written.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.file;
        rt::OpenDataFile(form, path);
      }
    }

    if (c.exact) {
      EXPECT_EQ(boxes.Texts(), c.boxes);
    } else {
      // The wording of these boxes is left open here, but the loop below still checks them for
      // Cyrillic.
      EXPECT_EQ(boxes.Texts().size(), c.boxes.size());
    }
    for (const rt::ShownBox& box : boxes.Boxes()) {
      EXPECT_FALSE(rt::testing::HasCyrillic(box.text)) << box.text;
      EXPECT_FALSE(rt::testing::HasCyrillic(box.caption)) << box.caption;
    }
    EXPECT_EQ(rt::Text(Edit(form, 11)), c.classText);
    if (c.described != nullptr) {
      EXPECT_EQ(
          rt::testing::AccessibleText(Find<QWidget>(form, "PaintBox1"), QAccessible::Description),
          c.described);
    }
    // Searches from the whole window, not just the form, so text outside the form counts as well.
    for (const std::string& text : rt::testing::CyrillicTexts(&window)) ADD_FAILURE() << text;
    for (const std::string& control : rt::testing::UnfitControls(form)) ADD_FAILURE() << control;
  }
}

// The window's own words, exactly: a broken translation cannot pass as "no Cyrillic".
TEST_F(EnglishPotentials, CaptionButtonsAndARefusalInWords) {
  rt::testing::LanguageScope english(rt::Language::English);
  rt::MainWindow window(std::make_unique<TForm1>());
  window.show();
  QWidget* form = window.Client();
  EXPECT_EQ(form->windowTitle().toStdString(),
            "Recognition of objects by the potential-function method");
  // simplified() turns line breaks and runs of spaces into single spaces, so a caption wrapped
  // over two lines still matches.
  EXPECT_EQ(Find<QPushButton>(form, "Button1")->text().simplified().toStdString(),
            "Build the decision function");
  EXPECT_EQ(Find<QPushButton>(form, "Button2")->text().simplified().toStdString(),
            "Classify the test object");
  EXPECT_EQ(rt::testing::AccessibleText(Edit(form, 1)), "Class 1, Object 1, x");
  EXPECT_EQ(rt::testing::AccessibleText(Edit(form, 11)), "Class of the test object");

  rt::testing::BoxRecorder boxes;
  const std::string path = folder.filePath("three.csv").toStdString();
  std::ofstream(path, std::ios::binary) << "1;1;3\n";
  rt::OpenDataFile(form, path);
  // The column counts fields, not characters: in "1;1;3" the 3 is the third field but the fifth
  // character. The message carries the full path, hence the text is put together here.
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Could not open the file “" + path +
                                                    "”: line 1, column 3: “3” is not a class: the "
                                                    "classes are 1 and 2."});
}

// The line naming a larger set from a file: its word agrees with the count before it, in each
// language by that language's rules.
TEST_F(EnglishPotentials, LargerSetLineCountsInEachLanguage) {
  // The noun follows the second count: "3 and 1 point" but "3 and 2 points". Three objects in
  // class 1 are more than its two pairs of fields can hold, which makes the set a larger one.
  const struct {
    const char* file;
    rt::Language language;
    const char* said;
  } cases[] = {
      {"1;1;1\n2;2;1\n3;1;1\n-1;-1;2\n", rt::Language::Russian,
       "Обучающая выборка из файла «set.csv»: 3 и 1 точка"},
      {"1;1;1\n2;2;1\n3;1;1\n-1;-1;2\n", rt::Language::English,
       "Training set from the file “set.csv”: 3 and 1 point"},
      {"1;1;1\n2;2;1\n3;1;1\n-1;-1;2\n-2;-3;2\n", rt::Language::English,
       "Training set from the file “set.csv”: 3 and 2 points"},
  };
  const std::string path = folder.filePath("set.csv").toStdString();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    rt::testing::LanguageScope language(c.language);
    // Each row overwrites the same file, since the expected line names it.
    std::ofstream(path, std::ios::binary) << c.file;
    TForm1 form;
    rt::OpenDataFile(&form, path);
    auto* line = form.findChild<QLabel*>("SetLine");
    // Stops the test before the null pointer would be used below.
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text().toStdString(), c.said);
  }
}

// A file saved from the English window has an English header and opens in either language to
// the same points.
TEST_F(EnglishPotentials, SavedFileOpensInBothLanguages) {
  // Declared outside the inner block so that it covers both the English and the Russian half.
  rt::testing::BoxRecorder boxes;
  std::string saved;
  {
    rt::testing::LanguageScope english(rt::Language::English);
    TForm1 form;
    for (int i = 0; i < 8; ++i)
      rt::testing::Type(Edit(&form, i + 1), kDiagonalPairs[static_cast<std::size_t>(i)]);
    rt::testing::Click(Find<QPushButton>(&form, "Button1"));
    rt::testing::Type(Edit(&form, 9), "3");
    rt::testing::Type(Edit(&form, 10), "0");
    rt::testing::Click(Find<QPushButton>(&form, "Button2"));
    saved = form.SaveData();
    // The test point's row ends in a comma because its class is left empty, even though the form
    // has just classified it.
    EXPECT_EQ(saved, "x,y,class\r\n1,1,1\r\n2,2,1\r\n-1,-1,2\r\n-2,-2,2\r\n3,0,\r\n");
    TForm1 reopened;
    EXPECT_EQ(reopened.OpenData(saved), std::nullopt);
    EXPECT_EQ(reopened.SaveData(), saved);
  }
  // Built after the English scope has closed, so it speaks the language that was in force before
  // it.
  TForm1 russian;
  EXPECT_EQ(russian.OpenData(saved), std::nullopt);
  // The saved file holds no class for (3; 0), so this "1" shows that opening the file trains and
  // classifies again.
  EXPECT_EQ(rt::Text(Edit(&russian, 11)), "1");
  // Only the header's last word differs from the file that was opened: it follows the language at
  // the time of saving, not the header that was read.
  EXPECT_EQ(russian.SaveData(), "x,y,класс\r\n1,1,1\r\n2,2,1\r\n-1,-1,2\r\n-2,-2,2\r\n3,0,\r\n");
  EXPECT_TRUE(boxes.Texts().empty());
}

}  // namespace
