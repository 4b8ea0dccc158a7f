/*
 * Drives the form through its own controls and checks what a user meets: the memo, the grid, the
 * message boxes and the keyboard focus, along with the training state behind them. The fixture
 * builds a form on a fixed list of draws, types counts or cells and clicks the buttons, and the
 * tests compare the outcome with values worked out by hand. A draw d becomes the feature value d -
 * 10, so the draws fix the sample and with it the functions. Open has to come before the other
 * helpers, which work on the form it makes. A box recorder has to exist before the press whose
 * boxes it is to catch.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "core/numtext.h"
#include "examples.h"
#include "form.h"
#include "qt/grid.h"
#include "qt/memo.h"
#include "qt/message_box.h"
#include "qt/startup.h"
#include "testing/sequence_random.h"
#include "testing/window_testing.h"

namespace {

using perceptron::kInseparableDraws;
using perceptron::kTwoPointsDraws;
using perceptron::Training;
using rt::testing::Find;
using BoxKind = rt::ShownBox::Kind;

// GoogleTest makes a new fixture object for each test, so no form is carried from one test to the
// next.
class PerceptronWindow : public ::testing::Test {
 protected:
  // May be called again within a test: the new form replaces the old one, with an untrained state
  // and the draws from their beginning. App comes first because Qt allows no widget before its
  // application object.
  void Open(std::vector<int32_t> draws) {
    rt::testing::App();
    form = std::make_unique<TForm1>(std::make_unique<rt::SequenceRandom>(std::move(draws)));
    form->show();
  }
  // The counts are text, so that tests can type empty or malformed ones.
  void Train(const std::string& k, const std::string& m, const std::string& n) {
    rt::testing::Type(Find<QLineEdit>(form.get(), "Edit1"), k);
    rt::testing::Type(Find<QLineEdit>(form.get(), "Edit2"), m);
    rt::testing::Type(Find<QLineEdit>(form.get(), "Edit3"), n);
    rt::testing::Click(Find<QPushButton>(form.get(), "Button1"));
  }
  // Writes column 0 from the top, one row per feature, then clicks Button2. Rows beyond `cells`
  // are left as they are.
  void Classify(const std::vector<std::string>& cells) {
    for (std::size_t row = 0; row < cells.size(); ++row)
      Grid()->SetCell(0, static_cast<int>(row), cells[row]);
    rt::testing::Click(Find<QPushButton>(form.get(), "Button2"));
  }
  std::vector<std::string> MemoLines() { return Find<rt::Memo>(form.get(), "Memo1")->Lines(); }
  rt::StringGrid* Grid() { return Find<rt::StringGrid>(form.get(), "StringGrid1"); }
  // A reference to the live state, which the next press changes. A test that compares before and
  // after has to copy it first.
  const Training& State() { return form->State().Training; }

  // Null until Open is called.
  std::unique_ptr<TForm1> form;
};

TEST_F(PerceptronWindow, LayoutCaptionsAndStartState) {
  Open({});
  EXPECT_EQ(form->windowTitle(), QString("Персептрон"));
  EXPECT_EQ(form->size(), QSize(808, 475));

  // The bounds are relative to the control's parent; the caption stays empty for controls that
  // show none.
  struct Placed {
    const char* name;
    QRect bounds;
    const char* caption;
  };
  const Placed controls[] = {
      {"Label1", {32, 35, 103, 13}, "Количество классов"},
      {"Label2", {32, 75, 329, 13}, "Количество объектов в обучающей выборке для одного класса"},
      {"Label3", {32, 115, 116, 13}, "Количество признаков"},
      {"Label4", {32, 160, 103, 13}, "Решающие функции"},
      {"Label5", {584, 160, 94, 13}, "Тестовая выборка"},
      {"Edit1", {384, 32, 121, 21}, ""},
      {"Edit2", {384, 72, 121, 21}, ""},
      {"Edit3", {384, 112, 121, 21}, ""},
      {"Button1", {584, 30, 185, 43}, "Найти разделяющие функции"},
      {"Button2", {584, 87, 185, 41}, "Распределить элемент"},
      {"Memo1", {32, 192, 473, 257}, ""},
      {"StringGrid1", {584, 192, 185, 257}, ""},
  };
  for (const Placed& p : controls) {
    QWidget* w = Find<QWidget>(form.get(), p.name);
    EXPECT_EQ(w->pos(), p.bounds.topLeft()) << p.name;
    // qobject_cast gives null for another type, so each control goes through just the checks that
    // fit its kind.
    if (auto* label = qobject_cast<QLabel*>(w)) {
      EXPECT_EQ(label->text(), QString(p.caption));  // labels may grow to fit their text
    } else {
      EXPECT_EQ(w->size(), p.bounds.size()) << p.name;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      EXPECT_TRUE(edit->text().isEmpty()) << p.name;
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
      // A caption may be wrapped with a line break, which is not a difference in its wording.
      EXPECT_EQ(button->text().replace('\n', ' '), QString(p.caption));
    }
  }
  EXPECT_TRUE(MemoLines().empty());
  // Before any training the grid offers ten rows, the largest number of features; a training then
  // cuts it to its own count.
  EXPECT_EQ(Grid()->columnCount(), 1);
  EXPECT_EQ(Grid()->rowCount(), 10);
  EXPECT_EQ(Grid()->columnWidth(0), 185);
  EXPECT_NE(Grid()->editTriggers(), QAbstractItemView::NoEditTriggers);

  // Tab order: the named controls in the order they are met along the focus chain.
  const std::vector<std::string> chain = {"Edit1",   "Edit2", "Edit3",      "Button1",
                                          "Button2", "Memo1", "StringGrid1"};
  std::vector<std::string> met;
  QWidget* w = Find<QWidget>(form.get(), "Edit1");
  // The focus chain is a ring, so a missing control would keep the loop going for ever without the
  // limit of 100 steps. Widgets with other names, such as the inner parts of a control, are passed
  // over.
  for (int i = 0; i < 100 && met.size() < chain.size(); ++i, w = w->nextInFocusChain()) {
    const std::string name = w->objectName().toStdString();
    if (std::find(chain.begin(), chain.end(), name) != chain.end() &&
        std::find(met.begin(), met.end(), name) == met.end())
      met.push_back(name);
  }
  EXPECT_EQ(met, chain);
}

// The memo is output only: the Tab key passes on to the grid instead of typing into it.
TEST_F(PerceptronWindow, TabLeavesTheMemoForTheGrid) {
  Open({});
  form->activateWindow();
  // Activation comes from the window system some time after the request, and key focus is reliable
  // only once it has arrived.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  auto* memo = Find<rt::Memo>(form.get(), "Memo1");
  memo->setFocus();
  QTest::keyClick(memo, Qt::Key_Tab);
  QWidget* focus = QApplication::focusWidget();
  EXPECT_TRUE(focus == Grid() || Grid()->isAncestorOf(focus));  // the grid or its cell editor
  // Had the memo taken the key, it would now hold a tab character.
  EXPECT_TRUE(memo->toPlainText().isEmpty());
}

TEST_F(PerceptronWindow, TrainingListsSampleAndFunctionsThenClassifiesTypedVectors) {
  Open(kTwoPointsDraws);
  {
    rt::testing::BoxRecorder boxes;
    // One object per class and one feature take two draws, 12 and 6, which put class 1 at 2 and
    // class 2 at -4.
    Train("2", "1", "1");
    EXPECT_TRUE(boxes.Boxes().empty());
  }
  EXPECT_EQ(MemoLines(), (std::vector<std::string>{"1 класс:", "(2;)", "2 класс:", "(-4;)",
                                                   "d1(x)=2x1+1", "d2(x)=-2x1-1"}));
  EXPECT_EQ(Grid()->rowCount(), 1);

  // At 5 the functions give 11 and -11, at -5 they give -9 and 9. At -0.5 both are 0, and the tie
  // goes to the lower class number.
  for (const perceptron::ClassifiedExample& c : perceptron::kTwoPointsTests) {
    const std::string cell = rt::FloatToStr(c.x);
    // A new recorder for each vector, so the single box expected below belongs to this press.
    rt::testing::BoxRecorder boxes;
    Classify({cell});
    ASSERT_EQ(boxes.Boxes().size(), 1u) << cell;
    EXPECT_EQ(boxes.Boxes()[0].kind, BoxKind::Message);
    EXPECT_EQ(boxes.Boxes()[0].text, c.message) << cell;
  }
}

TEST_F(PerceptronWindow, ListingHasTheShapeOfTheSampleAndTheGridOneRowPerFeature) {
  // The sample needs 3 * 5 * 2 = 30 values, so the source has to go on past the end of these five
  // draws.
  Open({0, 19, 7, 13, 4});
  rt::testing::BoxRecorder boxes;  // random labels rarely separate: the pass limit may come
  Train("3", "5", "2");
  const std::vector<std::string> lines = MemoLines();
  // Each class has a heading and five objects, then comes one function per class: 3 * 6 + 3 = 21
  // lines.
  ASSERT_EQ(lines.size(), 3u * (1 + 5) + 3);
  // Counts the places where `piece` starts in `line`, moving on by one character after each hit.
  const auto count = [](const std::string& line, const std::string& piece) {
    std::size_t n = 0;
    for (auto at = line.find(piece); at != std::string::npos; at = line.find(piece, at + 1)) ++n;
    return n;
  };
  for (int c = 0; c < 3; ++c) {
    const auto at = [&](int i) { return lines[static_cast<std::size_t>(i)]; };
    EXPECT_EQ(at(c * 6), std::to_string(c + 1) + " класс:");
    for (int o = 1; o <= 5; ++o) {
      EXPECT_EQ(at(c * 6 + o).front(), '(');
      EXPECT_EQ(count(at(c * 6 + o), ";"), 2u) << at(c * 6 + o);
      EXPECT_EQ(at(c * 6 + o).substr(at(c * 6 + o).size() - 2), ";)");
    }
    const std::string function = at(18 + c);
    const std::string head = std::string("d").append(std::to_string(c + 1)).append("(x)=");
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(function.rfind(head, 0), 0u) << function;
    EXPECT_EQ(count(function, "x1"), 1u) << function;
    EXPECT_EQ(count(function, "x2"), 1u) << function;
    EXPECT_EQ(count(function, "x"), 3u) << function;  // d?(x), x1, x2: the constant has none
  }
  EXPECT_EQ(Grid()->rowCount(), 2);
}

TEST_F(PerceptronWindow, PassLimitMessageComesBeforeTheFunctionsAreListed) {
  Open(kInseparableDraws);
  std::vector<std::pair<std::string, std::size_t>> shown;  // text, memo lines at that time
  // The callback runs while the handler is still at the box, so it sees the memo as the user would
  // with the box open. A BoxRecorder read after the press could not tell that.
  rt::SetBoxRecorder(
      [&](const rt::ShownBox& box) { shown.emplace_back(box.text, MemoLines().size()); });
  Train("2", "3", "2");
  // Removes the callback before `shown`, which it refers to, goes out of scope.
  rt::SetBoxRecorder({});
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, perceptron::kPassLimitText);
  // Two headings and six objects make 8 lines at the time of the box; the two functions bring the
  // memo to 10 afterwards.
  EXPECT_EQ(shown[0].second, 2u * (1 + 3));
  EXPECT_EQ(MemoLines().size(), 2u * (1 + 3) + 2);
}

TEST_F(PerceptronWindow, PassLimitGoesThroughARealModalBox) {
  Open(kInseparableDraws);
  // No recorder is set here, so a real box opens and holds up the handler until it is accepted.
  // That is why the press is handed over as a function instead of being made first.
  const rt::testing::ModalBox box = rt::testing::AcceptModalBox([&] { Train("2", "3", "2"); });
  EXPECT_EQ(box.text, perceptron::kPassLimitText);
  EXPECT_EQ(box.caption, rt::ProgramTitle().toStdString());
  EXPECT_FALSE(box.hasErrorIcon);
  // The last function is listed, so the handler went on after the box was closed.
  EXPECT_EQ(MemoLines().back().rfind("d2(x)=", 0), 0u);
}

// Each count is checked as it is read: the handler ends with one message, and the memo, the
// counts, the sample, the weights and the grid stay those of the training before.
TEST_F(PerceptronWindow, CountOutOfRangeShowsItsMessageAndChangesNothingElse) {
  // One count is wrong in each row, on either side of its range. The rows with 15 objects and with
  // 10 classes also show that these upper limits are themselves accepted, since the message is
  // about the features.
  const struct {
    const char *k, *m, *n, *message;
  } cases[] = {
      {"11", "3", "4", perceptron::kClassesRangeText},
      {"0", "3", "4", perceptron::kClassesRangeText},
      {"-1", "3", "4", perceptron::kClassesRangeText},
      {"3", "16", "4", perceptron::kObjectsRangeText},
      {"3", "0", "4", perceptron::kObjectsRangeText},
      {"3", "15", "11", perceptron::kFeaturesRangeText},
      {"10", "15", "0", perceptron::kFeaturesRangeText},
  };
  for (const auto& c : cases) {
    Open(kTwoPointsDraws);
    Train("2", "1", "1");
    // A copy, because State returns a reference to what the next press may change.
    const Training before = State();
    const std::vector<std::string> listed = MemoLines();
    // Set up after the good training, so that the refused press alone is recorded.
    rt::testing::BoxRecorder boxes;
    Train(c.k, c.m, c.n);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.message}) << c.k << c.m << c.n;
    EXPECT_EQ(MemoLines(), listed);
    EXPECT_EQ(State().K, before.K);
    EXPECT_EQ(State().M, before.M);
    EXPECT_EQ(State().N, before.N);
    EXPECT_EQ(State().sample, before.sample);
    EXPECT_EQ(State().weights, before.weights);
    EXPECT_EQ(Grid()->rowCount(), 1);
  }
}

// Four classes on a line, class 4 rightmost. A refused press that read three classes leaves
// four: a vector far right is still put in class 4, which three classes could never name.
TEST_F(PerceptronWindow, AfterARefusedPressTheVectorGetsTheClassOfTheTrainingBefore) {
  Open({0, 7, 13, 19});  // -10, -3, 3, 9
  // One recorder serves all the presses, so back() is the box of the latest one.
  rt::testing::BoxRecorder boxes;
  Train("4", "1", "1");
  Classify({"100"});
  const std::string fourth = "Представленный объект относится к 4-му классу.";
  ASSERT_EQ(boxes.Texts().back(), fourth);
  // The 3 is read first and is valid; the 20 is above the limit of 15 objects and refuses the
  // press.
  Train("3", "20", "1");
  EXPECT_EQ(boxes.Texts().back(), perceptron::kObjectsRangeText);
  Classify({"100"});
  EXPECT_EQ(boxes.Texts().back(), fourth);
}

// Differs from a count out of range: the memo ends up empty and the counts read before the bad one
// are kept. The weights are still those of the earlier training.
TEST_F(PerceptronWindow, CountThatIsNotAnIntegerStopsAfterStoringTheOnesBefore) {
  const struct {
    const char *k, *m, *n, *error;
    // The counts expected afterwards. The training before left K = 2 and M = 1, so "3" followed by
    // an empty text gives 3 and 1, and "3", "4" followed by "2.5" gives 3 and 4.
    int32_t K, M;
  } cases[] = {
      {"x", "3", "2", "''x'' is not a valid integer value.", 2, 1},
      {"3", "", "2", "'''' is not a valid integer value.", 3, 1},
      {"3", "4", "2.5", "''2.5'' is not a valid integer value.", 3, 4},
  };
  for (const auto& c : cases) {
    Open(kTwoPointsDraws);
    Train("2", "1", "1");
    const Training before = State();
    rt::testing::BoxRecorder boxes;
    Train(c.k, c.m, c.n);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].kind, BoxKind::Error);
    EXPECT_EQ(boxes.Boxes()[0].text, c.error);
    EXPECT_TRUE(MemoLines().empty());
    EXPECT_EQ(State().K, c.K);
    EXPECT_EQ(State().M, c.M);
    // N is read last and no row has a valid path to it, so it keeps the 1 of the training before.
    EXPECT_EQ(State().N, 1);
    EXPECT_EQ(State().weights, before.weights);
  }
}

TEST_F(PerceptronWindow, BadTestVectorCellStopsTheClassification) {
  // An empty cell is an error and does not count as 0. The bad cell stands first in some rows and
  // second in another, so both features are seen to be checked.
  const struct {
    std::vector<std::string> cells;
    const char* error;
  } cases[] = {
      {{"1", "abc"}, "'abc' is not a valid floating point value."},
      {{"", "1"}, "'' is not a valid floating point value."},
      {{"1e400", "1"}, "Floating point overflow."},
  };
  for (const auto& c : cases) {
    Open({12, 6, 6, 12});  // class 1 at (2, -4), class 2 at (-4, 2)
    Train("2", "1", "2");
    rt::testing::BoxRecorder boxes;
    Classify(c.cells);
    // A single box: after the error no class is named.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].kind, BoxKind::Error);
    EXPECT_EQ(boxes.Boxes()[0].text, c.error);
  }
}

TEST_F(PerceptronWindow, ClassifyingBeforeAnyTrainingNamesClassOneWithoutReadingACell) {
  Open({});
  rt::testing::BoxRecorder boxes;
  // In a trained window "abc" would bring an error box, so the class message alone shows that no
  // cell was read.
  Classify({"abc", ""});
  EXPECT_EQ(boxes.Texts(),
            std::vector<std::string>{"Представленный объект относится к 1-му классу."});
}

TEST_F(PerceptronWindow, ACellTypedIntoTheGridIsRead) {
  Open(kTwoPointsDraws);
  rt::testing::BoxRecorder boxes;
  Train("2", "1", "1");
  rt::StringGrid* grid = Grid();
  // The keys below go to whichever widget has the focus, which needs an active window.
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  grid->setFocus();
  grid->setCurrentCell(0, 0);
  QTest::keyClick(grid, Qt::Key_F2);  // opens the cell's editor
  // The focus widget is looked up after F2, because the editor that key opened has taken the focus
  // from the grid.
  QTest::keyClicks(QApplication::focusWidget(), "-3");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCoreApplication::processEvents();  // the editor commits its text from the event loop
  EXPECT_EQ(grid->Cell(0, 0), "-3");
  // At x = -3 the functions give -5 and 5, hence class 2.
  rt::testing::Click(Find<QPushButton>(form.get(), "Button2"));
  EXPECT_EQ(boxes.Texts(),
            std::vector<std::string>{"Представленный объект относится к 2-му классу."});
}

// Tab goes round the window and leaves the test grid; counts, Enter, then the test vector typed
// into the grid, Enter to commit and Enter again to classify: all without the mouse.
TEST_F(PerceptronWindow, KeyboardAloneFromCountsToTheClass) {
  using rt::testing::Key;
  using rt::testing::TypeKeys;
  Open(kTwoPointsDraws);
  rt::testing::Activate(form.get());
  EXPECT_EQ(rt::testing::FocusName(), "Edit1");
  const std::vector<std::string> round = {"Edit2", "Edit3",       "Button1", "Button2",
                                          "Memo1", "StringGrid1", "Edit1"};
  // Seven steps visit the seven controls and end on Edit1 again, where the backward walk starts.
  // That one ends there too, so the typing below begins in the first count.
  EXPECT_EQ(rt::testing::TabWalk(7), round);
  EXPECT_EQ(rt::testing::TabWalk(7, true),
            (std::vector<std::string>{"StringGrid1", "Memo1", "Button2", "Button1", "Edit3",
                                      "Edit2", "Edit1"}));

  rt::testing::BoxRecorder boxes;
  TypeKeys("2");
  Key(Qt::Key_Tab);
  TypeKeys("1");
  Key(Qt::Key_Tab);
  TypeKeys("1");
  // The focus is still in Edit3: Enter there presses Button1.
  Key(Qt::Key_Return);
  EXPECT_EQ(MemoLines().back(), "d2(x)=-2x1-1");
  // From Edit3 the four steps pass Button1, Button2 and Memo1 and reach the grid.
  for (int i = 0; i < 4; ++i) Key(Qt::Key_Tab);
  EXPECT_EQ(rt::testing::FocusName(), "StringGrid1");
  TypeKeys("-3");
  Key(Qt::Key_Return);  // commits the cell
  QCoreApplication::processEvents();
  // The first Enter must do no more than commit the cell. If it classified as well, a box would
  // already be here.
  EXPECT_TRUE(boxes.Texts().empty());
  EXPECT_EQ(Grid()->Cell(0, 0), "-3");
  Key(Qt::Key_Return);
  EXPECT_EQ(boxes.Texts(),
            std::vector<std::string>{"Представленный объект относится к 2-му классу."});
}

// Enter in a count presses "Найти разделяющие функции", on a cell of the test grid
// "Распределить элемент"; each is the default button while its fields have the focus.
TEST_F(PerceptronWindow, EnterPressesTheButtonThatReadsTheField) {
  Open({});
  rt::testing::Activate(form.get());
  auto* find = Find<QPushButton>(form.get(), "Button1");
  auto* classify = Find<QPushButton>(form.get(), "Button2");
  rt::testing::BoxRecorder boxes;
  for (const char* count : {"Edit1", "Edit2", "Edit3"}) {
    Find<QWidget>(form.get(), count)->setFocus();
    // The default button follows the focus, so it is checked before the key is sent.
    EXPECT_TRUE(find->isDefault() && !classify->isDefault()) << count;
    rt::testing::Key(Qt::Key_Return);  // all empty: Edit1 is read first
  }
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>(3, "'''' is not a valid integer value."));
  Grid()->setFocus();
  EXPECT_TRUE(classify->isDefault() && !find->isDefault());
  // Qt gives the keypad's Enter a key code of its own, apart from Key_Return, so it is tried
  // separately.
  rt::testing::Key(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(boxes.Texts().back(), "Представленный объект относится к 1-му классу.");
  // The memo belongs to neither button, so Enter has nothing to press there.
  Find<QWidget>(form.get(), "Memo1")->setFocus();
  EXPECT_FALSE(classify->isDefault() || find->isDefault());
}

// The edits, the memo and the grid carry no caption of their own, so a screen reader needs the
// text of the label beside them. The buttons are read by their captions, without a line break.
TEST_F(PerceptronWindow, ScreenReadersReadEveryControlByItsLabel) {
  Open({});
  const std::pair<const char*, const char*> names[] = {
      {"Edit1", "Количество классов"},
      {"Edit2", "Количество объектов в обучающей выборке для одного класса"},
      {"Edit3", "Количество признаков"},
      {"Memo1", "Решающие функции"},
      {"StringGrid1", "Тестовая выборка"},
      {"Button1", "Найти разделяющие функции"},
      {"Button2", "Распределить элемент"},
  };
  for (const auto& [control, name] : names)
    EXPECT_EQ(rt::testing::AccessibleText(Find<QWidget>(form.get(), control)), name) << control;
}

TEST_F(PerceptronWindow, SameSeedListsTheSameSampleAtEveryPressAndRunAnotherSeedNot) {
  // Needed here because this test builds its forms itself and does not go through Open.
  rt::testing::App();
  // Random samples may reach the pass limit; the recorder catches those boxes, which are not
  // compared.
  rt::testing::BoxRecorder boxes;
  // Builds a form on a generator with the given seed, trains it `presses` times with the same
  // counts and returns the memo after each press. The form stays open until the next run replaces
  // it.
  const auto run = [this](uint32_t seed, int presses) {
    form = std::make_unique<TForm1>(std::make_unique<rt::SeededRandom>(seed));
    form->show();
    std::vector<std::vector<std::string>> listings;
    for (int i = 0; i < presses; ++i) {
      Train("2", "2", "3");
      listings.push_back(MemoLines());
    }
    return listings;
  };
  const auto first = run(7, 2);
  // The same on every machine: the sample of seed 7 comes from a separate implementation of
  // the generator.
  const std::vector<std::vector<int>> sample = {{5, 2, -9}, {-4, -7, -3}, {-3, 9, -2}, {-9, 8, 1}};
  // Reads the state left by the second press of seed 7, so it has to come before the runs below
  // replace the form. The rows go class by class with two objects each: class 2, object 1 is row
  // (2 - 1) * 2 + 0 = 2, the one starting with -3.
  for (int c = 1; c <= 2; ++c)
    for (int o = 1; o <= 2; ++o)
      for (int f = 1; f <= 3; ++f)
        EXPECT_EQ(State().Object(c, o)[f], sample[(c - 1) * 2 + (o - 1)][f - 1]) << c << o << f;
  const auto again = run(7, 1), other = run(8, 1);
  // Equal listings within one run mean that a press does not carry on from where the press before
  // left the generator.
  EXPECT_EQ(first[0], first[1]);
  EXPECT_EQ(first[0], again[0]);
  EXPECT_NE(first[0], other[0]);
}

}  // namespace
