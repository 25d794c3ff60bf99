// When a solve must give up: the one place where the integer solve's stages read the clock.
#pragma once

#include <chrono>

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
    return TSolveDeadline(at < FAt ? at : FAt);
  }
  bool Passed() const { return FAt != TClock::time_point::max() && TClock::now() >= FAt; }

 private:
  TClock::time_point FAt = TClock::time_point::max();
};
