// The window "Ход решения": the course of the last press step by step, each step a row of a
// table, with the details of the current step and a picture of the state at that step, drawn
// by the program's own drawing code. Non-modal, opened with Ctrl+T, closed with the main window.
// What a program gives it is a plain rt::StepSource (core/step_source.h).
#pragma once

#include <QSize>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/canvas.h"
#include "core/step_source.h"
#include "core/translate.h"

namespace rt {

// A program's own controls under the step's picture (a threshold to move, a tree to cut). The
// window shows it beside the course it was made for, tells it each step it shows, draws the
// step's picture through it and passes input on the picture on to it.
class StepTool : public QWidget {
 public:
  using QWidget::QWidget;
  // The step the window shows now.
  virtual void Show(int64_t step) = 0;
  // The step's picture and what it shows, as the tool's state has them.
  virtual void Draw(int64_t step, Canvas& canvas) const = 0;
  virtual std::string Describe(int64_t step) const = 0;
  // Input on the picture at `step`; true when the tool took it.
  virtual bool Input(int64_t /*step*/, const PictureInput& /*input*/) { return false; }
  // Whether keys on the picture mean something to the tool: the picture then takes the focus.
  virtual bool TakesKeys() const { return false; }

 protected:
  // Draws the step shown again, after the tool's state changed.
  void Redraw() const {
    if (redraw_) redraw_();
  }

 private:
  friend class StepWindow;
  std::function<void()> redraw_;
};

// Makes the tool of a course for the step window, under `parent`; none by default.
using ToolMaker = std::function<StepTool*(QWidget* parent)>;

// Gives `form` the action "CourseAction" (Ctrl+T, "&Ход решения" in the menu bar's "Вид") that
// opens the window. `hint` is the line it shows before any press (which button to press);
// `picture` the size of its picture.
void OfferCourse(QWidget* form, const QString& hint, QSize picture);
// After a press: the window (open or not) shows `course` at its last step from now on, with
// the controls `tool` makes, if any, under its picture.
void ShowCourse(QWidget* form, std::shared_ptr<const StepSource> course, ToolMaker tool = {});
// After a press that adds steps to the course shown (a classification, a test point): the
// same course with them, `grown`, at its last step; the table keeps its filter.
void AppendSteps(QWidget* form, std::shared_ptr<const StepSource> grown);
// After a press stopped by a message (a number that cannot be read, a value out of range): the
// message as the one step of the course, written as its box writes it.
void ShowFailureStep(QWidget* form, const std::string& message);
// The window of `form`'s courses, made on first use, shown and raised.
QWidget* OpenCourse(QWidget* form);

inline constexpr const char* kCourseTitle = PATREC_TR("StepWindow", "Ход решения");
inline constexpr const char* kCourseMenuText = PATREC_TR("StepWindow", "&Ход решения");
inline constexpr const char* kFirstStepText = PATREC_TR("StepWindow", "В начало");
inline constexpr const char* kPreviousStepText = PATREC_TR("StepWindow", "Назад");
inline constexpr const char* kNextStepText = PATREC_TR("StepWindow", "Вперёд");
inline constexpr const char* kLastStepText = PATREC_TR("StepWindow", "В конец");
inline constexpr const char* kMessageColumn = PATREC_TR("StepWindow", "Сообщение");

}  // namespace rt
