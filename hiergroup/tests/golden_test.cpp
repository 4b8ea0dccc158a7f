// The golden record of the window: fixed seeds and sequences, every kind of press, what the
// window shows after each. The files under golden/ were made once and must not change.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <sstream>

#include "core/numtext.h"
#include "core/random.h"
#include "form.h"
#include "qt/grid.h"
#include "qt/startup.h"
#include "testing/golden.h"
#include "testing/sequence_random.h"
#include "testing/window_testing.h"

namespace {

using rt::testing::Find;

// One step of a case, written as the user's action:
//   "count N"          chooses N in the list with the mouse
//   "list KEY"         a key on the list: Down, Up, Home, End
//   "maximum", "minimum" clicks the criterion
//   "upper v1 v2 ..."  types a symmetric table from its upper triangle row by row, "0" on the
//                      diagonal; the number of values gives the number of objects
//   "cell C R TEXT"    types TEXT (possibly empty) into the cell of column C, row R
//   "separator ,"      the user's decimal separator from here on
//   "fill", "build"    "Заполнить матрицу", "Построить иерархию"
struct GoldenCase {
  const char* name;
  // A seed of the window's random source, or a fixed sequence when `sequence` is not empty.
  uint32_t seed;
  std::vector<int32_t> sequence;
  std::vector<std::string> steps;
};

const GoldenCase kCases[] = {
    // Nothing chosen yet: the maximum axis divides by zero at once, the minimum one draws its
    // one tick first; the fill does nothing.
    {"no_count_chosen", 1, {}, {"build", "fill", "minimum", "build", "maximum", "build"}},
    // The worked example of three objects under both criteria; changing the criterion alone
    // redraws nothing.
    {"three_objects_both_criteria",
     1,
     {},
     {"count 3", "minimum", "upper 1 5 3", "build", "maximum", "build", "minimum", "upper 3 6 6",
      "maximum", "build"}},
    // Two objects: f = 1011 for a typed 3; the minimum axis takes the one value; a zero is
    // joined at level 0 under the minimum and divides by zero under the maximum.
    {"two_objects",
     1,
     {},
     {"count 2", "upper 3", "build", "minimum", "build", "upper 0", "build", "maximum", "build",
      "upper 2.5", "build", "minimum", "upper 5", "build"}},
    {"object_joining_late",
     1,
     {},
     {"count 5", "minimum", "upper 4 8 9 9 8 6 7 5 10 3", "build", "maximum", "build"}},
    {"ties_and_zeros",
     1,
     {},
     {"count 4", "minimum", "upper 4 4 4 4 4 4", "build", "upper 0 2 3 4 5 6", "build",
      "upper 9 2 8 7 2 6", "build", "maximum", "build", "upper 2 4 4 4 4 4", "build", "count 3",
      "upper 5 0 1", "build", "minimum", "build", "upper 0 0 2", "build"}},
    {"all_zero",
     1,
     {},
     {"count 4", "minimum", "upper 0 0 0 0 0 0", "build", "maximum", "build", "count 3", "build",
      "count 2", "build"}},
    // The same seed fills the same table at every press.
    {"seed7_four_objects",
     7,
     {},
     {"count 4", "fill", "build", "minimum", "build", "fill", "build"}},
    {"seed2024_ten_objects",
     2024,
     {},
     {"count 10", "fill", "build", "minimum", "build", "count 7", "fill", "build", "maximum",
      "build"}},
    {"seed5_every_count", 5, {}, {"count 2", "fill",    "build",   "count 3", "fill",
                                  "build",   "count 5", "fill",    "build",   "count 6",
                                  "fill",    "build",   "count 8", "fill",    "build",
                                  "count 9", "fill",    "build",   "minimum", "build"}},
    // A smaller count keeps the texts of the cells that stay; a larger one then has cells the
    // grid lost.
    {"sequence_counts_change",
     0,
     {0, 3, 14, 7, 9, 1, 12, 5},
     {"count 10", "fill", "build", "count 6", "build", "minimum", "build", "fill", "build",
      "count 8", "build", "fill", "build"}},
    // Every value the largest, then every value 1.
    {"sequence_largest_values", 0, {14}, {"count 10", "fill", "build", "minimum", "build"}},
    {"sequence_smallest_values", 0, {0}, {"count 10", "fill", "build", "minimum", "build"}},
    // The list through the keyboard.
    {"list_keys",
     3,
     {},
     {"list Down", "list Down", "fill", "build", "list End", "fill", "build", "list Up", "build",
      "list Home", "build"}},
    // The check's message, each test under both criteria; the picture is cleared first.
    {"invalid_tables",
     1,
     {},
     {"count 4",
      "upper 1 2 3 4 5 6",
      "build",
      "cell 1 2 100.5",
      "build",
      "minimum",
      "build",
      "cell 1 2 4",
      "build",
      "cell 1 1 1",
      "build",
      "maximum",
      "build",
      "cell 1 1 0",
      "build",
      "upper -1 2 3 4 5 6",
      "build",
      "minimum",
      "build",
      "upper 2 3 4 5 6 7",
      "cell 0 1 2.000000000000001",
      "build",
      "cell 0 1 02",
      "build",
      "cell 3 0 -0",
      "cell 0 3 0",
      "build",
      "maximum",
      "build"}},
    // Texts that are not numbers stop the build at the first such cell, row by row.
    {"conversion_errors", 1, {}, {"count 3",       "upper 1 5 3", "build",           "cell 2 1 abc",
                                  "build",         "cell 2 1",    "build",           "cell 0 0",
                                  "build",         "cell 0 0 0",  "cell 2 1 3",      "cell 2 2 x",
                                  "build",         "cell 2 2 0",  "cell 1 0 1e5000", "build",
                                  "cell 1 0 0x10", "build",       "cell 1 0 2,5",    "build",
                                  "cell 1 0 inf",  "build",       "cell 1 0 nan",    "build",
                                  "cell 1 0  1 ",  "build",       "cell 1 0 1e400",  "build",
                                  "minimum",       "build",       "cell 1 0 1",      "build"}},
    {"comma_separator",
     1,
     {},
     {"separator ,", "count 3", "upper 2,5 1 3", "build", "minimum", "build", "cell 1 0 2.5",
      "build", "cell 1 0 2,5", "upper 1,5 0,25 1E-3", "build", "maximum", "build"}},
    // Reciprocals beyond the Real range overflow before the check; a factor beyond it
    // overflows after the pen is set.
    {"maximum_overflows",
     1,
     {},
     {"count 2", "upper 4.9e-324", "build", "upper -4.9e-324", "build", "upper 1e308", "build",
      "upper 1e-300", "build", "count 3", "upper 1e308 1e308 1e308", "build",
      "upper 1e-300 2e-300 3e-300", "build", "minimum", "build"}},
    // The minimum axis: a tick per unit up to 337, a round step beyond.
    {"minimum_large_values",
     1,
     {},
     {"minimum", "count 2", "upper 337", "build", "upper 338", "build", "upper 123456", "build",
      "upper 1e9", "build", "upper 1e300", "build", "upper 1.7e308", "build", "count 3",
      "upper 1e300 2e300 3e300", "build", "upper 0.001 0.002 0.003", "build"}},
};

QListWidget* List(QWidget* form) { return Find<QListWidget>(form, "ListBox1"); }
rt::StringGrid* Grid(QWidget* form) { return Find<rt::StringGrid>(form, "StringGrid1"); }

// Scrolls the one-line list to the item and clicks it.
void Choose(QWidget* form, const std::string& count) {
  QListWidget* list = List(form);
  const auto items = list->findItems(QString::fromStdString(count), Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1) << count;
  list->scrollToItem(items.front());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                    list->visualItemRect(items.front()).center());
}

void ListKey(QWidget* form, const std::string& key) {
  const std::pair<const char*, Qt::Key> keys[] = {
      {"Down", Qt::Key_Down}, {"Up", Qt::Key_Up}, {"Home", Qt::Key_Home}, {"End", Qt::Key_End}};
  for (const auto& [name, code] : keys)
    if (key == name) return QTest::keyClick(List(form), code);
  FAIL() << "no key " << key;
}

// Types into a cell through its editor, as the user types, and commits with Enter.
void TypeCell(QWidget* form, int column, int row, const std::string& text) {
  rt::StringGrid* grid = Grid(form);
  if (grid->item(row, column) == nullptr) grid->SetCell(column, row, "");
  grid->setCurrentCell(row, column);
  grid->editItem(grid->item(row, column));
  auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  editor->del();
  QTest::keyClicks(editor, QString::fromStdString(text));
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();
  ASSERT_EQ(grid->Cell(column, row), text);
}

// A whole table typed cell by cell would only repeat TypeCell; its cells are set directly.
void TypeUpper(QWidget* form, const std::vector<std::string>& upper) {
  const int n = static_cast<int>(std::lround((1 + std::sqrt(1 + 8.0 * upper.size())) / 2));
  ASSERT_EQ(static_cast<std::size_t>(n * (n - 1) / 2), upper.size());
  std::size_t k = 0;
  for (int i = 0; i < n; ++i) {
    Grid(form)->SetCell(i, i, "0");
    for (int j = i + 1; j < n; ++j) {
      Grid(form)->SetCell(j, i, upper[k]);
      Grid(form)->SetCell(i, j, upper[k]);
      ++k;
    }
  }
}

void Perform(QWidget* form, const std::string& step) {
  std::istringstream in(step);
  std::string verb;
  in >> verb;
  if (verb == "count") {
    std::string count;
    in >> count;
    Choose(form, count);
  } else if (verb == "list") {
    std::string key;
    in >> key;
    ListKey(form, key);
  } else if (verb == "maximum" || verb == "minimum") {
    rt::testing::Click(
        Find<QRadioButton>(form, verb == "maximum" ? "RadioButton1" : "RadioButton2"));
  } else if (verb == "upper") {
    std::vector<std::string> upper;
    for (std::string value; in >> value;) upper.push_back(value);
    TypeUpper(form, upper);
  } else if (verb == "cell") {
    int column = 0, row = 0;
    in >> column >> row;
    // The rest after one blank, kept as it is (blanks, or nothing, included).
    std::string text;
    if (in.get() == ' ') std::getline(in, text);
    TypeCell(form, column, row, text);
  } else if (verb == "separator") {
    std::string separator;
    in >> separator;
    rt::SetDecimalSeparator(separator.at(0));
  } else if (verb == "fill") {
    rt::testing::Click(Find<QPushButton>(form, "Button2"));
  } else if (verb == "build") {
    rt::testing::Click(Find<QPushButton>(form, "Button1"));
  } else {
    FAIL() << "no step " << step;
  }
}

class HiergroupGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(HiergroupGolden, WindowShowsWhatItShowedBefore) {
  rt::testing::App();
  rt::SetProgramTitleFrom("hiergroup");
  const GoldenCase& c = GetParam();
  std::unique_ptr<rt::RandomSource> random;
  if (c.sequence.empty())
    random = std::make_unique<rt::SeededRandom>(c.seed);
  else
    random = std::make_unique<rt::SequenceRandom>(c.sequence);
  TForm1 form(std::move(random));
  form.show();
  rt::testing::GoldenLog log(&form);
  log.Take("start");
  for (const std::string& step : c.steps) {
    Perform(&form, step);
    log.Take(step);
  }
  rt::SetDecimalSeparator('.');
  EXPECT_TRUE(log.Matches(PATREC_GOLDEN_DIR, c.name));
}

INSTANTIATE_TEST_SUITE_P(Presses, HiergroupGolden, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
