// The window "Ход решения" of the perceptron: opened with Ctrl+T, following each press and each
// classification, the details of a worked example step by step, the changes only and the jump
// to a pass on a long course, a failing press's course ending at its failure; what each step's
// picture shows (the object presented, the borders of the regions, the bars); the English window.
#include "course_view.h"

#include <gtest/gtest.h>

#include <set>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "core/numtext.h"
#include "data_examples.h"
#include "examples.h"
#include "form.h"
#include "qt/grid.h"
#include "qt/image_canvas.h"
#include "qt/main_window.h"
#include "qt/step_window.h"
#include "testing/language_testing.h"
#include "testing/recording_canvas.h"
#include "testing/sequence_random.h"
#include "testing/window_testing.h"

namespace {

using perceptron::CourseView;
using rt::testing::Find;

class PerceptronSteps : public ::testing::Test {
 protected:
  void Start(std::vector<int32_t> draws) {
    rt::testing::App();
    auto owned = std::make_unique<TForm1>(std::make_unique<rt::SequenceRandom>(std::move(draws)));
    form = owned.get();
    window = std::make_unique<rt::MainWindow>(std::move(owned));
    rt::testing::Activate(window.get());
  }
  QWidget* Open() { return rt::testing::OpenStepWindow(form); }
  void Train(const char* k, const char* m, const char* n) {
    rt::testing::Type(Find<QLineEdit>(form, "Edit1"), k);
    rt::testing::Type(Find<QLineEdit>(form, "Edit2"), m);
    rt::testing::Type(Find<QLineEdit>(form, "Edit3"), n);
    rt::testing::Click(Find<QPushButton>(form, "Button1"));
  }
  void Classify(const std::vector<std::string>& cells) {
    for (std::size_t row = 0; row < cells.size(); ++row)
      Find<rt::StringGrid>(form, "StringGrid1")->SetCell(0, static_cast<int>(row), cells[row]);
    rt::testing::Click(Find<QPushButton>(form, "Button2"));
  }
  QTableView* Table() { return Find<QTableView>(form, "StepTable"); }
  int Rows() { return Table()->model()->rowCount(); }
  int Row() { return Table()->currentIndex().row(); }
  std::string Cell(int row, int column) {
    return Table()->model()->index(row, column).data().toString().toStdString();
  }
  std::string Details() {
    return Find<QPlainTextEdit>(form, "StepDetails")->toPlainText().toStdString();
  }
  void Press(const char* name) { Find<QPushButton>(form, name)->click(); }
  void GoTo(int row) {
    Press("FirstStep");
    for (int i = 0; i < row; ++i) Press("NextStep");
  }

  TForm1* form = nullptr;
  std::unique_ptr<rt::MainWindow> window;
  rt::testing::BoxRecorder boxes;
};

// Class 1 at 2, class 2 at -4 (one feature): pass 1 corrects the first presentation (a tie of
// zeros) and gives d1(x) = 2x + 1, d2(x) = -2x - 1; pass 2 corrects nothing.
TEST_F(PerceptronSteps, FollowsEachPressAndShowsTheWorkedExampleStepByStep) {
  Start(perceptron::kTwoPointsDraws);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(Find<QLabel>(form, "StepHint")->text().toStdString(),
            "Нажмите «Найти разделяющие функции».");

  Train("2", "1", "1");
  ASSERT_EQ(Rows(), 6);
  EXPECT_EQ(Row(), 5);  // the last step
  const char* const functions = "d1(x)=2x1+1\nd2(x)=-2x1-1";
  EXPECT_EQ(Details(), std::string("Конец прохода 2\nИсправлений за проход: 0\n"
                                   "Проход без исправлений: все объекты распределены верно, "
                                   "обучение закончено.\nРешающие функции после прохода:\n") +
                           functions);

  const std::vector<std::vector<std::string>> rows = {
      {"1", "1", "предъявление", "1", "1", "1 (ничья)", "да"},
      {"2", "1", "предъявление", "2", "1", "2", "нет"},
      {"3", "1", "конец прохода", "", "", "", "исправлений: 1"},
      {"4", "2", "предъявление", "1", "1", "1", "нет"},
      {"5", "2", "предъявление", "2", "1", "2", "нет"},
      {"6", "2", "конец прохода", "", "", "", "исправлений: 0"},
  };
  for (int row = 0; row < Rows(); ++row)
    for (int column = 0; column < 7; ++column)
      EXPECT_EQ(Cell(row, column),
                rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)])
          << row << "," << column;

  GoTo(0);
  EXPECT_EQ(Details(), std::string("Проход 1, предъявление 1 из 2\nОбъект 1 класса 1: (2;)\n"
                                   "Решающие значения до исправления:\nd1(x) = 0\nd2(x) = 0\n"
                                   "Наибольшее значение у класса 1 и ещё у другого: ничья\n"
                                   "Исправление: вектор класса 1 увеличен на объект, векторы "
                                   "других классов уменьшены на него\n"
                                   "Решающие функции после шага:\n") +
                           functions);
  Press("NextStep");
  EXPECT_EQ(Details(), std::string("Проход 1, предъявление 2 из 2\nОбъект 1 класса 2: (-4;)\n"
                                   "Решающие значения до исправления:\nd1(x) = -7\nd2(x) = 7\n"
                                   "Наибольшее значение у класса 2\nИсправления нет\n"
                                   "Решающие функции после шага:\n") +
                           functions);

  // A classification goes on from the course shown, numbers in the locale's separator.
  const struct CommaLocale {
    CommaLocale() { rt::SetDecimalSeparator(','); }
    ~CommaLocale() { rt::SetDecimalSeparator('.'); }
  } comma;
  Classify({"0,25"});
  ASSERT_EQ(Rows(), 7);
  EXPECT_EQ(Row(), 6);
  EXPECT_EQ(Cell(6, 2), "распределение");
  EXPECT_EQ(Cell(6, 3), "1");
  EXPECT_EQ(Details(),
            "Распределение тестового объекта\nx = (0,25;)\nd1(x) = 1,5\nd2(x) = -1,5\n"
            "Представленный объект относится к 1-му классу.");
  Classify({"-5"});
  EXPECT_EQ(Rows(), 8);
  EXPECT_EQ(Row(), 7);

  // A new press starts a new course; the window is kept between presses.
  Train("2", "1", "1");
  EXPECT_EQ(Rows(), 6);
  EXPECT_EQ(Row(), 5);
  EXPECT_EQ(form->State().Course->Size(), 6);
}

// The sample no training separates: 100 passes of 6 presentations, then the verdict.
TEST_F(PerceptronSteps, ChangesOnlyAndTheJumpToAPassOnTheLongestCourse) {
  Start(perceptron::kInseparableDraws);
  Train("2", "3", "2");
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(Rows(), 100 * 7 + 1);
  EXPECT_EQ(Cell(Row(), 2), "предел проходов");
  EXPECT_EQ(Details().substr(0, Details().find('\n')),
            "Итерационный процесс не сходится. Решающие функции, возможно, неправильны.");

  auto* pass = Find<QSpinBox>(form, "PassBox");
  EXPECT_EQ(pass->maximum(), 100);
  pass->setValue(50);
  EXPECT_EQ(Row(), 49 * 7);
  EXPECT_EQ(Details().substr(0, Details().find('\n')), "Проход 50, предъявление 1 из 6");

  auto* only = Find<QCheckBox>(form, "ChangesOnly");
  ASSERT_TRUE(only->isVisible());
  only->setChecked(true);
  const auto& course = *form->State().Course;
  int corrections = 0;
  for (int32_t p = 1; p <= course.Passes(); ++p) corrections += course.Corrections(p);
  EXPECT_EQ(Rows(), corrections + 1);  // and the verdict
  for (int row = 0; row + 1 < Rows(); ++row) ASSERT_EQ(Cell(row, 6), "да") << row;
  Press("LastStep");
  EXPECT_EQ(Cell(Row(), 2), "предел проходов");
}

// A press that stops before computing leaves that stop alone; a classification that fails
// ends the course at its failure.
TEST_F(PerceptronSteps, AFailingPressEndsItsCourseAtTheFailure) {
  Start(perceptron::kTwoPointsDraws);
  ASSERT_NE(Open(), nullptr);
  Train("2", "x", "1");
  ASSERT_EQ(Rows(), 1);
  EXPECT_EQ(Cell(0, 2), "остановка");
  EXPECT_EQ(Details(), "Нажатие остановлено до вычислений.\nПоле: Количество объектов\n" +
                           boxes.Texts().back());
  Train("11", "1", "1");
  ASSERT_EQ(Rows(), 1);
  EXPECT_EQ(Details(),
            "Нажатие остановлено до вычислений.\nПоле: Количество классов\n"
            "Количество классов должно быть от 1 до 10!");

  Train("2", "1", "1");
  Classify({"1e400"});
  ASSERT_EQ(Rows(), 7);
  EXPECT_EQ(Row(), 6);
  EXPECT_EQ(Cell(6, 3), "ошибка");
  EXPECT_EQ(Details(), "Распределение тестового объекта\nx = ()\nОшибка: " + boxes.Texts().back());
}

// The picture of a step on an image as the window shows it, at ratio 1.
QImage Picture(const CourseView& view, int64_t step) {
  rt::testing::App();
  QImage image(CourseView::kPictureWidth, CourseView::kPictureHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  rt::ImageCanvas canvas(image, QFont());
  view.Draw(step, canvas);
  return image;
}

bool Is(const QImage& image, int x, int y, rt::Color c) {
  return image.pixel(x, y) == qRgb(c.r, c.g, c.b);
}

// Three classes in the plane: the presented object is ringed, every object is a point of its
// class's colour, and wherever the class winning under the step's weights changes between two
// neighbouring pixels a border is drawn within two pixels of it.
TEST(PerceptronStepPicture, ThePlaneShowsTheObjectPresentedAndTheBordersOfTheRegions) {
  const perceptron::TrainingRun run = perceptron::TrainOnSample(
      perceptron::Training{},
      perceptron::MakeSample(2, {{{4, 1}, {5, 3}}, {{-4, 0}, {-3, -2}}, {{0, 5}, {1, 6}}}));
  auto course = std::make_shared<const perceptron::Course>(run.course);
  const CourseView view(course);
  ASSERT_EQ(view.Points().size(), 6u);
  // Steps whose weights differ: after the first correction, and the result.
  for (const int64_t step : {int64_t{0}, int64_t{2}, course->TrainingSteps() - 1}) {
    SCOPED_TRACE(step);
    ASSERT_TRUE(view.DrawsPlane(step));
    const QImage image = Picture(view, step);
    const perceptron::picture::Plane plane = view.PlaneAt(step);
    for (const perceptron::picture::Point& p : view.Points())
      EXPECT_TRUE(Is(image, plane.X(p.x1), plane.Y(p.x2), perceptron::picture::ClassColor(p.cls)));
    if (course->Kind(step) == perceptron::StepKind::Presentation) {
      const perceptron::FeatCol& x = course->Features(step);
      const int cx = plane.X(x[1]), cy = plane.Y(x[2]);
      const int r = perceptron::picture::kMarkSize / 2;
      EXPECT_TRUE(Is(image, cx - r, cy, rt::clBlack) && Is(image, cx + r, cy, rt::clBlack) &&
                  Is(image, cx, cy - r, rt::clBlack) && Is(image, cx, cy + r, rt::clBlack));
      EXPECT_NE(view.Describe(step).find("отмечен объект"), std::string::npos);
    }

    const perceptron::WeightSet weights = course->WeightsAfter(step);
    const auto winner = [&](int px, int py) {
      const double x1 = plane.Left() + (plane.Right() - plane.Left()) * px / (image.width() - 1);
      const double x2 = plane.Top() - (plane.Top() - plane.Bottom()) * py / (image.height() - 1);
      int best = 1;
      double bestValue = -INFINITY;
      for (int c = 1; c <= 3; ++c) {
        const auto& w = weights[static_cast<std::size_t>(c - 1)];
        const double d = w[1] * x1 + w[2] * x2 + w[3];
        if (d > bestValue) best = c, bestValue = d;
      }
      return best;
    };
    const auto blackNear = [&](int px, int py) {
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
          const int x = px + dx, y = py + dy;
          if (image.valid(x, y) && Is(image, x, y, rt::clBlack)) return true;
        }
      return false;
    };
    int changes = 0;
    for (int py = 3; py < image.height() - 3; py += 7)
      for (int px = 3; px < image.width() - 4; ++px)
        if (winner(px, py) != winner(px + 1, py)) {
          ++changes;
          EXPECT_TRUE(blackNear(px, py)) << px << "," << py;
        }
    EXPECT_GT(changes, 0);
  }
}

// The plane's words for a screen reader count the objects and the classes in the forms each
// language takes for them.
TEST(PerceptronStepPicture, TheDescriptionCountsInEachLanguage) {
  const struct {
    perceptron::Sample sample;
    rt::Language language;
    const char* said;
  } cases[] = {
      {perceptron::MakeSample(2, {{{4, 1}}}), rt::Language::Russian,
       "Выборка из 1 объекта и границы областей 1 класса"},
      {perceptron::MakeSample(2, {{{4, 1}, {5, 3}}, {{-4, 0}}}), rt::Language::Russian,
       "Выборка из 3 объектов и границы областей 2 классов"},
      {perceptron::MakeSample(2, {{{4, 1}}}), rt::Language::English,
       "A training set of 1 object and the borders of the regions of 1 class"},
      {perceptron::MakeSample(2, {{{4, 1}, {5, 3}}, {{-4, 0}}}), rt::Language::English,
       "A training set of 3 objects and the borders of the regions of 2 classes"},
  };
  rt::testing::App();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    rt::testing::LanguageScope language(c.language);
    const perceptron::TrainingRun run = perceptron::TrainOnSample(perceptron::Training{}, c.sample);
    const CourseView view(std::make_shared<const perceptron::Course>(run.course));
    const int64_t last = view.Count() - 1;
    ASSERT_TRUE(view.DrawsPlane(last));
    EXPECT_EQ(view.Describe(last).substr(0, std::string(c.said).size()), c.said);
  }
}

// A large sample: every class shows, the presented object is still ringed, and every pixel
// holding a point gets its square once (points on one pixel are drawn once).
TEST(PerceptronStepPicture, ALargeSampleShowsEveryPointOnce) {
  std::vector<std::vector<std::vector<perceptron::Real>>> classes(10);
  uint32_t seed = 7;
  for (auto& objects : classes)
    for (int o = 0; o < 200; ++o) {
      auto& x = objects.emplace_back();
      for (int f = 0; f < 2; ++f) {
        seed = seed * 1103515245u + 12345u;
        x.push_back(static_cast<int>((seed >> 16) % 2000 - 1000) / 100.0);
      }
    }
  const perceptron::TrainingRun run =
      perceptron::TrainOnSample(perceptron::Training{}, perceptron::MakeSample(2, classes));
  auto course = std::make_shared<const perceptron::Course>(run.course);
  const CourseView view(course);
  const int64_t step = course->PassStart(3) + 1234;
  const QImage image = Picture(view, step);
  for (int c = 1; c <= 10; ++c) {
    bool found = false;
    for (int y = 0; y < image.height() && !found; ++y)
      for (int x = 0; x < image.width() && !found; ++x)
        found = Is(image, x, y, perceptron::picture::ClassColor(c));
    EXPECT_TRUE(found) << c;
  }
  const perceptron::picture::Plane plane = view.PlaneAt(step);
  const perceptron::FeatCol& x = course->Features(step);
  EXPECT_TRUE(
      Is(image, plane.X(x[1]) - perceptron::picture::kMarkSize / 2, plane.Y(x[2]), rt::clBlack));

  rt::RecordingCanvas canvas;
  view.Draw(step, canvas);
  const auto squares =
      std::count_if(canvas.Ops().begin(), canvas.Ops().end(), [](const std::string& op) {
        return op.starts_with("Pen(") && op != "Pen(0,0,0)" && op != "Pen(160,160,160)";
      });
  std::set<std::pair<int32_t, int32_t>> pixels;
  for (const auto& objects : classes)
    for (const auto& object : objects) pixels.insert({plane.X(object[0]), plane.Y(object[1])});
  // The +1 is the presented object's own square in its ring.
  EXPECT_EQ(static_cast<std::size_t>(squares), pixels.size() + 1);
}

// Features near the end of the double range still spread over the picture.
TEST(PerceptronStepPicture, FeaturesNearTheEndOfTheRangeSpreadOut) {
  const double most = 1.7e308;
  const perceptron::picture::Plane plane({{-most, -most, 1}, {most, most, 2}}, 400, 300);
  EXPECT_LT(plane.X(-most), plane.X(0));
  EXPECT_LT(plane.X(0), plane.X(most));
  EXPECT_GT(plane.Y(-most), plane.Y(0));
  EXPECT_GT(plane.Y(0), plane.Y(most));
  EXPECT_GE(plane.X(-most), 0);
  EXPECT_LT(plane.X(most), 400);
}

// With other feature counts each decision value is a bar of its class's colour, up for a
// positive value, down for a negative one, the winner's outlined; a pass end shows the
// corrections of the passes so far.
TEST(PerceptronStepPicture, OtherFeatureCountsShowTheDecisionValuesAsBars) {
  const perceptron::TrainingRun run = perceptron::TrainOnSample(
      perceptron::Training{}, perceptron::MakeSample(1, {{{2}}, {{-4}}, {{7}}}));
  auto course = std::make_shared<const perceptron::Course>(run.course);
  const CourseView view(course);
  int64_t shown = 0;
  for (int64_t step = 0; step < course->TrainingSteps(); ++step) {
    if (course->Kind(step) != perceptron::StepKind::Presentation) continue;
    const auto values = course->Values(step);
    if (values[0] == 0 && values[1] == 0) continue;
    SCOPED_TRACE(step);
    ++shown;
    ASSERT_FALSE(view.DrawsPlane(step));
    const QImage image = Picture(view, step);
    const int slot = CourseView::kPictureWidth / 3;
    int zero = -1;  // the black zero line, found at the left edge
    for (int y = 0; y < image.height() && zero < 0; ++y)
      if (Is(image, 0, y, rt::clBlack)) zero = y;
    ASSERT_GE(zero, 0);
    for (int c = 1; c <= 3; ++c) {
      const int x = (c - 1) * slot + slot / 2;
      const rt::Color color = perceptron::picture::ClassColor(c);
      const perceptron::Real value = values[static_cast<std::size_t>(c - 1)];
      EXPECT_EQ(Is(image, x, zero - 1, color), value > 0) << c;
      EXPECT_EQ(Is(image, x, zero + 1, color), value < 0) << c;
      // The winner's outline runs beside its bar.
      if (value == 0) continue;
      const int y = zero + (value > 0 ? -1 : 1);
      int edge = x;
      while (edge > 0 && Is(image, edge, y, color)) --edge;
      EXPECT_EQ(Is(image, edge, y, rt::clBlack), c == course->PresentationAt(step).winner) << c;
    }
  }
  EXPECT_GT(shown, 0);

  // The end of pass 1: one bar of its corrections, named by the pass under it.
  rt::RecordingCanvas canvas;
  const int64_t end = course->PassEndStep(1);
  view.Draw(end, canvas);
  const auto& ops = canvas.Ops();
  EXPECT_EQ(std::count_if(ops.begin(), ops.end(),
                          [](const std::string& op) { return op.starts_with("TextOut("); }),
            1);
  EXPECT_TRUE(std::any_of(ops.begin(), ops.end(), [](const std::string& op) {
    return op.starts_with("TextOut(") && op.ends_with(",1)");
  }));
  // The name stands under the bars, below the zero line drawn last.
  const auto coordinate = [](const std::string& op, int which) {
    std::size_t at = op.find('(') + 1;
    for (int k = 0; k < which; ++k) at = op.find(',', at) + 1;
    return std::stoi(op.substr(at));
  };
  const auto label = std::find_if(ops.begin(), ops.end(),
                                  [](const std::string& op) { return op.starts_with("TextOut("); });
  const auto zeroLine = std::find_if(
      ops.rbegin(), ops.rend(), [](const std::string& op) { return op.starts_with("MoveTo(0,"); });
  ASSERT_TRUE(label != ops.end() && zeroLine != ops.rend());
  EXPECT_GT(coordinate(*label, 1), coordinate(*zeroLine, 1));
  EXPECT_EQ(view.Describe(end), "Исправления проходов 1 … 1 столбиками");
}

// Every step's texts of the English window, a stop's, and a failure's.
TEST(EnglishPerceptronSteps, TheStepWindowSpeaksEnglish) {
  rt::testing::App();
  rt::testing::LanguageScope english(rt::Language::English);
  auto owned =
      std::make_unique<TForm1>(std::make_unique<rt::SequenceRandom>(perceptron::kInseparableDraws));
  TForm1* form = owned.get();
  rt::MainWindow window(std::move(owned));
  rt::testing::Activate(&window);
  rt::testing::BoxRecorder boxes;
  QWidget* steps = rt::OpenCourse(form);
  ASSERT_NE(steps, nullptr);
  for (const std::string& text : rt::testing::CyrillicTexts(steps)) ADD_FAILURE() << text;

  const auto type = [&](const char* k, const char* m, const char* n) {
    rt::testing::Type(Find<QLineEdit>(form, "Edit1"), k);
    rt::testing::Type(Find<QLineEdit>(form, "Edit2"), m);
    rt::testing::Type(Find<QLineEdit>(form, "Edit3"), n);
    rt::testing::Click(Find<QPushButton>(form, "Button1"));
  };
  const auto classify = [&](std::vector<std::string> cells) {
    for (std::size_t row = 0; row < cells.size(); ++row)
      Find<rt::StringGrid>(form, "StringGrid1")->SetCell(0, static_cast<int>(row), cells[row]);
    rt::testing::Click(Find<QPushButton>(form, "Button2"));
  };
  const auto check = [&](const char* what) {
    SCOPED_TRACE(what);
    auto* table = Find<QTableView>(form, "StepTable");
    // Each kind of step once: the first of every pass end, presentation and the last step.
    for (int row : {0, 1, 6, table->model()->rowCount() - 2, table->model()->rowCount() - 1}) {
      if (row < 0 || row >= table->model()->rowCount()) continue;
      table->setCurrentIndex(table->model()->index(row, 0));
      for (const std::string& text : rt::testing::CyrillicTexts(steps))
        ADD_FAILURE() << row << ": " << text;
    }
  };
  type("2", "3", "2");
  classify({"1", "2"});
  classify({"1", "x"});
  check("pass limit and classifications");
  type("2", "x", "1");
  check("a count not an integer");
  type("0", "1", "1");
  check("a count out of range");
  classify({"1"});
  check("a classification after a stop");
  EXPECT_EQ(Find<QTableView>(form, "StepTable")->model()->headerData(5, Qt::Horizontal).toString(),
            QString("Winner"));
}

}  // namespace
