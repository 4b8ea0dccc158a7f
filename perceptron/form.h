// The perceptron window: reads the counts and the test vector, hands each press to its one
// call of the computation, and writes the memo, the grid rows and the message boxes from what
// that call returns.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "core/random.h"
#include "qt/grid.h"
#include "qt/memo.h"
#include "training.h"

// Everything the program keeps between events besides the controls: the counts, sample and
// weights of the last training, which the classifications read.
struct PerceptronState {
  perceptron::Training Training;
};

class TForm1 : public QWidget {
 public:
  // The random source of the training sample; the clock-seeded one unless a test gives its own.
  explicit TForm1(std::unique_ptr<rt::RandomSource> random = std::make_unique<rt::ClockRandom>());

  void Button1Click();
  void Button2Click();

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

  PerceptronState state_;
  std::unique_ptr<rt::RandomSource> random_;
};
