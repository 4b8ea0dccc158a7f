// The window's side of work that runs ahead of the student (core/background.h): the work's end
// reaches the window's thread by itself, through its event loop. Its result is handed to `done`
// there; the exception that ended it is shown in the error box as a press's error (never
// dropped); its progress is reported there while it runs.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "core/background.h"
#include "core/errors.h"
#include "core/translate.h"
#include "qt/handler.h"

namespace rt {

namespace detail {
// Runs `call` on `receiver`'s thread from its event loop; nothing once `receiver` is gone.
void Post(QObject* receiver, std::function<void()> call);
// How often a running job's progress is reported, in milliseconds.
inline constexpr int kProgressEvery = 100;
}  // namespace detail

// One job owned by `owner` (its QObject parent): destroying either asks the work to stop and
// waits for it.
template <class T>
class BackgroundRunner : public QObject {
 public:
  using Done = std::function<void(T&)>;
  using Report = std::function<void(int64_t done, int64_t total)>;

  BackgroundRunner(QObject* owner, typename Background<T>::Work work, Done done, Report report = {})
      : QObject(owner), done_(std::move(done)), report_(std::move(report)) {
    if (report_) {
      timer_ = new QTimer(this);
      timer_->setInterval(detail::kProgressEvery);
      connect(timer_, &QTimer::timeout, this,
              [this] { report_(job_->Reported().Done(), job_->Reported().Total()); });
      timer_->start();
    }
    job_ = std::make_unique<Background<T>>(std::move(work), [this] {
      detail::Post(this, [this] { RunPress([this] { return Deliver(); }); });
    });
  }
  // The job goes first: its thread is joined while this object can still take its last post.
  ~BackgroundRunner() override { job_.reset(); }

  bool Delivered() const { return delivered_; }
  const Progress& Reported() const { return job_->Reported(); }
  // The result now, waiting for the work, and handed to `done` if it was not yet; an exception
  // of the work is thrown here, to the press that waits, and not shown again.
  T& Wait() {
    if (!delivered_) {
      delivered_ = true;
      Finish();
      T& result = job_->Get();
      if (done_) done_(result);
      return result;
    }
    return job_->Get();
  }

 private:
  PressEnd Deliver() {
    if (delivered_) return std::nullopt;
    delivered_ = true;
    Finish();
    // The work's exception, if any, is thrown here and shown by the runner.
    T& result = job_->Get();
    if (done_) done_(result);
    return std::nullopt;
  }
  void Finish() {
    if (timer_ == nullptr) return;
    timer_->stop();
    if (report_) report_(job_->Reported().Done(), job_->Reported().Total());
  }

  Done done_;
  Report report_;
  QTimer* timer_ = nullptr;
  bool delivered_ = false;
  std::unique_ptr<Background<T>> job_;
};

// Waits for work that `done` says has ended, while a modal progress dialog over `parent` says
// `what` is being done and how far `progress` has got, with a button "Отмена"; the window's
// events keep flowing, its controls take no input. Cancelling asks the work to `stop` and
// returns false at once.
bool WaitWithProgress(QWidget* parent, const QString& what, const Progress& progress,
                      const std::function<bool()>& done, const std::function<void()>& stop);

// Long work of a press run on a thread of its own under that dialog: its result, or nothing
// when the user cancelled (the work then stops and is waited for). The work's exception is
// thrown here, to the press.
template <class T>
std::optional<T> RunWithProgress(QWidget* parent, const QString& what,
                                 typename Background<T>::Work work) {
  Background<T> job(std::move(work));
  if (job.OnThread() &&
      !WaitWithProgress(
          parent, what, job.Reported(), [&job] { return job.Done(); }, [&job] { job.Stop(); })) {
    return std::nullopt;
  }
  return std::move(job.Get());
}

inline constexpr const char* kCancelText = PATREC_TR("Background", "Отмена");

}  // namespace rt
