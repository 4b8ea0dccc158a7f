/*
 * Sets up keyboard handling through tab-order links and Qt connections that then work by
 * themselves.
 */
#include "qt/keyboard.h"

#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QPointer>

#include "qt/grid.h"

namespace rt {

void SetTabOrder(std::initializer_list<QWidget*> chain) {
  QWidget* previous = nullptr;
  for (QWidget* w : chain) {
    // Each call links one pair, so a, b, c gives a to b, then b to c.
    if (previous != nullptr) QWidget::setTabOrder(previous, w);
    previous = w;
  }
}

void PressOnEnter(QPushButton* button, std::initializer_list<QWidget*> fields) {
  // The focus handler outlives this call, so it keeps guarded pointers: a field deleted later
  // reads as null and is skipped.
  const QList<QPointer<QWidget>> watched(fields.begin(), fields.end());
  for (QWidget* field : fields) {
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
      QObject::connect(edit, &QLineEdit::returnPressed, button, &QPushButton::click);
    } else if (auto* grid = qobject_cast<StringGrid*>(field)) {
      QObject::connect(grid, &StringGrid::EnterPressed, button, &QPushButton::click);
    }
  }
  // The focus may be on a field itself or inside it, as on a grid's cell editor.
  const auto follow = [button, watched](QWidget*, QWidget* now) {
    bool inField = false;
    for (const QPointer<QWidget>& field : watched)
      if (field != nullptr && now != nullptr && (now == field || field->isAncestorOf(now)))
        inField = true;
    // When the focus leaves the application, now is null and the button stops being the default.
    button->setDefault(inField);
  };
  QObject::connect(qApp, &QApplication::focusChanged, button, follow);
}

}  // namespace rt
