// The step window's cut of a finished tree, under the picture: the number of clusters in a spin
// box, the clusters listed in their colours; a press or a drag on the picture moves the cut to
// that level.
#pragma once

#include <memory>

#include "course_view.h"
#include "qt/step_window.h"

namespace hiergroup {

// The tool of `course` for rt::ShowCourse: none unless its tree is finished.
rt::ToolMaker TreeCutTool(std::shared_ptr<const CourseView> course);

}  // namespace hiergroup
