// The window's data files: opening and saving tables through the file dialogs, drops and the
// command line, round trips, bad files that change nothing, and named objects.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/numtext.h"
#include "form.h"
#include "hierarchy.h"
#include "qt/command_line.h"
#include "qt/data_files.h"
#include "qt/grid.h"
#include "qt/paint_area.h"
#include "table_files.h"
#include "testing/picture_testing.h"
#include "testing/window_testing.h"

namespace {

using rt::testing::Find;

// All a user can see or save of the window's table and its last build.
struct Shown {
  int count = 0;
  int listRow = -1;
  int rows = 0, columns = 0;
  std::vector<std::string> cells;
  std::vector<std::string> names;
  bool maximum = true;
  QImage picture;
  std::string description;
  friend bool operator==(const Shown&, const Shown&) = default;
};

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DataWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::testing::App();
    ASSERT_TRUE(dir_.isValid());
    form_ = NewForm();
  }
  void TearDown() override { rt::SetDecimalSeparator('.'); }

  static std::unique_ptr<TForm1> NewForm() {
    auto form = std::make_unique<TForm1>(std::make_unique<rt::SeededRandom>(7));
    form->show();
    return form;
  }
  std::string WriteFile(const std::string& name, const std::string& bytes) {
    const std::string path = dir_.filePath(QString::fromStdString(name)).toStdString();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  rt::StringGrid* Grid(TForm1* form) { return Find<rt::StringGrid>(form, "StringGrid1"); }
  rt::PaintBox* Picture(TForm1* form) { return Find<rt::PaintBox>(form, "PaintBox1"); }
  void Build(TForm1* form) { rt::testing::Click(Find<QPushButton>(form, "Button1")); }
  void Choose(TForm1* form, int count) {
    Find<QListWidget>(form, "ListBox1")->setCurrentRow(count - 2);
  }
  Shown Show(TForm1* form) {
    Shown s;
    s.count = form->State().ObjectCount;
    s.listRow = Find<QListWidget>(form, "ListBox1")->currentRow();
    s.rows = Grid(form)->rowCount();
    s.columns = Grid(form)->columnCount();
    for (int row = 0; row < s.rows; ++row)
      for (int column = 0; column < s.columns; ++column)
        s.cells.push_back(Grid(form)->Cell(column, row));
    s.names = form->State().names;
    s.maximum = Find<QRadioButton>(form, "RadioButton1")->isChecked();
    s.picture = Picture(form)->image();
    s.description = rt::testing::AccessibleText(Picture(form), QAccessible::Description);
    return s;
  }
  // The texts of the grid's n x n cells, row by row.
  hiergroup::GridTexts Cells(TForm1* form) {
    const int n = form->State().ObjectCount;
    hiergroup::GridTexts cells(static_cast<std::size_t>(n));
    for (int row = 0; row < n; ++row)
      for (int column = 0; column < n; ++column)
        cells[static_cast<std::size_t>(row)].push_back(Grid(form)->Cell(column, row));
    return cells;
  }

  QTemporaryDir dir_;
  std::unique_ptr<TForm1> form_;
};

class GoodFileRoundTrip : public DataWindowTest,
                          public ::testing::WithParamInterface<hiergroup::GoodFile> {};

// Open, build under both criteria, save; the saved file opened in a new window shows the same
// table and builds the same pictures. Under either decimal separator of the user.
TEST_P(GoodFileRoundTrip, OpensAsTypedAndSavesTheSameTable) {
  const hiergroup::GoodFile& file = GetParam();
  const std::string path = WriteFile("table.csv", file.bytes);
  for (const char separator : {'.', ','}) {
    SCOPED_TRACE(std::string("user's decimal separator ") + separator);
    rt::SetDecimalSeparator(separator);
    // What the window shows after a build under each criterion, with the boxes the build shows
    // (some tables fail the check).
    const auto built = [&](TForm1* form) {
      std::vector<std::pair<Shown, std::vector<std::string>>> shown;
      for (const char* criterion : {"RadioButton2", "RadioButton1"}) {
        rt::testing::BoxRecorder boxes;
        Find<QRadioButton>(form, criterion)->setChecked(true);
        Build(form);
        shown.emplace_back(Show(form), boxes.Texts());
      }
      return shown;
    };

    auto first = NewForm();
    const Shown before = Show(first.get());
    rt::testing::BoxRecorder boxes;
    rt::OpenDataFile(first.get(), path);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
    const Shown opened = Show(first.get());
    const int n = static_cast<int>(file.cells.size());
    EXPECT_EQ(opened.count, n);
    EXPECT_EQ(opened.listRow, n - 2);
    EXPECT_EQ(opened.rows, n);
    EXPECT_EQ(Cells(first.get()),
              separator == '.' ? file.cells : hiergroup::WithDecimalComma(file.cells));
    EXPECT_EQ(opened.names, file.names);
    // Nothing is built by opening.
    EXPECT_EQ(opened.picture, before.picture);
    EXPECT_EQ(opened.description, before.description);
    const auto firstBuilt = built(first.get());

    const std::string saved = first->SaveData();
    const std::string again = WriteFile("saved.csv", saved);
    auto second = NewForm();
    rt::OpenDataFile(second.get(), again);
    EXPECT_EQ(Show(second.get()).cells, opened.cells);
    EXPECT_EQ(built(second.get()), firstBuilt);
    EXPECT_EQ(second->SaveData(), saved);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, GoodFileRoundTrip, ::testing::ValuesIn(hiergroup::GoodFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

// Python's csv module, an independent reader, reads a saved file (in a Russian locale:
// semicolons, decimal commas, names that need quotes) to the same names and values.
TEST_F(DataWindowTest, SavedFileReadsInPythonsCsvModuleToTheSameValues) {
  rt::SetDecimalSeparator(',');
  const std::string path =
      WriteFile("cities.csv",
                "\"Нижний Новгород; Волга\";\"Пункт \"\"А\"\"\";Клин\n0;2,5;1e-3\n2,5;0;12345,678\n"
                "0,001;12345,678;0\n");
  rt::OpenDataFile(form_.get(), path);
  const std::string saved = WriteFile("saved.csv", form_->SaveData());

  const char* script = R"(
import csv, json, sys
with open(sys.argv[1], encoding='utf-8', newline='') as f:
    rows = list(csv.reader(f, delimiter=';'))
print(json.dumps({'names': rows[0],
                  'values': [[float(v.replace(',', '.')).hex() for v in row] for row in rows[1:]]}))
)";
  QProcess python;
  python.start("python3", {"-c", script, QString::fromStdString(saved)});
  if (!python.waitForStarted()) GTEST_SKIP() << "no python3";
  ASSERT_TRUE(python.waitForFinished(30000));
  ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  const QJsonObject read = QJsonDocument::fromJson(python.readAllStandardOutput()).object();

  std::vector<std::string> names;
  for (const auto& name : read["names"].toArray()) names.push_back(name.toString().toStdString());
  EXPECT_EQ(names, (std::vector<std::string>{"Нижний Новгород; Волга", "Пункт \"А\"", "Клин"}));
  const QJsonArray rows = read["values"].toArray();
  ASSERT_EQ(rows.size(), 3);
  for (int row = 0; row < 3; ++row) {
    const QJsonArray values = rows[row].toArray();
    ASSERT_EQ(values.size(), 3);
    for (int column = 0; column < 3; ++column) {
      const rt::Real ours = rt::ToReal(rt::StrToFloat(Grid(form_.get())->Cell(column, row)));
      EXPECT_EQ(std::strtod(values[column].toString().toStdString().c_str(), nullptr), ours)
          << row << "," << column;
    }
  }
}

TEST_F(DataWindowTest, SavingWritesTheGridAsItStands) {
  rt::OpenDataFile(form_.get(), WriteFile("t.csv", "A,B\n0,1.5\n1.5,0\n"));
  Grid(form_.get())->SetCell(1, 0, "abc");
  Grid(form_.get())->SetCell(0, 1, "");
  EXPECT_EQ(form_->SaveData(), "A,B\r\n0,abc\r\n,0\r\n");
  // Before any count is chosen the grid is 10 x 10 and empty.
  std::string empty;
  for (int row = 0; row < 10; ++row) empty += ",,,,,,,,,\r\n";
  EXPECT_EQ(NewForm()->SaveData(), empty);
}

struct BadFile {
  const char* name;
  std::string bytes;
  // The message after "Не удалось открыть файл «path»: ".
  const char* why;
};

// Every kind of file that cannot be opened: one message naming the file, the line, the column
// and why; the table, the names, the count, the criterion and the picture stay as they were.
TEST_F(DataWindowTest, BadFilesSayWhereAndWhyAndChangeNothing) {
  rt::OpenDataFile(form_.get(),
                   WriteFile("good.csv", "Москва;Тверь;Клин\n0;2,5;1\n2,5;0;3\n1;3;0\n"));
  Find<QRadioButton>(form_.get(), "RadioButton2")->setChecked(true);
  Build(form_.get());
  Grid(form_.get())->SetCell(2, 2, "typed");
  const Shown before = Show(form_.get());
  ASSERT_FALSE(before.names.empty());

  const std::vector<BadFile> files = {
      {"empty.csv", "", "файл пуст."},
      {"latin.csv", "0;1\n1;\xC0\xE1\n", "строка 2, столбец 2: текст не в кодировке UTF-8."},
      {"binary.csv", std::string("0,1\n1,0\x00\x01", 9),
       "строка 2, столбец 2: это не текст, а двоичные данные."},
      {"short.csv", "0,1,2\n1,0\n2,3,0\n",
       "строка 2, столбец 3: строка короче, чем нужно: полей 2, а нужно 3."},
      {"long.csv", "0,1\n1,0,5\n",
       "строка 2, столбец 3: строка длиннее, чем нужно: полей 3, а нужно 2."},
      {"text.csv", "A;B\n0;1\n1;один\n", "строка 3, столбец 2: «один» — не число."},
      {"one.csv", "0\n", "строка 1, столбец 2: объектов 1, а нужно от 2 до 2000."},
      {"too_many.csv",
       [] {
         std::string header = "A";
         for (int i = 1; i <= 2000; ++i) header += ",B";
         return header + "\n";
       }(),
       "строка 1, столбец 2001: объектов 2001, а нужно от 2 до 2000."},
      {"header_only.csv", "A,B\n", "строка 1: таблица не квадратная: строк 0, а столбцов 2."},
      {"ragged.csv", "name;a;b\nx;1;2\ny;3\n",
       "строка 3, столбец 3: строка короче, чем нужно: полей 2, а нужно 3."},
      {"quote.csv", "0,\"1\n1,0\n", "строка 1, столбец 2: кавычка не закрыта."},
  };
  std::vector<std::pair<std::string, std::string>> opened;  // path, the message after the path
  for (const BadFile& file : files) opened.emplace_back(WriteFile(file.name, file.bytes), file.why);
  opened.emplace_back(dir_.filePath("missing.csv").toStdString(), "такого файла нет.");
  opened.emplace_back(dir_.path().toStdString(), "это папка, а не файл.");
  const std::string big = dir_.filePath("big.csv").toStdString();
  std::filesystem::resize_file(WriteFile("big.csv", "0,1\n1,0\n"), rt::csv::kMaxFileBytes + 1);
  opened.emplace_back(big, "файл больше 16 МиБ.");
  // Whoever may read every file (root) is never refused.
  if (geteuid() != 0) {
    const std::string locked = WriteFile("locked.csv", "0,1\n1,0\n");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    opened.emplace_back(locked, "нет прав на чтение.");
  }

  for (const auto& [path, why] : opened) {
    rt::testing::BoxRecorder boxes;
    rt::OpenDataFile(form_.get(), path);
    ASSERT_EQ(boxes.Boxes().size(), 1u) << path;
    EXPECT_EQ(boxes.Boxes().front().kind, rt::ShownBox::Kind::Message);
    EXPECT_EQ(boxes.Texts().front(), "Не удалось открыть файл «" + path + "»: " + why);
    EXPECT_EQ(Show(form_.get()), before) << path;
  }
}

TEST_F(DataWindowTest, BadFileMessageComesInARealModalBox) {
  const std::string path = WriteFile("bad.csv", "0,1\n1,x\n");
  const auto box = rt::testing::AcceptModalBox([&] { rt::OpenDataFile(form_.get(), path); });
  EXPECT_EQ(box.text,
            "Не удалось открыть файл «" + path + "»: строка 2, столбец 2: «x» — не число.");
  EXPECT_FALSE(box.hasErrorIcon);
}

// Answers the file dialog `name` once it is up: checks its filter, types `path` into its name
// field and presses its accept button. A dialog without them is cancelled, so that the test
// fails instead of waiting for ever.
void AnswerFileDialog(const QString& name, const QString& path) {
  auto* poll = new QTimer;
  poll->setInterval(20);
  QObject::connect(poll, &QTimer::timeout, [=] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || dialog->objectName() != name) return;
    poll->stop();
    poll->deleteLater();
    EXPECT_EQ(dialog->nameFilters(), QStringList{"Данные CSV (*.csv)"});
    auto* nameEdit = dialog->findChild<QLineEdit*>("fileNameEdit");
    auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
    if (nameEdit == nullptr || buttons == nullptr) {
      ADD_FAILURE() << "the file dialog lacks its name field or its buttons";
      dialog->reject();
      return;
    }
    nameEdit->setFocus();
    nameEdit->setText(path);
    const auto accept = dialog->acceptMode() == QFileDialog::AcceptOpen ? QDialogButtonBox::Open
                                                                        : QDialogButtonBox::Save;
    buttons->button(accept)->click();
  });
  poll->start();
}

TEST_F(DataWindowTest, CtrlOAndCtrlSGoThroughTheFileDialogs) {
  const std::string path = WriteFile("cities.csv", "Москва,Тверь\n0,167.5\n167.5,0\n");
  // Ctrl and the key, to the window that is active again once a dialog has closed.
  const auto Press = [this](Qt::Key key) {
    rt::testing::Activate(form_.get());
    rt::testing::Key(key, Qt::ControlModifier);
  };
  rt::testing::BoxRecorder boxes;
  AnswerFileDialog("OpenDataDialog", QString::fromStdString(path));
  Press(Qt::Key_O);
  EXPECT_EQ(form_->State().ObjectCount, 2);
  EXPECT_EQ(Grid(form_.get())->Cell(1, 0), "167.5");
  EXPECT_EQ(form_->State().names, (std::vector<std::string>{"Москва", "Тверь"}));

  Grid(form_.get())->SetCell(1, 0, "5");
  const QString saved = dir_.filePath("saved.csv");
  AnswerFileDialog("SaveDataDialog", saved);
  Press(Qt::Key_S);
  EXPECT_EQ(ReadBytes(saved.toStdString()), "Москва,Тверь\r\n0,5\r\n167.5,0\r\n");

  // The folder takes the file's name (with the dialog's ".csv"), but the new copy that replaces
  // it does not fit beside it.
  const QString tooLong = dir_.filePath(QString(250, 'a'));
  AnswerFileDialog("SaveDataDialog", tooLong);
  Press(Qt::Key_S);
  EXPECT_EQ(boxes.Texts(),
            std::vector<std::string>{"Не удалось сохранить файл «" + tooLong.toStdString() +
                                     ".csv»: слишком длинное имя файла."});
}

// A drag of a file, as the desktop delivers it to `target` at its middle.
void DropFile(QWidget* target, const std::string& path) {
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
  const QPoint at = target->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  EXPECT_TRUE(drop.isAccepted());
}

TEST_F(DataWindowTest, AFileDroppedOnTheWindowOrTheGridOpens) {
  const std::string two = WriteFile("two.csv", "0;4\n4;0\n");
  const std::string three = WriteFile("three.csv", "0;1;2\n1;0;3\n2;3;0\n");
  DropFile(form_.get(), two);
  EXPECT_EQ(form_->State().ObjectCount, 2);
  DropFile(Picture(form_.get()), three);
  EXPECT_EQ(form_->State().ObjectCount, 3);
  DropFile(Grid(form_.get())->viewport(), two);
  EXPECT_EQ(form_->State().ObjectCount, 2);
  EXPECT_EQ(Grid(form_.get())->Cell(1, 0), "4");

  // Onto a cell being typed into: the file's table wins over the typing, and no file name is
  // typed into the cell.
  rt::testing::Activate(form_.get());
  rt::StringGrid* grid = Grid(form_.get());
  grid->setCurrentCell(0, 1);
  grid->editItem(grid->item(0, 1));
  auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
  ASSERT_NE(editor, nullptr);
  editor->setText("99");
  DropFile(editor, three);
  Find<QWidget>(form_.get(), "ListBox1")->setFocus();
  QCoreApplication::processEvents();
  EXPECT_FALSE(grid->Editing());
  EXPECT_EQ(Cells(form_.get()),
            (hiergroup::GridTexts{{"0", "1", "2"}, {"1", "0", "3"}, {"2", "3", "0"}}));
}

TEST_F(DataWindowTest, TheCommandLineChecksTheFileBeforeAnyWindow) {
  const std::string good = WriteFile("good.csv", "0,1\n1,0\n");
  const std::string bad = WriteFile("bad.csv", "A,B\n");
  const std::string why = "Не удалось открыть файл «" + bad +
                          "»: строка 1: таблица не квадратная: строк 0, а столбцов 2.";
  // What rt::RunProgram offers for a window with CheckData.
  const rt::CommandLine offer{
      .summary = "", .seed = true, .checkData = [](const std::string& path) {
        return rt::CheckDataFile(path, &TForm1::CheckData);
      }};
  const rt::CommandLineResult opened =
      rt::ReadCommandLine({"hiergroup", QString::fromStdString(good)}, offer);
  EXPECT_TRUE(opened.start);
  EXPECT_EQ(opened.options.dataFile, good);
  const rt::CommandLineResult refused =
      rt::ReadCommandLine({"hiergroup", QString::fromStdString(bad)}, offer);
  EXPECT_FALSE(refused.start);
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(refused.err, why + "\n");
  EXPECT_EQ(TForm1::CheckData("0,1\n1,0\n"), std::nullopt);

  // The program itself, with no display at all.
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(name);
  program.setProcessEnvironment(environment);
  program.start(HIERGROUP_EXECUTABLE, {QString::fromStdString(bad)});
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitCode(), 2);
  EXPECT_EQ(program.readAllStandardError().toStdString(), why + "\n");
  EXPECT_EQ(program.readAllStandardOutput().toStdString(), "");
}

// Names label the leaves, cut to the space of each, and are read whole in the picture's
// description; they stay with the table until another number of objects is chosen.
TEST_F(DataWindowTest, NamesLabelTheLeavesUntilAnotherCountIsChosen) {
  std::string names, rows;
  for (int i = 1; i <= 10; ++i)
    names += (i > 1 ? ";" : "") + std::string("Город номер ") + std::to_string(i);
  for (int i = 1; i <= 10; ++i) {
    for (int j = 1; j <= 10; ++j) rows += (j > 1 ? ";" : "") + std::to_string(i == j ? 0 : i + j);
    rows += "\n";
  }
  rt::OpenDataFile(form_.get(), WriteFile("ten.csv", names + "\n" + rows));
  Find<QRadioButton>(form_.get(), "RadioButton2")->setChecked(true);
  rt::testing::BoxRecorder boxes;
  Build(form_.get());
  const std::string description = Show(form_.get()).description;
  EXPECT_EQ(description.find("Город номер 1 и Город номер 2 на уровне 3; "),
            description.find(": ") + 2)
      << description;

  // Every label is cut, ends before the next leaf's line and is one of the names.
  const QFontMetrics metrics(Picture(form_.get())->TextFont());
  std::vector<std::pair<int, QString>> labels;
  for (const rt::CanvasOp& op : Picture(form_.get())->Record().Ops())
    if (op.kind == rt::CanvasOp::Kind::TextOut && op.v[1] == 322)
      labels.emplace_back(op.v[0], QString::fromStdString(op.text));
  ASSERT_EQ(labels.size(), 10u);
  std::sort(labels.begin(), labels.end());
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const auto& [x, text] = labels[i];
    // The next leaf's line stands 5 pixels left of its label.
    const int end = i + 1 < labels.size() ? labels[i + 1].first - 5 : 450;
    EXPECT_LT(x + metrics.horizontalAdvance(text), end) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QChar(0x2026))) << text.toStdString();
    EXPECT_TRUE(QString("Город номер").startsWith(text.chopped(1))) << text.toStdString();
  }

  // The random fill keeps the objects and so their names; a count of its own drops them.
  rt::testing::Click(Find<QPushButton>(form_.get(), "Button2"));
  EXPECT_EQ(form_->State().names.size(), 10u);
  Choose(form_.get(), 9);
  Choose(form_.get(), 10);
  EXPECT_TRUE(form_->State().names.empty());
  rt::testing::Click(Find<QPushButton>(form_.get(), "Button2"));
  Build(form_.get());
  EXPECT_EQ(Show(form_.get()).description.find("Город"), std::string::npos);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
}

// Road distances between five towns opened from a file: the axis reads under both criteria
// (labels a label's height apart, inside the picture; every line inside the area), and the
// saved SVG shows it. Choosing a count returns to typing: the same table typed draws the axis
// it always has, one label per unit under Минимум.
TEST_F(DataWindowTest, AnOpenedTableGetsTheAxisThatReadsUntilACountIsChosen) {
  rt::OpenDataFile(form_.get(), WriteFile("towns.csv",
                                          "A;B;C;D;E\n0;45;120;200;160\n"
                                          "45;0;95;180;150\n120;95;0;110;70\n"
                                          "200;180;110;0;60\n160;150;70;60;0\n"));
  ASSERT_TRUE(form_->State().opened);
  const auto axisLabels = [&] {
    std::vector<int> tops;
    for (const rt::CanvasOp& op : Picture(form_.get())->Record().Ops()) {
      if (op.kind == rt::CanvasOp::Kind::TextOut && op.v[0] == 15) tops.push_back(op.v[1]);
      if (op.kind == rt::CanvasOp::Kind::MoveTo || op.kind == rt::CanvasOp::Kind::LineTo) {
        EXPECT_GE(op.v[1], 0);
        EXPECT_LE(op.v[1], hiergroup::kBaseline);
      }
    }
    std::sort(tops.begin(), tops.end());
    return tops;
  };
  rt::testing::BoxRecorder boxes;
  for (const char* criterion : {"RadioButton2", "RadioButton1"}) {
    SCOPED_TRACE(criterion);
    Find<QRadioButton>(form_.get(), criterion)->setChecked(true);
    Build(form_.get());
    const std::vector<int> tops = axisLabels();
    ASSERT_GE(tops.size(), 3u);
    EXPECT_GE(tops.front(), 0);
    EXPECT_LE(tops.back() + 13, hiergroup::kAreaHeight);
    for (std::size_t k = 1; k < tops.size(); ++k) EXPECT_GE(tops[k] - tops[k - 1], 13);
    EXPECT_TRUE(rt::testing::SvgShowsTheScreenPicture(*Picture(form_.get())));
  }
  const hiergroup::GridTexts towns = Cells(form_.get());
  Choose(form_.get(), 4);
  Choose(form_.get(), 5);
  EXPECT_FALSE(form_->State().opened);
  for (int row = 0; row < 5; ++row)
    for (int column = 0; column < 5; ++column)
      Grid(form_.get())
          ->SetCell(column, row,
                    towns[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
  Find<QRadioButton>(form_.get(), "RadioButton2")->setChecked(true);
  Build(form_.get());
  EXPECT_EQ(axisLabels().size(), 111u);  // 0 to 110
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
}

// A table of n objects whose values are the objects' distances on a line with repeats, with
// names o1 .. on.
std::string LargeTableFile(int n) {
  std::string bytes = "o1";
  for (int i = 2; i <= n; ++i) bytes += ";o" + std::to_string(i);
  bytes += "\n";
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      if (j > 1) bytes += ';';
      bytes += std::to_string(std::abs(i % 97 - j % 97) + (i == j ? 0 : 1));
    }
    bytes += "\n";
  }
  return bytes;
}

// A table beyond what can be typed opens into a grid of its own holding its numbers: the count
// list reaches its count, the build groups it as the core does from the same numbers, and
// choosing a count returns to typing. 2 001 objects are refused, by the window and on the
// command line.
TEST_F(DataWindowTest, ALargeTableOpensIntoItsOwnGridUntilACountIsChosen) {
#ifdef __SANITIZE_ADDRESS__
  const int n = 60;
#else
  const int n = 2000;
#endif
  rt::OpenDataFile(form_.get(), WriteFile("large.csv", LargeTableFile(n)));
  auto* list = Find<QListWidget>(form_.get(), "ListBox1");
  auto* large = Find<QTableView>(form_.get(), "LargeGrid");
  EXPECT_EQ(form_->State().ObjectCount, n);
  EXPECT_EQ(list->count(), 10);
  EXPECT_EQ(list->currentItem()->text(), QString::number(n));
  EXPECT_TRUE(large->isVisible());
  EXPECT_FALSE(Grid(form_.get())->isVisible());
  EXPECT_EQ(large->model()->rowCount(), n);
  EXPECT_EQ(large->model()->columnCount(), n);
  EXPECT_EQ(large->model()->index(0, 2).data().toString(), "3");
  // A cell edits as in the typed grid.
  large->model()->setData(large->model()->index(0, 1), "1,0", Qt::EditRole);
  EXPECT_EQ(large->model()->index(0, 1).data().toString(), "1,0");
  large->model()->setData(large->model()->index(0, 1), "2", Qt::EditRole);

  // A screen reader names it after the label over it.
  EXPECT_EQ(rt::testing::AccessibleText(large), "Расстояния между объектами");

  rt::testing::BoxRecorder boxes;
  Find<QRadioButton>(form_.get(), "RadioButton2")->setChecked(true);
  // Enter on a cell builds, as in the typed grid.
  large->setFocus();
  QTest::keyClick(large, Qt::Key_Return);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
  EXPECT_FALSE(Picture(form_.get())->Record().Ops().empty());
  const std::string description = Show(form_.get()).description;
  // So many leaves are named in their order on the picture: every object once.
  EXPECT_TRUE(description.starts_with("Критерий Минимум; листья слева направо: o"))
      << description.substr(0, 200);
  for (const int object : {1, n / 2, n}) {
    const std::string name = " o" + std::to_string(object);
    EXPECT_TRUE(description.find(name + ",") != std::string::npos ||
                description.find(name + ";") != std::string::npos)
        << object;
  }

  Choose(form_.get(), 5);
  EXPECT_EQ(form_->State().ObjectCount, 5);
  EXPECT_EQ(list->count(), 9);
  EXPECT_FALSE(large->isVisible());
  EXPECT_TRUE(Grid(form_.get())->isVisible());
  EXPECT_TRUE(form_->State().names.empty());

  // 2 001 objects: one message, nothing changes; the command line refuses with status 2.
  const std::string tooMany = WriteFile("too_many.csv", LargeTableFile(2001).substr(0, 20000));
  const Shown before = Show(form_.get());
  {
    rt::testing::BoxRecorder refused;
    rt::OpenDataFile(form_.get(), tooMany);
    EXPECT_EQ(refused.Texts(), std::vector<std::string>{"Не удалось открыть файл «" + tooMany +
                                                        "»: строка 1, столбец 2001: объектов "
                                                        "2001, а нужно от 2 до 2000."});
  }
  EXPECT_EQ(Show(form_.get()), before);
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(name);
  program.setProcessEnvironment(environment);
  program.start(HIERGROUP_EXECUTABLE, {QString::fromStdString(tooMany)});
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitCode(), 2);
}

// A table of measured features opens with "Минимум" chosen, and the picture's description
// says where the distances come from before the merges.
TEST_F(DataWindowTest, AFeatureTableChoosesMinimumAndSaysSo) {
  std::ifstream in(std::string(HIERGROUP_CORPUS_DIR) + "/../fixtures/iris.csv", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  rt::OpenDataFile(form_.get(), WriteFile("iris.csv", bytes));
  EXPECT_EQ(form_->State().ObjectCount, 150);
  EXPECT_EQ(form_->State().features, 4);
  EXPECT_TRUE(Find<QRadioButton>(form_.get(), "RadioButton2")->isChecked());
  rt::testing::BoxRecorder boxes;
  Build(form_.get());
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
  // The two identical flowers, joined first, stand side by side.
  const std::string description = Show(form_.get()).description;
  EXPECT_TRUE(description.starts_with(
      "Расстояния вычислены по 4 признакам (евклидово расстояние). Критерий Минимум; "
      "листья слева направо: "))
      << description.substr(0, 200);
  EXPECT_NE(description.find("Цветок 102 (virginica), Цветок 143 (virginica)"), std::string::npos);
  // A count of its own returns to typing distances.
  Choose(form_.get(), 3);
  EXPECT_EQ(form_->State().features, 0);
}

}  // namespace
