// The window "Ход решения": the course of the last press step by step, each step a row of a
// table, with the details of the current step and a picture of the state at that step, drawn
// by the program's own drawing code. Non-modal, opened with Ctrl+T, closed with the main window.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "core/canvas.h"
#include "core/translate.h"

namespace rt {

// What a program gives the window of one press's course. Steps are numbered from 0; every
// text is in the window's language and writes numbers as the main window writes them.
class CourseView {
 public:
  virtual ~CourseView() = default;
  virtual int64_t Count() const = 0;
  // The table's columns after the step's number, and the cells of one step.
  virtual QStringList Columns() const = 0;
  virtual QStringList Row(int64_t step) const = 0;
  // Every number of the step, a line each.
  virtual QString Details(int64_t step) const = 0;
  // The picture of the state at the step, on a cleared canvas of the window's picture size.
  virtual void Draw(int64_t step, Canvas& canvas) const = 0;
  // What that picture shows, in one line, for screen readers.
  virtual std::string Describe(int64_t step) const = 0;
  // Long courses: whether a step changed something (a correction), so that the table can show
  // only those; false for no such choice.
  virtual bool OffersChanges() const { return false; }
  virtual bool Changes(int64_t /*step*/) const { return true; }
  // Long courses in passes: how many, and the pass of a step (from 1), to jump to a pass.
  virtual int32_t PassCount() const { return 0; }
  virtual int32_t PassOf(int64_t /*step*/) const { return 0; }
  // A program's own controls under the picture (a threshold to move, a tree to cut), made
  // for the step window and given the step it shows; none by default.
  virtual QWidget* MakeExtra(QWidget* /*parent*/) const { return nullptr; }
  virtual void ShowExtra(QWidget* /*extra*/, int64_t /*step*/) const {}
};

// Gives `form` the action "CourseAction" (Ctrl+T, "&Ход решения" in the menu bar's "Вид") that
// opens the window. `hint` is the line it shows before any press (which button to press);
// `picture` the size of its picture.
void OfferCourse(QWidget* form, const QString& hint, QSize picture);
// After a press: the window (open or not) shows `course` at its last step from now on.
void ShowCourse(QWidget* form, std::shared_ptr<const CourseView> course);
// The window of `form`'s courses, made on first use, shown and raised.
QWidget* OpenCourse(QWidget* form);

inline constexpr const char* kCourseTitle = PATREC_TR("StepWindow", "Ход решения");
inline constexpr const char* kCourseMenuText = PATREC_TR("StepWindow", "&Ход решения");
inline constexpr const char* kFirstStepText = PATREC_TR("StepWindow", "В начало");
inline constexpr const char* kPreviousStepText = PATREC_TR("StepWindow", "Назад");
inline constexpr const char* kNextStepText = PATREC_TR("StepWindow", "Вперёд");
inline constexpr const char* kLastStepText = PATREC_TR("StepWindow", "В конец");

}  // namespace rt
