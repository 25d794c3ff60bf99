// The tableau itself: building it row by row, widening and cutting its columns, finding a basis in it and
// reading the answer out of it.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "simplex.h"

namespace {

// Chop keeps a value as it is unless it is below the bound, where only +0 is kept as it is.
bool AllChopped(const TExtArray& Coefs) {
  return std::all_of(Coefs.begin(), Coefs.end(), [](long double a) {
    return !(std::fabs(a) < kChopBound) || (a == 0.0L && !std::signbit(a));
  });
}

}  // namespace

TSimplex::TSimplex(const TExtArray& Criterion, bool Maximize)
    : FTaskVarCount(static_cast<int32_t>(Criterion.size())),
      FTaskCriterion(Criterion),
      FCriterion(Criterion),
      FMaximize(Maximize) {
  // The tableau always maximises.
  if (!Maximize) {
    for (long double& c : FCriterion) c = -c;
  }
}

void TSimplex::AddConstrain(const TExtArray& Coefs, uint8_t Sign, long double B) {
  if (Sign > rcGreaterEqual) throw std::invalid_argument("relation code must be 0, 1 or 2");
  if (!FSolveStarted) FTaskRows.push_back({Coefs, Sign, B});
  if (Coefs.size() > FCriterion.size()) SetVarCount(static_cast<int32_t>(Coefs.size()));
  TConstrain row{Coefs, B, Sign, false};
  row.Coefs.resize(FCriterion.size(), 0.0L);
  // Rows typed in are nearly always chopped already; knowing it spares their first pivot a pass.
  row.Chopped = AllChopped(row.Coefs);
  FLimits.push_back(std::move(row));
}

void TSimplex::ReplaceRow(int32_t Row, const TExtArray& Coefs, long double B) {
  TConstrain& row = FLimits.at(Row);
  row.Coefs = Coefs;
  row.Coefs.resize(FCriterion.size(), 0.0L);
  row.B = B;
  row.Chopped = AllChopped(row.Coefs);
}

void TSimplex::SetAnswer(TExtArray Solution, long double Value) {
  FAnswer = TAnswer{std::move(Solution), Value};
}

void TSimplex::SetVarCount(int32_t Count) {
  if (Count < 0) throw std::invalid_argument("column count must not be negative");
  FCriterion.resize(Count, 0.0L);
  for (TConstrain& row : FLimits) row.Coefs.resize(Count, 0.0L);
}

void TSimplex::MulRow(int32_t Row, long double Factor) {
  TConstrain& row = FLimits.at(Row);
  for (long double& a : row.Coefs) a = a * Factor;
  row.B = row.B * Factor;
  row.Chopped = false;
}

void TSimplex::AddSlackVars() {
  // All the new columns at once, so that every row grows once.
  int32_t column = GetVarCount();
  int32_t added = 0;
  for (const TConstrain& row : FLimits) added += row.Sign == rcEqual ? 0 : 1;
  SetVarCount(column + added);
  for (TConstrain& row : FLimits) {
    if (row.Sign == rcEqual) continue;
    row.Coefs[column++] = row.Sign == rcGreaterEqual ? -1.0L : 1.0L;
    row.Sign = rcEqual;
  }
}

bool TSimplex::FindBasis() {
  FBasis.assign(FLimits.size(), -1);
  const int32_t columns = GetVarCount();
  for (int32_t j = 0; j < columns; ++j) {
    int32_t unitRow = -1;
    bool unit = true;
    for (size_t i = 0; i < FLimits.size() && unit; ++i) {
      const long double a = FLimits[i].Coefs[j];
      if (a == 0.0L) continue;
      unit = a == 1.0L && unitRow < 0;
      unitRow = static_cast<int32_t>(i);
    }
    if (unit && unitRow >= 0) FBasis[unitRow] = j;
  }
  for (const int32_t column : FBasis) {
    if (column < 0) return false;
  }
  return true;
}

int32_t TSimplex::FindBasisRow(int32_t Column) const {
  for (size_t i = 0; i < FBasis.size(); ++i) {
    if (FBasis[i] == Column) return static_cast<int32_t>(i);
  }
  return -1;
}

TExtArray TSimplex::GetSolution() const {
  if (FAnswer) return FAnswer->Solution;
  TExtArray solution(FTaskVarCount, 0.0L);
  // Downwards, so that the lowest row basic in a column is the one that stays.
  for (size_t i = std::min(FBasis.size(), FLimits.size()); i-- > 0;) {
    const int32_t column = FBasis[i];
    if (column >= 0 && column < FTaskVarCount) solution[column] = FLimits[i].B;
  }
  // Back from the scaled variables; powers of two, so exact.
  for (size_t j = 0; j < FColumnScale.size() && j < solution.size(); ++j) solution[j] *= FColumnScale[j];
  return solution;
}

long double TSimplex::GetCriterionValue() const {
  if (FAnswer) return FAnswer->Value;
  return (FMaximize ? -FCriterionValue : FCriterionValue) / FCriterionScale;
}

int32_t TSimplex::GetLimitsCount() const { return static_cast<int32_t>(FLimits.size()); }
int32_t TSimplex::GetVarCount() const { return static_cast<int32_t>(FCriterion.size()); }
int32_t TSimplex::GetTaskVarCount() const { return FTaskVarCount; }
TExtArray TSimplex::GetCoefs(int32_t Row) const { return FLimits.at(Row).Coefs; }
long double TSimplex::GetB(int32_t Row) const { return FLimits.at(Row).B; }
uint8_t TSimplex::GetSign(int32_t Row) const { return FLimits.at(Row).Sign; }
bool TSimplex::GetArtificial(int32_t Row) const { return FLimits.at(Row).Artificial; }
TExtArray TSimplex::GetCriterion() const { return FCriterion; }
long double TSimplex::GetCriterionTerm() const { return FCriterionValue; }
std::vector<int32_t> TSimplex::GetBasis() const { return FBasis; }
bool TSimplex::GetMaximize() const { return FMaximize; }
const TExtArray& TSimplex::GetTaskCriterion() const { return FTaskCriterion; }
const std::vector<TTaskRow>& TSimplex::GetTaskRows() const { return FTaskRows; }
int64_t TSimplex::GetStepCount() const { return FStepCount; }
