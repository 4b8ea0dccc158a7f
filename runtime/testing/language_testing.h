// Helpers for tests of a window in another language: switching it, and finding what it shows
// that is still Russian or does not fit its control.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "qt/language.h"

namespace rt::testing {

// The window's language for the life of the object (build the window after making it); the
// language before it comes back after.
class LanguageScope {
 public:
  explicit LanguageScope(Language language);
  ~LanguageScope();
  LanguageScope(const LanguageScope&) = delete;
  LanguageScope& operator=(const LanguageScope&) = delete;

 private:
  Language before_;
};

bool HasCyrillic(const std::string& text);

// Every text of the window and its menus that holds a Cyrillic letter, as "<where>: <text>":
// titles, labels, buttons, fields, memos, lists, grid cells and headers, group titles, menu items,
// tooltips, and what screen readers read (names and descriptions). Message boxes are recorded
// by BoxRecorder and checked apart.
std::vector<std::string> CyrillicTexts(QWidget* window);

// The visible buttons, radio buttons, check boxes and group titles whose text needs more room
// than the control has (its size hint beyond its geometry), and the labels that, grown to
// their text, leave their parent or run into a control beside them; as "<name>: needs ...".
std::vector<std::string> UnfitControls(QWidget* window);

}  // namespace rt::testing
