#include "stall_watch.h"

#include <algorithm>

namespace {

// FNV-1a over the basic column of each row. A collision only reports a stall early, which is harmless.
uint64_t HashBasis(const std::vector<int32_t>& Basis) {
  uint64_t hash = 14695981039346656037ull;
  for (const int32_t column : Basis) {
    hash ^= static_cast<uint32_t>(column);
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace

TStallWatch::TStallWatch(long double Value, const std::vector<int32_t>& Basis) {
  Restart(Value, HashBasis(Basis));
}

bool TStallWatch::Observe(long double Value, const std::vector<int32_t>& Basis) {
  const uint64_t hash = HashBasis(Basis);
  if (Value != FValue) {
    Restart(Value, hash);
    return false;
  }
  ++FStalledSteps;
  const bool repeated = !FSeenBases.insert(hash).second;
  FStalled = FStalled || repeated || FStalledSteps > kStallSteps;
  return FStalled;
}

void TStallWatch::Restart(long double Value, uint64_t BasisHash) {
  FValue = Value;
  FStalledSteps = 0;
  FStalled = false;
  FSeenBases.clear();
  FSeenBases.insert(BasisHash);
}
