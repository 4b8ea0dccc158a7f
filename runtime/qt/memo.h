// The memo: multi-line text used for output, a line at a time.
#pragma once

#include <QPlainTextEdit>
#include <string>
#include <vector>

namespace rt {

// Tab and Ctrl+Tab move on along the tab order instead of typing a tab character. A
// middle-button paste of empty data is ignored (Qt 6.4 crashes on it otherwise).
class Memo : public QPlainTextEdit {
 public:
  explicit Memo(QWidget* parent) : QPlainTextEdit(parent) { setTabChangesFocus(true); }
  void Clear();
  void AddLine(const std::string& line);
  // Appends the lines in one go: one line each, as with AddLine, without the memo laying
  // itself out again after every line.
  void AddLines(const std::vector<std::string>& lines);
  std::vector<std::string> Lines() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace rt
