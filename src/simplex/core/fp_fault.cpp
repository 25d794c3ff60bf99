#include "fp_fault.h"

#include <cfenv>

#include "simplex.h"

namespace {
constexpr int kWatchedFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
}

TFpFaultCheck::TFpFaultCheck() { std::feclearexcept(kWatchedFaults); }

void TFpFaultCheck::Verify() const {
  const int raised = std::fetestexcept(kWatchedFaults);
  // On finite data a chain of faults starts with a division by zero or an overflow; the invalid operations
  // come later from the infinities they made, so those two are named first.
  if (raised & FE_DIVBYZERO) throw EMathError(kDivisionByZeroMessage);
  if (raised & FE_OVERFLOW) throw EMathError(kOverflowMessage);
  if (raised & FE_INVALID) throw EMathError(kInvalidOperationMessage);
}
