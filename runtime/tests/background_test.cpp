// Work run ahead of the student as the window sees it: the result handed to the window's thread
// by its event loop, the progress reported there, the work's exception shown in the error box,
// and a job dropped midway stopped and waited for.
#include "qt/background.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QTest>
#include <atomic>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "testing/window_testing.h"

namespace {

class BackgroundRunnerTest : public ::testing::Test {
 protected:
  QApplication& app = rt::testing::App();
  QObject owner;
  rt::testing::BoxRecorder boxes;
};

TEST_F(BackgroundRunnerTest, HandsTheResultToTheWindowsThread) {
  const std::thread::id window = std::this_thread::get_id();
  std::thread::id worker, handed;
  int result = 0;
  std::vector<int64_t> reported;
  auto* runner = new rt::BackgroundRunner<int>(
      &owner,
      [&](std::stop_token, rt::Progress& progress) {
        worker = std::this_thread::get_id();
        for (int i = 1; i <= 4; ++i) progress.Set(i, 4);
        return 42;
      },
      [&](int& value) {
        handed = std::this_thread::get_id();
        result = value;
      },
      [&](int64_t done, int64_t total) {
        EXPECT_EQ(total, 4);
        reported.push_back(done);
      });
  ASSERT_TRUE(QTest::qWaitFor([&] { return runner->Delivered(); }, 5000));
  EXPECT_EQ(result, 42);
  EXPECT_NE(worker, window);
  EXPECT_EQ(handed, window);
  // The last report is the work's end.
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported.back(), 4);
  EXPECT_TRUE(boxes.Texts().empty());
  // Asked for after the hand-over, the result is the same and not handed again.
  EXPECT_EQ(runner->Wait(), 42);
}

TEST_F(BackgroundRunnerTest, ShowsTheWorksExceptionInTheErrorBox) {
  bool handed = false;
  auto* runner = new rt::BackgroundRunner<int>(
      &owner,
      [](std::stop_token, rt::Progress&) -> int { throw std::runtime_error("Out of memory"); },
      [&](int&) { handed = true; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return runner->Delivered(); }, 5000));
  EXPECT_FALSE(handed);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].kind, rt::ShownBox::Kind::Error);
  EXPECT_EQ(boxes.Boxes()[0].text, "Out of memory.");
}

// Waited for by a press before its hand-over: the press gets the result, or the exception, and
// the event loop later shows nothing more.
TEST_F(BackgroundRunnerTest, APressMayWaitForTheResult) {
  int handed = 0;
  auto* good = new rt::BackgroundRunner<int>(
      &owner, [](std::stop_token, rt::Progress&) { return 7; }, [&](int&) { ++handed; });
  EXPECT_EQ(good->Wait(), 7);
  auto* bad = new rt::BackgroundRunner<int>(
      &owner, [](std::stop_token, rt::Progress&) -> int { throw std::runtime_error("lost"); },
      [&](int&) { ++handed; });
  EXPECT_THROW(bad->Wait(), std::runtime_error);
  QTest::qWait(50);
  QCoreApplication::processEvents();
  EXPECT_EQ(handed, 1);
  EXPECT_TRUE(boxes.Texts().empty());
}

// A job dropped while it runs is asked to stop and waited for; nothing is handed over.
TEST_F(BackgroundRunnerTest, ADroppedJobStopsAndHandsNothing) {
  bool handed = false, stopped = false;
  std::atomic<bool> started{false};
  auto* runner = new rt::BackgroundRunner<int>(
      &owner,
      [&](std::stop_token stop, rt::Progress&) {
        started = true;
        while (!stop.stop_requested()) std::this_thread::yield();
        stopped = true;
        return 0;
      },
      [&](int&) { handed = true; });
  while (!started) std::this_thread::yield();
  delete runner;
  EXPECT_TRUE(stopped);
  QCoreApplication::processEvents();
  EXPECT_FALSE(handed);
}

// Long work under the progress dialog: the result on the window's thread once the work ends,
// the dialog showing how far it got; cancelled, nothing comes back and the work is asked to
// stop and waited for; the work's exception reaches the caller.
TEST_F(BackgroundRunnerTest, WorkUnderTheProgressDialog) {
  QWidget window;
  window.show();
  int seen = -1;
  QTimer::singleShot(0, &window, [&] {
    if (auto* dialog = window.findChild<QProgressDialog*>("ProgressDialog")) seen = dialog->value();
  });
  const std::optional<int> result =
      rt::RunWithProgress<int>(&window, "Работа…", [](std::stop_token, rt::Progress& progress) {
        progress.Set(1, 4);
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        return 42;
      });
  EXPECT_EQ(result, 42);
  EXPECT_EQ(seen, 0);

  std::atomic<bool> stopped{false};
  QTimer::singleShot(0, &window, [&] {
    auto* dialog = window.findChild<QProgressDialog*>("ProgressDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->labelText().toStdString(), "Работа…");
    auto* button = dialog->findChild<QPushButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text().toStdString(), "Отмена");
    button->click();
  });
  const std::optional<int> cancelled =
      rt::RunWithProgress<int>(&window, "Работа…", [&](std::stop_token stop, rt::Progress&) {
        while (!stop.stop_requested()) std::this_thread::yield();
        stopped = true;
        return 1;
      });
  EXPECT_FALSE(cancelled);
  EXPECT_TRUE(stopped);
  EXPECT_EQ(window.findChild<QProgressDialog*>(), nullptr);

  EXPECT_THROW((void)rt::RunWithProgress<int>(&window, "Работа…",
                                              [](std::stop_token, rt::Progress&) -> int {
                                                throw std::runtime_error("broken");
                                              }),
               std::runtime_error);
}

}  // namespace
