#include "stepwise.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cfenv>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

using namespace probclass;

constexpr Extended kX0 = -1.25L;
constexpr Extended kH = 0.001L;

// x after k additions of the step, as the loops form it.
Extended XAt(int k) {
  Extended x = kX0;
  for (int i = 0; i < k; ++i) x = x + kH;
  return x;
}

// The plain loop every sharing has to reproduce.
template <class Evaluate>
StepSum PlainLoop(const Evaluate& evaluate) {
  Extended x = kX0, sum = 0;
  StepTerm t;
  do {
    const Extended next = x + kH;
    t = evaluate(x, next);
    sum = sum + t.term;
    x = next;
  } while (t.more);
  return {sum, x};
}

bool SameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

// Terms whose rounded sum depends on the order of the additions; the sum goes on until x
// reaches a window that holds steps `first` ... `first` + 2, so only the first of them ends it.
struct Window {
  Extended low, high;
  StepTerm operator()(Extended x, Extended) const {
    return {x * x / 3 + 1e-7L, x < low || x > high};
  }
};

TEST(SumSteps, EveryEndAndEverySharingGiveThePlainLoopsSumAndX) {
  for (int first = 0; first < 40; ++first) {
    const Window window{XAt(first), XAt(first + 2)};
    const StepSum plain = PlainLoop(window);
    for (unsigned threads : {1u, 2u, 3u, 4u}) {
      for (std::size_t batch : {1u, 2u, 3u, 5u, 256u}) {
        const StepSum shared = SumSteps(kX0, kH, window, {threads, batch});
        EXPECT_TRUE(SameBits(shared.sum, plain.sum) && SameBits(shared.next, plain.next))
            << "end at step " << first << ", " << threads << " threads, batch " << batch;
      }
    }
  }
}

TEST(SumSteps, LongSumsAcrossManyRingTurns) {
  // About 100 000 steps: the threads go round their rings many times.
  const Window window{XAt(100003), XAt(100003)};
  const StepSum plain = PlainLoop(window);
  for (unsigned threads : {2u, 3u}) {
    for (std::size_t batch : {7u, 256u}) {
      const StepSum shared = SumSteps(kX0, kH, window, {threads, batch});
      EXPECT_TRUE(SameBits(shared.sum, plain.sum) && SameBits(shared.next, plain.next))
          << threads << " threads, batch " << batch;
    }
  }
}

TEST(SumSteps, AThreadThatStopsRunningForAWhileChangesNothing) {
  // The first evaluation at two of the steps sleeps, as a thread does that the system does
  // not run for a while: the others go on with its work, and the sum stays the same.
  const Window window{XAt(3001), XAt(3001)};
  const StepSum plain = PlainLoop(window);
  for (unsigned threads : {2u, 3u}) {
    std::atomic<int> stalls{0};
    const Extended stallAt[] = {XAt(1), XAt(2000)};
    const auto stalling = [&](Extended x, Extended next) {
      for (int k = 0; k < 2; ++k) {
        int seen = k;
        if (x == stallAt[k] && stalls.compare_exchange_strong(seen, k + 1)) {
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
      }
      return window(x, next);
    };
    const StepSum shared = SumSteps(kX0, kH, stalling, {threads, 4});
    EXPECT_TRUE(SameBits(shared.sum, plain.sum) && SameBits(shared.next, plain.next)) << threads;
    EXPECT_EQ(stalls, 2) << threads;
  }
}

TEST(SumSteps, FlagsRaisedByTheOtherThreadsReachTheCaller) {
  // Step 5 divides by zero. The calling thread sleeps at step 0, so the other thread, taking
  // one row at a time, gets there first.
  const Extended pole = XAt(5);
  std::atomic<bool> slept{false};
  const auto evaluate = [&](Extended x, Extended) {
    if (x == kX0 && !slept.exchange(true)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return StepTerm{1 / (x - pole), x < XAt(9)};
  };
  std::feclearexcept(FE_ALL_EXCEPT);
  const StepSum shared = SumSteps(kX0, kH, evaluate, {2, 1});
  EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_TRUE(SameBits(shared.sum, PlainLoop(evaluate).sum));
  std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
