// The course of "Построить разделяющие функции" and the test points classified after it, as the
// window "Ход решения" shows it: a row of the table and the details of each step, and the
// picture of the function after that step, drawn by the plot's own drawing code with the
// point the step is about marked.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/canvas.h"
#include "core/errors.h"
#include "course.h"
#include "qt/step_window.h"

namespace potentials {

// The step window's picture: the paint area's size.
QSize CoursePictureSize();

// The plots of a course's functions as the drawing code drew them, kept for the views of one
// training's course: sampling a curve in a frame up to 1000 units wide takes as long as the main
// window's picture, and most steps leave the function of the step before. A plot drawn again
// gives the canvas the very same operations. Once a view has been shown, the plots of the
// course's other functions are drawn ahead on a thread of their own, so that stepping to them
// finds them ready.
class PlotCache {
 public:
  // Without `drawAhead` every plot is drawn when it is first shown.
  explicit PlotCache(bool drawAhead = true) : drawAhead_(drawAhead) {}

  struct Op {
    enum class Kind : uint8_t { Pen, Brush, Move, Line, Ellipse, MoveFine, LineFine } kind;
    rt::Color color;
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  };
  // The operations of the plot of `k` at the canvas's fineness, drawn once by `draw`; up to
  // the error that stopped it, if one did.
  // Any thread may ask; a plot asked for on two at once is drawn twice and kept once. With a
  // stop requested on `stop` the drawing is abandoned (Abandoned is thrown) and nothing kept.
  template <class Draw>
  const std::vector<Op>& Of(const Coefficients& k, int32_t fineness, Draw&& draw,
                            std::stop_token stop = {});
  void Replay(const std::vector<Op>& ops, rt::Canvas& canvas) const;
  std::size_t size() const;

  // Draws the plots of `functions` at `fineness` on a thread of its own, in their order; only
  // the first call does anything. The cache stops and waits for that thread when it goes.
  using DrawPlot = std::function<void(const Coefficients&, rt::Canvas&)>;
  void DrawAhead(std::vector<Coefficients> functions, int32_t fineness, DrawPlot draw);
  bool DrawingAhead() const { return started_; }
  // Waits until the plots drawn ahead are all kept.
  void WaitForAhead();
  struct Abandoned {};

 private:
  const bool drawAhead_;
  bool started_ = false;  // DrawAhead was called; only the window's thread reads and writes it
  mutable std::mutex mutex_;
  std::map<std::pair<Coefficients, int32_t>, std::vector<Op>> plots_;
  // Declared last, so that it is stopped and joined before the plots go.
  std::jthread ahead_;
};

class CourseView : public rt::CourseView {
 public:
  // The first `count` steps of `course`: the steps the press shown had made. Later test points
  // append to the same course; a view made before them keeps its own count.
  CourseView(std::shared_ptr<const Course> course, std::size_t count,
             std::shared_ptr<PlotCache> plots = std::make_shared<PlotCache>());

  int64_t Count() const override { return static_cast<int64_t>(count_); }
  QStringList Columns() const override;
  QStringList Row(int64_t step) const override;
  QString Details(int64_t step) const override;
  // The plot of the function after the step in the frame the training fitted, the training
  // points and, at a test point's step, its dot; the point of the step marked. Nothing where
  // the main window drew nothing: a training that stopped before its frame was fitted. A curve
  // that leaves the Real range stops where it does, as in the main window, with no message.
  void Draw(int64_t step, rt::Canvas& canvas) const override;
  std::string Describe(int64_t step) const override;
  // The corrections.
  bool OffersChanges() const override { return true; }
  bool Changes(int64_t step) const override;
  int32_t PassCount() const override { return passes_; }
  int32_t PassOf(int64_t step) const override;

 private:
  // Starts drawing the plots of the training's functions ahead, once per cache.
  void DrawAhead(int32_t fineness) const;

  std::shared_ptr<const Course> course_;
  std::size_t count_;
  std::shared_ptr<PlotCache> plots_;
  // Whether the training in the course reached its frame and so has a plot; how many of the
  // first steps are the training's (the rest are test points); the passes it made.
  bool plotted_ = false;
  std::size_t training_ = 0;
  int32_t passes_ = 0;
};

// Records what the drawing code gives it, at a given fineness.
class PlotRecorder : public rt::Canvas {
 public:
  PlotRecorder(std::vector<PlotCache::Op>& ops, int32_t fineness, std::stop_token stop = {})
      : ops_(ops), fineness_(fineness), stop_(std::move(stop)) {}
  void SetPenColor(rt::Color c) override;
  rt::Color PenColor() const override { return pen_; }
  void SetBrushColor(rt::Color c) override;
  rt::Color BrushColor() const override { return brush_; }
  void MoveTo(int32_t x, int32_t y) override;
  void LineTo(int32_t x, int32_t y) override;
  void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  // The plot draws no arcs and no text.
  void Arc(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {}
  void TextOut(int32_t, int32_t, const std::string&) override {}
  int32_t Fineness() const override { return fineness_; }
  void MoveToFine(int32_t x, int32_t y) override;
  void LineToFine(int32_t x, int32_t y) override;

 private:
  std::vector<PlotCache::Op>& ops_;
  int32_t fineness_;
  std::stop_token stop_;
  rt::Color pen_ = rt::clBlack, brush_ = rt::clWhite;
};

template <class Draw>
const std::vector<PlotCache::Op>& PlotCache::Of(const Coefficients& k, int32_t fineness,
                                                Draw&& draw, std::stop_token stop) {
  const auto key = std::make_pair(k, fineness);
  {
    const std::lock_guard lock(mutex_);
    auto it = plots_.find(key);
    // A kept plot never changes, and the map's elements stay where they are.
    if (it != plots_.end()) return it->second;
  }
  std::vector<Op> ops;
  PlotRecorder recorder(ops, fineness, std::move(stop));
  // A curve that leaves the Real range ends the plot where it got to, as on the main window.
  (void)rt::FailureOf([&] { draw(recorder); });
  const std::lock_guard lock(mutex_);
  return plots_.emplace(key, std::move(ops)).first->second;
}

}  // namespace potentials
