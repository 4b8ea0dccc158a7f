#include "plot_cache.h"

#include "core/errors.h"

namespace potentials {

namespace {

// The canvas a plot is recorded over: it draws nothing, and asks at each point the curve gives
// it whether the plot is still wanted (a stretch of the curve outside the frame runs on to its
// next point).
class Unseen : public rt::Canvas {
 public:
  Unseen(int32_t fineness, std::stop_token stop) : fineness_(fineness), stop_(std::move(stop)) {}
  void SetPenColor(rt::Color c) override { pen_ = c; }
  rt::Color PenColor() const override { return pen_; }
  void SetBrushColor(rt::Color c) override { brush_ = c; }
  rt::Color BrushColor() const override { return brush_; }
  void MoveTo(int32_t, int32_t) override {}
  void LineTo(int32_t, int32_t) override {}
  void Ellipse(int32_t, int32_t, int32_t, int32_t) override {}
  void Arc(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {}
  void TextOut(int32_t, int32_t, const std::string&) override {}
  int32_t Fineness() const override { return fineness_; }
  void MoveToFine(int32_t, int32_t) override { Wanted(); }
  void LineToFine(int32_t, int32_t) override { Wanted(); }

 private:
  void Wanted() const {
    if (stop_.stop_requested()) throw PlotCache::Abandoned{};
  }
  int32_t fineness_;
  std::stop_token stop_;
  rt::Color pen_ = rt::clBlack, brush_ = rt::clWhite;
};

}  // namespace

const PlotCache::Ops& PlotCache::Of(const Coefficients& k, int32_t fineness, const DrawPlot& draw,
                                    std::stop_token stop) {
  const auto key = std::make_pair(k, fineness);
  {
    const std::lock_guard lock(mutex_);
    auto it = plots_.find(key);
    // A kept plot never changes, and the map's elements stay where they are.
    if (it != plots_.end()) return it->second;
  }
  Unseen unseen(fineness, std::move(stop));
  rt::DrawingRecord record(unseen);
  // A curve that leaves the Real range ends the plot where it got to, as on the main window.
  (void)rt::FailureOf([&] { draw(k, record); });
  const std::lock_guard lock(mutex_);
  return plots_.emplace(key, record.Ops()).first->second;
}

std::size_t PlotCache::size() const {
  const std::lock_guard lock(mutex_);
  return plots_.size();
}

bool PlotCache::DrawAll(const std::vector<Coefficients>& functions, int32_t fineness,
                        const DrawPlot& draw, std::stop_token stop, rt::Progress& progress) {
  int64_t done = 0;
  for (const Coefficients& k : functions) {
    if (stop.stop_requested()) return false;
    try {
      (void)Of(k, fineness, draw, stop);
    } catch (const Abandoned&) {
      return false;
    }
    progress.Set(++done, static_cast<int64_t>(functions.size()));
  }
  return true;
}

}  // namespace potentials
