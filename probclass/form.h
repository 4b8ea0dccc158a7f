// The window of probclass: two priors in, the picture and three error figures out.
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
#include "qt/handler.h"
#include "samples.h"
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

  // The data file (probclass/datafile.h). Checking reads the whole file and changes nothing.
  // Opening a good file keeps its two samples, which every press then uses in place of random
  // ones, and names them in a line above the picture; a bad file changes nothing. Saving writes
  // the samples of the last press, random or opened (those of an opened file before its first
  // press). UseRandomSamples goes back to drawing random samples at each press.
  static std::optional<rt::csv::Fault> CheckData(std::string_view bytes);
  rt::OpenEnd OpenData(std::string_view bytes, const std::string& name = {});
  std::string SaveData() const;
  void UseRandomSamples();

  // The samples an opened file gave, while the presses use them; null otherwise.
  const probclass::Samples* OpenedSamples() const { return state_.opened.get(); }

  // Opening a file of more rows, and pressing on samples of more values, than this shows a
  // progress dialog that can cancel the work.
  static constexpr int64_t kProgressAbove = 100000;
  void SetProgressAbove(int64_t values) { progressAbove_ = values; }

 private:
  // A press on the opened samples, once the priors are read.
  rt::PressEnd PressOnSamples(rt::Extended p1, rt::Extended p2);
  // The line naming the opened samples, shown while the presses use them, and the actions that
  // depend on which samples there are.
  void ShowSamplesLine();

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
  // Made only once a file is opened.
  QLabel* SamplesLine = nullptr;

  // What lives from one press to the next: where the samples come from and how the sums run.
  struct State {
    std::unique_ptr<rt::RandomSource> random;
    probclass::Sharing sharing;
    // The opened file's samples and its name, while the presses use them.
    std::shared_ptr<const probclass::Samples> opened;
    std::string openedName;
    // What Ctrl+S saves: the samples of the last press, or of the file opened since; null
    // before either.
    std::shared_ptr<const probclass::Samples> saved;
  };
  State state_;
  int64_t progressAbove_ = kProgressAbove;
};
