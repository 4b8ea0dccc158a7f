// The stepwise sums of probclass shared out over threads: x runs from x0 by repeated additions
// of the step, each step evaluates a term and whether the sum goes on, and the terms are added
// in step order. Only the evaluations run in parallel, so the sum and the x where it ends are
// bit for bit those of the plain loop
//   do { next = x + step; t = evaluate(x, next); sum = sum + t.term; x = next; } while (t.more);
// What the terms are is left to densities.cpp; no thread outlives the sum.
#pragma once

#include <algorithm>
#include <atomic>
#include <cfenv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include "core/extended.h"

namespace probclass {

using rt::Extended;

// All the cores, up to eight: beyond that the one thread that adds the terms becomes the limit.
inline unsigned CoreCount() { return std::clamp(std::thread::hardware_concurrency(), 1u, 8u); }

// How the evaluations of a stepwise sum are shared out over threads.
struct Sharing {
  unsigned threads = CoreCount();
  // Rows of steps (one step per thread each) that a thread takes on at a time: fewer looks
  // at the others the longer, more memory and a longer wait at the end.
  std::size_t batch = 2048;
};

struct StepTerm {
  Extended term = 0;
  bool more = false;  // whether the next step runs
};

struct StepSum {
  Extended sum = 0;
  Extended next = 0;  // x one step beyond the last step
};

namespace stepwise_detail {

// The steps form rows of n (n threads), step q * n + k being column k of row q; rows come in
// batches, and a column of a batch is a unit of work. The calling thread walks all steps in
// order and adds every term as it goes, evaluating its own column and taking terms of the
// other columns from the threads that evaluated them ahead of it. It never waits: where a
// unit is not finished when it gets there, it evaluates the rest itself and tells its thread
// to stop there, which also shares the work out evenly between threads of unequal speed.
// A thread that finds another one several batches behind takes that one's units over, so on
// a busy machine a thread that is not running holds up no one. Every thread runs the whole
// chain of x additions itself, so each x is the same sum of steps whoever evaluates there,
// and the terms reach the sum in the plain loop's order.
template <class Evaluate>
class Team {
 public:
  Team(Extended x0, Extended step, const Evaluate& evaluate, const Sharing& sharing)
      : x0_(x0),
        step_(step),
        evaluate_(evaluate),
        n_(std::clamp<std::size_t>(sharing.threads, 1, kMaxThreads)),
        rows_(std::max<std::size_t>(sharing.batch, 1)),
        terms_(n_),
        units_(kRing * n_),
        seats_(n_) {
    // Not zeroed: every term is written before it is read.
    for (std::size_t k = 1; k < n_; ++k) terms_[k].reset(new Extended[kRing * n_ * rows_]);
  }

  StepSum Run() {
    std::fenv_t environment;
    std::fegetenv(&environment);
    StepSum result;
    {
      std::vector<std::jthread> team;
      // Whatever ends this block, also a thread that cannot be started, the others see the
      // sum ended at their next look and are joined.
      struct Release {
        Team& team;
        ~Release() {
          team.finished_.store(true, std::memory_order_release);
          // Cutting every unit at its start stops the others within a row, not a batch.
          for (Unit& unit : team.units_) {
            const std::size_t claim = unit.claim.load(std::memory_order_relaxed);
            if (claim >= kMaxThreads) {
              unit.cut.store((claim / kMaxThreads - 1) * team.rows_ + 1, std::memory_order_relaxed);
            }
          }
          team.added_.store(kNone, std::memory_order_release);
          team.added_.notify_all();
        }
      };
      const Release release{*this};
      for (std::size_t thread = 1; thread < n_; ++thread) {
        team.emplace_back([this, thread, &environment] { Work(thread, environment); });
      }
      result = Lead();
    }
    int flags = 0;
    for (std::size_t k = 1; k < n_; ++k) flags |= seats_[k].flags;
    if (flags != 0) std::feraiseexcept(flags);
    return result;
  }

 private:
  static constexpr std::size_t kMaxThreads = 32;  // a thread's columns are bits of a word
  static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
  static constexpr std::size_t kRing = 4;        // batches a thread may run ahead
  static constexpr std::size_t kStealAfter = 2;  // batches behind before units are taken over

  // Rows are counted from the first step on, so that values left from an earlier batch in
  // the same place of the ring are always smaller than those of the current one.
  struct alignas(64) Unit {
    std::atomic<std::size_t> claim{0};    // (batch + 1) * kMaxThreads + the thread evaluating it
    std::atomic<std::size_t> written{0};  // the row after the last one whose term is stored
    std::atomic<std::size_t> cut{0};      // 1 + the row from which the adding thread evaluates
  };
  struct alignas(64) Seat {
    std::atomic<std::size_t> batch{0};  // the batch this thread is at
    int flags = 0;                      // floating-point flags it raised, read after the join
  };

  Unit& UnitAt(std::size_t batch, std::size_t column) {
    return units_[(batch % kRing) * n_ + column];
  }
  // Where `thread` stores its terms of one unit.
  Extended* Terms(std::size_t thread, std::size_t batch, std::size_t column) {
    return terms_[thread].get() + ((batch % kRing) * n_ + column) * rows_;
  }

  // No step of the batch is needed: the sum ends before it, or has been formed.
  bool Ended(std::size_t batch) const {
    return finished_.load(std::memory_order_acquire) ||
           batch * rows_ > stop_.load(std::memory_order_acquire) / n_;
  }
  void PublishStop(std::size_t s) {
    std::size_t seen = stop_.load(std::memory_order_relaxed);
    while (s < seen && !stop_.compare_exchange_weak(seen, s, std::memory_order_release)) {}
  }

  bool TryClaim(std::size_t batch, std::size_t column, std::size_t thread) {
    std::atomic<std::size_t>& claim = UnitAt(batch, column).claim;
    std::size_t seen = claim.load(std::memory_order_relaxed);
    while (seen / kMaxThreads <= batch) {
      if (claim.compare_exchange_weak(seen, (batch + 1) * kMaxThreads + thread,
                                      std::memory_order_relaxed)) {
        return true;
      }
    }
    return false;
  }

  // Each thread's own copy of what the loops read, so that the compiler can keep it in
  // registers across the stores of terms.
  struct Local {
    Evaluate evaluate;
    Extended step;
    std::size_t n, rows;
  };

  void Work(std::size_t thread, const std::fenv_t& environment) {
    std::fesetenv(&environment);
    std::feclearexcept(FE_ALL_EXCEPT);
    const Local local{evaluate_, step_, n_, rows_};
    Extended x = x0_;
    for (std::size_t batch = 0;; ++batch) {
      // Room in the ring: the adding thread is at most kRing batches behind. Waiting blocks,
      // leaving the core to the threads that are behind.
      std::size_t added = added_.load(std::memory_order_acquire);
      while (!Ended(batch) && batch >= kRing && batch - kRing >= added) {
        added_.wait(added, std::memory_order_acquire);
        added = added_.load(std::memory_order_acquire);
      }
      if (Ended(batch)) break;
      seats_[thread].batch.store(batch, std::memory_order_relaxed);
      std::uint32_t mine = 0;
      for (std::size_t k = 0; k < local.n; ++k) {
        const bool lagging =
            k != thread && seats_[k].batch.load(std::memory_order_relaxed) + kStealAfter < batch;
        if ((k == thread || lagging) && TryClaim(batch, k, thread)) mine |= 1u << k;
      }
      // Two threads, the usual case, get loops with the columns known at compile time.
      const bool goesOn = local.n == 2 ? WorkBatch<2>(local, thread, batch, mine, x)
                                       : WorkBatch<0>(local, thread, batch, mine, x);
      if (!goesOn) break;
    }
    seats_[thread].flags = std::fetestexcept(FE_ALL_EXCEPT);
  }

  // One batch of a thread that is not the adding one: evaluates the columns in `mine` until
  // the adding thread cuts them, and runs x on over the whole batch. N is the number of
  // columns when known at compile time (0: n). False where the sum ends.
  template <std::size_t N>
  bool WorkBatch(const Local& local, std::size_t thread, std::size_t batch, std::uint32_t mine,
                 Extended& xInOut) {
    const std::size_t n = N != 0 ? N : local.n, rows = local.rows, first = batch * rows;
    if constexpr (N == 2) {
      if (mine == 1u) return WorkColumn2<0>(local, thread, batch, xInOut);
      if (mine == 2u) return WorkColumn2<1>(local, thread, batch, xInOut);
    }
    Unit* unit[kMaxThreads];
    Extended* out[kMaxThreads];
    for (std::size_t k = 0; k < n; ++k) {
      unit[k] = &UnitAt(batch, k);
      out[k] = Terms(thread, batch, k);
    }
    Extended x = xInOut;
    for (std::size_t j = 0; j < rows; ++j) {
      for (std::size_t k = 0; k < n; ++k) {
        if (mine & (1u << k)) {
          const std::size_t cut = unit[k]->cut.load(std::memory_order_relaxed);
          if (cut > first && first + j + 1 >= cut) {
            mine &= ~(1u << k);  // the adding thread does the rest
          } else {
            const StepTerm t = local.evaluate(x, x + local.step);
            out[k][j] = t.term;
            if (!t.more) PublishStop((first + j) * n + k);
            unit[k]->written.store(first + j + 1, std::memory_order_release);
            if (!t.more) return false;
          }
        }
        x = x + local.step;
      }
    }
    xInOut = x;
    return true;
  }

  // WorkBatch of two columns evaluating column C alone, the usual case.
  template <std::size_t C>
  bool WorkColumn2(const Local& local, std::size_t thread, std::size_t batch, Extended& xInOut) {
    const std::size_t rows = local.rows, first = batch * rows;
    Unit& unit = UnitAt(batch, C);
    Extended* const out = Terms(thread, batch, C);
    Extended x = xInOut;
    std::size_t j = 0;
    for (; j < rows; ++j) {
      const std::size_t cut = unit.cut.load(std::memory_order_relaxed);
      if (cut > first && first + j + 1 >= cut) break;  // the adding thread does the rest
      if constexpr (C == 1) x = x + local.step;
      const Extended next = x + local.step;
      const StepTerm t = local.evaluate(x, next);
      out[j] = t.term;
      if (!t.more) PublishStop((first + j) * 2 + C);
      unit.written.store(first + j + 1, std::memory_order_release);
      if (!t.more) return false;
      x = next;
      if constexpr (C == 0) x = x + local.step;
    }
    for (; j < rows; ++j) x = (x + local.step) + local.step;
    xInOut = x;
    return true;
  }

  // Walks all steps in order, evaluating where no other thread has, and adds the terms.
  StepSum Lead() {
    const Local local{evaluate_, step_, n_, rows_};
    const std::size_t n = local.n, rows = local.rows;
    LeadState state{x0_, 0};
    for (std::size_t batch = 0;; ++batch) {
      seats_[0].batch.store(batch, std::memory_order_relaxed);
      const std::size_t first = batch * rows;
      std::size_t from[kMaxThreads];  // per column, the first row evaluated here
      const Extended* in[kMaxThreads];
      for (std::size_t k = 0; k < n; ++k) {
        from[k] = 0;
        if (TryClaim(batch, k, 0)) continue;
        Unit& unit = UnitAt(batch, k);
        const std::size_t written = unit.written.load(std::memory_order_acquire);
        from[k] = written > first ? written - first : 0;
        if (from[k] < rows) unit.cut.store(first + from[k] + 1, std::memory_order_relaxed);
        in[k] = Terms(unit.claim.load(std::memory_order_relaxed) % kMaxThreads, batch, k);
      }
      // Another thread's end of the sum among the terms taken from it: the batch's steps run
      // up to it.
      const std::size_t s = stop_.load(std::memory_order_acquire);
      const std::size_t end = s / n < first + rows ? (s + 1) - first * n : rows * n;
      const bool goesOn = n == 2 ? LeadBatch<2>(local, from, in, end, state)
                                 : LeadBatch<0>(local, from, in, end, state);
      if (!goesOn || end < rows * n) {
        PublishStop(first * n + state.steps - 1);
        return {state.sum, state.x};
      }
      added_.store(batch + 1, std::memory_order_release);
      added_.notify_all();
    }
  }

  struct LeadState {
    Extended x, sum;
    std::size_t steps = 0;  // steps of the batch added
  };

  // Adds the first `end` steps of one batch: evaluated here from row from[k] of column k on,
  // taken from in[k] before it. False where an evaluation here ends the sum.
  template <std::size_t N>
  static bool LeadBatch(const Local& local, const std::size_t* from, const Extended* const* in,
                        std::size_t end, LeadState& state) {
    if constexpr (N == 2) {
      // Two columns and a whole batch: three runs of rows, each evaluating a fixed set of
      // columns, spare every step a test.
      if (end == 2 * local.rows) {
        const std::size_t low = std::min(from[0], from[1]), high = std::max(from[0], from[1]);
        Extended x = state.x, sum = state.sum;
        std::size_t steps = 0;
        const bool goesOn =
            Rows2<false, false>(local, in, 0, low, x, sum, steps) &&
            (from[0] < from[1] ? Rows2<true, false>(local, in, low, high, x, sum, steps)
                               : Rows2<false, true>(local, in, low, high, x, sum, steps)) &&
            Rows2<true, true>(local, in, high, local.rows, x, sum, steps);
        state = {x, sum, steps};
        return goesOn;
      }
    }
    const std::size_t n = N != 0 ? N : local.n;
    Extended x = state.x, sum = state.sum;
    std::size_t i = 0;  // step of the batch
    bool more = true;
    for (std::size_t j = 0; more && i < end; ++j) {
      for (std::size_t k = 0; k < n && i < end; ++k, ++i) {
        const Extended next = x + local.step;
        if (j >= from[k]) {
          const StepTerm t = local.evaluate(x, next);
          sum = sum + t.term;
          more = t.more;
        } else {
          sum = sum + in[k][j];
        }
        x = next;
        if (!more) {
          ++i;
          break;
        }
      }
    }
    state = {x, sum, i};
    return more;
  }

  // Rows [from, to) of a batch of two columns, evaluating column k here where EvaluateK and
  // taking it from in[k] otherwise. False where an evaluation here ends the sum; `steps` then
  // counts the steps of the batch up to that one.
  template <bool Evaluate0, bool Evaluate1>
  static bool Rows2(const Local& local, const Extended* const* in, std::size_t from, std::size_t to,
                    Extended& xInOut, Extended& sumInOut, std::size_t& steps) {
    Extended x = xInOut, sum = sumInOut;
    bool more = true;
    std::size_t j = from;
    for (; j < to; ++j) {
      Extended next = x + local.step;
      if constexpr (Evaluate0) {
        const StepTerm t = local.evaluate(x, next);
        sum = sum + t.term;
        more = t.more;
      } else {
        sum = sum + in[0][j];
      }
      x = next;
      if (!more) {
        steps = 2 * j + 1;
        break;
      }
      next = x + local.step;
      if constexpr (Evaluate1) {
        const StepTerm t = local.evaluate(x, next);
        sum = sum + t.term;
        more = t.more;
      } else {
        sum = sum + in[1][j];
      }
      x = next;
      if (!more) {
        steps = 2 * j + 2;
        break;
      }
    }
    if (more) steps = 2 * to;
    xInOut = x;
    sumInOut = sum;
    return more;
  }

  const Extended x0_, step_;
  const Evaluate& evaluate_;
  const std::size_t n_, rows_;
  std::vector<std::unique_ptr<Extended[]>> terms_;  // per thread but the first, a ring of units
  std::vector<Unit> units_;
  std::vector<Seat> seats_;
  std::atomic<std::size_t> stop_{kNone};  // first step seen whose `more` is false
  std::atomic<std::size_t> added_{0};     // batches whose terms are in the sum
  std::atomic<bool> finished_{false};
};

}  // namespace stepwise_detail

// The sum of evaluate(x, next).term over x = x0, x0 + step, ..., next being the following x,
// up to the first step whose `more` is false; that step runs at least. Evaluate must be safe
// to call from several threads.
template <class Evaluate>
StepSum SumSteps(Extended x0, Extended step, const Evaluate& evaluate, const Sharing& sharing) {
  return stepwise_detail::Team<Evaluate>(x0, step, evaluate, sharing).Run();
}

}  // namespace probclass
