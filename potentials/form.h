// The potentials window: reads the four training points and the test point, runs the
// training, shows its failure message, draws the plot and writes the formula and the class.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "qt/form_builder.h"
#include "qt/fields.h"
#include "qt/memo.h"
#include "qt/grid.h"
#include "qt/keyboard.h"
#include "qt/accessibility.h"
#include "qt/convert.h"
#include "qt/paint_area.h"
#include "qt/image_canvas.h"
#include "plot.h"
#include "separating.h"

// Everything the program keeps between events besides the controls.
struct PotentialsState {
  potentials::Training Training;
  potentials::PlotState Plot;
};

class TForm1 : public QWidget {
 public:
  TForm1();

  void Button1Click();
  void Button2Click();

  const PotentialsState& State() const { return state_; }

 private:
  // What the paint area shows since its last clearing, in words for screen readers.
  struct PictureText {
    std::string plot;
    std::vector<std::string> tests;
  };
  void DescribePicture();

  QLabel* Label9;
  QFrame* Bevel1;
  rt::PaintBox* PaintBox1;
  QLabel* Label12;
  QGroupBox* GroupBox1;
  QGroupBox* GroupBox2;
  QLabel* Label2;
  QGroupBox* GroupBox4;
  QLabel* Label1;
  QLineEdit* Edit2;
  QLineEdit* Edit1;
  QGroupBox* GroupBox5;
  QLabel* Label3;
  QLabel* Label4;
  QLineEdit* Edit3;
  QLineEdit* Edit4;
  QGroupBox* GroupBox3;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label8;
  QGroupBox* GroupBox6;
  QLineEdit* Edit5;
  QLineEdit* Edit6;
  QGroupBox* GroupBox7;
  QLineEdit* Edit7;
  QLineEdit* Edit8;
  QPushButton* Button1;
  QPushButton* Button2;
  rt::Memo* Memo1;
  QGroupBox* GroupBox8;
  QLabel* Label10;
  QLabel* Label11;
  QLineEdit* Edit9;
  QLineEdit* Edit10;
  QLineEdit* Edit11;

  PotentialsState state_;
  PictureText picture_;
};
