// The heap's peak during one run of a benchmark row's work, apart from the timed runs: while
// counting, every allocation and release of the program is counted. It replaces the global
// operator new and delete, so each benchmark program (one source file) includes it once.
#pragma once

#include <malloc.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> g_counting{false};
std::atomic<int64_t> g_heapInUse{0};
std::atomic<int64_t> g_heapPeak{0};

void* Counted(void* p) {
  if (p == nullptr) throw std::bad_alloc();
  if (!g_counting.load(std::memory_order_relaxed)) return p;
  const int64_t now = g_heapInUse += static_cast<int64_t>(malloc_usable_size(p));
  for (int64_t peak = g_heapPeak; now > peak && !g_heapPeak.compare_exchange_weak(peak, now);) {}
  return p;
}
void Uncounted(void* p) {
  if (p != nullptr && g_counting.load(std::memory_order_relaxed))
    g_heapInUse -= static_cast<int64_t>(malloc_usable_size(p));
  std::free(p);
}

// The heap's peak, in MiB, while `work` runs once.
template <class Work>
double PeakHeapMiB(Work&& work) {
  g_heapInUse = 0;
  g_heapPeak = 0;
  g_counting = true;
  work();
  g_counting = false;
  return static_cast<double>(g_heapPeak.load()) / (1 << 20);
}
}  // namespace

void* operator new(std::size_t size) { return Counted(std::malloc(size == 0 ? 1 : size)); }
void* operator new[](std::size_t size) { return Counted(std::malloc(size == 0 ? 1 : size)); }
void operator delete(void* p) noexcept { Uncounted(p); }
void operator delete[](void* p) noexcept { Uncounted(p); }
void operator delete(void* p, std::size_t) noexcept { Uncounted(p); }
void operator delete[](void* p, std::size_t) noexcept { Uncounted(p); }
