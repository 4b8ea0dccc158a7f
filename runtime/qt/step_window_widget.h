// The step window itself: the table of a course's steps, the buttons and filters that move
// through it, and the current step's picture, details and tool. What the form keeps of it and
// how the form reaches it is in step_window.cpp.
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>

#include "qt/step_window.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QSpinBox;
class QTableView;
class QVBoxLayout;

namespace rt {

class PaintBox;
class StepTable;

class StepWindow : public QWidget {
 public:
  StepWindow(QWidget* form, const QString& hint, QSize pictureSize);
  // The tool refers to the course: it goes before the course does.
  ~StepWindow() override;

  // Shows `source` at its last step, with the tool `tool` makes (none: no tool).
  void SetCourse(std::shared_ptr<const StepSource> source, const ToolMaker& tool);
  void Refresh();
  void FollowMainWindow();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int CurrentRow() const;
  void GoToRow(int row);
  void GoToPass(int pass);
  void Refilter();
  void Show(int64_t step);
  // The picture of the step shown, drawn again.
  void Redraw();
  bool PictureEvent(QEvent* event);
  void CopySelectedSteps();

  std::shared_ptr<const StepSource> source_;
  QWidget* form_;
  QWidget* followed_ = nullptr;
  QLabel* hint_;
  StepTable* model_;
  QTableView* table_;
  QCheckBox* changesOnly_;
  QLabel* passLabel_;
  QSpinBox* pass_;
  PaintBox* picture_;
  QPlainTextEdit* details_;
  QVBoxLayout* right_;
  StepTool* tool_ = nullptr;
  // The course's work ahead, once a step of it has been drawn.
  QObject* ahead_ = nullptr;
  int64_t shown_ = -1;
};

}  // namespace rt
