// The step window's control of the moved threshold, under the picture at the figures: the
// threshold typed, the figures at it beside the program's; on the picture the threshold is
// dragged with the mouse and moved with Left/Right (Shift: ten grid steps).
#pragma once

#include <memory>

#include "course_view.h"
#include "qt/step_window.h"

namespace probclass {

// The tool of `course` for rt::ShowCourse: none when the press did not reach its figures.
rt::ToolMaker ThresholdTool(std::shared_ptr<const PressCourse> course);

}  // namespace probclass
