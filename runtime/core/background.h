// Work that runs ahead of the student on a thread of its own (the sums a moved threshold needs,
// plots drawn before they are shown): started once, asked to stop when no longer wanted, its
// progress readable at any time, and its result, or the exception that ended it, handed to the
// thread that asks for it. The Qt half (runtime/qt/background.h) hands it to the window's thread
// by itself when the work ends.
#pragma once

#include <atomic>
#include <cfenv>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <stop_token>
#include <system_error>
#include <thread>
#include <utility>

namespace rt {

// How far the work has got, as parts done of parts in all; written by the work, read anywhere.
class Progress {
 public:
  void Set(int64_t done, int64_t total) {
    total_.store(total, std::memory_order_relaxed);
    done_.store(done, std::memory_order_relaxed);
  }
  int64_t Done() const { return done_.load(std::memory_order_relaxed); }
  int64_t Total() const { return total_.load(std::memory_order_relaxed); }

 private:
  std::atomic<int64_t> done_{0}, total_{0};
};

// One piece of work of result T. The work runs under the rounding of the thread that starts
// it, with no floating-point flag of its own raised there. Without a thread to be had it runs
// where its result is first asked for. Destroying the job asks the work to stop and waits.
template <class T>
class Background {
 public:
  using Work = std::function<T(std::stop_token, Progress&)>;
  // Told, on the work's thread, once the work has ended; whoever waits on it asks Get then.
  using Ended = std::function<void()>;

  explicit Background(Work work, Ended ended = {})
      : work_(std::move(work)), ended_(std::move(ended)) {
    std::fenv_t environment;
    std::fegetenv(&environment);
    try {
      thread_ = std::jthread([this, environment](std::stop_token stop) {
        std::fesetenv(&environment);
        std::feclearexcept(FE_ALL_EXCEPT);
        Run(std::move(stop));
      });
    } catch (const std::system_error&) {
      // No thread: Get runs the work itself.
    }
  }
  Background(const Background&) = delete;
  Background& operator=(const Background&) = delete;
  ~Background() = default;  // the jthread stops and joins

  // Whether the work has ended (with a result or an exception).
  bool Done() const { return done_.load(std::memory_order_acquire); }
  // Whether the work runs on a thread of its own (else it waits for Get).
  bool OnThread() const { return thread_.joinable(); }
  const rt::Progress& Reported() const { return progress_; }
  void Stop() { thread_.request_stop(); }
  // Waits for the work; its exception is thrown here, once for each call.
  T& Get() {
    if (thread_.joinable()) thread_.join();
    if (!Done()) Run(std::stop_token{});
    if (failure_) std::rethrow_exception(failure_);
    return *result_;
  }

 private:
  void Run(std::stop_token stop) {
    try {
      result_.emplace(work_(std::move(stop), progress_));
    } catch (...) {
      // Kept for whoever asks for the result: the exception is thrown again there.
      failure_ = std::current_exception();
    }
    done_.store(true, std::memory_order_release);
    if (ended_) ended_();
  }

  Work work_;
  Ended ended_;
  rt::Progress progress_;
  std::optional<T> result_;
  std::exception_ptr failure_;
  std::atomic<bool> done_{false};
  // Declared last, so that it is stopped and joined before what it writes goes.
  std::jthread thread_;
};

}  // namespace rt
