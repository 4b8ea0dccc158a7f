/*
 * Runs a press between clears of the floating-point flags and turns a returned failure or a
 * standard exception into an error box.
 */
#include "qt/handler.h"

#include <QAbstractButton>
#include <exception>

#include "core/fpu.h"
#include "qt/message_box.h"

namespace rt {

void RunPress(const std::function<PressEnd()>& press) {
  fpu::Clear();
  try {
    if (const PressEnd end = press()) {
      // Cleared before the box too, so that it does not run with flags the press left raised.
      fpu::Clear();
      ShowErrorBox(end->text);
    }
  } catch (const std::exception& e) {
    fpu::Clear();
    ShowErrorBox(e.what());
  }
  fpu::Clear();
}

void OnClick(QObject* button, std::function<PressEnd()> press) {
  auto* b = qobject_cast<QAbstractButton*>(button);
  Q_ASSERT(b != nullptr);
  QObject::connect(b, &QAbstractButton::clicked, b, [p = std::move(press)] { RunPress(p); });
}

}  // namespace rt
