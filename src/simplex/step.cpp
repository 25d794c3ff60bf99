// One iteration of the primal simplex method: the entering column, the verdicts, the ratio test and the
// pivot.
#include <stdexcept>

#include "fp_fault.h"
#include "simplex.h"

namespace {

// Where the ratio test starts: just below the largest finite extended value.
constexpr long double kNoRatio = 1.1e4932L;

// Coefs -= Factor x PivotCoefs / Pivot and Value -= Factor x PivotB / Pivot, each term rounded in the
// order product, quotient, difference, then chopped. Reads the pivot row only, so rows may be done in
// any order (or in parallel) as long as the pivot row itself is written last.
void Eliminate(TExtArray& Coefs, long double& Value, long double Factor, const TExtArray& PivotCoefs,
               long double PivotB, long double Pivot) {
  const size_t columns = Coefs.size();
  for (size_t j = 0; j < columns; ++j) {
    Coefs[j] = TSimplex::Chop(Coefs[j] - (Factor * PivotCoefs[j]) / Pivot);
  }
  Value = TSimplex::Chop(Value - (Factor * PivotB) / Pivot);
}

}  // namespace

int32_t TSimplex::Step() { return Step(TPivotRule::Dantzig); }

int32_t TSimplex::Step(TPivotRule Rule) {
  if (FBasis.size() != FLimits.size()) throw std::logic_error("Step needs FindBasis to have run");
  TFpFaultCheck check;

  int32_t column = -1;
  long double best = -1.0L;
  const int32_t columns = GetVarCount();
  for (int32_t j = 0; j < columns; ++j) {
    const long double c = FCriterion[j];
    if (!(c > 0.0L)) continue;
    // Any improving column without a positive entry proves the criterion unbounded.
    if (!HasPositiveEntry(j)) return srUnbounded;
    const bool better = Rule == TPivotRule::Bland ? column < 0 : c > best;
    if (better) {
      column = j;
      best = c;
    }
  }
  if (column < 0) return srSolved;

  const int32_t row = Rule == TPivotRule::Bland ? BlandPivotRow(column) : DantzigPivotRow(column);
  check.Verify();
  // Every ratio at or beyond the edge of the extended range: the task is outside the solver's domain.
  if (row < 0) throw EMathError(kOverflowMessage);
  Pivot(row, column);
  ++FStepCount;
  return srContinue;
}

bool TSimplex::HasPositiveEntry(int32_t Column) const {
  for (const TConstrain& row : FLimits) {
    if (row.Coefs[Column] > 0.0L) return true;
  }
  return false;
}

int32_t TSimplex::DantzigPivotRow(int32_t Column) const {
  int32_t pivotRow = -1;
  long double best = kNoRatio;
  for (size_t i = 0; i < FLimits.size(); ++i) {
    const TConstrain& row = FLimits[i];
    const long double a = row.Coefs[Column];
    if (!(a > 0.0L)) continue;
    const long double ratio = row.B / a;
    if (ratio < best) {
      best = ratio;
      pivotRow = static_cast<int32_t>(i);
    } else if (Chop(ratio - best) == 0.0L && row.Artificial) {
      // Driving an artificial variable out of the basis is worth a tie.
      pivotRow = static_cast<int32_t>(i);
    }
  }
  return pivotRow;
}

int32_t TSimplex::BlandPivotRow(int32_t Column) const {
  long double best = kNoRatio;
  for (const TConstrain& row : FLimits) {
    const long double a = row.Coefs[Column];
    if (!(a > 0.0L)) continue;
    const long double ratio = row.B / a;
    if (ratio < best) best = ratio;
  }
  if (!(best < kNoRatio)) return -1;
  int32_t pivotRow = -1;
  for (size_t i = 0; i < FLimits.size(); ++i) {
    const TConstrain& row = FLimits[i];
    const long double a = row.Coefs[Column];
    if (!(a > 0.0L) || Chop(row.B / a - best) != 0.0L) continue;
    if (pivotRow < 0 || FBasis[i] < FBasis[pivotRow]) pivotRow = static_cast<int32_t>(i);
  }
  return pivotRow;
}

void TSimplex::Pivot(int32_t Row, int32_t Column) {
  TFpFaultCheck check;
  TConstrain& pivotRow = FLimits[Row];
  const long double pivot = pivotRow.Coefs[Column];
  for (size_t i = 0; i < FLimits.size(); ++i) {
    if (static_cast<int32_t>(i) == Row) continue;
    TConstrain& row = FLimits[i];
    Eliminate(row.Coefs, row.B, row.Coefs[Column], pivotRow.Coefs, pivotRow.B, pivot);
  }
  Eliminate(FCriterion, FCriterionValue, FCriterion[Column], pivotRow.Coefs, pivotRow.B, pivot);
  // The pivot row last: scaled by the rounded reciprocal, its B left unchopped.
  MulRow(Row, 1.0L / pivot);
  for (long double& a : pivotRow.Coefs) a = Chop(a);
  FBasis[Row] = Column;
  check.Verify();
}
