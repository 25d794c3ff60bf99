// The task as it was given, loaded into the tableau again: scaled for the solve, and, when an answer fails
// its check, as fresh rows for the basis that rounding had carried away from the task.
#include <algorithm>
#include <cmath>

#include "answer_check.h"
#include "fp_fault.h"
#include "simplex.h"

void TSimplex::LoadTask() {
  TFpFaultCheck check;
  size_t columns = FTaskCriterion.size();
  for (const TTaskRow& row : FTaskRows) columns = std::max(columns, row.Coefs.size());
  const auto columnScale = [this](size_t j) { return j < FColumnScale.size() ? FColumnScale[j] : 1.0L; };

  FCriterion.assign(columns, 0.0L);
  const long double sense = FMaximize ? FCriterionScale : -FCriterionScale;
  for (size_t j = 0; j < FTaskCriterion.size(); ++j)
    FCriterion[j] = FTaskCriterion[j] * columnScale(j) * sense;
  FCriterionValue = 0;
  FCriterionChopped = false;
  FLimits.clear();
  FBasis.clear();
  for (size_t i = 0; i < FTaskRows.size(); ++i) {
    const TTaskRow& task = FTaskRows[i];
    const long double rowScale = i < FRowScale.size() ? FRowScale[i] : 1.0L;
    TConstrain row{TExtArray(columns, 0.0L), task.B * rowScale, task.Sign, false};
    for (size_t j = 0; j < task.Coefs.size(); ++j) row.Coefs[j] = task.Coefs[j] * columnScale(j) * rowScale;
    FLimits.push_back(std::move(row));
  }
  check.Verify();
}

int32_t TSimplex::CheckedAnswer() {
  if (AnswerHolds(FTaskCriterion, FTaskRows, GetSolution(), GetCriterionValue())) return srSolved;
  // Rounding has carried the tableau away from the task: go on from the same basis, with its rows
  // computed afresh from the task.
  const int32_t code = SolveFromTask();
  if (code == srSolved && AnswerHolds(FTaskCriterion, FTaskRows, GetSolution(), GetCriterionValue()))
    return srSolved;
  return srPrecisionLost;
}

int32_t TSimplex::SolveFromTask() {
  FAnswer.reset();
  if (!RefreshBasis(GetBasis())) return srPrecisionLost;
  Tell(TSolveEvent::Refreshed);
  return RunSteps(GetStepLimit());
}

bool TSimplex::RefreshBasis(const std::vector<int32_t>& Basis) {
  LoadTask();
  FDroppedRows.clear();
  FlipNegativeRows();
  AddSlackVars();
  FBasis.assign(FLimits.size(), -1);
  const int32_t columns = GetVarCount();
  // Each basic column is pivoted in on the row, among those still without one, where it is largest.
  for (const int32_t column : Basis) {
    if (column < 0 || column >= columns) continue;
    int32_t row = -1;
    long double largest = 0;
    for (size_t i = 0; i < FLimits.size(); ++i) {
      const long double magnitude = std::fabs(FLimits[i].Coefs[column]);
      if (FBasis[i] < 0 && magnitude > largest) {
        largest = magnitude;
        row = static_cast<int32_t>(i);
      }
    }
    if (row >= 0) Pivot(row, column);
  }
  // A row left over is a combination of the others, or the basis no longer spans the task.
  for (size_t i = FLimits.size(); i-- > 0;) {
    if (FBasis[i] >= 0) continue;
    const bool empty = std::all_of(FLimits[i].Coefs.begin(), FLimits[i].Coefs.end(),
                                   [](long double a) { return a == 0.0L; });
    if (!empty || FLimits[i].B != 0.0L) return false;
    FDroppedRows.insert(FDroppedRows.begin(), static_cast<int32_t>(i));
    FLimits.erase(FLimits.begin() + static_cast<std::ptrdiff_t>(i));
    FBasis.erase(FBasis.begin() + static_cast<std::ptrdiff_t>(i));
  }
  for (const TConstrain& row : FLimits)
    if (row.B < 0.0L) return false;
  PriceOut();
  return true;
}
