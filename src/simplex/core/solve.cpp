// The two-phase solve: rows made equalities, a basis found (by phase one when the rows give none), the
// criterion priced out against it, then phase two steps to the end; the answer is then checked against the
// task as it was given.
#include <algorithm>
#include <cmath>

#include "answer_check.h"
#include "fp_fault.h"
#include "pool_loan.h"
#include "scaling.h"
#include "simplex.h"
#include "stall_watch.h"

namespace {

// Practical tasks take a small multiple of (rows + columns) pivots, and while the value stalls the shifted
// right-hand sides keep the steps from cycling, so the bound only stops a loop that rounding keeps alive.
// The base leaves small tasks room for long but finite runs (Klee-Minty cubes up to 13 dimensions).
constexpr int64_t kStepLimitBase = 10000;
constexpr int64_t kStepLimitPerLine = 50;

}  // namespace

int32_t TSimplex::Solve() {
  const int32_t code = SolveTask(true);
  TSolveEventOut out;
  out.Code = code;
  Tell(TSolveEvent::Outcome, out);
  return code;
}

int32_t TSimplex::SolveTask(bool Scale) {
  FAnswer.reset();
  FPhaseOneBasis.clear();
  FDroppedRows.clear();
  FStepCount = 0;
  const bool first = !FSolveStarted;
  FSolveStarted = true;
  const TPoolLoan pool(*this);
  if (first && Scale) {
    const TScaling scaling = ChooseScaling(FTaskCriterion, FTaskRows);
    if (scaling.Active()) {
      FRowScale = scaling.Rows;
      FColumnScale = scaling.Columns;
      FCriterionScale = scaling.Criterion;
      LoadTask();
    }
  }
  const int32_t code = SolvePhases();
  // Only the first solve's tableau is the task itself; later rows (cuts) are the caller's to check.
  return code == srSolved && first && Scale ? CheckedAnswer() : code;
}

int32_t TSimplex::SolvePhases() {
  FlipNegativeRows();
  AddSlackVars();
  const bool basis = FindBasis();
  Tell(TSolveEvent::TableauReady);
  if (!basis) {
    const int32_t code = RunPhaseOne();
    if (code != srSolved) return code;
  }
  // Phase two: the task's own criterion, reduced against the basis found.
  PriceOut();
  if (!FPhaseOne) Tell(TSolveEvent::PricedOut);
  const int32_t code = RunSteps(GetStepLimit());
  if (!FPhaseOne && code != srStopped) {
    TSolveEventOut out;
    out.Code = code;
    Tell(TSolveEvent::PhaseEnd, out);
  }
  return code;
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

int32_t TSimplex::RunSteps(int64_t Budget) {
  TStallWatch watch(FCriterionValue, FBasis);
  int32_t code = srIterationLimit;
  while (Budget > 0) {
    if (Report(TSolveEvent::Progress)) return srStopped;
    code = Step();
    if (code != srContinue) break;
    code = srIterationLimit;
    --Budget;
    if (FShift.empty() && watch.Observe(FCriterionValue, FBasis)) {
      Perturb();
      TSolveEventOut out;
      out.Rule = TEnterRule::SteepestEdge;
      Tell(TSolveEvent::RuleSwitch, out);
    }
  }
  if (FShift.empty()) return code;
  RemovePerturbation();
  Tell(TSolveEvent::RuleSwitch);  // back to the most negative entry
  if (code != srSolved) return code;
  code = RestoreFeasibility(Budget);
  return code == srSolved ? RunSteps(Budget) : code;
}
