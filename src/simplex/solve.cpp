// The two-phase solve: rows made equalities, a basis found (by phase one when the rows give none), the
// criterion priced out against it, then phase two steps to the end.
#include "fp_fault.h"
#include "pool_loan.h"
#include "simplex.h"
#include "stall_watch.h"

namespace {

// Practical tasks take a small multiple of (rows + columns) pivots, and with the switch to Bland's rule
// cycling cannot go on, so the bound only stops a loop that rounding keeps alive. The base leaves small
// tasks room for long but finite runs (Klee-Minty cubes up to 13 dimensions).
constexpr int64_t kStepLimitBase = 10000;
constexpr int64_t kStepLimitPerLine = 50;

}  // namespace

int32_t TSimplex::Solve() {
  FAnswer.reset();
  FStepCount = 0;
  FSolveStarted = true;
  const TPoolLoan pool(*this);
  return SolvePhases();
}

int32_t TSimplex::SolvePhases() {
  FlipNegativeRows();
  AddSlackVars();
  if (!FindBasis()) {
    const int32_t code = RunPhaseOne();
    if (code != srSolved) return code;
  }
  // Phase two: the task's own criterion, reduced against the basis found.
  PriceOut();
  return RunSteps();
}

int64_t TSimplex::GetStepLimit() const {
  return kStepLimitBase + kStepLimitPerLine * (int64_t{GetLimitsCount()} + GetVarCount());
}

// A right-hand side below zero would make the starting basic solution infeasible; the row times -1 is the
// same constraint with the relation reversed.
void TSimplex::FlipNegativeRows() {
  for (size_t i = 0; i < FLimits.size(); ++i) {
    TConstrain& row = FLimits[i];
    if (!(row.B < 0.0L)) continue;
    MulRow(static_cast<int32_t>(i), -1.0L);
    if (row.Sign == rcLessEqual) {
      row.Sign = rcGreaterEqual;
    } else if (row.Sign == rcGreaterEqual) {
      row.Sign = rcLessEqual;
    }
  }
}

void TSimplex::PriceOut() {
  TFpFaultCheck check;
  const int32_t columns = GetVarCount();
  for (size_t i = 0; i < FLimits.size(); ++i) {
    const int32_t basic = FBasis[i];
    if (basic < 0 || basic >= columns) continue;
    const TConstrain& row = FLimits[i];
    const long double t = FCriterion[basic];
    for (int32_t j = 0; j < columns; ++j) FCriterion[j] = Chop(FCriterion[j] - t * row.Coefs[j]);
    FCriterionValue = Chop(FCriterionValue - t * row.B);
    FCriterionChopped = true;
  }
  check.Verify();
}

int32_t TSimplex::RunSteps() {
  const int64_t limit = GetStepLimit();
  TStallWatch watch(FCriterionValue, FBasis);
  TPivotRule rule = TPivotRule::Dantzig;
  for (int64_t steps = 0; steps < limit; ++steps) {
    const int32_t code = Step(rule);
    if (code != srContinue) return code;
    rule = watch.Observe(FCriterionValue, FBasis);
  }
  return srIterationLimit;
}
