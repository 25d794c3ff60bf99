#pragma once
// The solver's observer for a solve that runs on a thread of its own: it keeps the latest progress for
// whoever shows it, and stops the solve when asked to or when its time is up.

#include <QChar>
#include <QString>
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>

#include "solve_observer.h"

// The solve as it stood at its latest event.
struct TProgressSnapshot {
  bool Started = false;  // no step has been reported yet
  TSolvePhase Phase = TSolvePhase::PhaseOne;
  int64_t Pivots = 0;
  long double Value = 0;
  int32_t Cuts = 0;
  // The integer solve's stage after the cuts, once one is under way, and how far it has come.
  std::optional<TRescueStage> Stage = std::nullopt;
  int64_t Nodes = 0;
  std::optional<long double> Best = std::nullopt;
  std::optional<long double> Bound = std::nullopt;
};

class TSolveProgress final : public TSolveObserver {
 public:
  using TClock = std::chrono::steady_clock;

  void OnSolveEvent(TSolveEvent Event, const TSolveEventOut& Out, TSolveEventIn& In) override;
  bool StopRequested() const override;

  // ExternalStop, when given, is a flag (set by a signal handler, say) that stops the solve as RequestStop
  // does; it must outlive the observer.
  explicit TSolveProgress(const std::atomic<bool>* ExternalStop = nullptr) : FExternalStop(ExternalStop) {}

  // From any thread: the flag is lock-free.
  void RequestStop() noexcept { FStop.store(true, std::memory_order_relaxed); }
  // Whether a stop was asked for, by RequestStop or the external flag (not by the deadline).
  bool StopAsked() const {
    return FStop.load(std::memory_order_relaxed) ||
           (FExternalStop != nullptr && FExternalStop->load(std::memory_order_relaxed));
  }
  // The solve stops once Limit has passed since Start. Both are called before the solve starts.
  void SetTimeLimit(TClock::duration Limit) { FTimeLimit = Limit; }
  void Start() {
    if (FTimeLimit) FDeadline = TClock::now() + *FTimeLimit;
  }
  bool DeadlinePassed() const { return FDeadline && TClock::now() >= *FDeadline; }

  TProgressSnapshot Snapshot() const;

 private:
  mutable std::mutex FMutex;
  TProgressSnapshot FSnapshot;  // under FMutex
  std::atomic<bool> FStop{false};
  const std::atomic<bool>* FExternalStop;
  std::optional<TClock::duration> FTimeLimit;
  std::optional<TClock::time_point> FDeadline;  // set before the solve starts
};
static_assert(std::atomic<bool>::is_always_lock_free);

// The progress line: what the solver does, the pivots made, the value, the cuts in integer mode and the
// time spent, for example "Этап 2 (улучшение критерия): шагов 1520, критерий 12,5, время 0:07"; once the
// integer solve has gone past its cuts, its stage: "Ветвление: узлов 640, лучшее значение 45,7, разрыв
// 1,20 %, время 0:12".
QString ProgressText(const TProgressSnapshot& Progress, bool Integer, std::chrono::milliseconds Elapsed,
                     QChar Separator);

// The progress line of the analysis after a solve, Conflict while it looks for the conflicting rows of a
// task with no solution: "Анализ решения: поиск несовместных ограничений, время 0:03".
QString AnalysisProgressText(bool Conflict, std::chrono::milliseconds Elapsed);
