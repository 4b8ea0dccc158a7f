/*
 * Puts a laid-out build on a canvas, taking coordinates and texts as given. DrawHierarchy is the
 * whole picture, axis first and then the tree; DrawDendrogramPart draws a tree that is still
 * growing. Both trees go through DrawBracket, which uses whatever pen colour its caller has set.
 */
#include "dendrogram.h"

namespace hiergroup {

namespace {

void Text(rt::Canvas& canvas, const Label& label) {
  canvas.TextOut(label.at.x, label.at.y, label.text);
}

// The bracket's lines between its labels, or only its labels.
void DrawBracket(const Bracket& bracket, rt::Canvas& canvas, bool lines) {
  if (bracket.before) Text(canvas, *bracket.before);
  if (lines) {
    // One stroke of three segments: from one end to the merge's level, across at that level, then
    // to the other end.
    canvas.MoveTo(bracket.from.x, bracket.from.y);
    canvas.LineTo(bracket.from.x, bracket.level);
    canvas.LineTo(bracket.to.x, bracket.level);
    canvas.LineTo(bracket.to.x, bracket.to.y);
  }
  if (bracket.after) Text(canvas, *bracket.after);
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
  for (const Bracket& bracket : dendrogram.brackets) DrawBracket(bracket, canvas, true);
}

void DrawDendrogramPart(const Dendrogram& dendrogram, const DendrogramPart& part,
                        rt::Canvas& canvas) {
  const std::vector<Bracket>& brackets = dendrogram.brackets;
  for (std::size_t i = 0; i < brackets.size() && i < part.shown; ++i) {
    canvas.SetPenColor(i < part.colors.size() ? part.colors[i] : rt::clBlack);
    DrawBracket(brackets[i], canvas, true);
  }
  canvas.SetPenColor(rt::clBlack);
  // With 5 brackets and shown = 2, brackets 0 and 1 get lines and 2 to 4 labels only; shown of 5
  // or more leaves nothing here.
  for (std::size_t i = part.shown; i < brackets.size(); ++i)
    DrawBracket(brackets[i], canvas, false);
}

void DrawHierarchy(const Hierarchy& built, rt::Canvas& canvas) {
  if (!built.valid) return;
  DrawScale(built.axis, canvas);
  if (built.dendrogram) DrawDendrogram(*built.dendrogram, canvas);
}

}  // namespace hiergroup
