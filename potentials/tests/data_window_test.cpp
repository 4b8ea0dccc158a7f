// Data files in the window: a good file shows what typing its points and pressing both buttons
// shows, and saving then opening what was saved shows it again; a bad file gives one message
// naming the file, the line, the column and why, and changes nothing. Reached through Ctrl+O
// and Ctrl+S with the real file dialogs, a drop on the window or on a field, and the command
// line.
#include <gtest/gtest.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "core/numtext.h"
#include "data_examples.h"
#include "data_points.h"
#include "form.h"
#include "qt/command_line.h"
#include "qt/data_files.h"
#include "qt/fields.h"
#include "qt/memo.h"
#include "qt/paint_area.h"
#include "testing/recording_canvas.h"
#include "testing/window_testing.h"

namespace {

using namespace potentials;
using rt::testing::Find;

// Everything the window shows and keeps: the fields, the memo, the picture (its drawing, its
// pixels and its description) and the state, each number to the last bit.
struct Shown {
  std::string text;
  QImage picture;
};

void AddPoint(std::ostringstream& out, const PlanePoint& p) {
  char buffer[80];
  std::snprintf(buffer, sizeof buffer, " (%a; %a)", p.x, p.y);
  out << buffer;
}

Shown Look(TForm1& form) {
  std::ostringstream out;
  for (int n = 1; n <= 11; ++n) {
    const std::string name = "Edit" + std::to_string(n);
    out << name << " = " << rt::Text(Find<QLineEdit>(&form, name.c_str())) << "\n";
  }
  for (const std::string& line : Find<rt::Memo>(&form, "Memo1")->Lines())
    out << "Memo1 | " << line << "\n";
  auto* box = Find<rt::PaintBox>(&form, "PaintBox1");
  out << "described: " << rt::testing::AccessibleText(box, QAccessible::Description) << "\n";
  rt::RecordingCanvas ops;
  box->Record().Replay(ops);
  for (const std::string& op : ops.Ops()) out << op << " ";
  const PotentialsState& s = form.State();
  out << "\npoints";
  for (const PlanePoint& p : s.Training.Points) AddPoint(out, p);
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, "\ncoef %a %a %a %a passes %d\n", s.Training.Coef[0],
                s.Training.Coef[1], s.Training.Coef[2], s.Training.Coef[3], s.Training.PassCount);
  out << buffer;
  const PlotFrame& f = s.Frame;
  std::snprintf(buffer, sizeof buffer, "frame %a %a %a %a scales %a %a\n", f.XMin, f.XMax, f.YMin,
                f.YMax, f.ScaleX, f.ScaleY);
  out << buffer << "tests";
  for (const PlanePoint& p : s.Tests) AddPoint(out, p);
  return {out.str(), box->image().copy()};
}

// The points a saved file would hold.
PointsData PointsOf(const TForm1& form) {
  PointsData data;
  data.training = TrainingPoints(form.State().Training);
  data.class1 = Class1Count(form.State().Training);
  data.tests = form.State().Tests;
  return data;
}

void ExpectSame(const Shown& a, const Shown& b) {
  EXPECT_EQ(a.text, b.text);
  EXPECT_TRUE(a.picture == b.picture) << "the pictures differ";
}

std::string Message(const std::string& path, int line, int column, const std::string& why) {
  std::string where;
  if (line > 0)
    where = "строка " + std::to_string(line) + ", столбец " + std::to_string(column) + ": ";
  return "Не удалось открыть файл «" + path + "»: " + where + why + ".";
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DataWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::testing::App();
    rt::SetProgramTitleFrom("potentials");
    ASSERT_TRUE(folder.isValid());
  }
  void TearDown() override { rt::SetDecimalSeparator('.'); }

  std::unique_ptr<TForm1> NewWindow() {
    auto form = std::make_unique<TForm1>();
    form->show();
    return form;
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = folder.filePath(QString::fromStdString(name)).toStdString();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  static QLineEdit* Edit(TForm1& form, int n) {
    const std::string name = "Edit" + std::to_string(n);
    return Find<QLineEdit>(&form, name.c_str());
  }
  // The points typed into the fields and both buttons pressed, as a user would.
  static void TypeAndPress(TForm1& form, const PointsData& data) {
    for (std::size_t i = 0; i < data.training.size(); ++i) {
      rt::testing::Type(Edit(form, static_cast<int>(2 * i + 1)),
                        CoordinateText(data.training[i].x));
      rt::testing::Type(Edit(form, static_cast<int>(2 * i + 2)),
                        CoordinateText(data.training[i].y));
    }
    rt::testing::Click(Find<QPushButton>(&form, "Button1"));
    for (const PlanePoint& p : data.tests) {
      rt::testing::Type(Edit(form, 9), CoordinateText(p.x));
      rt::testing::Type(Edit(form, 10), CoordinateText(p.y));
      rt::testing::Click(Find<QPushButton>(&form, "Button2"));
    }
  }
  // A window that has trained and classified, with texts in the fields that are not its
  // points: what a bad file must leave as it is.
  std::unique_ptr<TForm1> BusyWindow() {
    auto form = NewWindow();
    TypeAndPress(*form, {{{{1, 1}, {2, 2}, {-1, -1}, {-2, -2}}}, {{3, 0}, {-3, 0}}});
    rt::testing::Type(Edit(*form, 1), "7");
    rt::testing::Type(Edit(*form, 10), "abc");
    return form;
  }

  QTemporaryDir folder;
};

class GoodFileInTheWindow : public DataWindow, public ::testing::WithParamInterface<GoodFile> {};

TEST_P(GoodFileInTheWindow, ShowsWhatTypingAndPressingShowsAndSurvivesSaving) {
  const GoodFile& file = GetParam();
  for (const char mark : {'.', ','}) {
    SCOPED_TRACE(std::string("locale's decimal separator ") + mark);
    rt::SetDecimalSeparator(mark);
    rt::testing::BoxRecorder boxes;
    auto opened = NewWindow();
    rt::OpenDataFile(opened.get(), Write("in.csv", file.bytes));
    const Shown shown = Look(*opened);
    const std::vector<std::string> openBoxes = boxes.Texts();
    EXPECT_TRUE(SamePoints(PointsOf(*opened), file.data));

    auto typed = NewWindow();
    TypeAndPress(*typed, file.data);
    ExpectSame(Look(*typed), shown);
    const std::vector<std::string> all = boxes.Texts();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(openBoxes.size()),
                                       all.end()),
              openBoxes);

    const std::string saved = opened->SaveData();
    EXPECT_TRUE(SamePoints(Accepted(saved), file.data)) << saved;
    EXPECT_TRUE(saved.starts_with(mark == ',' ? "x;y;класс\r\n" : "x,y,класс\r\n")) << saved;
    auto reopened = NewWindow();
    rt::OpenDataFile(reopened.get(), Write("saved.csv", saved));
    ExpectSame(Look(*reopened), shown);
    EXPECT_EQ(reopened->SaveData(), saved);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, GoodFileInTheWindow, ::testing::ValuesIn(kGoodFiles),
                         [](const auto& info) { return std::string(info.param.name); });

class BadFileInTheWindow : public DataWindow, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFileInTheWindow, OneMessageAndNothingChanged) {
  const BadFile& file = GetParam();
  auto form = BusyWindow();
  const Shown before = Look(*form);
  rt::testing::BoxRecorder boxes;
  const std::string path = Write("bad.csv", file.bytes);
  rt::OpenDataFile(form.get(), path);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{
                               Message(path, file.fault.line, file.fault.column, file.fault.why)});
  ExpectSame(Look(*form), before);
}

INSTANTIATE_TEST_SUITE_P(Files, BadFileInTheWindow, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// Files that cannot be read at all, and two messages written out in full.
TEST_F(DataWindow, UnreadableFilesGiveTheirMessageAndChangeNothing) {
  auto form = BusyWindow();
  const Shown before = Look(*form);
  const std::string folderPath = folder.path().toStdString();
  const std::string big = Write("big.csv", std::string((16u << 20) + 1, '1'));
  struct Case {
    std::string path;
    std::string message;
  };
  std::vector<Case> cases = {
      {folderPath + "/missing.csv",
       "Не удалось открыть файл «" + folderPath + "/missing.csv»: такого файла нет."},
      {folderPath, "Не удалось открыть файл «" + folderPath + "»: это папка, а не файл."},
      {big, "Не удалось открыть файл «" + big + "»: файл больше 16 МиБ."},
      {Write("letters.csv", "1;1;1\n2;два;1\n"),
       "Не удалось открыть файл «" + folderPath +
           "/letters.csv»: строка 2, столбец 2: «два» — не число."},
      {Write("one.csv", "1;1;2\n2;2;2\n"),
       "Не удалось открыть файл «" + folderPath +
           "/one.csv»: нет обучающих объектов класса 1: нужен хотя бы один."},
  };
  const std::string locked = Write("locked.csv", "1;1;1\n");
  chmod(locked.c_str(), 0);
  // The superuser reads it all the same.
  if (access(locked.c_str(), R_OK) != 0)
    cases.push_back({locked, "Не удалось открыть файл «" + locked + "»: нет прав на чтение."});
  for (const Case& c : cases) {
    rt::testing::BoxRecorder boxes;
    rt::OpenDataFile(form.get(), c.path);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.message});
    ExpectSame(Look(*form), before);
  }
}

// A file whose training fails shows the failure message and classifies its test points all the
// same, as the presses do; a test point beyond what the arithmetic holds stops the opening
// there with the error of its press, its coordinates left in the test fields.
TEST_F(DataWindow, TrainingFailureAndOverflowAreThoseOfThePresses) {
  rt::testing::BoxRecorder boxes;
  auto form = NewWindow();
  rt::OpenDataFile(form.get(), Write("fails.csv", "1;1;1\n2;2;1\n1;1;2\n3;3;2\n5;-2\n-7;0,25\n"));
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{kTrainingFailedText});
  EXPECT_EQ(Find<rt::Memo>(form.get(), "Memo1")->Lines(), std::vector<std::string>{"y=-(0+0x)"});
  EXPECT_EQ(form->State().Tests.size(), 2u);
  EXPECT_EQ(rt::Text(Edit(*form, 11)), "Граница");

  auto opened = NewWindow();
  rt::OpenDataFile(
      opened.get(),
      Write("far.csv", "x,y,класс\n1,1,1\n2,2,1\n-1,-1,2\n-2,-2,2\n3,0\n1e308,0\n-3,0\n"));
  ASSERT_EQ(boxes.Boxes().size(), 2u);
  EXPECT_EQ(boxes.Boxes()[1].kind, rt::ShownBox::Kind::Error);
  EXPECT_EQ(boxes.Boxes()[1].text, "Floating point overflow.");
  EXPECT_EQ(rt::Text(Edit(*opened, 9)), "1E308");
  EXPECT_EQ(rt::Text(Edit(*opened, 11)), "1");
  auto typed = NewWindow();
  TypeAndPress(*typed, {{{{1, 1}, {2, 2}, {-1, -1}, {-2, -2}}}, {{3, 0}, {1e308, 0}}});
  ExpectSame(Look(*opened), Look(*typed));
}

// Many test points: every one drawn, kept and saved; the description lists the first
// kListedTests and says how many there are; the class field shows the last one's class.
TEST_F(DataWindow, ManyTestPointsAreDescribedByTheFirstAndTheirCount) {
  rt::testing::BoxRecorder boxes;
  auto form = NewWindow();
  std::string file = "1;1;1\n2;2;1\n-1;-1;2\n-2;-2;2\n";
  for (int i = 0; i < 250; ++i) file += i == 249 ? "-3;-1\n" : "3;1\n";
  rt::OpenDataFile(form.get(), Write("many.csv", file));
  EXPECT_TRUE(boxes.Texts().empty());
  EXPECT_EQ(form->State().Tests.size(), 250u);
  EXPECT_EQ(rt::Text(Edit(*form, 11)), "2");
  const std::string described = rt::testing::AccessibleText(
      Find<rt::PaintBox>(form.get(), "PaintBox1"), QAccessible::Description);
  std::string listed = "тестовые объекты: (3; 1) — класс 1";
  for (std::size_t i = 1; i < potentials::kListedTests; ++i) listed += ", (3; 1) — класс 1";
  EXPECT_TRUE(described.ends_with(listed + ", … (всего 250)")) << described;
  const std::string saved = form->SaveData();
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 1 + 4 + 250);
}

// A long file is read under a progress dialog (here any file): cancelled, the window stays as
// it was; not cancelled, the opening ends as without the dialog.
TEST_F(DataWindow, ProgressDialogAndCancelling) {
  rt::testing::BoxRecorder boxes;
  auto form = NewWindow();
  const std::string first = Write("first.csv", "1;1;1\n2;2;1\n-1;-1;2\n-2;-2;2\n3;0\n");
  rt::OpenDataFile(form.get(), first);
  form->SetProgressAbove(0);
  const Shown before = Look(*form);
  const std::string path = Write("second.csv", "0;1;1\n1;3;1\n-1;0;2\n-2;-1;2\n2;2\n-4;0\n");
  std::string label, button;
  QTimer::singleShot(0, form.get(), [&] {
    auto* dialog = form->findChild<QProgressDialog*>("ProgressDialog");
    ASSERT_NE(dialog, nullptr);
    label = dialog->labelText().toStdString();
    auto* cancel = dialog->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    button = cancel->text().toStdString();
    cancel->click();
  });
  rt::OpenDataFile(form.get(), path);
  EXPECT_EQ(label, "Чтение точек из файла…");
  EXPECT_EQ(button, "Отмена");
  ExpectSame(Look(*form), before);

  rt::OpenDataFile(form.get(), path);
  auto plain = NewWindow();
  rt::OpenDataFile(plain.get(), first);
  rt::OpenDataFile(plain.get(), path);
  ExpectSame(Look(*form), Look(*plain));
  EXPECT_EQ(form->findChild<QProgressDialog*>("ProgressDialog"), nullptr);
  EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(DataWindow, SavedFileHoldsTheLastTrainingAndTheTestPointsSince) {
  rt::testing::BoxRecorder boxes;
  auto form = NewWindow();
  TypeAndPress(*form, {{{{1, 1}, {2, 2}, {-1, -1}, {-2, -2}}}, {{3, 0}, {-3, 0}}});
  EXPECT_EQ(form->SaveData(),
            "x,y,класс\r\n1,1,1\r\n2,2,1\r\n-1,-1,2\r\n-2,-2,2\r\n3,0,\r\n-3,0,\r\n");
  rt::SetDecimalSeparator(',');
  TypeAndPress(*form, {{{{0.5, 0.5}, {1, 2}, {-1, -1}, {-2, -0.5}}}, {{0.25, -3}}});
  rt::testing::Type(Edit(*form, 9), "9");  // typed, not classified
  EXPECT_EQ(form->SaveData(),
            "x;y;класс\r\n0,5;0,5;1\r\n1;2;1\r\n-1;-1;2\r\n-2;-0,5;2\r\n0,25;-3;\r\n");
  rt::testing::Click(Find<QPushButton>(form.get(), "Button1"));
  EXPECT_EQ(form->SaveData(), "x;y;класс\r\n0,5;0,5;1\r\n1;2;1\r\n-1;-1;2\r\n-2;-0,5;2\r\n");
}

// An independent reader: Python's csv module reads a saved file to the same numbers, to the
// last bit, in either locale's dialect.
TEST_F(DataWindow, PythonReadsTheSavedFileToTheSameValues) {
  if (std::system("python3 -c 'import csv' >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
  const PointsData data{
      {{{0.1, -0.0}, {0.30000000000000004, 1e20}, {-2.5e-6, 1.0 / 3}, {-7, 123456.75}}},
      {{1e-7, -3}, {4503599627370497.0, 0.5}}};
  rt::testing::BoxRecorder boxes;
  for (const char mark : {'.', ','}) {
    SCOPED_TRACE(std::string("locale's decimal separator ") + mark);
    rt::SetDecimalSeparator(mark);
    auto form = NewWindow();
    TypeAndPress(*form, data);
    const std::string path = Write("saved.csv", form->SaveData());
    const std::string out = Write("python.txt", "");
    const std::string script =
        "import csv, sys\n"
        "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
        "    text = f.read()\n"
        "first = text.splitlines()[0]\n"
        "rows = list(csv.reader(text.splitlines(True), delimiter=';' if ';' in first else ','))\n"
        "with open(sys.argv[2], 'w') as out:\n"
        "    for row in rows[1:]:\n"
        "        out.write(' '.join([repr(float(v.replace(',', '.'))) for v in row[:2]] + row[2:]) + '\\n')\n";
    const std::string command = "python3 -c \"" + script + "\" '" + path + "' '" + out + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::istringstream lines(ReadAll(out));
    std::vector<std::string> classes;
    PointsData read;
    std::string x, y, cls, line;
    for (std::size_t row = 0; std::getline(lines, line); ++row) {
      std::istringstream fields(line);
      cls.clear();
      fields >> x >> y >> cls;
      const PlanePoint p{std::strtod(x.c_str(), nullptr), std::strtod(y.c_str(), nullptr)};
      if (row < 4)
        read.training.push_back(p);
      else
        read.tests.push_back(p);
      classes.push_back(cls);
    }
    EXPECT_TRUE(SamePoints(read, data));
    EXPECT_EQ(classes, (std::vector<std::string>{"1", "1", "2", "2", "", ""}));
  }
}

// Runs `trigger` while a timer waits for the file dialog `name` to come up modal, types `path`
// into it and accepts it. False if the dialog never came up, or if whatever was modal stayed
// (then it is rejected, so that the test goes on).
bool ChooseInFileDialog(const char* name, const std::string& path,
                        const std::function<void()>& trigger) {
  bool seen = false;
  bool stuck = false;
  int polls = 0;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (++polls > 250 && modal != nullptr) {
      stuck = true;
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
      return;
    }
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (dialog == nullptr || dialog->objectName() != name) return;
    seen = true;
    // Typed into its file name field, as a user does (selectFile leaves a focused field alone).
    auto* field = dialog->findChild<QLineEdit*>("fileNameEdit");
    if (field == nullptr) return;
    field->setText(QString::fromStdString(path));
    static_cast<QDialog*>(dialog)->accept();  // public there, QFileDialog's own checks run
  });
  poll.start();
  trigger();
  poll.stop();
  return seen && !stuck;
}

TEST_F(DataWindow, CtrlOAndCtrlSThroughTheFileDialogs) {
  rt::testing::BoxRecorder boxes;
  auto form = NewWindow();
  rt::testing::Activate(form.get());
  const GoodFile& file = kGoodFiles[1];
  const std::string in = Write("in.csv", file.bytes);
  EXPECT_TRUE(ChooseInFileDialog("OpenDataDialog", in,
                                 [] { rt::testing::Key(Qt::Key_O, Qt::ControlModifier); }));
  EXPECT_TRUE(SamePoints(PointsOf(*form), file.data));
  EXPECT_EQ(rt::Text(Edit(*form, 1)), "0.5");

  const std::string out = folder.filePath("out.csv").toStdString();
  rt::testing::Activate(form.get());  // back from the dialog
  EXPECT_TRUE(ChooseInFileDialog("SaveDataDialog", out,
                                 [] { rt::testing::Key(Qt::Key_S, Qt::ControlModifier); }));
  EXPECT_EQ(ReadAll(out), form->SaveData());
  EXPECT_TRUE(SamePoints(Accepted(ReadAll(out)), file.data));
  EXPECT_TRUE(boxes.Texts().empty());
}

void Drop(QWidget* target, const std::string& path) {
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
  const QPoint at = target->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
}

TEST_F(DataWindow, FileDroppedOnTheWindowOrOnAFieldOpens) {
  rt::testing::BoxRecorder boxes;
  auto form = NewWindow();
  Drop(form.get(), Write("commas.csv", kGoodFiles[0].bytes));
  EXPECT_EQ(Find<rt::Memo>(form.get(), "Memo1")->Lines(),
            std::vector<std::string>{"y=-(0+8x)/(8)"});
  EXPECT_EQ(form->State().Tests.size(), 3u);

  const std::string other = Write("fractions.csv", kGoodFiles[1].bytes);
  Drop(Edit(*form, 3), other);
  EXPECT_EQ(Find<rt::Memo>(form.get(), "Memo1")->Lines(),
            std::vector<std::string>{"y=-(1+10x)/(14+20x)"});
  EXPECT_EQ(rt::Text(Edit(*form, 3)), "1");  // the point, not the file's name
  EXPECT_TRUE(boxes.Texts().empty());

  const Shown before = Look(*form);
  const std::string bad = Write("bad.csv", "1;1;1\n2;abc;1\n");
  Drop(Edit(*form, 9), bad);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{Message(bad, 2, 2, "«abc» — не число")});
  ExpectSame(Look(*form), before);
}

// The command line as the program's main reads it: a good file is checked and opened once the
// window shows; a bad one ends the program with its message and status 2, before any window.
TEST_F(DataWindow, FileOnTheCommandLine) {
  const rt::CommandLine offer{.summary = "Potentials.", .checkData = [](const std::string& path) {
                                return rt::CheckDataFile(path, &TForm1::CheckData);
                              }};
  const std::string good = Write("good.csv", kGoodFiles[0].bytes);
  const rt::CommandLineResult started =
      rt::ReadCommandLine({"potentials", QString::fromStdString(good)}, offer);
  EXPECT_TRUE(started.start);
  EXPECT_EQ(started.options.dataFile, good);

  const std::string bad = Write("bad.csv", "x;y;класс\n1;1;1\n2\n");
  const rt::CommandLineResult refused =
      rt::ReadCommandLine({"potentials", QString::fromStdString(bad)}, offer);
  EXPECT_FALSE(refused.start);
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(refused.err,
            Message(bad, 3, 2, "строка короче, чем нужно: полей 1, а нужно 2 или 3") + "\n");
  EXPECT_TRUE(refused.out.empty());

  const rt::CommandLineResult help = rt::ReadCommandLine({"potentials", "--help"}, offer);
  EXPECT_NE(help.out.find("Usage: potentials [options] [file]"), std::string::npos) << help.out;

  // The program itself, with no display to open a window on.
  const std::string err = folder.filePath("err.txt").toStdString();
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                              std::string(POTENTIALS_EXECUTABLE) + "' '" + bad + "' 2>'" + err +
                              "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_EQ(ReadAll(err), refused.err);
}

}  // namespace

namespace {

// A file of 3 + 2 training points: the line under the fields names it, the press keeps the set
// until a field is edited, Ctrl+S saves every point; a window that opened no such file has no
// such line.
TEST_F(DataWindow, LargerSetIsNamedKeptSavedAndDroppedByAnEdit) {
  rt::testing::BoxRecorder boxes;
  auto plain = NewWindow();
  EXPECT_EQ(plain->findChild<QLabel*>("SetLine"), nullptr);

  auto form = NewWindow();
  form->show();
  rt::OpenDataFile(form.get(),
                   Write("five.csv", "x;y;класс\n-1;-1;2\n1;1;1\n2;2;1\n3;1;1\n-2;-3;2\n4;4\n"));
  EXPECT_TRUE(boxes.Texts().empty());
  auto* line = form->findChild<QLabel*>("SetLine");
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->isVisible());
  const std::string said = "Обучающая выборка из файла «five.csv»: 3 и 2 точки";
  EXPECT_EQ(line->text().toStdString(), said);
  EXPECT_EQ(line->accessibleName().toStdString(), said);
  EXPECT_EQ(form->State().Training.Set.size(), 5u);
  // The fields show the first two points of each class.
  EXPECT_EQ(rt::Text(Edit(*form, 3)), "2");
  EXPECT_EQ(rt::Text(Edit(*form, 7)), "-2");
  // Start, 5 presentations a pass, the verdict, the test point.
  EXPECT_EQ(form->State().Course->size(),
            static_cast<std::size_t>(3 + 5 * form->State().Training.PassCount));
  EXPECT_EQ(form->SaveData(),
            "x,y,класс\r\n1,1,1\r\n2,2,1\r\n3,1,1\r\n-1,-1,2\r\n-2,-3,2\r\n4,4,\r\n");

  // A press with the fields as shown trains on the set again.
  (void)form->Button1Click();
  EXPECT_EQ(form->State().Training.Set.size(), 5u);
  EXPECT_TRUE(line->isVisible());

  QLineEdit* x1 = Edit(*form, 1);
  // Typed at the end, as a key press does.
  QKeyEvent key(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, "0");
  QCoreApplication::sendEvent(x1, &key);
  EXPECT_TRUE(form->State().Training.Set.empty());
  EXPECT_FALSE(line->isVisible());
  (void)form->Button1Click();
  EXPECT_EQ(form->State().Course->Points().size(), 4u);
  EXPECT_EQ(form->State().Training.Points[1].x, 10);
}

}  // namespace
