// When a solve must give up: the one place where the integer solve's stages read the clock.
#pragma once

#include <chrono>

#include "solve_observer.h"

class TSolveDeadline {
 public:
  using TClock = std::chrono::steady_clock;

  // No deadline: never passed.
  TSolveDeadline() = default;
  explicit TSolveDeadline(TClock::time_point At) : FAt(At) {}
  static TSolveDeadline In(TClock::duration Budget) { return TSolveDeadline(TClock::now() + Budget); }

  // This deadline or Budget from now, whichever comes first.
  TSolveDeadline Within(TClock::duration Budget) const {
    const TClock::time_point at = TClock::now() + Budget;
    TSolveDeadline within(at < FAt ? at : FAt);
    within.FObserver = FObserver;
    return within;
  }
  // This deadline, passed also as soon as Observer (when there is one) asks the solve to stop.
  TSolveDeadline StoppedBy(const TSolveObserver* Observer) const {
    TSolveDeadline stopped = *this;
    stopped.FObserver = Observer;
    return stopped;
  }
  bool Passed() const {
    return (FAt != TClock::time_point::max() && TClock::now() >= FAt) ||
           (FObserver != nullptr && FObserver->StopRequested());
  }

 private:
  TClock::time_point FAt = TClock::time_point::max();
  const TSolveObserver* FObserver = nullptr;
};
