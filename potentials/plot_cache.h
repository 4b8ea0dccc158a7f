// The plots of a training's functions as the drawing code drew them, kept for the step window's
// views of one course: sampling a curve in a frame up to 1000 units wide takes as long as the
// main window's picture, and most steps leave the function of the step before. A plot drawn
// again gives the canvas the very same operations. Once a plot has been shown, the step window
// has the course's other functions drawn ahead (DrawAll, as the view's work ahead), so that
// stepping to them finds them ready.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stop_token>
#include <utility>
#include <vector>

#include "core/background.h"
#include "core/canvas.h"
#include "core/drawing_record.h"
#include "separating.h"

namespace potentials {

class PlotCache {
 public:
  using DrawPlot = std::function<void(const Coefficients&, rt::Canvas&)>;
  using Ops = std::vector<rt::CanvasOp>;
  // The operations of the plot of `k` at `fineness`, drawn once by `draw`; up to the error that
  // stopped it, if one did. Any thread may ask; a plot asked for on two at once is drawn twice
  // and kept once. With a stop requested on `stop` the drawing is abandoned (Abandoned is
  // thrown) and nothing kept.
  const Ops& Of(const Coefficients& k, int32_t fineness, const DrawPlot& draw,
                std::stop_token stop = {});
  std::size_t size() const;

  // Draws the plots of `functions` at `fineness`, in their order, reporting each one drawn;
  // false when a stop requested on `stop` cut it short.
  bool DrawAll(const std::vector<Coefficients>& functions, int32_t fineness, const DrawPlot& draw,
               std::stop_token stop, rt::Progress& progress);
  struct Abandoned {};

 private:
  mutable std::mutex mutex_;
  std::map<std::pair<Coefficients, int32_t>, Ops> plots_;
};

}  // namespace potentials
