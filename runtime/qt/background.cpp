#include "qt/background.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QPointer>
#include <QProgressDialog>

#include "qt/language.h"

namespace rt {

bool WaitWithProgress(QWidget* parent, const QString& what, const Progress& progress,
                      const std::function<bool()>& done, const std::function<void()>& stop) {
  constexpr int kSteps = 1000;
  QProgressDialog dialog(what, Translated("Background", kCancelText), 0, kSteps, parent);
  dialog.setObjectName("ProgressDialog");
  // At once, and modal to the whole program: no second press or file can start meanwhile.
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setMinimumDuration(0);
  dialog.setAutoClose(false);
  dialog.setAutoReset(false);
  QEventLoop loop;
  QObject::connect(&dialog, &QProgressDialog::canceled, &loop, [&] {
    stop();
    loop.quit();
  });
  dialog.setValue(0);
  dialog.show();
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    // Cancelled otherwise than by the button (Esc, the dialog's cancel()).
    if (dialog.wasCanceled()) {
      stop();
      loop.quit();
      return;
    }
    if (done()) {
      loop.quit();
      return;
    }
    const int64_t total = progress.Total();
    if (total > 0) dialog.setValue(static_cast<int>(progress.Done() * kSteps / total));
  });
  poll.start();
  // Into the loop even when the work is done already: what the user did up to now (a cancel
  // among it) counts.
  if (!dialog.wasCanceled()) loop.exec();
  return !dialog.wasCanceled();
}

}  // namespace rt

namespace rt::detail {

void Post(QObject* receiver, std::function<void()> call) {
  // Queued: from the work's thread the call waits for the receiver's event loop, and a
  // receiver deleted before then takes its posted calls with it.
  QMetaObject::invokeMethod(receiver, std::move(call), Qt::QueuedConnection);
}

}  // namespace rt::detail
