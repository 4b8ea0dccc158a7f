#include "qt/handler.h"

#include <QAbstractButton>
#include <exception>

#include "core/fpu.h"
#include "qt/message_box.h"

namespace rt {

void RunHandler(const std::function<void()>& handler) {
  fpu::Clear();
  try {
    handler();
  } catch (const std::exception& e) {
    fpu::Clear();
    ShowErrorBox(e.what());
  }
  fpu::Clear();
}

void OnClick(QObject* button, std::function<void()> handler) {
  auto* b = qobject_cast<QAbstractButton*>(button);
  Q_ASSERT(b != nullptr);
  QObject::connect(b, &QAbstractButton::clicked, b,
                   [h = std::move(handler)] { RunHandler(h); });
}

}  // namespace rt
