// Threads that share the row updates of a pivot.
#pragma once

#include <cfenv>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

// A calling thread plus ThreadCount - 1 workers that wait between runs, so that a solve pays for starting
// threads once and not per pivot. Used by one calling thread at a time.
class TRowPool {
 public:
  // ThreadCount below 1 counts as 1 (no workers).
  explicit TRowPool(int32_t ThreadCount);
  ~TRowPool();
  TRowPool(const TRowPool&) = delete;
  TRowPool& operator=(const TRowPool&) = delete;

  int32_t GetThreadCount() const { return static_cast<int32_t>(FWorkers.size()) + 1; }

  // Calls Work(Begin, End) once per thread on consecutive parts of [0, Count), the caller taking the first,
  // and returns when all parts are done. Work must not throw. Floating-point exception flags that a worker
  // raised are raised on the caller as well, so that the caller's fault check sees them.
  template <class TWork>
  void Run(size_t Count, const TWork& Work) {
    RunParts(Count, &Work, [](const void* work, size_t begin, size_t end) {
      (*static_cast<const TWork*>(work))(begin, end);
    });
  }

  // The threads worth using on this machine.
  static int32_t AutoThreadCount();

 private:
  using TPart = void (*)(const void* Work, size_t Begin, size_t End);
  void RunParts(size_t Count, const void* Work, TPart Part);
  void WorkerLoop(size_t Index);
  size_t PartBegin(size_t Part) const;

  std::mutex FMutex;
  std::condition_variable FWake;
  std::condition_variable FDone;
  uint64_t FGeneration = 0;  // counts runs; a worker starts a part when it changes
  size_t FPending = 0;       // workers still busy in this run
  bool FStop = false;
  const void* FWork = nullptr;
  TPart FPart = nullptr;
  size_t FCount = 0;
  int FRaised = 0;           // exception flags the workers raised in this run
  std::fenv_t FEnvironment;  // the creator's rounding and precision, taken over by every worker
  std::vector<std::thread> FWorkers;
};
