/*
 * Splits a range of rows between the calling thread and waiting workers. RunParts publishes the
 * work under the mutex, raises the generation and wakes the workers, does the first part itself,
 * then waits until FPending reaches zero. Each WorkerLoop runs its part without the lock and takes
 * the lock again to merge its exception flags and count itself off.
 */
#include "row_pool.h"

#include <algorithm>

namespace {

// A pivot streams the tableau through memory; beyond two threads the memory bus, not the arithmetic, sets
// the pace, and the machines this runs on are shared.
constexpr int32_t kMaxAutoThreads = 2;

}  // namespace

TRowPool::TRowPool(int32_t ThreadCount) {
  std::fegetenv(&FEnvironment);
  const size_t workers = static_cast<size_t>(std::max(ThreadCount, 1) - 1);
  FWorkers.reserve(workers);
  for (size_t i = 0; i < workers; ++i) FWorkers.emplace_back(&TRowPool::WorkerLoop, this, i);
}

TRowPool::~TRowPool() {
  {
    const std::lock_guard lock(FMutex);
    FStop = true;
  }
  FWake.notify_all();
  for (std::thread& worker : FWorkers) worker.join();
}

int32_t TRowPool::AutoThreadCount() {
  const auto available = static_cast<int32_t>(std::thread::hardware_concurrency());
  // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1.
  return std::clamp(available, 1, kMaxAutoThreads);
}

// Neighbouring parts share a bound, so they leave no gap or overlap: 10 rows on 3 threads start at
// 0, 3 and 6, and PartBegin(3) gives 10.
size_t TRowPool::PartBegin(size_t Part) const {
  return FCount * Part / static_cast<size_t>(GetThreadCount());
}

void TRowPool::RunParts(size_t Count, const void* Work, TPart Part) {
  if (FWorkers.empty()) {
    Part(Work, 0, Count);
    return;
  }
  {
    const std::lock_guard lock(FMutex);
    FWork = Work;
    FPart = Part;
    FCount = Count;
    FPending = FWorkers.size();
    FRaised = 0;
    ++FGeneration;
  }
  FWake.notify_all();
  Part(Work, 0, PartBegin(1));
  int raised = 0;
  {
    std::unique_lock lock(FMutex);
    // Work points at the caller's object, so returning before every worker is done would leave
    // them a dangling pointer.
    FDone.wait(lock, [this] { return FPending == 0; });
    raised = FRaised;
  }
  if (raised != 0) std::feraiseexcept(raised);
}

void TRowPool::WorkerLoop(size_t Index) {
  std::fesetenv(&FEnvironment);
  uint64_t seen = 0;
  std::unique_lock lock(FMutex);
  for (;;) {
    // Comparing generations lets a worker that was not yet waiting at the notify still find the
    // run.
    FWake.wait(lock, [this, seen] { return FStop || FGeneration != seen; });
    if (FStop) return;
    seen = FGeneration;
    const size_t begin = PartBegin(Index + 1);
    const size_t end = PartBegin(Index + 2);
    lock.unlock();
    // Flags left from an earlier run would otherwise be reported again.
    std::feclearexcept(FE_ALL_EXCEPT);
    FPart(FWork, begin, end);
    const int raised = std::fetestexcept(FE_ALL_EXCEPT);
    lock.lock();
    FRaised |= raised;
    if (--FPending == 0) FDone.notify_one();
  }
}
