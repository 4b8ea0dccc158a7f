// The golden record of a window: what it shows after each press of a fixed sequence of presses
// (every field, memo, grid, list, radio button and label, the drawing operations and
// description of each paint area, a digest of its pixels, and the message boxes shown), kept in
// files beside the tests and compared exactly on every run. Presses are made as a user makes
// them; the record is what a user would read off the window. Beside it, the record of the step
// window ("Ход решения") after each press: every step's table row, details, picture
// description, the step's own controls and the picture's drawing operations.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <map>
#include <string>

#include "testing/window_testing.h"

namespace rt::testing {

class GoldenLog {
 public:
  // `form` is the window under test; its boxes are recorded while the log lives.
  explicit GoldenLog(QWidget* form) : form_(form) {}

  // Appends what the window shows now, and the boxes shown since the last step, under `step`.
  void Take(const std::string& step);
  const std::string& Text() const { return text_; }

  // Compares the log with <folder>/<name>.txt, the step window's record with
  // <folder>/<name>.steps.txt and the paint areas' last pictures with
  // <folder>/<name>.<PaintBoxN>.png. With PATREC_GOLDEN_WRITE=1 in the environment the files
  // are written instead (once, from the program as it stands), and the check passes.
  ::testing::AssertionResult Matches(const std::string& folder, const std::string& name) const;

 private:
  QWidget* form_;
  BoxRecorder boxes_;
  std::size_t boxesSeen_ = 0;
  void TakeSteps(const std::string& step);

  std::string text_;
  std::string steps_;
  std::map<std::string, QImage> pictures_;
};

}  // namespace rt::testing
