#include "dendrogram.h"

namespace hiergroup {

namespace {

void Text(rt::Canvas& canvas, const Label& label) {
  canvas.TextOut(label.at.x, label.at.y, label.text);
}

}  // namespace

void DrawScale(const Axis& axis, rt::Canvas& canvas) {
  canvas.SetPenColor(rt::clBlack);
  for (const Tick& tick : axis.ticks) {
    canvas.MoveTo(0, tick.y);
    canvas.LineTo(15, tick.y);
    canvas.TextOut(15, tick.textY, tick.text);
  }
}

void DrawDendrogram(const Dendrogram& dendrogram, rt::Canvas& canvas) {
  canvas.SetPenColor(rt::clBlack);
  for (const Bracket& bracket : dendrogram.brackets) {
    if (bracket.before) Text(canvas, *bracket.before);
    canvas.MoveTo(bracket.from.x, bracket.from.y);
    canvas.LineTo(bracket.from.x, bracket.level);
    canvas.LineTo(bracket.to.x, bracket.level);
    canvas.LineTo(bracket.to.x, bracket.to.y);
    if (bracket.after) Text(canvas, *bracket.after);
  }
}

void DrawHierarchy(const Hierarchy& built, rt::Canvas& canvas) {
  if (!built.valid) return;
  DrawScale(built.axis, canvas);
  if (built.dendrogram) DrawDendrogram(*built.dendrogram, canvas);
}

}  // namespace hiergroup
