/*
 * Checks the path from drawing to exported picture: canvas calls reach the screen and a record,
 * and the tests compare the screen image with the SVG, the saved files and the clipboard. The
 * fixture shows a real window with a paint area and text controls; Draw fills the area, and
 * Expected builds the reference image from its pixels. Menu tests need the window active and the
 * right control focused before they send a key. Save dialog tests start a timer first, which
 * answers the modal dialog while the saving call waits for it.
 */
#include "qt/picture_export.h"
#include "qt/picture_menu.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <limits>

#include "core/drawing_record.h"
#include "qt/fields.h"
#include "qt/form_builder.h"
#include "qt/grid.h"
#include "qt/memo.h"
#include "qt/message_box.h"
#include "qt/paint_area.h"
#include "qt/startup.h"
#include "testing/picture_testing.h"
#include "testing/recording_canvas.h"
#include "testing/window_testing.h"

namespace {

using rt::testing::Find;

TEST(DrawingRecord, ReplaysWhatWasDrawnFromTheStateAtRestart) {
  rt::RecordingCanvas screen;
  rt::DrawingRecord record(screen);
  record.SetPenColor(rt::clGreen);
  record.MoveTo(3, 4);
  record.LineTo(5, 6);
  // Cleared here: the pen keeps its colour and position for what follows.
  record.Restart();
  // The screen's log is emptied at the same point as the record, so that both cover the same
  // operations.
  screen.ClearOps();
  record.LineTo(7, 8);
  record.SetBrushColor(rt::clRed);
  record.Ellipse(1, 2, 3, 4);
  record.Arc(1, 2, 3, 4, 5, 6, 7, 8);
  record.TextOut(9, 10, "x1");

  rt::RecordingCanvas replayed;
  record.Replay(replayed);
  // Replay first sets the state held at the restart: the green pen, the white brush that was never
  // changed before it, and (5,6), where the last line ended. The screen's operations since then
  // must follow unchanged.
  std::vector<std::string> expected = {"Pen(0,128,0)", "Brush(255,255,255)", "MoveTo(5,6)"};
  expected.insert(expected.end(), screen.Ops().begin(), screen.Ops().end());
  EXPECT_EQ(replayed.Ops(), expected);
  // LineTo, SetBrushColor, Ellipse, Arc and TextOut; the starting state is kept apart and not
  // counted.
  EXPECT_EQ(record.Ops().size(), 5u);
}

// A curve drawn on a fine grid reaches the screen on that grid, and a replay onto a canvas of
// another grid puts its points on the nearest pixels.
TEST(DrawingRecord, FineCurvesKeepTheScreensGridAndReplayOnAnyGrid) {
  rt::RecordingCanvas screen;
  // Two fine units make one pixel, so the fine point (9,7) lies at pixel position (4.5,3.5).
  screen.SetFineness(2);
  rt::DrawingRecord record(screen);
  EXPECT_EQ(record.Fineness(), 2);
  record.MoveToFine(4, 6);
  record.LineToFine(9, 7);
  EXPECT_EQ(screen.Ops(), (std::vector<std::string>{"MoveToFine(4,6)", "LineToFine(9,7)"}));

  rt::RecordingCanvas sameGrid;
  sameGrid.SetFineness(2);
  record.Replay(sameGrid);
  // The starting position is set by a whole-pixel MoveTo even on a fine canvas; the fine
  // operations then pass through without rounding.
  EXPECT_EQ(sameGrid.Ops(),
            (std::vector<std::string>{"Pen(0,0,0)", "Brush(255,255,255)", "MoveTo(0,0)",
                                      "MoveToFine(4,6)", "LineToFine(9,7)"}));
  rt::RecordingCanvas pixels;
  // This canvas keeps its default grid of whole pixels, so fine coordinates are halved: (4,6)
  // becomes (2,3) exactly, while (9,7) has to be rounded.
  record.Replay(pixels);
  // 9 / 2 and 7 / 2 round half to even.
  EXPECT_EQ(pixels.Ops(), (std::vector<std::string>{"Pen(0,0,0)", "Brush(255,255,255)",
                                                    "MoveTo(0,0)", "MoveTo(2,3)", "LineTo(4,4)"}));
}

// A window with the controls that keep their own Ctrl+C, a button, and a paint area on a
// bevel, as the programs have them.
class PictureWindow : public ::testing::Test {
 protected:
  PictureWindow() {
    rt::SetProgramTitleFrom("probclass");
    rt::SetupForm(&form, "Окно", 400, 300);
    edit = rt::MakeEdit(&form, "Edit1", {10, 10, 100, 21});
    memo = rt::MakeMemo(&form, "Memo1", {120, 10, 100, 40});
    grid = rt::MakeStringGrid(&form, "StringGrid1", {230, 10, 100, 50}, 1, 2, 100);
    button = rt::MakeButton(&form, "Button1", {340, 10, 50, 30}, "Пуск");
    rt::MakeBevel(&form, "Bevel1", {10, 70, 220, 160});
    box = rt::MakePaintBox(&form, "PaintBox1", {10, 70, 220, 160}, rt::clBtnFace);
    form.show();
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  // A popup left open by a test is closed before the form goes, so that it cannot take the input
  // of the next test.
  ~PictureWindow() override {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }

  // Lines of three colours (one leaving the area far away), a dot, an arc and a text.
  void Draw() {
    rt::Canvas& c = box->canvas();
    c.SetPenColor(rt::clBlack);
    c.MoveTo(0, 0);
    c.LineTo(219, 0);
    c.LineTo(219, 159);
    c.LineTo(0, 159);
    c.LineTo(0, 0);
    c.SetPenColor(rt::clRed);
    c.MoveTo(10, 150);
    // A falling parabola in steps of 5, in integer arithmetic: y is 150 at x = 10, and 150 - 36100
    // / 300 = 30 at x = 200.
    for (int x = 10; x <= 200; x += 5) c.LineTo(x, 150 - (x - 10) * (x - 10) / 300);
    c.SetPenColor(rt::clBlue);
    c.MoveTo(20, 20);
    // The end point is the largest 32-bit value, so both the screen and the export must cope with
    // a line that runs far outside the area.
    c.LineTo(std::numeric_limits<int32_t>::max(), 60);
    c.SetPenColor(rt::clGreen);
    c.SetBrushColor(rt::clGreen);
    c.Ellipse(100, 100, 107, 107);
    c.SetPenColor(rt::clBlack);
    c.Arc(40, 40, 100, 90, 100, 40, 40, 90);
    c.SetBrushColor(rt::clBtnFace);
    c.TextOut(120, 30, "x1 0,5 Тест");
  }

  // The paint area over the window's colour, without the bevel under it.
  QImage Expected() {
    const QImage& drawing = box->image();
    // RGB32 carries no alpha, so the tests convert the other image to this format before
    // comparing. Fully transparent pixels take the window's colour, 240 in each channel; the
    // others are copied.
    QImage expected(drawing.size(), QImage::Format_RGB32);
    for (int y = 0; y < drawing.height(); ++y)
      for (int x = 0; x < drawing.width(); ++x)
        expected.setPixel(
            x, y, qAlpha(drawing.pixel(x, y)) == 0 ? qRgb(240, 240, 240) : drawing.pixel(x, y));
    return expected;
  }

  // Gives null both when no popup is open and when the popup is not a menu.
  QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

  // Through the window, where the toolkit turns a right press into a context menu event.
  void RightClickOnTheArea() {
    // The click needs window coordinates: with the area placed at (10,70), its point (50,50)
    // becomes (60,120).
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, Qt::NoModifier,
                      box->mapTo(&form, QPoint(50, 50)));
  }

  // Stands before form because members are initialised in the order of declaration, and a widget
  // needs the application object to exist.
  QApplication& app = rt::testing::App();
  QWidget form;
  QLineEdit* edit;
  rt::Memo* memo;
  rt::StringGrid* grid;
  QPushButton* button;
  rt::PaintBox* box;
};

TEST_F(PictureWindow, PictureIsTheAreaOverTheWindowColour) {
  EXPECT_EQ(rt::PictureImage(*box).convertToFormat(QImage::Format_RGB32), Expected());
  // The bevel's outline shows through the empty area on the screen, not in the picture.
  EXPECT_NE(form.grab(box->geometry()).toImage().pixel(0, 0), qRgb(240, 240, 240));
  // The bevel starts at the same corner as the area, so this pixel would show its outline if the
  // picture were taken from the screen.
  EXPECT_EQ(rt::PictureImage(*box).pixel(0, 0), qRgb(240, 240, 240));
  Draw();
  const QImage picture = rt::PictureImage(*box).convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(picture.size(), QSize(220, 160));
  EXPECT_EQ(picture, Expected());
  // The frame that Draw makes begins at (0,0), so the corner that was background above is now
  // black.
  EXPECT_EQ(picture.pixel(0, 0), qRgb(0, 0, 0));
}

TEST_F(PictureWindow, SvgShowsTheSamePicture) {
  // The empty area is a case of its own, compared before anything is drawn.
  EXPECT_TRUE(rt::testing::SvgShowsTheScreenPicture(*box));
  Draw();
  EXPECT_TRUE(rt::testing::SvgShowsTheScreenPicture(*box));
  const QByteArray svg = rt::PictureSvg(*box);
  EXPECT_EQ(QSvgRenderer(svg).defaultSize(), QSize(220, 160));
  // Texts stay texts and lines stay lines.
  EXPECT_TRUE(svg.contains(">x1 0,5 </text>") || svg.contains(">x1 0,5 Тест</text>")) << svg.data();
  EXPECT_TRUE(svg.contains("<polyline"));
  // This is the far end of the blue line from Draw; the number must not reach the SVG as it
  // stands.
  EXPECT_FALSE(svg.contains("2147483647"));

  // Cleared, the area starts a new record.
  box->Repaint();
  box->canvas().LineTo(30, 30);
  EXPECT_TRUE(rt::testing::SvgShowsTheScreenPicture(*box));
  // One line since the repaint makes one operation, so nothing of the earlier drawing stays in the
  // record.
  EXPECT_EQ(box->Record().Ops().size(), 1u);
}

// Gives the picture comparison a known difference, to show that it can fail as well as pass.
TEST_F(PictureWindow, ComparisonNoticesAMissingLine) {
  Draw();
  const QImage screen = rt::PictureImage(*box).convertToFormat(QImage::Format_RGB32);
  QImage withoutFrame = screen.copy();
  // Paints the frame's bottom row, 220 pixels at y = 159, in the background colour.
  for (int x = 0; x < 220; ++x) withoutFrame.setPixel(x, 159, qRgb(240, 240, 240));
  // An image compared with itself leaves nothing unmatched; with the row erased, more than 100
  // pixels must be reported.
  EXPECT_EQ(rt::testing::UnmatchedInk(screen, screen, qRgb(240, 240, 240), 96, 1, 0.4), 0);
  EXPECT_GT(rt::testing::UnmatchedInk(screen, withoutFrame, qRgb(240, 240, 240), 96, 1, 0.4), 100);
}

TEST_F(PictureWindow, SavesPngAndSvgByFormat) {
  Draw();
  QTemporaryDir dir;
  const QString png = dir.filePath("Рисунок.png"), svg = dir.filePath("Рисунок.SVG");
  // An empty result means success; a failed save returns the message to show.
  EXPECT_EQ(rt::SavePicture(*box, png, rt::PictureFormat::Png), std::nullopt);
  EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32), Expected());
  EXPECT_EQ(rt::SavePicture(*box, svg, rt::PictureFormat::Svg), std::nullopt);
  QFile file(svg);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The SVG is generated again here, so the same record must give the same bytes both times.
  EXPECT_EQ(file.readAll(), rt::PictureSvg(*box));
  // Saving again replaces the file.
  box->Repaint();
  EXPECT_EQ(rt::SavePicture(*box, png, rt::PictureFormat::Png), std::nullopt);
  EXPECT_EQ(QImage(png).pixel(0, 0), qRgb(240, 240, 240));
  // Three saves leave two files: the second PNG took the place of the first, and no temporary file
  // stays behind, not even a hidden one.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

  // The last extension decides, whatever its case: a.Svg means SVG, a.svg.txt has no known format,
  // and a bare png has no extension at all.
  EXPECT_EQ(rt::FormatOfName("a.png"), rt::PictureFormat::Png);
  EXPECT_EQ(rt::FormatOfName("/x.y/a.Svg"), rt::PictureFormat::Svg);
  EXPECT_EQ(rt::FormatOfName("a.svg.txt"), std::nullopt);
  EXPECT_EQ(rt::FormatOfName("png"), std::nullopt);
}

TEST_F(PictureWindow, UnwritableFileNamesItAndSaysWhyAndChangesNothing) {
  Draw();
  // The image and the number of operations are taken before the failures and compared after them,
  // since a failed save must touch neither the drawing nor its record.
  const QImage before = Expected();
  const std::size_t ops = box->Record().Ops().size();
  QTemporaryDir dir;
  const QString readOnly = dir.filePath("readonly");
  QDir().mkdir(readOnly);
  // The owner may list and enter this folder but not create files in it.
  QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
  struct Target {
    QString fileName;
    const char* reason;
  };
  std::vector<Target> targets = {
      {dir.filePath("no such folder/рисунок.png"), "такой папки нет"},
      // Nobody may create files here, not even the superuser.
      {"/sys/рисунок.svg", "нет прав на запись"},
      {dir.path(), "это имя папки"},
  };
  // The superuser writes into read-only folders all the same.
  if (access(QFile::encodeName(readOnly).constData(), W_OK) != 0)
    targets.push_back({readOnly + "/рисунок.png", "нет прав на запись"});
  for (const Target& t : targets) {
    // Each target is tried in both formats whatever its extension says, so the reason given must
    // not depend on the format.
    for (rt::PictureFormat format : {rt::PictureFormat::Png, rt::PictureFormat::Svg}) {
      const auto message = rt::SavePicture(*box, t.fileName, format);
      // Stops the test if the save succeeded, because the checks below dereference the message.
      ASSERT_TRUE(message.has_value()) << t.fileName.toStdString();
      EXPECT_NE(message->find("«" + t.fileName.toStdString() + "»"), std::string::npos) << *message;
      EXPECT_NE(message->find(t.reason), std::string::npos) << *message;
    }
  }
  // A refused save must not leave a partial or hidden file.
  EXPECT_EQ(QDir(readOnly).entryList(QDir::Files | QDir::Hidden).size(), 0);
  EXPECT_EQ(Expected(), before);
  EXPECT_EQ(box->Record().Ops().size(), ops);
  // Write permission is given back before the destructor of dir removes the tree.
  QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(PictureWindow, CtrlCCopiesThePictureOutsideTextControls) {
  // The fixture leaves this call to the tests, so each one that needs the shortcut or the menu
  // makes it and can choose the menu's mode.
  rt::OfferPicture(box);
  Draw();
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  button->setFocus();
  QTest::keyClick(button, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->image().convertToFormat(QImage::Format_RGB32), Expected());
  ASSERT_NE(clipboard->mimeData(), nullptr);
  // Besides the image as Qt hands it over, the clipboard must hold PNG data that decodes to the
  // same picture.
  EXPECT_EQ(QImage::fromData(clipboard->mimeData()->data("image/png"))
                .convertToFormat(QImage::Format_RGB32),
            Expected());

  // In a field, a memo and a grid Ctrl+C copies their text.
  rt::SetText(edit, "0,25");
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text(), "0,25");
  // A text copy replaces the whole clipboard content, so an image still present would mean that
  // the picture's shortcut had run too.
  EXPECT_FALSE(clipboard->mimeData()->hasImage());

  memo->AddLine("d1(x) = 1");
  memo->setFocus();
  memo->selectAll();
  QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text(), "d1(x) = 1");

  grid->SetCell(0, 1, "7");
  grid->setFocus();
  // Here the row comes first, while SetCell above takes the column first; both mean column 0, row
  // 1.
  grid->setCurrentCell(1, 0);
  QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text(), "7");
  EXPECT_FALSE(clipboard->mimeData()->hasImage());

  // Back on the button, the picture again; an empty area gives the background alone.
  box->Repaint();
  button->setFocus();
  QTest::keyClick(button, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->image().convertToFormat(QImage::Format_RGB32), Expected());
  EXPECT_EQ(clipboard->image().pixel(0, 0), qRgb(240, 240, 240));
}

TEST_F(PictureWindow, MenuOpensByRightClickAndFromTheKeyboard) {
  rt::OfferPicture(box);
  int presses = 0;
  QObject::connect(box, &rt::PaintBox::MouseDown, [&] { ++presses; });
  RightClickOnTheArea();
  QMenu* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 2);
  EXPECT_EQ(menu->actions()[0]->text(), rt::kCopyPictureText);
  EXPECT_EQ(menu->actions()[1]->text(), rt::kSavePictureText);
  EXPECT_EQ(menu->actions()[0]->shortcut(), QKeySequence(QKeySequence::Copy));
  menu->close();

  button->setFocus();
  QTest::keyClick(button, Qt::Key_F10, Qt::ShiftModifier);
  // Compares pointers, because each way of opening must show the same menu object and not one
  // built anew.
  ASSERT_EQ(OpenMenu(), menu);
  menu->close();
  QTest::keyClick(button, Qt::Key_Menu);
  ASSERT_EQ(OpenMenu(), menu);
  menu->close();
  // Where the platform turns the Menu key into a context menu event for the focus.
  QContextMenuEvent fromKey(QContextMenuEvent::Keyboard, QPoint(1, 1),
                            button->mapToGlobal(QPoint(1, 1)));
  QApplication::sendEvent(button, &fromKey);
  ASSERT_EQ(OpenMenu(), menu);

  Draw();
  QGuiApplication::clipboard()->clear();
  // The drawing was made after the menu opened, so the copy must be taken when the action runs and
  // not when the menu appears.
  menu->actions()[0]->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            Expected());
  menu->close();

  // Text controls keep their own menus.
  for (QWidget* w : std::initializer_list<QWidget*>{edit, memo, grid}) {
    w->setFocus();
    QTest::keyClick(w, Qt::Key_F10, Qt::ShiftModifier);
    QContextMenuEvent inControl(QContextMenuEvent::Keyboard, QPoint(1, 1),
                                w->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(w, &inControl);
    // A control may open a menu of its own or none; only the picture's menu is ruled out. Whatever
    // did open is closed before the next control gets the focus.
    EXPECT_NE(OpenMenu(), menu) << w->objectName().toStdString();
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }
  // The one press is the right click at the start: opening the menu did not keep it from the
  // program, and the keyboard ways produced none.
  EXPECT_EQ(presses, 1);
}

TEST_F(PictureWindow, KeyboardOnlyMenuLeavesTheRightButtonToTheProgram) {
  rt::OfferPicture(box, rt::PictureMenu::KeyboardOnly);
  int presses = 0;
  // Adds 1 for a right press and 0 for another button.
  QObject::connect(box, &rt::PaintBox::MouseDown,
                   [&](Qt::MouseButton b) { presses += b == Qt::RightButton; });
  RightClickOnTheArea();
  EXPECT_EQ(OpenMenu(), nullptr);
  EXPECT_EQ(presses, 1);
  button->setFocus();
  QTest::keyClick(button, Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_NE(OpenMenu(), nullptr);
}

// Drives the real save dialog once it is up: picks the type and types the name as a user
// would, and presses its Save button. A dialog without the expected controls is cancelled, so
// that the test fails instead of waiting for ever.
void AnswerSaveDialog(const QString& name, bool svgFilter) {
  // The saving call blocks until its dialog closes, so the answer has to come from a timer that
  // runs in the dialog's event loop. Ticks before the dialog is up do nothing.
  auto* poll = new QTimer;
  poll->setInterval(20);
  // Captures by value, because this function has returned before the first tick.
  QObject::connect(poll, &QTimer::timeout, [=] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    // Stopped at once, so that no further tick answers the dialog a second time. The timer is
    // still emitting its signal, so its deletion is deferred.
    poll->stop();
    poll->deleteLater();
    // These are the object names inside Qt's own file dialog; a native dialog would have no such
    // children.
    auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
    auto* nameEdit = dialog->findChild<QLineEdit*>("fileNameEdit");
    auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
    if (types == nullptr || nameEdit == nullptr || buttons == nullptr) {
      ADD_FAILURE() << "the save dialog lacks its type list, name field or buttons";
      dialog->reject();
      return;
    }
    if (svgFilter) {
      types->setFocus();
      // One step down from the first type, PNG, selects SVG.
      QTest::keyClick(types, Qt::Key_Down);
    }
    nameEdit->setFocus();
    nameEdit->setText(name);
    buttons->button(QDialogButtonBox::Save)->click();
  });
  poll->start();
}

TEST_F(PictureWindow, SaveDialogTakesTheTypeFromTheNameElseFromTheFilter) {
  rt::OfferPicture(box);
  Draw();
  QTemporaryDir dir;
  struct Case {
    QString typed;
    bool svgFilter;
    QString saved;
    bool svg;
  };
  // Names without an extension get one from the filter: b becomes b.svg. An extension that was
  // typed wins over the opposite filter and keeps its case, as c.svg and d.PNG show.
  const Case cases[] = {
      {dir.filePath("a"), false, dir.filePath("a.png"), false},
      {dir.filePath("b"), true, dir.filePath("b.svg"), true},
      {dir.filePath("c.svg"), false, dir.filePath("c.svg"), true},
      {dir.filePath("d.PNG"), true, dir.filePath("d.PNG"), false},
  };
  // Passed in and changed by the call: it ends as the folder of the saved file, so later cases
  // begin in dir instead of the home folder.
  QString folder = QDir::homePath();
  for (const Case& c : cases) {
    // Must come before the save, which does not return until the dialog is answered.
    AnswerSaveDialog(c.typed, c.svgFilter);
    rt::SavePictureAs(*box, folder);
    EXPECT_EQ(folder, dir.path());
    ASSERT_TRUE(QFile::exists(c.saved)) << c.saved.toStdString();
    if (c.svg) {
      EXPECT_TRUE(QSvgRenderer(c.saved).isValid());
    } else {
      // Naming the format makes the load fail if the file holds anything but PNG.
      EXPECT_EQ(QImage(c.saved, "PNG").convertToFormat(QImage::Format_RGB32), Expected());
    }
  }
}

TEST_F(PictureWindow, SaveIntoAFolderNobodyMayWriteShowsTheMessage) {
  Draw();
  const QImage before = Expected();
  // In place before the save, so that the error box it brings up is recorded.
  rt::testing::BoxRecorder boxes;
  AnswerSaveDialog("/sys/рисунок.png", false);
  QString folder = QDir::homePath();
  rt::SavePictureAs(*box, folder);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].kind, rt::ShownBox::Kind::Error);
  EXPECT_EQ(boxes.Texts()[0],
            "Не удалось сохранить рисунок в файл «/sys/рисунок.png»: нет прав на запись в эту "
            "папку или в этот файл.");
  // The drawing must be the same after the refused save.
  EXPECT_EQ(Expected(), before);
}

}  // namespace
