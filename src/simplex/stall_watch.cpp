/*
 * Chooses the pivot rule from the criterion value and a hash of the basis. Each change of value
 * begins a new stretch, whose first basis goes into the set at once, so that coming back to it
 * already counts as a repeat.
 */
#include "stall_watch.h"

#include <algorithm>

namespace {

// FNV-1a over the basic column of each row. A collision only switches to Bland's rule early, which is
// harmless.
uint64_t HashBasis(const std::vector<int32_t>& Basis) {
  uint64_t hash = 14695981039346656037ull;
  for (const int32_t column : Basis) {
    hash ^= static_cast<uint32_t>(column);
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace

TStallWatch::TStallWatch(long double Value, const std::vector<int32_t>& Basis)
    : FStallLimit(std::max<int64_t>(100, static_cast<int64_t>(Basis.size()))) {
  Restart(Value, HashBasis(Basis));
}

TPivotRule TStallWatch::Observe(long double Value, const std::vector<int32_t>& Basis) {
  const uint64_t hash = HashBasis(Basis);
  if (Value != FValue) {
    Restart(Value, hash);
    return FRule;
  }
  ++FStalledSteps;
  const bool repeated = !FSeenBases.insert(hash).second;
  // With 40 rows the limit is 100, so the 101st unchanged step switches without a repeat. The rule
  // then stays until Restart.
  if (repeated || FStalledSteps > FStallLimit) FRule = TPivotRule::Bland;
  return FRule;
}

void TStallWatch::Restart(long double Value, uint64_t BasisHash) {
  FValue = Value;
  FStalledSteps = 0;
  FSeenBases.clear();
  FSeenBases.insert(BasisHash);
  FRule = TPivotRule::Dantzig;
}
