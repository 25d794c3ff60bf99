// Degenerate tasks: while many right-hand sides are 0, Dantzig's rule can pivot for long without moving
// the value, or cycle. Shifting every right-hand side by a small amount of its own makes each ratio test
// decisive; the pivots carry the shifts along, and at the optimum they are taken off again. What that
// leaves slightly negative, dual simplex steps bring back, keeping the criterion row optimal.
#include <cmath>

#include "fp_fault.h"
#include "simplex.h"

namespace {

// Far above the residue that Chop removes and far below anything a user would call a change of the task.
constexpr long double kShift = 1e-9L;

// A different share for every row, so that no two shifted rows tie again: the fractional parts of the
// multiples of the golden ratio.
long double RowShare(size_t Row) {
  const long double golden = 0.6180339887498948482L;
  const long double share = static_cast<long double>(Row + 1) * golden;
  return 1 + (share - std::floor(share));
}

}  // namespace

void TSimplex::Perturb() {
  FShift.assign(FLimits.size(), 0.0L);
  FCriterionShift = 0;
  for (size_t i = 0; i < FLimits.size(); ++i) {
    TConstrain& row = FLimits[i];
    const long double shifted = row.B + kShift * (1 + std::fabs(row.B)) * RowShare(i);
    FShift[i] = shifted - row.B;
    row.B = shifted;
  }
}

void TSimplex::RemovePerturbation() {
  for (size_t i = 0; i < FLimits.size(); ++i) FLimits[i].B = Chop(FLimits[i].B - FShift[i]);
  FCriterionValue = Chop(FCriterionValue - FCriterionShift);
  FShift.clear();
  FCriterionShift = 0;
}

int32_t TSimplex::RestoreFeasibility(int64_t& Budget) {
  TFpFaultCheck check;
  const int32_t columns = GetVarCount();
  for (;; --Budget) {
    // The most negative basic value leaves.
    int32_t row = -1;
    for (size_t i = 0; i < FLimits.size(); ++i)
      if (FLimits[i].B < 0.0L && (row < 0 || FLimits[i].B < FLimits[row].B)) row = static_cast<int32_t>(i);
    if (row < 0) return srSolved;
    if (Budget <= 0) return srIterationLimit;
    if (Report(TSolveEvent::Progress)) return srStopped;
    // The column that keeps every criterion entry at or below 0 enters.
    const TExtArray& coefs = FLimits[row].Coefs;
    int32_t column = -1;
    long double best = 0;
    for (int32_t j = 0; j < columns; ++j) {
      if (!(coefs[j] < 0.0L)) continue;
      const long double ratio = FCriterion[j] / coefs[j];
      if (column < 0 || ratio < best) {
        column = j;
        best = ratio;
      }
    }
    check.Verify();
    // A row that no column can raise: the shifts hid an infeasibility that rounding made.
    if (column < 0) return srPrecisionLost;
    ToldPivot(row, column, TEnterRule::DualStep, true);
  }
}
