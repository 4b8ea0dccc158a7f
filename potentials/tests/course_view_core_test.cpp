// The course view's plots without a window: plain C++, no QApplication (the test links
// potentials' core alone).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/background.h"
#include "core/errors.h"
#include "course_view.h"
#include "plot.h"
#include "plot_cache.h"
#include "separating.h"
#include "testing/recording_canvas.h"

namespace {

// The plots a view keeps give the canvas what the drawing code gives it, at each fineness, for
// every function of the course: those its work ahead draws on a thread of their own after the
// first showing as well as those drawn when shown.
TEST(PotentialsCoursePlots, AKeptPlotDrawsTheSameAsDrawingItAnew) {
  const potentials::TrainingTexts trainings[] = {
      {"0.5", "0.5", "1", "2", "-1", "-1", "-2", "-0.5"},
      // Points 1 and 4 the same: a correction in every pass, in a frame sampled coarsely.
      {"-1", "-1", "-1", "-1", "3000", "3000", "-1", "-1"},
      {"1e150", "1", "2", "2", "-1", "-1", "-2", "-2"},  // coefficients of 1E150 and more
  };
  for (const auto& texts : trainings) {
    SCOPED_TRACE(texts[0]);
    potentials::SeparatingResult r = potentials::BuildSeparating({}, {}, texts);
    ASSERT_FALSE(r.failure);
    const auto course = std::make_shared<const potentials::Course>(std::move(r.course));
    const auto plots = std::make_shared<potentials::PlotCache>();
    const potentials::CourseView view(course, course->size(), plots);
    // One function and fineness, then every other function drawn ahead.
    std::size_t functions = 1;
    for (std::size_t i = 0; i < course->size(); ++i) functions += course->Corrected(i) ? 1 : 0;
    rt::RecordingCanvas first;
    view.Draw(static_cast<int64_t>(course->size()) - 1, first);
    rt::Background<bool> ahead(view.WorkAhead(first.Fineness()));
    EXPECT_TRUE(ahead.Get());
    EXPECT_EQ(ahead.Reported().Done(), ahead.Reported().Total());
    EXPECT_EQ(plots->size(), functions);
    for (const int32_t fineness : {1, 2}) {
      for (std::size_t i = 0; i < course->size(); ++i) {
        SCOPED_TRACE(i);
        const potentials::Step s = course->At(i);
        rt::RecordingCanvas anew, kept;
        anew.SetFineness(fineness);
        kept.SetFineness(fineness);
        (void)rt::FailureOf([&] {
          potentials::DrawFunctionPlot(s.coef, course->Points(), course->Class1(), course->Frame(),
                                       anew);
        });
        potentials::DrawMark(course->Frame(), s.at, anew);
        view.Draw(static_cast<int64_t>(i), kept);  // drawn, or drawn before and kept
        ASSERT_EQ(kept.Ops(), anew.Ops());
      }
    }
    // One plot per function and fineness.
    EXPECT_EQ(plots->size(), 2 * functions);
  }
}

}  // namespace
