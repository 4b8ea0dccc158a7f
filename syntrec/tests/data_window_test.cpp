// The scene's data file in the window: opening draws the scene as if cleared and placed part by
// part; every good file survives a save and a second opening; a bad file gives its one message
// and changes nothing; Ctrl+O and Ctrl+S through the real file dialogs; files dropped on the
// window and on its controls; the file on the command line.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "core/numtext.h"
#include "form.h"
#include "grammar.h"
#include "qt/command_line.h"
#include "qt/data_files.h"
#include "scene_files.h"
#include "shown.h"
#include "testing/window_testing.h"

namespace {

using rt::testing::Find;
using syntrec::Placement;
using syntrec::testing::Differences;
using syntrec::testing::Shown;
using syntrec::testing::ShownBy;

// The application object must exist before the window is made.
struct WithApp {
  WithApp() {
    rt::testing::App();
    rt::SetProgramTitleFrom("syntrec");
  }
};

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

class DataWindow : public testing::Test, private WithApp {
 protected:
  QRadioButton* Radio(int kind) {
    return Find<QRadioButton>(&form_, ("RadioButton" + std::to_string(kind)).c_str());
  }
  void ClickButton(const char* name) { rt::testing::Click(Find<QPushButton>(&form_, name)); }
  // Checks the kind's radio button and presses on the paint area, as a user places a part.
  static void PlaceByMouse(TForm1& form, int kind, int x, int y) {
    rt::testing::Click(Find<QRadioButton>(&form, ("RadioButton" + std::to_string(kind)).c_str()));
    QTest::mousePress(Find<QWidget>(&form, "PaintBox1"), Qt::LeftButton, Qt::NoModifier,
                      QPoint(x, y));
  }
  // A window with a synthesised spider, an antenna placed over it and a verdict told.
  void Busy() {
    ClickButton("Button3");
    PlaceByMouse(form_, 8, 120, 130);
    rt::testing::BoxRecorder boxes;
    ClickButton("Button2");
  }
  std::string FileWith(const std::string& name, const std::string& text) {
    const std::string path = dir_.filePath(QString::fromStdString(name)).toStdString();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // Opens `path` as the dialog does and says what boxes it showed.
  std::vector<std::string> Open(const std::string& path) {
    rt::testing::BoxRecorder boxes;
    rt::OpenDataFile(&form_, path);
    return boxes.Texts();
  }
  std::vector<Placement> TableParts() {
    std::vector<Placement> parts;
    for (int kind = 1; kind <= syntrec::kKindCount; ++kind) {
      const syntrec::PrimitiveRow& row = form_.State().Table[kind];
      if (row.present != 0) parts.push_back({kind, row.x, row.y});
    }
    return parts;
  }

  TForm1 form_{std::make_unique<rt::SeededRandom>(5)};
  QTemporaryDir dir_;
};

std::vector<Placement> InKindOrder(std::vector<Placement> parts) {
  std::sort(parts.begin(), parts.end(),
            [](const Placement& a, const Placement& b) { return a.kind < b.kind; });
  return parts;
}

TEST_F(DataWindow, OpenedFileShowsTheSceneAsIfClearedAndPlacedPartByPart) {
  Busy();
  EXPECT_EQ(Open(FileWith("spider.csv", syntrec::kSpiderFileText)), std::vector<std::string>{});

  TForm1 byMouse;
  rt::testing::Click(Find<QPushButton>(&byMouse, "Button1"));
  for (const Placement& p : syntrec::kGoodSceneFiles[0].parts)
    PlaceByMouse(byMouse, p.kind, p.x, p.y);
  const Shown opened = ShownBy(form_);
  EXPECT_EQ(Differences(opened, ShownBy(byMouse)), "");
  // The antenna of before is gone, every kind of the file taken, the abdomen's included.
  EXPECT_EQ(opened.buttons, "-------....---------");
  EXPECT_EQ(opened.state.Verdict, "");
  rt::testing::BoxRecorder boxes;
  ClickButton("Button2");
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{syntrec::kRecognisedText});
}

// Open, save, open again: the same window, and the same file once more; under either locale's
// decimal mark, which decides the separator of the save.
TEST_F(DataWindow, EveryGoodFileSurvivesASaveAndASecondOpening) {
  for (const char locale : {'.', ','}) {
    const LocaleSeparator mark(locale);
    for (const syntrec::GoodSceneFile& file : syntrec::kGoodSceneFiles) {
      SCOPED_TRACE(std::string(file.name) + ", locale's mark " + locale);
      Busy();
      ASSERT_EQ(form_.OpenData(file.text), std::nullopt);
      EXPECT_EQ(TableParts(), InKindOrder(file.parts));
      EXPECT_EQ(form_.State().Drawn, file.parts);
      const Shown first = ShownBy(form_);
      const std::string saved = form_.SaveData();
      EXPECT_EQ(saved.substr(0, saved.find('\n') + 1),
                locale == ',' ? "Номер;Примитив;x;y\r\n" : "Номер,Примитив,x,y\r\n");
      Busy();
      ASSERT_EQ(form_.OpenData(saved), std::nullopt);
      EXPECT_EQ(Differences(ShownBy(form_), first), "");
      EXPECT_EQ(form_.SaveData(), saved);
    }
  }
}

TEST_F(DataWindow, BadFileGivesItsMessageAndChangesNothing) {
  Busy();
  const Shown before = ShownBy(form_);
  struct Case {
    std::string path;
    std::string message;  // after «path»
  };
  std::vector<Case> cases;
  for (const syntrec::BadSceneFile& file : syntrec::kBadSceneFiles)
    cases.push_back({FileWith(std::string(file.name) + ".csv", file.text), file.message});
  cases.push_back({dir_.filePath("missing.csv").toStdString(), ": такого файла нет."});
  cases.push_back({dir_.path().toStdString(), ": это папка, а не файл."});
  std::string big = syntrec::kSpiderFileText;
  big.resize(rt::csv::kMaxFileBytes + 1, '\n');
  cases.push_back({FileWith("big.csv", big), ": файл больше 16 МиБ."});
  if (::geteuid() != 0) {  // root reads any file
    const std::string locked = FileWith("locked.csv", syntrec::kSpiderFileText);
    QFile(QString::fromStdString(locked)).setPermissions(QFileDevice::WriteOwner);
    cases.push_back({locked, ": нет прав на чтение."});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(Open(c.path),
              std::vector<std::string>{"Не удалось открыть файл «" + c.path + "»" + c.message});
    EXPECT_EQ(Differences(ShownBy(form_), before), "");
  }
  // Nor were the steps touched: the antenna's placement is the one to undo.
  form_.Undo();
  EXPECT_EQ(form_.State().Table[8].present, 0);
  EXPECT_EQ(form_.State().Table[1].present, 1);
}

// Answers the file dialog named `name` once it is up, from a timer while it is modal: types
// the path into its name field and presses its accepting button.
class DialogAnswer {
 public:
  DialogAnswer(const char* name, const QString& path) {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this, name, path] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || dialog->objectName() != name) return;
      timer_.stop();
      auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
      auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
      if (edit == nullptr || buttons == nullptr) {
        ADD_FAILURE() << "the dialog lacks its name field or buttons";
        dialog->reject();
        return;
      }
      nameFilter_ = dialog->nameFilters().join(";").toStdString();
      edit->setText(path);
      const bool open = dialog->acceptMode() == QFileDialog::AcceptOpen;
      buttons->button(open ? QDialogButtonBox::Open : QDialogButtonBox::Save)->click();
      answered_ = true;
    });
    timer_.start();
  }
  bool Answered() const { return answered_; }
  const std::string& NameFilter() const { return nameFilter_; }

 private:
  QTimer timer_;
  bool answered_ = false;
  std::string nameFilter_;
};

TEST_F(DataWindow, CtrlSSavesAndCtrlOOpensThroughTheFileDialogs) {
  rt::testing::Activate(&form_);
  PlaceByMouse(form_, 1, 200, 400);
  PlaceByMouse(form_, 7, 200, 380);  // over the abdomen
  const Shown placed = ShownBy(form_);
  const QString path = dir_.filePath("сцена.csv");
  {
    DialogAnswer answer("SaveDataDialog", path);
    QTest::keyClick(&form_, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(answer.Answered());
    EXPECT_EQ(answer.NameFilter(), "Данные CSV (*.csv)");
  }
  std::ostringstream file;
  file << std::ifstream(path.toStdString(), std::ios::binary).rdbuf();
  EXPECT_EQ(file.str(),
            "Номер,Примитив,x,y\r\n1,Брюшко,200,400\r\n7,Рисунок на брюшке,200,380\r\n");

  ClickButton("Button3");
  rt::testing::Activate(&form_);  // again, once the dialog has gone
  {
    DialogAnswer answer("OpenDataDialog", path);
    QTest::keyClick(&form_, Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(answer.Answered());
  }
  EXPECT_EQ(Differences(ShownBy(form_), placed), "");
}

// A drag that brings a file: entering is accepted wherever the pointer is, dropping opens it.
bool DropFile(QWidget* target, const std::string& path) {
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  return enter.isAccepted() && drop.isAccepted();
}

TEST_F(DataWindow, FileDroppedOnTheWindowOrAnyControlOpens) {
  const std::string spider = FileWith("spider.csv", syntrec::kSpiderFileText);
  for (const char* target : {"", "RadioButton5", "PaintBox1", "Button2"}) {
    SCOPED_TRACE(target);
    Busy();
    QWidget* widget = *target == '\0' ? &form_ : Find<QWidget>(&form_, target);
    rt::testing::BoxRecorder boxes;
    EXPECT_TRUE(DropFile(widget, spider));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
    EXPECT_EQ(form_.State().Drawn, syntrec::kGoodSceneFiles[0].parts);
  }
  // A bad one dropped says why, as opened from the dialog.
  const Shown before = ShownBy(form_);
  const std::string bad = FileWith("bad.csv", "1;Брюшко;250;400;7\n");
  rt::testing::BoxRecorder boxes;
  EXPECT_TRUE(DropFile(Radio(3), bad));
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{
                               "Не удалось открыть файл «" + bad +
                               "»: строка 1, столбец 5: строка длиннее, чем нужно: полей 5, а "
                               "нужно 4."});
  EXPECT_EQ(Differences(ShownBy(form_), before), "");
}

// The command line as the program's start reads it: a good file starts the window with it, a
// bad one ends the program with its message before any window.
TEST_F(DataWindow, CommandLineFileIsCheckedBeforeTheWindow) {
  const rt::CommandLine offer{
      .summary = "syntrec", .seed = true, .checkData = [](const std::string& path) {
        return rt::CheckDataFile(path, &TForm1::CheckData);
      }};
  const std::string good = FileWith("spider.csv", syntrec::kSpiderFileText);
  const rt::CommandLineResult started =
      rt::ReadCommandLine({"syntrec", QString::fromStdString(good)}, offer);
  EXPECT_TRUE(started.start);
  EXPECT_EQ(started.options.dataFile, good);

  const std::string bad = FileWith("bad.csv", "1,Брюшко,250,400\n1,Брюшко,10,10\n");
  const rt::CommandLineResult refused =
      rt::ReadCommandLine({"syntrec", QString::fromStdString(bad)}, offer);
  EXPECT_FALSE(refused.start);
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "Не удалось открыть файл «" + bad +
                             "»: строка 2, столбец 1: «1» — этот примитив уже есть в строке 1.\n");

  EXPECT_EQ(TForm1::CheckData(syntrec::kSpiderFileText), std::nullopt);
  ASSERT_NE(TForm1::CheckData("21,Хвост,1,2"), std::nullopt);
  EXPECT_EQ(TForm1::CheckData("21,Хвост,1,2")->why,
            "«21» — номер примитива должен быть от 1 до 20");
}

}  // namespace
