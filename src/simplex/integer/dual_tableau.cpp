/*
 * Restores a dense column-major tableau by the dual simplex after a branch row has been added to
 * it. A root is converted from the exact tableau; a child copies its parent and appends one row,
 * and Restore then picks a violated row, lets EnteringColumn choose the column and pivots, until
 * the rows hold or another end comes. Row 0 holds the reduced costs: while they are non-negative,
 * pivots do not raise the value beyond rounding, so a value below the floor settles the node.
 * Column storage circulates between tableaux through the store, which must outlive its borrowers.
 */
#include "dual_tableau.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A basic value this far below zero breaks its row; smaller ones are rounding.
constexpr long double kFeasibilityTolerance = 1e-9L;
// Entries this small are not pivoted on.
constexpr long double kPivotTolerance = 1e-11L;
// Reduced costs this far below zero still count as zero when the dual simplex picks its column.
constexpr long double kCostTolerance = 1e-12L;

}  // namespace

std::vector<long double> TTableauStore::Take() {
  if (FFree.empty()) return {};
  std::vector<long double> entries = std::move(FFree.back());
  FFree.pop_back();
  // Clearing drops the old numbers but keeps the capacity, which is what the store is for.
  entries.clear();
  return entries;
}

void TTableauStore::Give(std::vector<long double> Entries) {
  if (FFree.size() < kKept && Entries.capacity() > 0) FFree.push_back(std::move(Entries));
}

TDualTableau::TDualTableau(const TExactLinear& Linear)
    : FRows(Linear.Columns[0].size()),
      FColumns(Linear.Columns.size()),
      FColumnVariable(Linear.ColumnVariable.begin(), Linear.ColumnVariable.end()) {
  FEntries.reserve(FRows * FColumns);
  for (const std::vector<mpq_class>& column : Linear.Columns)
    for (const mpq_class& a : column) FEntries.push_back(ToExtended(a));
}

TDualTableau::TDualTableau(const TDualTableau& Parent, const TBranchRow& Branch, TTableauStore& Store)
    : FRows(Parent.FRows + 1),
      FColumns(Parent.FColumns),
      FEntries(Store.Take()),
      FColumnVariable(Parent.FColumnVariable),
      FBranches(Parent.FBranches),
      FFixed(Parent.FFixed),
      FStore(&Store) {
  FBranches.push_back(Branch);
  const long double sign = Branch.Upper ? -1.0L : 1.0L;
  FEntries.reserve(FRows * FColumns);
  for (size_t j = 0; j < FColumns; ++j) {
    const long double* column = Parent.Column(j);
    FEntries.insert(FEntries.end(), column, column + Parent.FRows);
    const long double twin = Branch.Twin ? column[*Branch.Twin + 1] : 0.0L;
    // The slack is written through the parent's non-basic variables, the bound entering only the
    // value column. With a variable at 2.5, an upper branch at 2 gives -(2.5 - 2) = -0.5 and a
    // lower one at 3 gives 2.5 - 3 = -0.5.
    FEntries.push_back(sign * (column[Branch.Variable + 1] - twin - (j == 0 ? Branch.Bound : 0.0L)));
  }
}

TDualTableau::~TDualTableau() {
  if (FStore != nullptr) FStore->Give(std::move(FEntries));
}

std::vector<TNodeVariable> TDualTableau::States() const {
  std::vector<TNodeVariable> states(FRows - 1, TNodeVariable::Basic);
  for (size_t j = 1; j < FColumns; ++j)
    states[static_cast<size_t>(FColumnVariable[j])] = TNodeVariable::NonBasic;
  // A fixed variable has no column left, so without this it would pass for basic.
  for (const size_t v : FFixed) states[v] = TNodeVariable::FixedAtZero;
  return states;
}

TNodeDuals DualsOf(const TDualTableau& Tableau) {
  return
      [&Tableau](std::optional<size_t> Unit, const TExtArray& Raise) { return Tableau.Duals(Unit, Raise); };
}

TExtArray TDualTableau::Duals(std::optional<size_t> Unit, const TExtArray& Raise) const {
  TExtArray reduced = Raise;
  // With its column gone, a fixed variable has no reduced cost to report.
  for (const size_t v : FFixed) reduced[v] = NAN;
  std::vector<size_t> raised;
  for (size_t v = 0; v < Raise.size(); ++v)
    if (Raise[v] != 0) raised.push_back(v);
  for (size_t j = 1; j < FColumns; ++j) {
    const long double* column = Column(j);
    long double sum = Unit ? -column[*Unit + 1] : column[0];
    for (const size_t v : raised) sum -= Raise[v] * column[v + 1];
    reduced[static_cast<size_t>(FColumnVariable[j])] = sum;
  }
  return reduced;
}

// Columns are compacted in place, which is sound because kept never exceeds j. A non-basic
// variable is at 0, so dropping its column changes no basic value; a basic variable marked in
// Fixed is passed over.
void TDualTableau::FixAtZero(const std::vector<bool>& Fixed) {
  size_t kept = 1;
  for (size_t j = 1; j < FColumns; ++j) {
    const auto variable = static_cast<size_t>(FColumnVariable[j]);
    if (Fixed[variable]) {
      FFixed.push_back(variable);
      continue;
    }
    if (kept != j) {
      std::copy(Column(j), Column(j) + FRows, Column(kept));
      FColumnVariable[kept] = FColumnVariable[j];
    }
    ++kept;
  }
  FColumns = kept;
  FColumnVariable.resize(kept);
  FEntries.resize(FRows * FColumns);
}

TDualTableau::TEnd TDualTableau::Restore(long double Floor, const TSolveDeadline& Deadline,
                                         std::optional<int64_t> Pivots) {
  const int64_t limit = 50 * static_cast<int64_t>(FColumns + FRows);
  for (int64_t steps = 0;; ++steps) {
    // Must come before the floor test, since a NaN compares false with everything and would slip
    // through.
    if (!std::isfinite(Value())) return TEnd::Failed;
    if (Value() < Floor) return TEnd::CutOff;
    const long double* values = Column(0);
    size_t row = 0;
    for (size_t i = 1; i < FRows; ++i)
      if (values[i] < -kFeasibilityTolerance && (row == 0 || values[i] < values[row])) row = i;
    if (row == 0) return TEnd::Optimal;
    if (steps == limit) return TEnd::Failed;
    if (Pivots && steps == *Pivots) return TEnd::Unfinished;
    if (steps % 64 == 63 && Deadline.Passed()) return TEnd::OutOfTime;
    const size_t column = EnteringColumn(row);
    if (column == 0) {
      // The row reads a negative value plus non-positive multiples of variables that are at least
      // 0, within tolerance, so it cannot reach 0.
      FInfeasibleRow = row;
      return TEnd::Infeasible;
    }
    Pivot(row, column);
  }
}

// Harris's two passes: the largest bound on the step that keeps every reduced cost above -kCostTolerance,
// then within it the largest entry, which keeps the pivots stable. 0 when no entry of Row is positive.
size_t TDualTableau::EnteringColumn(size_t Row) const {
  long double bound = INFINITY;
  for (size_t j = 1; j < FColumns; ++j) {
    const long double* column = Column(j);
    if (column[Row] > kPivotTolerance)
      bound = std::min(bound, (std::max(0.0L, column[0]) + kCostTolerance) / column[Row]);
  }
  size_t best = 0;
  for (size_t j = 1; j < FColumns; ++j) {
    const long double* column = Column(j);
    const long double a = column[Row];
    // Costs 0 and 5e-13 with entries 0.001 and 1 give a bound of 1.5e-12; both ratios fit, and the
    // entry 1 wins. The other cost then falls to just -5e-16.
    if (a <= kPivotTolerance || std::max(0.0L, column[0]) / a > bound) continue;
    if (best == 0 || a > Column(best)[Row]) best = j;
  }
  return best;
}

// Row's variable becomes the non-basic one of Column, whose variable turns basic.
void TDualTableau::Pivot(size_t Row, size_t Column) {
  FColumnVariable[Column] = static_cast<int>(Row - 1);
  long double* pivotColumn = this->Column(Column);
  // Saved first, because the division below overwrites this entry with 1.
  const long double pivot = pivotColumn[Row];
  for (size_t i = 0; i < FRows; ++i) pivotColumn[i] /= pivot;
  for (size_t j = 0; j < FColumns; ++j) {
    if (j == Column) continue;
    long double* column = this->Column(j);
    const long double factor = column[Row];
    if (factor == 0) continue;
    // Row becomes an identity row, its value 0. With value -0.5 and pivot 0.25, the entering
    // variable rises from 0 to 0 - 4 * -0.5 = 2.
    for (size_t i = 0; i < FRows; ++i) column[i] -= pivotColumn[i] * factor;
  }
}
