// The English window: every message box and every kind of result it can show, with no Russian
// left in them or in the window, and every text still fitting its control.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <fstream>
#include <functional>
#include <variant>

#include "datafile.h"
#include "examples.h"
#include "form.h"
#include "qt/data_files.h"
#include "qt/grid.h"
#include "qt/main_window.h"
#include "qt/memo.h"
#include "testing/language_testing.h"
#include "testing/sequence_random.h"
#include "testing/window_testing.h"

namespace {

using rt::testing::Find;

// Types the three counts into Edit1 to Edit3 and clicks Button1: `k` classes, `m` objects per
// class, `n` features. They are passed as text so that a case can also type something that is no
// number, such as "x".
void Press(TForm1* form, const char* k, const char* m, const char* n) {
  rt::testing::Type(Find<QLineEdit>(form, "Edit1"), k);
  rt::testing::Type(Find<QLineEdit>(form, "Edit2"), m);
  rt::testing::Type(Find<QLineEdit>(form, "Edit3"), n);
  rt::testing::Click(Find<QPushButton>(form, "Button1"));
}

// Fills column 0 of the grid from the top, one cell per feature, then clicks Button2. Rows beyond
// `cells` keep what they held, so a case has to pass as many cells as it trained features.
void Classify(TForm1* form, const std::vector<std::string>& cells) {
  for (std::size_t row = 0; row < cells.size(); ++row)
    Find<rt::StringGrid>(form, "StringGrid1")->SetCell(0, static_cast<int>(row), cells[row]);
  rt::testing::Click(Find<QPushButton>(form, "Button2"));
}

// Writes `bytes` into the folder as `name` and opens it in the window.
void Open(TForm1* form, const std::string& folder, const char* name, const std::string& bytes) {
  const std::string path = folder + "/" + name;
  // The stream is a temporary, destroyed at the end of this statement, so the file is flushed and
  // closed before the window opens it. A named stream could leave the bytes in its buffer. Binary
  // mode keeps the line ends as given.
  std::ofstream(path, std::ios::binary) << bytes;
  rt::OpenDataFile(form, path);
}

// Replaces the first occurrence alone, which is enough for the boxes below: none names "{dir}"
// twice. A text without `what` comes back unchanged.
std::string Replaced(std::string text, const std::string& what, const std::string& by) {
  if (const auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), by);
  return text;
}

// One run of the window: what the random source yields, what the user does, and what must be seen
// afterwards. Each case gets a window of its own, so the order of the table does not matter.
struct EnglishCase {
  const char* name;
  // A draw d becomes the feature value d - 10: 12 gives 2 and 6 gives -4.
  std::vector<int32_t> draws;
  // Drives the form; the folder is there for the cases that open a file, the others ignore it.
  std::function<void(TForm1*, const std::string& folder)> act;
  // The last box shown, exactly ("{dir}" the folder of the files); empty for none.
  std::string box;
  // The first line of the memo afterwards, where something was listed.
  std::string memo;
};

std::string TooManyObjects() {
  std::string text;
  for (int o = 0; o <= perceptron::kMaxSampleObjects; ++o) text += "1;2\n";
  return text;
}

// The draws are empty where no random sample is made: the counts are refused, a vector is
// classified untrained, or the sample comes from a file. Many cases write the same f.csv; opening
// the stream truncates it, so nothing is left of the case before. The file with a header alone has
// a Russian header on purpose: the English window must know it as a header too.
const EnglishCase kCases[] = {
    {"trains_and_classifies", perceptron::kTwoPointsDraws,
     [](TForm1* f, const std::string&) {
       // Trains d1(x) = 2x + 1 and d2(x) = -2x - 1. At x = -5 they give -9 and 9, hence class 2.
       Press(f, "2", "1", "1");
       Classify(f, {"-5"});
     },
     "The object presented belongs to class 2.", "Class 1:"},
    {"classifies_before_any_training",
     {},
     [](TForm1* f, const std::string&) { Classify(f, {"abc"}); },
     "The object presented belongs to class 1.",
     ""},
    {"classes_out_of_range",
     {},
     [](TForm1* f, const std::string&) { Press(f, "11", "1", "1"); },
     "The number of classes must be from 1 to 10!",
     ""},
    {"objects_out_of_range",
     {},
     [](TForm1* f, const std::string&) { Press(f, "2", "16", "1"); },
     "The number of objects must be from 1 to 15!",
     ""},
    {"features_out_of_range",
     {},
     [](TForm1* f, const std::string&) { Press(f, "2", "1", "0"); },
     "The number of features must be from 1 to 10!",
     ""},
    {"count_not_an_integer",
     {},
     [](TForm1* f, const std::string&) { Press(f, "2", "x", "1"); },
     "''x'' is not a valid integer value.",
     ""},
    {"pass_limit", perceptron::kInseparableDraws,
     [](TForm1* f, const std::string&) { Press(f, "2", "3", "2"); },
     "The iterative process does not converge. The decision functions may be wrong.", "Class 1:"},
    {"cell_not_a_number",
     {12, 6, 6, 12},
     [](TForm1* f, const std::string&) {
       // Two features, so two cells are read. The first is good and the second stops the
       // classification, while the memo keeps the listing of the training.
       Press(f, "2", "1", "2");
       Classify(f, {"1", "abc"});
     },
     "'abc' is not a valid floating point value.",
     "Class 1:"},
    {"cell_overflow",
     {12, 6, 6, 12},
     [](TForm1* f, const std::string&) {
       // 1e400 is written as a proper number but is beyond the range of a double, so it gets the
       // overflow message and not the one for text.
       Press(f, "2", "1", "2");
       Classify(f, {"1e400", "1"});
     },
     "Floating point overflow.",
     "Class 1:"},
    {"file_opens",
     {},
     [](TForm1* f, const std::string& dir) {
       // The rows are out of class order, and the memo must still begin with class 1. No box may
       // appear.
       Open(f, dir, "good.csv", "class,x1\n2,-1\n1,1\n2,0.5\n");
     },
     "",
     "Class 1:"},
    {"file_without_features",
     {},
     [](TForm1* f, const std::string& dir) { Open(f, dir, "f.csv", "1\n2\n"); },
     "Could not open the file “{dir}/f.csv”: line 1, column 2: there is no feature after the class "
     "number.",
     ""},
    {"file_with_eleven_features",
     {},
     [](TForm1* f, const std::string& dir) {
       // The class number takes column 1, so the eleventh feature stands in column 12.
       Open(f, dir, "f.csv", "1,1,2,3,4,5,6,7,8,9,10,11\n");
     },
     "Could not open the file “{dir}/f.csv”: line 1, column 12: more than 10 features.",
     ""},
    {"file_with_class_eleven",
     {},
     [](TForm1* f, const std::string& dir) { Open(f, dir, "f.csv", "1;2\n11;2\n"); },
     "Could not open the file “{dir}/f.csv”: line 2, column 1: “11” is not a class number from 1 "
     "to 10.",
     ""},
    {"file_beyond_the_limit",
     {},
     [](TForm1* f, const std::string& dir) { Open(f, dir, "f.csv", "1;-2e100\n"); },
     "Could not open the file “{dir}/f.csv”: line 1, column 2: “-2e100” is larger than 1E100 in "
     "magnitude.",
     ""},
    {"file_with_too_many_objects",
     {},
     [](TForm1* f, const std::string& dir) { Open(f, dir, "f.csv", TooManyObjects()); },
     "Could not open the file “{dir}/f.csv”: line 1001, column 1: class 1 has more than 1000 "
     "objects.",
     ""},
    {"file_of_a_header_alone",
     {},
     [](TForm1* f, const std::string& dir) { Open(f, dir, "f.csv", "класс;x1\n"); },
     "Could not open the file “{dir}/f.csv”: the file holds no objects.",
     ""},
    {"file_missing_a_class",
     {},
     [](TForm1* f, const std::string& dir) { Open(f, dir, "f.csv", "1,5\n3,7\n"); },
     "Could not open the file “{dir}/f.csv”: line 2, column 1: there is class 3 but no class 2.",
     ""},
    {"file_with_text_for_a_number",
     {},
     [](TForm1* f, const std::string& dir) { Open(f, dir, "f.csv", "1;abc\n"); },
     "Could not open the file “{dir}/f.csv”: line 1, column 2: “abc” is not a number.",
     ""},
    {"file_with_a_row_of_one_field",
     {},
     [](TForm1* f, const std::string& dir) { Open(f, dir, "f.csv", "1;2;3\n1\n"); },
     "Could not open the file “{dir}/f.csv”: line 2, column 2: the line is too short: 1 field "
     "where 3 are needed.",
     ""},
    {"file_that_is_missing",
     {},
     [](TForm1* f, const std::string& dir) { rt::OpenDataFile(f, dir + "/missing.csv"); },
     "Could not open the file “{dir}/missing.csv”: no such file.",
     ""},
};

TEST(EnglishPerceptron, EveryMessageAndResultSpeaksEnglishAndFits) {
  // Qt needs its application object before the first widget is made.
  rt::testing::App();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string dir = folder.path().toStdString();
  for (const EnglishCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // Stands before the form is built, so that the captions set during construction are English as
    // well.
    rt::testing::LanguageScope english(rt::Language::English);
    auto owned = std::make_unique<TForm1>(std::make_unique<rt::SequenceRandom>(c.draws));
    // Taken before the move below, which leaves `owned` empty; the window holds the form from then
    // on.
    TForm1* form = owned.get();
    rt::MainWindow window(std::move(owned));
    window.show();
    // The caption may be broken over two lines, so line breaks count as spaces.
    EXPECT_EQ(Find<QPushButton>(form, "Button1")->text().replace('\n', ' '),
              QString("Find decision functions"));

    // In place before the action, so that no box it opens is missed.
    rt::testing::BoxRecorder boxes;
    c.act(form, dir);
    // All boxes are searched for Russian, though just the last is compared with the expected text.
    for (const std::string& text : boxes.Texts())
      EXPECT_FALSE(rt::testing::HasCyrillic(text)) << text;
    if (c.box.empty()) {
      EXPECT_TRUE(boxes.Texts().empty());
    } else {
      // An assertion, because back() on an empty list is undefined. It ends the whole test,
      // including the cases still to come.
      ASSERT_FALSE(boxes.Texts().empty());
      EXPECT_EQ(boxes.Texts().back(), Replaced(c.box, "{dir}", dir));
    }
    const std::vector<std::string> memo = Find<rt::Memo>(form, "Memo1")->Lines();
    // An empty memo counts as an empty first line, which is what the cases without a listing
    // expect.
    EXPECT_EQ(memo.empty() ? std::string() : memo.front(), c.memo);
    // Both searches return the offenders, so each one is reported by name under the case's trace.
    for (const std::string& text : rt::testing::CyrillicTexts(&window)) ADD_FAILURE() << text;
    for (const std::string& control : rt::testing::UnfitControls(window.Client()))
      ADD_FAILURE() << control;
  }
}

// A sample saved from the English window names its columns in English and opens again in
// either language.
TEST(EnglishPerceptron, SavedSampleOpensInBothLanguages) {
  rt::testing::App();
  // std::get throws if the reader returned a fault instead of a sample, and that fails the test.
  const perceptron::Sample sample =
      std::get<perceptron::Sample>(perceptron::ReadSampleFile("1,2.5,-4\n1,3,-1.25\n2,-4,2\n"));
  // Declared outside the block because the Russian half reads this same text after the English
  // scope has ended.
  std::string saved;
  {
    rt::testing::LanguageScope english(rt::Language::English);
    saved = perceptron::WriteSampleFile(sample, ',');
    // Lines end in "\r\n", so the text up to the first '\r' is the header.
    EXPECT_EQ(saved.substr(0, saved.find('\r')), "class,x1,x2");
    EXPECT_EQ(std::get<perceptron::Sample>(perceptron::ReadSampleFile(saved)), sample);
  }
  rt::testing::LanguageScope russian(rt::Language::Russian);
  EXPECT_EQ(std::get<perceptron::Sample>(perceptron::ReadSampleFile(saved)), sample);
  const std::string russianSaved = perceptron::WriteSampleFile(sample, ',');
  EXPECT_EQ(russianSaved.substr(0, russianSaved.find('\r')), "класс,x1,x2");
  // Opened while the Russian scope is still alive; the two end in reverse order.
  rt::testing::LanguageScope english(rt::Language::English);
  EXPECT_EQ(std::get<perceptron::Sample>(perceptron::ReadSampleFile(russianSaved)), sample);
}

}  // namespace
