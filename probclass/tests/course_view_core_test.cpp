// The course view's and the moved threshold's logic without a window: plain C++, no
// QApplication (the test links probclass's core alone).
#include <gtest/gtest.h>

#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "core/background.h"
#include "core/numtext.h"
#include "core/random.h"
#include "course_view.h"
#include "threshold_move.h"

namespace {

using namespace probclass;

// The sums a moved threshold needs, built ahead on a thread of their own, are those built on
// the spot, bit for bit; a building dropped midway goes without waiting for its end. No window
// is needed for either.
TEST(ProbclassPreparedSums, EqualTheSumsBuiltOnTheSpot) {
  rt::SeededRandom random(3);
  const Classification press = Classify(0.5L, 0.5L, random);
  const ThresholdSums direct(press);
  ASSERT_TRUE(direct.Complete());
  const auto course = std::make_shared<const PressCourse>(press);
  const auto build = [&press](std::stop_token stop, rt::Progress&) {
    return ThresholdSums(press, std::move(stop));
  };
  {
    rt::Background<ThresholdSums> building(build);
    const ThresholdSums& prepared = building.Get();
    ThresholdMove move(course);
    move.Take(prepared);
    ASSERT_EQ(prepared.Count(), direct.Count());
    EXPECT_EQ(prepared.ProgramIndex(), direct.ProgramIndex());
    for (const int64_t i : {int64_t{0}, direct.ProgramIndex() - 1, direct.ProgramIndex(),
                            direct.Count() / 2 + 7, direct.Count() - 1}) {
      EXPECT_EQ(prepared.At(i), direct.At(i)) << i;
      EXPECT_EQ(prepared.FalseAlarmSum(i), direct.FalseAlarmSum(i)) << i;
      EXPECT_EQ(prepared.MissSum(i), direct.MissSum(i)) << i;
    }
    // The textbook's figures at the program's threshold and at a moved one are those of the
    // course's sums there.
    const auto textbookOf = [&press](Extended falseAlarmSum, Extended missSum) {
      EXPECT_EQ(TextbookFiguresOf(press.p1, press.p2, falseAlarmSum, missSum).falseAlarm,
                falseAlarmSum / press.p2);
      EXPECT_EQ(TextbookFiguresOf(press.p1, press.p2, falseAlarmSum, missSum).miss,
                missSum / press.p1);
      EXPECT_EQ(TextbookFiguresOf(press.p1, press.p2, falseAlarmSum, missSum).error,
                falseAlarmSum + missSum);
      return TextbookLines(press.p1, press.p2, falseAlarmSum, missSum);
    };
    const auto contains = [](const std::string& text, const std::vector<std::string>& lines) {
      for (const std::string& line : lines)
        if (text.find(line) == std::string::npos) return false;
      return true;
    };
    EXPECT_EQ(prepared.FalseAlarmSum(prepared.ProgramIndex()), press.scan.falseAlarmSum);
    EXPECT_EQ(prepared.MissSum(prepared.ProgramIndex()), press.missSum);
    EXPECT_TRUE(contains(move.Figures(), textbookOf(press.scan.falseAlarmSum, press.missSum)))
        << move.Figures();
    // Back on the program's grid point is no move.
    const int64_t i = direct.ProgramIndex() + 3;
    move.MoveTo(i);
    EXPECT_EQ(move.Moved(), direct.At(i));
    const std::string moved = move.Figures();
    EXPECT_TRUE(contains(moved.substr(moved.find("При сдвинутом пороге")),
                         textbookOf(direct.FalseAlarmSum(i), direct.MissSum(i))))
        << moved;
    move.MoveTo(direct.ProgramIndex());
    EXPECT_FALSE(move.Moved().has_value());
  }
  for (int k = 0; k < 3; ++k) rt::Background<ThresholdSums> dropped(build);
}

// The view's table and details of a press without a window: one row per stage, the figures
// stage with the program's figures and the textbook's, a rejected press its message alone.
TEST(ProbclassCourseView, RowsAndDetailsOfEachStage) {
  rt::SeededRandom random(3);
  const PressCourse course(Classify(0.5L, 0.5L, random));
  ASSERT_EQ(course.Count(), 5);
  ASSERT_EQ(course.FiguresStep(), 4);
  EXPECT_EQ(course.Columns().size(), 2u);
  std::string figures;
  for (const std::string& line : course.Details(4)) figures += line + "\n";
  for (const char* part :
       {"Вероятность ложной тревоги", "По учебнику", "P(x < T | C2)", "P(x ≥ T | C1)", "P_e"})
    EXPECT_NE(figures.find(part), std::string::npos) << part;
  rt::SeededRandom again(3);
  const PressCourse rejected(Classify(0.6L, 0.6L, again));
  ASSERT_EQ(rejected.Count(), 1);
  EXPECT_EQ(rejected.Kind(0), CourseStep::Message);
  EXPECT_EQ(rejected.FiguresStep(), -1);
}

// A press on opened samples: its stages without a miss stage of its own, the scan's range and
// both crossings named where the deviations differ, the figures with the textbook's; rejected
// priors give the message alone.
TEST(ProbclassSampleCourse, StagesNameTheRangeAndBothCrossings) {
  const Samples samples{{1, 2, 3, 4, 5, 6}, {4, 6, 8, 10, 12, 14}};
  const SampleCourse course(ClassifySamples(0.5L, 0.5L, samples));
  ASSERT_EQ(course.Count(), 4);
  const std::vector<CourseStep> kinds = {CourseStep::Samples, CourseStep::Densities,
                                         CourseStep::Threshold, CourseStep::Figures};
  for (int64_t step = 0; step < 4; ++step) EXPECT_EQ(course.Kind(step), kinds[step]);
  const SampleScan& scan = course.Press().scan;
  ASSERT_TRUE(scan.otherCrossing);
  std::string threshold;
  for (const std::string& line : course.Details(2)) threshold += line + "\n";
  for (const std::string& part :
       {"Сканирование от " + rt::FloatToStr(scan.lo) + " до " + rt::FloatToStr(scan.hi),
        std::string("Ниже порога — класс C1, от порога — класс C2"),
        "Порог T = " + rt::FloatToStr(scan.threshold),
        "Второе пересечение взвешенных плотностей: x = " + rt::FloatToStr(*scan.otherCrossing)})
    EXPECT_NE(threshold.find(part), std::string::npos) << part << " in\n" << threshold;
  std::string figures;
  for (const std::string& line : course.Details(3)) figures += line + "\n";
  EXPECT_NE(figures.find("P_e"), std::string::npos) << figures;
  EXPECT_EQ(course.Row(3)[1], rt::FloatToStr(course.Press().figures.falseAlarm) + "; " +
                                  rt::FloatToStr(course.Press().figures.miss) + "; " +
                                  rt::FloatToStr(course.Press().figures.total));

  const SampleCourse rejected(ClassifySamples(0.6L, 0.6L, samples));
  ASSERT_EQ(rejected.Count(), 1);
  EXPECT_EQ(rejected.Kind(0), CourseStep::Message);
}

}  // namespace
