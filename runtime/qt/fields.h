// What a handler reads from and writes into the simple controls: the text of an edit field,
// and a radio button's check.
#pragma once

#include <QLineEdit>
#include <QRadioButton>
#include <string>

namespace rt {

inline std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }

inline void SetText(QLineEdit* edit, const std::string& text) {
  edit->setText(QString::fromStdString(text));
}

// Unchecks a radio button even when it is the checked one of its group.
void Uncheck(QRadioButton* button);

}  // namespace rt
