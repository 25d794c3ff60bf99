// Guards the simplex iteration against cycling on degenerate tableaux.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "simplex.h"

// Watches the criterion value and the basis after every pivot and says when the value has stalled: a basis
// repeats at an unchanged value, or the value has stood still for more than kStallSteps steps. It stays
// stalled until the value moves.
class TStallWatch {
 public:
  // Short enough to leave a degenerate vertex early, long enough that a few degenerate steps on the way
  // (which most tasks have) keep the task on its usual pivots.
  static constexpr int64_t kStallSteps = 10;

  TStallWatch(long double Value, const std::vector<int32_t>& Basis);
  bool Observe(long double Value, const std::vector<int32_t>& Basis);

 private:
  void Restart(long double Value, uint64_t BasisHash);

  long double FValue = 0;
  int64_t FStalledSteps = 0;
  bool FStalled = false;
  std::unordered_set<uint64_t> FSeenBases;  // bases seen since the value last changed
};
