// Guards the simplex iteration against cycling on degenerate tableaux.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "simplex.h"

// Watches the criterion value and the basis after every pivot and says which pivot rule the next step
// uses: Dantzig's while the value moves; Bland's once a basis repeats at an unchanged value, or once the
// value has stood still for more than max(100, rows) steps; Dantzig's again as soon as the value moves.
class TStallWatch {
 public:
  TStallWatch(long double Value, const std::vector<int32_t>& Basis);
  TPivotRule Observe(long double Value, const std::vector<int32_t>& Basis);

 private:
  void Restart(long double Value, uint64_t BasisHash);

  long double FValue = 0;
  int64_t FStalledSteps = 0;
  int64_t FStallLimit;
  std::unordered_set<uint64_t> FSeenBases;  // bases seen since the value last changed
  TPivotRule FRule = TPivotRule::Dantzig;
};
