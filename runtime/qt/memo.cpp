/*
 * Feeds text into a plain-text editor and reads it back block by block, with Tab and paste handled
 * ahead of the base class.
 */
#include "qt/memo.h"

#include <QMimeData>
#include <QTextBlock>

#include "qt/keys.h"

namespace rt {

void Memo::Clear() { clear(); }

void Memo::AddLine(const std::string& line) { appendPlainText(QString::fromStdString(line)); }

void Memo::AddLines(const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  std::string text = lines.front();
  // appendPlainText starts a new block at each newline, so "a" and "b" go in as one string and
  // come back from Lines as two entries.
  for (std::size_t i = 1; i < lines.size(); ++i) text += '\n' + lines[i];
  AddLine(text);
}

std::vector<std::string> Memo::Lines() const {
  std::vector<std::string> lines;
  // An empty document still holds one block, which would otherwise come back as one empty line.
  if (document()->isEmpty()) return lines;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
    lines.push_back(block.text().toStdString());
  return lines;
}

void Memo::keyPressEvent(QKeyEvent* event) {
  // Plain Tab never gets here (tabChangesFocus); with Ctrl it would otherwise do nothing.
  if (IsTab(event)) {
    focusNextPrevChild(TabForward(event));
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

bool Memo::canInsertFromMimeData(const QMimeData* source) const {
  return source != nullptr && source->hasText() && !source->text().isEmpty();
}

void Memo::insertFromMimeData(const QMimeData* source) {
  if (!canInsertFromMimeData(source)) return;
  insertPlainText(source->text());
}

}  // namespace rt
