// The window in English: every kind of press and file (builds under both criteria, the check's
// message, the build's errors, named objects, files that are refused) leaves no Russian in the
// window or in a box, and every text still fits its control.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "core/translate.h"
#include "form.h"
#include "qt/data_files.h"
#include "qt/grid.h"
#include "qt/main_window.h"
#include "qt/message_box.h"
#include "qt/paint_area.h"
#include "testing/language_testing.h"
#include "testing/window_testing.h"

namespace {

using rt::testing::Find;

const std::string kInvalid =
    "The distance matrix is not symmetric, or has negative entries, or has non-zero diagonal "
    "entries!";

// One step, as the user would take it:
//   "open"            opens the case's file
//   "count N"         chooses N objects
//   "maximum", "minimum"
//   "upper v1 v2 ..." types a symmetric table from its upper triangle, "0" on the diagonal
//   "fill", "build"   the two buttons
struct EnglishCase {
  const char* name;
  // The bytes of the file "open" opens.
  std::string file;
  std::vector<std::string> steps;
  // The boxes the steps show, in order; "%1" stands for the file's path.
  std::vector<std::string> boxes;
};

const EnglishCase kCases[] = {
    {"filled_under_both_criteria", "", {"count 5", "fill", "build", "minimum", "build"}, {}},
    {"typed_table", "", {"count 3", "minimum", "upper 1 5 3", "build"}, {}},
    {"check_fails",
     "",
     {"count 4", "upper -1 2 3 4 5 6", "build", "minimum", "upper 1 2 3 4 5 6", "build",
      "upper 0 0 0 0 0 0", "build"},
     {kInvalid}},
    {"no_count_chosen", "", {"build"}, {"Floating point division by zero."}},
    {"not_a_number",
     "",
     {"count 3", "upper 1 abc 3", "build"},
     {"'abc' is not a valid floating point value."}},
    {"reciprocal_overflows",
     "",
     {"count 2", "upper 4.9e-324", "build"},
     {"Floating point overflow."}},
    // Names label the leaves and are read in the picture's description.
    {"named_objects",
     "Moscow;Tver;Klin\n0;2,5;1\n2,5;0;3\n1;3;0\n",
     {"open", "build", "minimum", "build"},
     {}},
    {"one_object",
     "0\n",
     {"open"},
     {"Could not open the file “%1”: line 1, column 2: the number of objects is 1, but it must "
      "be from 2 to 2000."}},
    {"not_square",
     "A,B\n",
     {"open"},
     {"Could not open the file “%1”: line 1: the table is not square: the number of rows is 0, "
      "of columns 2."}},
    {"control_character_in_a_name",
     "A,\"B\tC\"\n0,1\n1,0\n",
     {"open"},
     {"Could not open the file “%1”: line 1, column 2: an object's name holds a line break or "
      "another control character."}},
    {"text_for_a_number",
     "0,1\n1,x\n",
     {"open"},
     {"Could not open the file “%1”: line 2, column 2: “x” is not a number."}},
    {"empty_file", "", {"open"}, {"Could not open the file “%1”: the file is empty."}},
};

void Choose(QWidget* form, const std::string& count) {
  auto* list = Find<QListWidget>(form, "ListBox1");
  const auto items = list->findItems(QString::fromStdString(count), Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1) << count;
  list->setCurrentItem(items.front());
}

void TypeUpper(QWidget* form, const std::vector<std::string>& upper) {
  auto* grid = Find<rt::StringGrid>(form, "StringGrid1");
  const int n = grid->rowCount();
  std::size_t k = 0;
  for (int i = 0; i < n; ++i) {
    grid->SetCell(i, i, "0");
    for (int j = i + 1; j < n; ++j) {
      grid->SetCell(j, i, upper.at(k));
      grid->SetCell(i, j, upper.at(k));
      ++k;
    }
  }
}

class EnglishPresses : public ::testing::TestWithParam<EnglishCase> {};

TEST_P(EnglishPresses, ShowNoRussianAndEveryTextFits) {
  rt::testing::App();
  const EnglishCase& c = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath("table.csv").toStdString();
  std::ofstream(path, std::ios::binary) << c.file;

  rt::testing::LanguageScope english(rt::Language::English);
  rt::MainWindow window(std::make_unique<TForm1>(std::make_unique<rt::SeededRandom>(7)));
  window.show();
  QWidget* form = window.Client();
  rt::testing::BoxRecorder boxes;
  for (const std::string& step : c.steps) {
    std::istringstream in(step);
    std::string verb;
    in >> verb;
    if (verb == "open") {
      rt::OpenDataFile(form, path);
    } else if (verb == "count") {
      std::string count;
      in >> count;
      Choose(form, count);
    } else if (verb == "maximum" || verb == "minimum") {
      rt::testing::Click(
          Find<QRadioButton>(form, verb == "maximum" ? "RadioButton1" : "RadioButton2"));
    } else if (verb == "upper") {
      std::vector<std::string> upper;
      for (std::string value; in >> value;) upper.push_back(value);
      TypeUpper(form, upper);
    } else if (verb == "fill" || verb == "build") {
      rt::testing::Click(Find<QPushButton>(form, verb == "fill" ? "Button2" : "Button1"));
    } else {
      FAIL() << "no step " << step;
    }
    for (const std::string& text : rt::testing::CyrillicTexts(&window))
      ADD_FAILURE() << step << ": " << text;
    for (const std::string& control : rt::testing::UnfitControls(form))
      ADD_FAILURE() << step << ": " << control;
  }
  std::vector<std::string> expected;
  for (const std::string& box : c.boxes) expected.push_back(rt::Fill(box, {path}));
  EXPECT_EQ(boxes.Texts(), expected);
  for (const std::string& text : boxes.Texts()) EXPECT_FALSE(rt::testing::HasCyrillic(text));
}

INSTANTIATE_TEST_SUITE_P(Table, EnglishPresses, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The English texts themselves, so that a lost translation cannot pass as "no Russian": the
// caption, the buttons, the criterion, a tooltip and the dendrogram in words under either
// criterion.
TEST(EnglishWindow, NamesTheControlsAndTheMerges) {
  rt::testing::App();
  rt::testing::LanguageScope english(rt::Language::English);
  rt::MainWindow window(std::make_unique<TForm1>(std::make_unique<rt::SeededRandom>(7)));
  window.show();
  QWidget* form = window.Client();
  EXPECT_EQ(window.windowTitle(), "Classification of objects by hierarchical clustering");
  EXPECT_EQ(Find<QPushButton>(form, "Button1")->text().simplified(), "Build hierarchy");
  EXPECT_EQ(Find<QPushButton>(form, "Button2")->text().simplified(), "Fill matrix");
  EXPECT_EQ(Find<QRadioButton>(form, "RadioButton2")->text(), "Minimum");
  EXPECT_EQ(rt::testing::AccessibleText(Find<QWidget>(form, "StringGrid1")),
            "Distances between objects");
  EXPECT_EQ(rt::testing::AccessibleText(Find<QWidget>(form, "PaintBox1")), "Dendrogram");
  EXPECT_EQ(Find<QWidget>(form, "ListBox1")->toolTip(),
            "The number of objects, 2 to 10: the size of the table");

  Choose(form, "3");
  TypeUpper(form, {"1", "5", "3"});
  rt::testing::BoxRecorder boxes;
  const auto described = [&] {
    rt::testing::Click(Find<QPushButton>(form, "Button1"));
    return rt::testing::AccessibleText(Find<QWidget>(form, "PaintBox1"), QAccessible::Description);
  };
  EXPECT_EQ(described(),
            "Maximum criterion; merges: x1 and x3 at level 1/5; (x1, x3) and x2 at level 1/3");
  rt::testing::Click(Find<QRadioButton>(form, "RadioButton2"));
  EXPECT_EQ(described(),
            "Minimum criterion; merges: x1 and x2 at level 1; (x1, x2) and x3 at level 3");
  Find<rt::StringGrid>(form, "StringGrid1")->SetCell(0, 0, "1");
  EXPECT_EQ(described(), "Nothing is drawn");
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{kInvalid});
}

}  // namespace
