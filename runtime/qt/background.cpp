#include "qt/background.h"

#include <QMetaObject>
#include <QPointer>

namespace rt::detail {

void Post(QObject* receiver, std::function<void()> call) {
  // Queued: from the work's thread the call waits for the receiver's event loop, and a
  // receiver deleted before then takes its posted calls with it.
  QMetaObject::invokeMethod(receiver, std::move(call), Qt::QueuedConnection);
}

}  // namespace rt::detail
