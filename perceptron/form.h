// The perceptron window: reads the counts and the test vector, hands each press (and each
// sample opened from a file) to its one call of the computation, and writes the fields, the
// memo, the grid rows and the message boxes from what that call returns.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/csv.h"
#include "core/random.h"
#include "qt/data_files.h"
#include "qt/grid.h"
#include "qt/handler.h"
#include "qt/memo.h"
#include "training.h"

// Everything the program keeps between events besides the controls: the counts, sample and
// weights of the last training, which the classifications read, and the course of the last
// press with the classifications appended to it since, which the window "Ход решения" shows.
struct PerceptronState {
  perceptron::Training Training;
  std::shared_ptr<perceptron::Course> Course;
};

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // The random source of the training sample; the clock-seeded one unless a test gives its own.
  explicit TForm1(std::unique_ptr<rt::RandomSource> random = std::make_unique<rt::ClockRandom>());

  rt::PressEnd Button1Click();
  rt::PressEnd Button2Click();

  // Where and why the bytes of a data file make no training sample, or nothing when they make one.
  static std::optional<rt::csv::Fault> CheckData(std::string_view bytes);

  // An opened sample: the counts into their fields, then listed and trained on as a press does.
  rt::OpenEnd OpenData(std::string_view bytes);
  std::string SaveData() const;

  const PerceptronState& State() const { return state_; }

 private:
  QLineEdit* Edit1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLineEdit* Edit2;
  QLineEdit* Edit3;
  QPushButton* Button1;
  QPushButton* Button2;
  QLabel* Label4;
  rt::Memo* Memo1;
  QLabel* Label5;
  rt::StringGrid* StringGrid1;

  // What a press of "Найти разделяющие функции" or an opened sample shows and keeps.
  rt::PressEnd ShowTraining(const perceptron::TrainingRun& run);
  // The course of a press kept, and shown in the window "Ход решения" from now on.
  void KeepCourse(std::shared_ptr<perceptron::Course> course);

  PerceptronState state_;
  std::unique_ptr<rt::RandomSource> random_;
};
