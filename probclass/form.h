// The window of probclass: two priors in, the picture and three error figures out.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "core/random.h"
#include "qt/handler.h"
#include "stepwise.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace rt {
class PaintBox;
}

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // The random source of the samples, the clock-seeded one unless the caller gives its own;
  // the stepwise sums run on all cores unless the caller shares them out otherwise.
  explicit TForm1(std::unique_ptr<rt::RandomSource> random = std::make_unique<rt::ClockRandom>(),
                  probclass::Sharing sharing = {});

  // Reads the priors, classifies, draws the densities and the threshold and writes the
  // false-alarm, miss and total error figures.
  rt::PressEnd Button1Click();

 private:
  QPushButton* Button1;
  QLineEdit* Edit1;
  QLabel* Label1;
  QLineEdit* Edit2;
  QLabel* Label2;
  rt::PaintBox* PaintBox1;
  QLineEdit* Edit3;
  QLineEdit* Edit4;
  QLineEdit* Edit5;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;

  // What lives from one press to the next: where the samples come from and how the sums run.
  struct State {
    std::unique_ptr<rt::RandomSource> random;
    probclass::Sharing sharing;
  };
  State state_;
};
