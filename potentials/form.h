// The potentials window: reads the texts of the four training points and of the test point,
// hands them to one computation per button, shows the training's failure message and the
// errors where the press stopped, draws the result and writes the formula and the class.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QGroupBox>
#include <QFrame>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/csv.h"
#include "course_view.h"
#include "datafile.h"
#include "plot.h"
#include "qt/accessibility.h"
#include "qt/data_files.h"
#include "qt/handler.h"
#include "qt/memo.h"
#include "qt/paint_area.h"
#include "separating.h"

// Everything the program keeps between events besides the controls.
struct PotentialsState {
  // The points read, the coefficients and passes of the last training, and the test point.
  potentials::Training Training;
  // The last plot's frame, where test points are placed.
  potentials::PlotFrame Frame;
  // What the paint area shows since its last clearing, in words.
  potentials::PictureText Picture;
  // The test points classified since then, in order: what a saved file holds besides the
  // training points.
  std::vector<potentials::PlanePoint> Tests;
  // The course of the last training and the test points classified after it, for the window
  // "Ход решения"; shared with the views of it the window was given.
  std::shared_ptr<potentials::Course> Course = std::make_shared<potentials::Course>();
  // The plots of its functions drawn so far by the window, kept for the next views of it.
  std::shared_ptr<potentials::PlotCache> Plots = std::make_shared<potentials::PlotCache>();
};

class TForm1 : public QWidget {
  Q_OBJECT
 public:
  TForm1();

  rt::PressEnd Button1Click();
  rt::PressEnd Button2Click();

  // The data file (potentials/datafile.h). Checking reads the whole file and changes nothing.
  // Opening a good file shows its training points in Edit1 to Edit8 and trains on them as
  // "Построить разделяющие функции" does, then classifies each test point as its press does,
  // Edit9 and Edit10 showing the last one; a bad file changes nothing. Saving writes the points
  // of the last training and the test points classified since.
  // A file of more than two training points of a class trains on all of them; a line under the
  // training fields names the file and its counts while that set is in use, and editing any of
  // the eight fields drops it.
  static std::optional<rt::csv::Fault> CheckData(std::string_view bytes);
  rt::OpenEnd OpenData(std::string_view bytes, const std::string& name = {});
  std::string SaveData() const;

  const PotentialsState& State() const { return state_; }

  // Opening a file of more lines than this reads it under a progress dialog that can cancel.
  static constexpr int64_t kProgressAbove = 100000;
  void SetProgressAbove(int64_t lines) { progressAbove_ = lines; }

 private:
  // The paint area, its description and the test points cleared for a new training.
  void ClearPicture();
  // What a training shows and keeps, pressed or opened.
  rt::PressEnd ShowTraining(potentials::SeparatingResult r);
  // What a test point's classification shows and keeps, but for the picture's description and
  // the step window, which a file's test points update once.
  rt::PressEnd ShowTest(const potentials::TestPointResult& r);
  // An opened file's points in the fields, trained on and classified.
  rt::PressEnd ShowPoints(const potentials::PointsData& data);
  void DescribePicture();
  // The line naming the file's training set, shown while the training keeps one.
  void ShowSetLine();
  void DropSet();
  // The window "Ход решения" shows the course as it now stands, at its last step.
  void ShowCourse();
  // The course shown with the test points' steps appended.
  void AppendSteps();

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

  // Made only once a file's set is in use.
  QLabel* SetLine = nullptr;
  std::string setFile_;

  PotentialsState state_;
  int64_t progressAbove_ = kProgressAbove;
};
