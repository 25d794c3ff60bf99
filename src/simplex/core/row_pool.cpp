#include "row_pool.h"

#include <algorithm>
#include <chrono>

namespace {

// A pivot streams the tableau through memory; beyond two threads the memory bus, not the arithmetic, sets
// the pace, and the machines this runs on are shared.
constexpr int32_t kMaxAutoThreads = 2;

// Chunks per run: small enough that nobody waits long for the last one, large enough to claim rarely.
constexpr size_t kChunksPerRun = 32;

constexpr uint64_t kIndexMask = 0xFFFFFFFFull;

// How long a worker keeps looking for the next run before it sleeps. Pivots follow each other within
// microseconds during a solve, and waking a sleeping thread takes about as long as a small pivot itself.
constexpr auto kSpinTime = std::chrono::microseconds(500);

}  // namespace

TRowPool::TRowPool(int32_t ThreadCount) {
  std::fegetenv(&FEnvironment);
  const size_t workers = static_cast<size_t>(std::max(ThreadCount, 1) - 1);
  FWorkers.reserve(workers);
  for (size_t i = 0; i < workers; ++i) FWorkers.emplace_back(&TRowPool::WorkerLoop, this);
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
  return std::clamp(available, 1, kMaxAutoThreads);
}

void TRowPool::RunChunks(size_t Count, const void* Work, TChunk Chunk) {
  if (FWorkers.empty() || Count < 2 || Count > kIndexMask) {
    Chunk(Work, 0, Count);
    return;
  }
  TRun run;
  {
    const std::lock_guard lock(FMutex);
    run = {FRun.Generation + 1, Work, Chunk, Count, std::max<size_t>(1, Count / kChunksPerRun)};
    FRun = run;
    FPublished.store(run.Generation);
    FDone.store(0);
    FRaised.store(0);
    FNext.store(run.Generation << 32);
  }
  FWake.notify_all();
  DoChunks(run, false);
  while (FDone.load() < Count) std::this_thread::yield();
  const int raised = FRaised.load();
  if (raised != 0) std::feraiseexcept(raised);
}

void TRowPool::DoChunks(const TRun& Run, bool Worker) {
  uint64_t next = FNext.load();
  for (;;) {
    const size_t begin = static_cast<size_t>(next & kIndexMask);
    if ((next >> 32) != (Run.Generation & kIndexMask) || begin >= Run.Count) return;
    const size_t end = std::min(Run.Count, begin + Run.ChunkSize);
    if (!FNext.compare_exchange_weak(next, (next & ~kIndexMask) | end)) continue;
    if (Worker) std::feclearexcept(FE_ALL_EXCEPT);
    Run.Chunk(Run.Work, begin, end);
    if (Worker) FRaised.fetch_or(std::fetestexcept(FE_ALL_EXCEPT));
    FDone.fetch_add(end - begin);
    next = FNext.load();
  }
}

void TRowPool::WorkerLoop() {
  std::fesetenv(&FEnvironment);
  uint64_t seen = 0;
  std::unique_lock lock(FMutex);
  for (;;) {
    lock.unlock();
    const auto until = std::chrono::steady_clock::now() + kSpinTime;
    while (FPublished.load() == seen && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    lock.lock();
    FWake.wait(lock, [this, seen] { return FStop || FRun.Generation != seen; });
    if (FStop) return;
    const TRun run = FRun;
    seen = run.Generation;
    lock.unlock();
    DoChunks(run, true);
    lock.lock();
  }
}
