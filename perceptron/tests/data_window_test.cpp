// The window's data files: a sample opened from a file fills the counts and is trained on as a
// press trains, saving writes the sample of the last training, a bad file changes nothing and
// says where and why; through the file dialogs, Ctrl+O and Ctrl+S, drops and the command line.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/numtext.h"
#include "data_examples.h"
#include "datafile.h"
#include "examples.h"
#include "form.h"
#include "qt/command_line.h"
#include "qt/data_files.h"
#include "qt/grid.h"
#include "qt/memo.h"
#include "testing/sequence_random.h"
#include "testing/window_testing.h"

namespace {

using perceptron::GoodFile;
using perceptron::Sample;
using rt::testing::Find;

namespace fs = std::filesystem;

// A folder of its own for the files of one test, removed afterwards.
class Folder {
 public:
  Folder()
      : path_(fs::temp_directory_path() /
              ("perceptron_data_" + std::to_string(::getpid()) + "_" + std::to_string(next_++))) {
    fs::create_directories(path_);
  }
  ~Folder() {
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, ignored);
    fs::remove_all(path_, ignored);
  }
  std::string File(const std::string& name, const std::string& bytes) const {
    const std::string path = Path(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::string Path(const std::string& name) const { return (path_ / name).string(); }

 private:
  static inline int next_ = 0;
  fs::path path_;
};

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Everything the window shows and keeps: the three counts, the memo, the grid's rows and cells,
// the training the classifications read and the sample a save writes.
struct Shown {
  std::vector<std::string> counts;
  std::vector<std::string> memo;
  std::vector<std::string> cells;
  int32_t K = 0, M = 0, N = 0;
  std::array<perceptron::FeatCol, perceptron::kMaxClasses> weights{};
  Sample sample;
  friend bool operator==(const Shown&, const Shown&) = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& s) {
  out << "counts";
  for (const auto& c : s.counts) out << " [" << c << "]";
  out << ", K M N " << s.K << " " << s.M << " " << s.N << ", memo:";
  for (const auto& line : s.memo) out << "\n  " << line;
  out << "\ncells:";
  for (const auto& cell : s.cells) out << " [" << cell << "]";
  return out;
}

// Answers the next file dialog named `name` from a timer while it is modal: puts the file's
// path into its name field and presses Enter there.
void AnswerFileDialog(const char* name, const std::string& path) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, name, path] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || dialog->objectName() != name) return;
    poll->stop();
    poll->deleteLater();
    auto* field = dialog->findChild<QLineEdit*>("fileNameEdit");
    if (field == nullptr) throw std::runtime_error("the file dialog has no name field");
    field->setText(QString::fromStdString(path));
    QTest::keyClick(field, Qt::Key_Return);
  });
  poll->start();
}

class PerceptronData : public ::testing::Test {
 protected:
  static std::unique_ptr<TForm1> NewWindow(std::vector<int32_t> draws = {}) {
    rt::testing::App();
    auto form = std::make_unique<TForm1>(std::make_unique<rt::SequenceRandom>(std::move(draws)));
    form->show();
    return form;
  }

  static Shown Show(TForm1* form) {
    Shown s;
    for (const char* edit : {"Edit1", "Edit2", "Edit3"})
      s.counts.push_back(Find<QLineEdit>(form, edit)->text().toStdString());
    s.memo = Find<rt::Memo>(form, "Memo1")->Lines();
    auto* grid = Find<rt::StringGrid>(form, "StringGrid1");
    for (int row = 0; row < grid->rowCount(); ++row) s.cells.push_back(grid->Cell(0, row));
    const perceptron::Training& t = form->State().Training;
    s.K = t.K;
    s.M = t.M;
    s.N = t.N;
    s.weights = t.weights;
    s.sample = perceptron::SampleOf(t);
    return s;
  }

  // Saves through Ctrl+S's action and its dialog.
  static void Save(TForm1* form, const std::string& path) {
    AnswerFileDialog("SaveDataDialog", path);
    Find<QAction>(form, "SaveData")->trigger();
  }

  static void Press(TForm1* form, const std::string& k, const std::string& m,
                    const std::string& n) {
    rt::testing::Type(Find<QLineEdit>(form, "Edit1"), k);
    rt::testing::Type(Find<QLineEdit>(form, "Edit2"), m);
    rt::testing::Type(Find<QLineEdit>(form, "Edit3"), n);
    rt::testing::Click(Find<QPushButton>(form, "Button1"));
  }

  Folder folder;
};

// Open, save, open again in a new window: the same counts, listing, training and sample, and the
// same messages on the way.
TEST_F(PerceptronData, EveryGoodFileOpensSavesAndOpensAgainToTheSameWindow) {
  for (const GoodFile& file : perceptron::GoodFiles()) {
    auto first = NewWindow();
    rt::testing::BoxRecorder firstBoxes;
    rt::OpenDataFile(first.get(), folder.File(std::string(file.name) + ".csv", file.text));
    const Shown opened = Show(first.get());
    EXPECT_EQ(opened.sample, file.sample) << file.name;
    const auto largest =
        std::max_element(file.sample.classes.begin(), file.sample.classes.end(),
                         [](const auto& a, const auto& b) { return a.size() < b.size(); });
    EXPECT_EQ(opened.counts, (std::vector<std::string>{std::to_string(file.sample.classes.size()),
                                                       std::to_string(largest->size()),
                                                       std::to_string(file.sample.features)}))
        << file.name;
    EXPECT_EQ(opened.cells.size(), static_cast<std::size_t>(file.sample.features)) << file.name;
    EXPECT_EQ(opened.memo.front(), "1 класс:") << file.name;
    EXPECT_EQ(opened.memo.back().rfind("d" + std::to_string(opened.K) + "(x)=", 0), 0u)
        << file.name;

    const std::string saved = folder.Path(std::string("saved_") + file.name + ".csv");
    Save(first.get(), saved);
    EXPECT_EQ(Contents(saved), perceptron::WriteSampleFile(file.sample, ',')) << file.name;

    auto second = NewWindow();
    rt::testing::BoxRecorder secondBoxes;
    rt::OpenDataFile(second.get(), saved);
    EXPECT_EQ(Show(second.get()), opened) << file.name;
    EXPECT_EQ(secondBoxes.Texts(), firstBoxes.Texts()) << file.name;
  }
}

// Opening lists the sample class by class, each with its own objects, and trains at once: class
// 1 at 1, class 2 at -1 and 0.5. Pass 1 corrects all three objects (two ties, then class 1 wins
// at 0.5), pass 2 none. The window then classifies with that training; the button afterwards
// draws a random sample from the fields as ever.
TEST_F(PerceptronData, OpenedSampleIsListedAndTrainedOnThenTheButtonDrawsAsEver) {
  auto form = NewWindow(perceptron::kTwoPointsDraws);
  rt::testing::BoxRecorder boxes;
  rt::OpenDataFile(form.get(), folder.File("unequal.csv", "класс,x1\n2,-1\n1,1\n2,0.5\n"));
  EXPECT_EQ(Show(form.get()).counts, (std::vector<std::string>{"2", "2", "1"}));
  EXPECT_EQ(Find<rt::Memo>(form.get(), "Memo1")->Lines(),
            (std::vector<std::string>{"1 класс:", "(1;)", "2 класс:", "(-1;)", "(0.5;)",
                                      "d1(x)=1.5x1-1", "d2(x)=-1.5x1+1"}));
  EXPECT_TRUE(boxes.Texts().empty());
  auto* grid = Find<rt::StringGrid>(form.get(), "StringGrid1");
  EXPECT_EQ(grid->rowCount(), 1);
  grid->SetCell(0, 0, "2");
  rt::testing::Click(Find<QPushButton>(form.get(), "Button2"));
  EXPECT_EQ(boxes.Texts(),
            std::vector<std::string>{"Представленный объект относится к 1-му классу."});

  rt::testing::Click(Find<QPushButton>(form.get(), "Button1"));  // 2 classes of 2 objects
  EXPECT_EQ(Find<rt::Memo>(form.get(), "Memo1")->Lines().size(), 2u * (1 + 2) + 2);
  EXPECT_EQ(form->State().Training.Objects(2), 2);
}

// A class larger than a press may draw opens, and the button then says so of the objects field.
TEST_F(PerceptronData, AfterALargeClassTheButtonGivesTheCountsMessage) {
  auto form = NewWindow({3});
  rt::testing::BoxRecorder boxes;
  rt::OpenDataFile(form.get(), folder.File("full.csv", perceptron::FullClass()));
  EXPECT_EQ(Show(form.get()).counts, (std::vector<std::string>{"1", "1000", "1"}));
  EXPECT_EQ(Find<rt::Memo>(form.get(), "Memo1")->Lines().size(), 1u + 1000 + 1);
  const Shown opened = Show(form.get());
  rt::testing::Click(Find<QPushButton>(form.get(), "Button1"));
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{perceptron::kObjectsRangeText});
  // The press was refused at the number of objects: a save still writes the opened sample.
  EXPECT_EQ(perceptron::SampleOf(form->State().Training), opened.sample);
  const std::string saved = folder.Path("after_stop.csv");
  Save(form.get(), saved);
  EXPECT_EQ(Contents(saved), perceptron::WriteSampleFile(perceptron::FullClassSample(), ','));
}

// Saving writes the sample of the last training, drawn or opened.
TEST_F(PerceptronData, SavingWritesTheDrawnSampleAndBeforeAnyTrainingTheHeaderAlone) {
  auto form = NewWindow(perceptron::kTwoPointsDraws);
  const std::string empty = folder.Path("empty.csv");
  Save(form.get(), empty);
  EXPECT_EQ(Contents(empty), "класс\r\n");
  Press(form.get(), "2", "1", "1");
  const std::string drawn = folder.Path("drawn.csv");
  Save(form.get(), drawn);
  EXPECT_EQ(Contents(drawn), "класс,x1\r\n1,2\r\n2,-4\r\n");
}

// A bad file: one message naming the file, the line, the column and why; everything the
// window shows and keeps stays as it was, down to its pixels.
TEST_F(PerceptronData, BadFilesSayWhereAndWhyAndChangeNothing) {
  struct Bad {
    const char* name;
    std::string bytes;
    const char* message;  // after "Не удалось открыть файл «path»: "
  };
  std::string oversized(rt::csv::kMaxFileBytes + 1, '1');
  std::string tooMany;
  for (int o = 0; o <= perceptron::kMaxSampleObjects; ++o) tooMany += "1;2\n";
  const Bad cases[] = {
      {"empty.csv", "", "файл пуст."},
      {"blank.csv", "\r\n\n", "файл пуст."},
      {"latin1.csv", "1,2\n2,\xE9\n", "строка 2, столбец 2: текст не в кодировке UTF-8."},
      {"binary.csv", std::string("1,2\n\0\x01\x02", 7),
       "строка 2, столбец 1: это не текст, а двоичные данные."},
      {"open_quote.csv", "1,\"2\n2,3\n", "строка 1, столбец 2: кавычка не закрыта."},
      {"stray_quote.csv", "1,2\n2,3\"4\n", "строка 2, столбец 2: кавычки не на своём месте."},
      {"short_row.csv", "1,2,3\n2,4\n",
       "строка 2, столбец 3: строка короче, чем нужно: полей 2, а нужно 3."},
      {"long_row.csv", "1;2\n\n2;4;5\n",
       "строка 3, столбец 3: строка длиннее, чем нужно: полей 3, а нужно 2."},
      {"long_header.csv", "класс,x1,x2\n1,2\n",
       "строка 1, столбец 3: строка длиннее, чем нужно: полей 3, а нужно 2."},
      {"text_for_a_number.csv", "1;2\n2;abc\n", "строка 2, столбец 2: «abc» — не число."},
      {"two_decimal_marks.csv", "1;2,5.1\n", "строка 1, столбец 2: «2,5.1» — не число."},
      {"quoted_decimal_comma.csv", "1,\"2,5\"\n", "строка 1, столбец 2: «2,5» — не число."},
      {"empty_feature.csv", "1;;3\n", "строка 1, столбец 2: «» — не число."},
      {"fractional_class.csv", "1.5,2\n", "строка 1, столбец 1: «1.5» — не целое число."},
      {"text_for_a_class.csv", "1,2\nА,3\n", "строка 2, столбец 1: «А» — не целое число."},
      {"short_row_bad_class.csv", "1,2,3\nx\n", "строка 2, столбец 1: «x» — не целое число."},
      {"class_eleven.csv", "1;2\n11;2\n",
       "строка 2, столбец 1: «11» — номер класса не от 1 до 10."},
      {"class_zero.csv", "0;2\n", "строка 1, столбец 1: «0» — номер класса не от 1 до 10."},
      {"no_feature.csv", "1\n2\n",
       "строка 1, столбец 2: после номера класса нет ни одного признака."},
      {"eleven_features.csv", "1,1,2,3,4,5,6,7,8,9,10,11\n",
       "строка 1, столбец 12: признаков больше 10."},
      {"beyond_real.csv", "1;1e400\n", "строка 1, столбец 2: «1e400» — слишком большое число."},
      {"beyond_extended.csv", "1;1e5000\n", "строка 1, столбец 2: «1e5000» — не число."},
      {"beyond_the_limit.csv", "1;-2e100\n",
       "строка 1, столбец 2: «-2e100» — по модулю больше 1E100."},
      {"header_alone.csv", "класс;x1\n", "в файле нет ни одного объекта."},
      {"class_two_missing.csv", "1,5\n1,6\n3,7\n3,8\n",
       "строка 3, столбец 1: класс 3 есть, а класса 2 нет."},
      {"classes_one_and_two_missing.csv", "3,1\n",
       "строка 1, столбец 1: класс 3 есть, а класса 1 нет."},
      {"too_many_objects.csv", tooMany, "строка 1001, столбец 1: в классе 1 больше 1000 объектов."},
      {"oversized.csv", oversized, "файл больше 16 МиБ."},
  };
  auto form = NewWindow(perceptron::kTwoPointsDraws);
  Press(form.get(), "2", "1", "1");
  Find<rt::StringGrid>(form.get(), "StringGrid1")->SetCell(0, 0, "5");
  rt::testing::Type(Find<QLineEdit>(form.get(), "Edit3"), "7");  // typed, not pressed
  const Shown before = Show(form.get());
  const QImage pixels = form->grab().toImage();

  const auto check = [&](const std::string& path, const std::string& message) {
    rt::testing::BoxRecorder boxes;
    rt::OpenDataFile(form.get(), path);
    EXPECT_EQ(boxes.Texts(),
              std::vector<std::string>{"Не удалось открыть файл «" + path + "»: " + message});
    EXPECT_EQ(Show(form.get()), before) << path;
    EXPECT_EQ(form->grab().toImage(), pixels) << path;
  };
  for (const Bad& bad : cases) check(folder.File(bad.name, bad.bytes), bad.message);
  check(folder.Path("missing.csv"), "такого файла нет.");
  check(folder.Path(""), "это папка, а не файл.");
  const std::string locked = folder.File("locked.csv", "1,2\n");
  ::chmod(locked.c_str(), 0);
  if (::access(locked.c_str(), R_OK) != 0) check(locked, "нет прав на чтение.");  // not as root
}

// Ctrl+O and Ctrl+S as a user gives them, through the real dialogs, in a Russian locale: a file
// with semicolons and decimal commas opens and is saved the same way.
TEST_F(PerceptronData, CtrlOAndCtrlSThroughTheFileDialogsInACommaLocale) {
  auto form = NewWindow();
  const struct CommaLocale {
    CommaLocale() { rt::SetDecimalSeparator(','); }
    ~CommaLocale() { rt::SetDecimalSeparator('.'); }
  } locale;
  rt::testing::Activate(form.get());
  const std::string text = "класс;x1;x2\r\n1;2,5;-4\r\n1;3;-1,25\r\n2;-4;2\r\n";
  const std::string path = folder.File("spreadsheet.csv", text);
  rt::testing::BoxRecorder boxes;
  AnswerFileDialog("OpenDataDialog", path);
  QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(Show(form.get()).counts, (std::vector<std::string>{"2", "2", "2"}));
  EXPECT_EQ(Find<rt::Memo>(form.get(), "Memo1")->Lines()[1], "(2,5;-4;)");

  const std::string saved = folder.Path("saved.csv");
  rt::testing::Activate(form.get());  // back from the dialog
  AnswerFileDialog("SaveDataDialog", saved);
  QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(Contents(saved), text);
  EXPECT_TRUE(boxes.Texts().empty());
}

// A file dropped on the window or on a field opens; the field does not take its name.
TEST_F(PerceptronData, AFileDroppedOnTheWindowOrOnAFieldOpens) {
  const std::string path = folder.File("dropped.csv", perceptron::GoodFiles()[0].text);
  for (const char* target : {"", "Edit1"}) {
    auto form = NewWindow();
    QWidget* widget = *target == 0 ? form.get() : Find<QWidget>(form.get(), target);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    EXPECT_TRUE(enter.isAccepted()) << target;
    rt::testing::BoxRecorder boxes;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    EXPECT_EQ(Show(form.get()).sample, perceptron::kUnequalPair) << target;
    EXPECT_EQ(Show(form.get()).counts, (std::vector<std::string>{"2", "2", "2"})) << target;
    EXPECT_TRUE(boxes.Texts().empty()) << target;
  }
}

// The command line takes a file: a good one is opened once the window shows, a bad one ends the
// program before any window with the message on standard error and status 2.
TEST_F(PerceptronData, CommandLineFileIsCheckedBeforeAnyWindow) {
  const rt::CommandLine offer{
      .summary = "", .seed = true, .checkData = [](const std::string& path) {
        return rt::CheckDataFile(path, &TForm1::CheckData);
      }};
  const std::string good = folder.File("good.csv", perceptron::GoodFiles()[1].text);
  const rt::CommandLineResult started =
      rt::ReadCommandLine({"perceptron", QString::fromStdString(good)}, offer);
  EXPECT_TRUE(started.start);
  EXPECT_EQ(started.options.dataFile, good);

  const std::string bad = folder.File("bad.csv", "1;2\n2;x\n");
  const rt::CommandLineResult refused =
      rt::ReadCommandLine({"perceptron", QString::fromStdString(bad)}, offer);
  EXPECT_FALSE(refused.start);
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(refused.err,
            "Не удалось открыть файл «" + bad + "»: строка 2, столбец 2: «x» — не число.\n");
  EXPECT_TRUE(refused.out.empty());

  // What the window then opens is what CheckData let through.
  auto form = NewWindow();
  rt::OpenDataFile(form.get(), *started.options.dataFile);
  EXPECT_EQ(Show(form.get()).sample, perceptron::kUnequalPair);
}

}  // namespace
