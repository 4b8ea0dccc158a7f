// Samples from a file in the window: opening keeps them and names them in a line, every press
// then classifies them with the priors typed, Ctrl+S saves the samples of the last press
// (random or opened) so that they open again, "Случайные выборки" goes back to random ones; a
// bad file gives one message and changes nothing; a file on the command line is checked before
// any window. The picture of an opened press keeps its threshold inside and its axis labels
// apart.
#include <gtest/gtest.h>

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "core/drawing_record.h"
#include "core/numtext.h"
#include "datafile.h"
#include "densities.h"
#include "form.h"
#include "plot.h"
#include "qt/accessibility.h"
#include "qt/command_line.h"
#include "qt/data_files.h"
#include "qt/form_builder.h"
#include "qt/fields.h"
#include "qt/main_window.h"
#include "qt/paint_area.h"
#include "qt/startup.h"
#include "sample_scan.h"
#include "testing/window_testing.h"

namespace {

using namespace probclass;
using rt::testing::Find;

// Heights of two groups, written as a spreadsheet in a Russian locale keeps them: semicolons,
// decimal commas, a header; 120 values of class 1 around 176, 95 of class 2 around 163.
std::string HeightsFile(int n1 = 120, int n2 = 95, double spread2 = 1) {
  std::string text = "класс;рост\n";
  char buffer[64];
  for (int i = 0; i < n1 || i < n2; ++i) {
    for (const int c : {1, 2}) {
      if (i >= (c == 1 ? n1 : n2)) continue;
      const double value =
          c == 1 ? 176 + ((i * 37) % 41 - 20) * 0.5 : 163 + ((i * 29) % 31 - 15) * 0.5 * spread2;
      std::snprintf(buffer, sizeof buffer, "%d;%.2f\n", c, value);
      std::string row = buffer;
      for (char& ch : row) ch = ch == '.' ? ',' : ch;
      text += row;
    }
  }
  return text;
}

Samples Read(const std::string& bytes) {
  auto read = ReadSamplesFile(bytes);
  EXPECT_TRUE(read);
  return read ? *read : Samples{};
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SamplesWindow : public ::testing::Test {
 protected:
  SamplesWindow() {
    rt::testing::App();
    rt::SetProgramTitleFrom("probclass");
    EXPECT_TRUE(folder.isValid());
    form = std::make_unique<TForm1>(std::make_unique<rt::SeededRandom>(7));
    form->show();
  }
  ~SamplesWindow() override { rt::SetDecimalSeparator('.'); }

  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = folder.filePath(QString::fromStdString(name)).toStdString();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  QLineEdit* Edit(const char* name) { return Find<QLineEdit>(form.get(), name); }
  std::string Text(const char* name) { return rt::Text(Edit(name)); }
  void Press(const std::string& p1, const std::string& p2) {
    rt::testing::Type(Edit("Edit1"), p1);
    rt::testing::Type(Edit("Edit2"), p2);
    rt::testing::Click(Find<QPushButton>(form.get(), "Button1"));
  }
  rt::PaintBox* Box() { return Find<rt::PaintBox>(form.get(), "PaintBox1"); }
  QLabel* Line() { return form->findChild<QLabel*>("SamplesLine"); }
  QAction* Action(const char* name) {
    for (QAction* action : form->actions())
      if (action->objectName() == QLatin1String(name)) return action;
    return nullptr;
  }
  // The fields, the picture's description and pixels, the line and the samples kept.
  struct Look {
    std::string text;
    QImage picture;
    bool operator==(const Look&) const = default;
  };
  Look Now() {
    std::string text;
    for (const char* e : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"}) text += Text(e) + "|";
    text += rt::testing::AccessibleText(Box(), QAccessible::Description) + "|";
    if (Line() != nullptr && Line()->isVisible()) text += Line()->text().toStdString();
    text += "|" + form->SaveData();
    text += form->OpenedSamples() ? "|opened" : "|random";
    return {text, Box()->image().copy()};
  }

  QTemporaryDir folder;
  std::unique_ptr<TForm1> form;
};

TEST_F(SamplesWindow, WithoutAFileThereIsNoLineAndNothingToSaveOrLeave) {
  EXPECT_EQ(Line(), nullptr);
  ASSERT_NE(Action("OpenData"), nullptr);
  EXPECT_TRUE(Action("OpenData")->isEnabled());
  EXPECT_FALSE(Action("SaveData")->isEnabled());
  EXPECT_FALSE(Action("RandomSamples")->isEnabled());
  // The menu bar's "Файл" offers all three.
  rt::MainWindow window(std::make_unique<TForm1>());
  auto* file = window.findChild<QMenu*>("FileMenu");
  ASSERT_NE(file, nullptr);
  std::vector<std::string> items;
  for (QAction* action : file->actions())
    if (!action->isSeparator()) items.push_back(action->objectName().toStdString());
  EXPECT_EQ(items, (std::vector<std::string>{"OpenData", "SaveData", "RandomSamples",
                                             "SavePictureAction", "Exit"}));
}

// The line's noun takes the form of the second count.
TEST_F(SamplesWindow, TheLineCountsInTheFormsOfRussian) {
  const struct {
    int n1, n2;
    const char* said;
  } cases[] = {
      {3, 2, "Выборки из файла «counts.csv»: 3 и 2 значения"},
      {5, 21, "Выборки из файла «counts.csv»: 5 и 21 значение"},
      {21, 11, "Выборки из файла «counts.csv»: 21 и 11 значений"},
  };
  for (const auto& c : cases) {
    rt::OpenDataFile(form.get(), Write("counts.csv", HeightsFile(c.n1, c.n2)));
    ASSERT_NE(Line(), nullptr);
    EXPECT_EQ(Line()->text().toStdString(), c.said);
  }
}

// The whole round: open, press, save, open what was saved, back to random, press, save.
TEST_F(SamplesWindow, OpenedSamplesArePressedSavedAndLeft) {
  rt::testing::BoxRecorder boxes;
  const std::string bytes = HeightsFile();
  const Samples samples = Read(bytes);
  rt::OpenDataFile(form.get(), Write("heights.csv", bytes));
  ASSERT_TRUE(form->OpenedSamples());
  EXPECT_EQ(*form->OpenedSamples(), samples);
  ASSERT_NE(Line(), nullptr);
  EXPECT_TRUE(Line()->isVisible());
  const std::string said = "Выборки из файла «heights.csv»: 120 и 95 значений";
  EXPECT_EQ(Line()->text().toStdString(), said);
  EXPECT_EQ(Line()->accessibleName().toStdString(), said);
  EXPECT_TRUE(Action("RandomSamples")->isEnabled());
  // Opening keeps the samples; the picture and the fields wait for the press.
  EXPECT_EQ(Text("Edit3"), "");

  for (const auto& [p1, p2] : {std::pair{"0.5", "0.5"}, {"0.3", "0.7"}, {"1", "0"}}) {
    SCOPED_TRACE(std::string(p1) + " " + p2);
    Press(p1, p2);
    const SampleClassification expected =
        ClassifySamples(rt::StrToFloat(p1), rt::StrToFloat(p2), samples);
    ASSERT_TRUE(expected.Complete());
    EXPECT_EQ(Text("Edit3"), rt::FloatToStr(expected.figures.falseAlarm));
    EXPECT_EQ(Text("Edit4"), rt::FloatToStr(expected.figures.miss));
    EXPECT_EQ(Text("Edit5"), rt::FloatToStr(expected.figures.total));
    EXPECT_EQ(rt::testing::AccessibleText(Box(), QAccessible::Description),
              SamplePictureDescription(expected));
  }
  EXPECT_TRUE(boxes.Texts().empty());

  // Saved in the reader's format, decimal commas with a Russian locale's separator.
  rt::SetDecimalSeparator(',');
  const std::string saved = form->SaveData();
  EXPECT_TRUE(saved.starts_with("класс;значение\r\n1;")) << saved.substr(0, 40);
  EXPECT_EQ(Read(saved), samples);
  rt::SetDecimalSeparator('.');
  const Look before = Now();
  auto again = std::make_unique<TForm1>();
  again->show();
  rt::OpenDataFile(again.get(), Write("saved.csv", saved));
  ASSERT_TRUE(again->OpenedSamples());
  EXPECT_EQ(*again->OpenedSamples(), samples);

  // Back to random samples: the line goes, a press draws random ones again and they are saved.
  Action("RandomSamples")->trigger();
  EXPECT_FALSE(form->OpenedSamples());
  EXPECT_FALSE(Line()->isVisible());
  EXPECT_FALSE(Action("RandomSamples")->isEnabled());
  EXPECT_NE(Now(), before);
  Press("0.5", "0.5");
  rt::SeededRandom same(7);
  const Classification random = Classify(0.5L, 0.5L, same);
  EXPECT_EQ(Text("Edit3"), rt::FloatToStr(random.figures.falseAlarm));
  EXPECT_EQ(random.samples.class1.size(), static_cast<std::size_t>(kSampleSize));
  EXPECT_EQ(Read(form->SaveData()), random.samples);
  EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(SamplesWindow, ARandomPressIsSavedAndOpensAgain) {
  EXPECT_FALSE(Action("SaveData")->isEnabled());
  Press("0.4", "0.6");
  EXPECT_TRUE(Action("SaveData")->isEnabled());
  rt::SeededRandom same(7);
  const Samples drawn = Classify(0.4L, 0.6L, same).samples;
  const std::string saved = form->SaveData();
  EXPECT_EQ(Read(saved), drawn);
  // Rejected priors draw nothing: the samples of the last press stay what Ctrl+S saves.
  rt::testing::BoxRecorder boxes;
  Press("0.6", "0.6");
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{kPriorsRejectedText});
  EXPECT_EQ(form->SaveData(), saved);

  rt::OpenDataFile(form.get(), Write("probclass.csv", saved));
  ASSERT_TRUE(form->OpenedSamples());
  EXPECT_EQ(*form->OpenedSamples(), drawn);
  EXPECT_EQ(Line()->text().toStdString(),
            "Выборки из файла «probclass.csv»: 10000 и 10000 значений");
  Press("0.4", "0.6");
  // Scanned over its own range: close to the random press's figures, not equal to them.
  const SampleClassification opened = ClassifySamples(0.4L, 0.6L, drawn);
  EXPECT_EQ(Text("Edit5"), rt::FloatToStr(opened.figures.total));
  const Classification random = Classify(0.4L, 0.6L, same);
  EXPECT_NEAR(static_cast<double>(opened.figures.total), static_cast<double>(random.figures.total),
              0.01);
}

TEST_F(SamplesWindow, BadFilesChangeNothing) {
  const std::string good = HeightsFile();
  rt::OpenDataFile(form.get(), Write("heights.csv", good));
  Press("0.5", "0.5");
  rt::testing::Type(Edit("Edit1"), "0.2");  // typed, not pressed
  const Look before = Now();
  struct Bad {
    const char* name;
    std::string bytes;
    std::string where;
  };
  const std::vector<Bad> files = {
      {"class3.csv", "1;1\n1;2\n3;4\n2;5\n", "строка 3, столбец 1: «3» — номер класса не 1 и не 2"},
      {"text.csv", "1;1\n1;два\n2;5\n2;6\n", "строка 2, столбец 2: «два» — не число"},
      {"inf.csv", "1;1\n1;inf\n2;5\n2;6\n", "строка 2, столбец 2: «inf» — не число"},
      {"noclass2.csv", "1;1\n1;2\n", "нет значений класса 2"},
      {"equal.csv", "1;7\n1;7\n2;5\n2;6\n", "все значения класса 1 равны"},
  };
  for (const Bad& file : files) {
    SCOPED_TRACE(file.name);
    rt::testing::BoxRecorder boxes;
    const std::string path = Write(file.name, file.bytes);
    rt::OpenDataFile(form.get(), path);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    const std::string message = boxes.Texts()[0];
    EXPECT_TRUE(message.starts_with("Не удалось открыть файл «" + path + "»: ")) << message;
    EXPECT_NE(message.find(file.where), std::string::npos) << message;
    EXPECT_TRUE(Now() == before);
  }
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

TEST_F(SamplesWindow, AFileDroppedOnAFieldOpens) {
  rt::testing::BoxRecorder boxes;
  Drop(Edit("Edit1"), Write("heights %2.csv", HeightsFile()));
  ASSERT_TRUE(form->OpenedSamples());
  EXPECT_EQ(Text("Edit1"), "");  // the samples, not the file's name
  EXPECT_EQ(Line()->text().toStdString(), "Выборки из файла «heights %2.csv»: 120 и 95 значений");
  EXPECT_TRUE(boxes.Texts().empty());
}

// The command line as the program's main reads it, and the program itself with no display.
TEST_F(SamplesWindow, FileOnTheCommandLine) {
  const rt::CommandLine offer{
      .summary = "Probclass.", .seed = true, .checkData = [](const std::string& path) {
        return rt::CheckDataFile(path, &TForm1::CheckData);
      }};
  const std::string good = Write("heights.csv", HeightsFile());
  const rt::CommandLineResult started =
      rt::ReadCommandLine({"probclass", QString::fromStdString(good)}, offer);
  EXPECT_TRUE(started.start);
  EXPECT_EQ(started.options.dataFile, good);

  const std::string bad = Write("bad.csv", "класс;рост\n1;170\n1;abc\n2;160\n2;150\n");
  const rt::CommandLineResult refused =
      rt::ReadCommandLine({"probclass", QString::fromStdString(bad)}, offer);
  EXPECT_FALSE(refused.start);
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(refused.err,
            "Не удалось открыть файл «" + bad + "»: строка 3, столбец 2: «abc» — не число.\n");

  const std::string err = folder.filePath("err.txt").toStdString();
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                              std::string(PROBCLASS_EXECUTABLE) + "' '" + bad + "' 2>'" + err + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_EQ(ReadAll(err), refused.err);
}

// The picture of opened samples as the window draws it: the threshold inside the frame, the
// axis labels (measured in the picture's own font) apart and inside; unequal deviations also
// draw the other crossing, dashed.
TEST_F(SamplesWindow, ThePictureKeepsItsThresholdInsideAndItsLabelsApart) {
  for (const double spread2 : {1.0, 6.0}) {
    SCOPED_TRACE(spread2);
    rt::OpenDataFile(form.get(), Write("heights.csv", HeightsFile(120, 95, spread2)));
    Press("0.5", "0.5");
    const SampleClassification expected = ClassifySamples(0.5L, 0.5L, *form->OpenedSamples());
    const SampleFrame frame = FrameOf(expected);
    const int32_t threshold = frame.Column(expected.scan.threshold);
    EXPECT_GT(threshold, 0);
    EXPECT_LT(threshold, kAreaWidth - 1);
    EXPECT_EQ(expected.scan.otherCrossing.has_value(), spread2 > 1);

    const QFontMetrics metrics(rt::WindowFont());
    int32_t lastRight = 0, labels = 0, greenLines = 0;
    rt::Color pen;
    int32_t penX = 0, penY = 0;
    for (const rt::CanvasOp& op : Box()->Record().Ops()) {
      if (op.kind == rt::CanvasOp::Kind::Pen) pen = op.color;
      if (op.kind == rt::CanvasOp::Kind::LineTo && pen == rt::clGreen && op.v[0] == penX &&
          op.v[1] > penY)
        ++greenLines;
      if (op.kind == rt::CanvasOp::Kind::MoveTo || op.kind == rt::CanvasOp::Kind::LineTo) {
        penX = op.v[0];
        penY = op.v[1];
      }
      if (op.kind != rt::CanvasOp::Kind::TextOut) continue;
      ++labels;
      const int32_t left = op.v[0];
      const int32_t width = metrics.horizontalAdvance(QString::fromStdString(op.text));
      EXPECT_GT(left, 0) << op.text;
      EXPECT_LT(left + width, kAreaWidth - 1) << op.text;
      EXPECT_GT(left, lastRight) << op.text << " overlaps the label before it";
      EXPECT_GE(op.v[1], kSampleAxisRow);
      EXPECT_LE(op.v[1] + metrics.height(), kAreaHeight) << op.text;
      lastRight = left + width;
    }
    EXPECT_GE(labels, 3);
    // One solid line; the other crossing as dashes.
    EXPECT_EQ(greenLines, spread2 > 1 ? 1 + (kSampleAxisRow + 6) / 8 : 1);
  }
}

}  // namespace

namespace {

// Long work shows a progress dialog that can cancel it (here for every size): opening and
// pressing run to the same end as without it; cancelled, they leave the window as it was.
TEST_F(SamplesWindow, ProgressDialogAndCancelling) {
  rt::testing::BoxRecorder boxes;
  const std::string first = Write("first.csv", HeightsFile(40, 30));
  const std::string heights = Write("heights.csv", HeightsFile());
  rt::OpenDataFile(form.get(), first);
  Press("0.5", "0.5");
  form->SetProgressAbove(0);
  const Look before = Now();

  // The dialog as the work shows it, cancelled as soon as it is up.
  const auto cancelling = [this](std::string* label, std::string* button) {
    QTimer::singleShot(0, form.get(), [this, label, button] {
      auto* dialog = form->findChild<QProgressDialog*>("ProgressDialog");
      ASSERT_NE(dialog, nullptr);
      *label = dialog->labelText().toStdString();
      auto* cancel = dialog->findChild<QPushButton*>();
      ASSERT_NE(cancel, nullptr);
      *button = cancel->text().toStdString();
      cancel->click();
    });
  };
  std::string label, button;
  cancelling(&label, &button);
  rt::OpenDataFile(form.get(), heights);
  EXPECT_EQ(label, "Чтение выборок из файла…");
  EXPECT_EQ(button, "Отмена");
  EXPECT_TRUE(Now() == before);

  cancelling(&label, &button);
  Press("0.3", "0.7");
  EXPECT_EQ(label, "Поиск порога по выборкам…");
  EXPECT_EQ(button, "Отмена");
  rt::testing::Type(Edit("Edit1"), "0.5");
  rt::testing::Type(Edit("Edit2"), "0.5");
  EXPECT_TRUE(Now() == before);

  // Not cancelled: the same as without the dialog, and no dialog left behind.
  rt::OpenDataFile(form.get(), heights);
  EXPECT_EQ(*form->OpenedSamples(), Read(HeightsFile()));
  Press("0.3", "0.7");
  EXPECT_EQ(Text("Edit5"),
            rt::FloatToStr(ClassifySamples(0.3L, 0.7L, Read(HeightsFile())).figures.total));
  EXPECT_EQ(form->findChild<QProgressDialog*>("ProgressDialog"), nullptr);
  EXPECT_TRUE(boxes.Texts().empty());
}

}  // namespace
