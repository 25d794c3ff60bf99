// Threads that share the row updates of a pivot.
#pragma once

#include <atomic>
#include <cfenv>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

// A calling thread plus ThreadCount - 1 workers that wait between runs, so that a solve pays for starting
// threads once and not per pivot. Used by one calling thread at a time.
//
// The threads claim small chunks of the range as they go, so on a busy machine, where a worker may wake
// late, the caller does the work itself and waits at most for the chunk a worker is in. A run never waits
// for a worker to wake: a worker that wakes after its run is over finds nothing left to claim.
class TRowPool {
 public:
  // ThreadCount below 1 counts as 1 (no workers).
  explicit TRowPool(int32_t ThreadCount);
  ~TRowPool();
  TRowPool(const TRowPool&) = delete;
  TRowPool& operator=(const TRowPool&) = delete;

  int32_t GetThreadCount() const { return static_cast<int32_t>(FWorkers.size()) + 1; }

  // Calls Work(Begin, End) on disjoint chunks that cover [0, Count), from any of the threads, and returns
  // when all are done. Work must not throw. Floating-point exception flags that a worker raised are raised
  // on the caller as well, so that the caller's fault check sees them.
  template <class TWork>
  void Run(size_t Count, const TWork& Work) {
    RunChunks(Count, &Work, [](const void* work, size_t begin, size_t end) {
      (*static_cast<const TWork*>(work))(begin, end);
    });
  }

  // The threads worth using on this machine.
  static int32_t AutoThreadCount();

 private:
  using TChunk = void (*)(const void* Work, size_t Begin, size_t End);
  // The run's parameters as a worker copies them when it wakes.
  struct TRun {
    uint64_t Generation = 0;
    const void* Work = nullptr;
    TChunk Chunk = nullptr;
    size_t Count = 0;
    size_t ChunkSize = 1;
  };

  void RunChunks(size_t Count, const void* Work, TChunk Chunk);
  // Claims and does chunks of Run while it is the current run. A worker publishes the exception flags of
  // each chunk before it counts the chunk done; the caller keeps its own.
  void DoChunks(const TRun& Run, bool Worker);
  void WorkerLoop();

  std::mutex FMutex;
  std::condition_variable FWake;
  TRun FRun;                            // under FMutex
  std::atomic<uint64_t> FPublished{0};  // FRun's generation, for workers that look without the lock
  bool FStop = false;
  // The current run's generation in the high 32 bits and the next unclaimed index in the low 32 bits, so
  // that a late worker cannot claim anything of a later run with the parameters of an earlier one.
  std::atomic<uint64_t> FNext{0};
  std::atomic<size_t> FDone{0};  // indices done in the current run
  std::atomic<int> FRaised{0};   // exception flags the workers raised in the current run
  std::fenv_t FEnvironment;      // the creator's rounding and precision, taken over by every worker
  std::vector<std::thread> FWorkers;
};
