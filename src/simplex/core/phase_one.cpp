// Phase one: on a separate tableau with one artificial column per row that has no basis, minimise the sum
// of the artificial variables; at zero, carry its rows and basis back into the task's tableau.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "fp_fault.h"
#include "simplex.h"

TSimplex TSimplex::CreateArtificial(const TSimplex& Source) {
  const size_t rows = Source.FLimits.size();
  const auto basicIn = [&Source](size_t Row) { return Row < Source.FBasis.size() ? Source.FBasis[Row] : -1; };
  const size_t sourceColumns = Source.FCriterion.size();
  size_t columns = sourceColumns;
  for (size_t i = 0; i < rows; ++i) columns += basicIn(i) < 0 ? 1 : 0;

  TSimplex artificial(TExtArray{}, false);
  artificial.FTaskVarCount = Source.FTaskVarCount;
  artificial.FCriterion.assign(columns, 0.0L);
  artificial.FBasis.assign(rows, -1);
  artificial.FLimits.resize(rows);
  // Each row is copied once, straight into its final width.
  size_t artificialColumn = sourceColumns;
  for (size_t i = 0; i < rows; ++i) {
    const TConstrain& from = Source.FLimits[i];
    TConstrain& row = artificial.FLimits[i];
    row.Coefs.reserve(columns);
    row.Coefs.assign(from.Coefs.begin(), from.Coefs.end());
    row.Coefs.resize(columns, 0.0L);
    row.B = from.B;
    row.Chopped = from.Chopped;
    const int32_t basic = basicIn(i);
    if (basic >= 0) {
      artificial.FBasis[i] = basic;
    } else {
      row.Coefs[artificialColumn++] = 1.0L;
      row.Artificial = true;
    }
  }

  // Its criterion: the sums of the artificial rows, added in ascending row order.
  TFpFaultCheck check;
  for (const TConstrain& row : artificial.FLimits) {
    if (!row.Artificial) continue;
    for (size_t j = 0; j < sourceColumns; ++j) artificial.FCriterion[j] += row.Coefs[j];
    artificial.FCriterionValue += row.B;
  }
  check.Verify();
  return artificial;
}

int32_t TSimplex::RunPhaseOne() {
  TSimplex artificial = CreateArtificial(*this);
  artificial.FPool = FPool;
  artificial.FObserver = FObserver;
  artificial.FTellSteps = FTellSteps;
  artificial.FPhaseOne = true;
  artificial.FStepCount = FStepCount;  // the observer counts the pivots of the whole solve
  const int32_t code = artificial.SolvePhases();
  FStepCount = artificial.FStepCount;
  const auto ended = [&artificial](int32_t Code) {
    TSolveEventOut out;
    out.Code = Code;
    artificial.Tell(TSolveEvent::PhaseEnd, out);
    return Code;
  };
  if (code == srStopped) return code;
  // Running out of steps proves nothing about feasibility.
  if (code == srIterationLimit || code == srPrecisionLost) return ended(code);
  // Feasibility is read off the basic solution: every artificial variable must be zero. The running
  // phase-one value would say the same in exact arithmetic, but it collects the rounding of every pivot.
  // Each row is judged by its own size, the larger of its right-hand side and its terms at the point that
  // phase one reached, so that one row's large numbers loosen the test for no other row.
  const int32_t taskColumns = GetVarCount();
  TExtArray point(taskColumns, 0.0L);
  for (size_t i = 0; i < FLimits.size(); ++i)
    if (artificial.FBasis[i] >= 0 && artificial.FBasis[i] < taskColumns)
      point[artificial.FBasis[i]] = artificial.FLimits[i].B;
  for (size_t i = 0; i < FLimits.size(); ++i) {
    if (artificial.FBasis[i] < taskColumns) continue;
    long double size = std::max(1.0L, std::fabs(FLimits[i].B));
    long double terms = 0;
    for (int32_t j = 0; j < taskColumns; ++j) terms += std::fabs(FLimits[i].Coefs[j] * point[j]);
    if (std::fabs(artificial.FLimits[i].B) >= kChopBound * std::max(size, terms)) {
      FPhaseOneBasis = artificial.FBasis;  // the certificate of "no solution" is read from it
      return ended(srNoBasis);
    }
  }
  ended(srSolved);

  // At zero an artificial column can still be basic, at value 0. Pivot it out, or drop its row when the
  // row is all zero in the task's columns: then it is a combination of the other rows.
  std::vector<bool> redundant(FLimits.size(), false);
  for (size_t i = 0; i < FLimits.size(); ++i) {
    const int32_t row = static_cast<int32_t>(i);
    if (artificial.FBasis[i] >= taskColumns) redundant[i] = !artificial.PivotOutArtificial(row, taskColumns);
  }

  size_t kept = 0;
  for (size_t i = 0; i < FLimits.size(); ++i) {
    if (redundant[i]) {
      // Only the task's own rows are the certificate's; a later phase one has cuts among its rows.
      if (FLimits.size() == FTaskRows.size()) FDroppedRows.push_back(static_cast<int32_t>(i));
      TSolveEventOut out;
      out.Row = static_cast<int32_t>(i);
      artificial.Tell(TSolveEvent::RowDropped, out);
      continue;
    }
    TConstrain& from = artificial.FLimits[i];
    from.Coefs.resize(taskColumns);
    FLimits[kept] = {std::move(from.Coefs), from.B, rcEqual, false, from.Chopped};
    FBasis[kept] = artificial.FBasis[i];
    ++kept;
  }
  FLimits.resize(kept);
  FBasis.resize(kept);
  return srSolved;
}

bool TSimplex::PivotOutArtificial(int32_t Row, int32_t TaskColumns) {
  const TExtArray& coefs = FLimits[Row].Coefs;
  int32_t column = -1;
  long double largest = 0.0L;
  for (int32_t j = 0; j < TaskColumns; ++j) {
    const long double magnitude = std::fabs(coefs[j]);
    if (magnitude > largest && FindBasisRow(j) < 0) {
      largest = magnitude;
      column = j;
    }
  }
  if (column < 0) return false;
  ToldPivot(Row, column, TEnterRule::DriveOut, false);
  return true;
}
