// One iteration of the primal simplex method: the entering column, the verdicts, the ratio test and the
// pivot.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "fp_fault.h"
#include "row_pool.h"
#include "simplex.h"

namespace {

// A stop asked for during a pivot is looked at every this many rows: a few milliseconds apart on the
// largest tableaux, and never a cost worth measuring.
constexpr size_t kRowsBetweenStopChecks = 64;

// Where the ratio test starts: just below the largest finite extended value.
constexpr long double kNoRatio = 1.1e4932L;

// The pivot row as every other row reads it: before its own normalisation.
struct TPivotRow {
  const TExtArray& Coefs;
  long double B;
  long double Pivot;
  int32_t Column;
  const std::vector<int32_t>& NonZero;  // its non-zero columns
  bool Finite;                          // no coefficient is infinite or NaN
};

// Coefs -= Factor x PivotCoefs / Pivot and B -= Factor x PivotB / Pivot with Factor the row's entry in the
// pivot column, each term rounded in the order product, quotient, difference, then chopped. Reads the
// pivot row only, so rows may be done in any order, or in parallel, before the pivot row is written.
//
// An entry whose term is (+-0) / Pivot comes out as Chop of itself: a - 0 is a (and +-0 - +-0 chops to 0).
// That term is what a zero Factor gives with a finite pivot row, and what a zero pivot-row entry gives
// with a finite Factor. In a chopped row such entries are therefore skipped; in a row not chopped yet they
// are chopped after the others are computed, which is the same since Chop of a chopped value is itself.
// Only the non-zero columns get the arithmetic even when they are most of the row: the x87 arithmetic of
// an entry costs far more than walking the index list, and the basic columns alone make half a row zero.
// B is cheap and always done.
void Eliminate(TExtArray& Coefs, long double& B, bool& Chopped, const TPivotRow& Pivot) {
  const long double factor = Coefs[Pivot.Column];
  B = TSimplex::Chop(B - (factor * Pivot.B) / Pivot.Pivot);
  if (Chopped && factor == 0.0L && Pivot.Finite) return;
  // Locals, so that the stores into the row do not make the compiler load them again for every entry.
  const long double pivot = Pivot.Pivot;
  const long double* pivotCoefs = Pivot.Coefs.data();
  long double* coefs = Coefs.data();
  if (std::isfinite(factor)) {
    for (const int32_t j : Pivot.NonZero)
      coefs[j] = TSimplex::Chop(coefs[j] - (factor * pivotCoefs[j]) / pivot);
    if (!Chopped)
      for (long double& a : Coefs) a = TSimplex::Chop(a);
  } else {
    const size_t columns = Coefs.size();
    for (size_t j = 0; j < columns; ++j)
      coefs[j] = TSimplex::Chop(coefs[j] - (factor * pivotCoefs[j]) / pivot);
  }
  Chopped = true;
}

}  // namespace

int32_t TSimplex::Step() {
  if (FBasis.size() != FLimits.size()) throw std::logic_error("Step needs FindBasis to have run");
  TFpFaultCheck check;

  int32_t column = -1;
  long double best = -1.0L;
  const int32_t columns = GetVarCount();
  for (int32_t j = 0; j < columns; ++j) {
    const long double c = FCriterion[j];
    if (!(c > 0.0L)) continue;
    // Any improving column without a positive entry proves the criterion unbounded, unless its entry is
    // rounding residue next to the criterion's own size.
    if (!HasPositiveEntry(j)) {
      if (!ResidueOfCriterion(c)) return srUnbounded;
      continue;
    }
    if (c > best) {
      column = j;
      best = c;
    }
  }
  if (column < 0) return srSolved;
  // While the right-hand sides are shifted the value has stalled: the steepest edge leaves the stall in
  // far fewer steps than the largest entry does.
  if (!FShift.empty()) column = SteepestEdgeColumn();

  const int32_t row = DantzigPivotRow(column);
  check.Verify();
  // Every ratio at or beyond the edge of the extended range: the task is outside the solver's domain.
  if (row < 0) throw EMathError(kOverflowMessage);
  if (FTellSteps) {
    ToldPivot(row, column, FShift.empty() ? TEnterRule::MostNegative : TEnterRule::SteepestEdge, true);
    return srContinue;
  }
  Pivot(row, column);
  ++FStepCount;
  return srContinue;
}

// The improving column whose criterion entry is largest per unit length of its tableau column (with the
// criterion's own unit), the exact steepest-edge rule: the dense tableau holds every column, so its length
// costs no more than a pivot does.
int32_t TSimplex::SteepestEdgeColumn() const {
  int32_t column = -1;
  long double best = 0;
  const int32_t columns = GetVarCount();
  for (int32_t j = 0; j < columns; ++j) {
    const long double c = FCriterion[j];
    if (!(c > 0.0L)) continue;
    long double length = 1;
    bool positive = false;
    for (const TConstrain& row : FLimits) {
      const long double a = row.Coefs[j];
      length += a * a;
      positive = positive || a > 0.0L;
    }
    const long double score = c * c / length;
    if (positive && (column < 0 || score > best)) {
      column = j;
      best = score;
    }
  }
  return column;
}

bool TSimplex::ResidueOfCriterion(long double Entry) const {
  long double largest = 0;
  for (const long double c : FCriterion) largest = std::max(largest, std::fabs(c));
  return Entry < kChopBound * largest;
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

void TSimplex::SetRowPool(TRowPool* Pool) { FPool = Pool; }

void TSimplex::Pivot(int32_t Row, int32_t Column) {
  TFpFaultCheck check;
  TConstrain& pivotRow = FLimits[Row];
  const TExtArray& pivotCoefs = pivotRow.Coefs;
  FPivotColumns.clear();
  bool finite = true;
  for (size_t j = 0; j < pivotCoefs.size(); ++j) {
    if (pivotCoefs[j] != 0.0L) FPivotColumns.push_back(static_cast<int32_t>(j));
    finite = finite && std::isfinite(pivotCoefs[j]);
  }
  const TPivotRow pivot{pivotCoefs, pivotRow.B, pivotCoefs[Column], Column, FPivotColumns, finite};
  // Before the rows change: the shifts move with the entries of the pivot column as they are now.
  if (!FShift.empty()) CarryShift(Row, Column, pivot.Pivot);

  // A stopped solve is abandoned, so a stop may leave the pivot half done.
  std::atomic<bool> stopped{false};
  const auto eliminateRows = [this, Row, &pivot, &stopped](size_t Begin, size_t End) {
    for (size_t i = Begin; i < End; ++i) {
      if (FObserver != nullptr && (i - Begin) % kRowsBetweenStopChecks == 0 && FObserver->StopRequested()) {
        stopped = true;
        return;
      }
      if (static_cast<int32_t>(i) == Row) continue;
      TConstrain& row = FLimits[i];
      Eliminate(row.Coefs, row.B, row.Chopped, pivot);
    }
  };
  if (FPool != nullptr) {
    FPool->Run(FLimits.size(), eliminateRows);
  } else {
    eliminateRows(0, FLimits.size());
  }
  if (stopped) return;
  Eliminate(FCriterion, FCriterionValue, FCriterionChopped, pivot);
  // The pivot row last: scaled by the rounded reciprocal, its B left unchopped.
  MulRow(Row, 1.0L / pivot.Pivot);
  for (long double& a : pivotRow.Coefs) a = Chop(a);
  pivotRow.Chopped = true;
  FBasis[Row] = Column;
  check.Verify();
}

void TSimplex::CarryShift(int32_t Row, int32_t Column, long double PivotElement) {
  const long double shift = FShift[Row];
  for (size_t i = 0; i < FLimits.size(); ++i)
    if (static_cast<int32_t>(i) != Row)
      FShift[i] = Chop(FShift[i] - (FLimits[i].Coefs[Column] * shift) / PivotElement);
  FCriterionShift = Chop(FCriterionShift - (FCriterion[Column] * shift) / PivotElement);
  FShift[Row] = shift * (1.0L / PivotElement);
}
