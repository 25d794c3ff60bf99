#include "exact_gomory.h"

#include <algorithm>

namespace {

using TRationals = std::vector<mpq_class>;

// Every variable written through the non-basic ones: v = a_0 + sum a_j t_j over the columns j >= 1, for
// v = -criterion (row 0), each variable of the task's equality form, and each cut's slack. A column's
// entries are stored together, since a pivot works column by column.
class TColumnTableau {
 public:
  // Cut slacks are numbered on from the linear task's variables.
  explicit TColumnTableau(TExactLinear Linear)
      : FFirstCut(static_cast<int>(Linear.Variables)),
        FNextCut(FFirstCut),
        FColumns(std::move(Linear.Columns)),
        FColumnVariable(std::move(Linear.ColumnVariable)) {
    FRowVariable.push_back(-1);
    for (size_t v = 0; v < Linear.Variables; ++v) FRowVariable.push_back(static_cast<int>(v));
  }

  // Primal steps until every column is lexicographically positive, so the point is the lexicographic
  // minimum; the lowest variable enters and leaves (Bland), so this ends.
  bool MakeLexicographic(const TSolveDeadline& Deadline) {
    for (;;) {
      if (Deadline.Passed()) return false;
      int entering = -1;
      for (size_t j = 1; j < FColumns.size(); ++j) {
        if (FirstSign(j) >= 0) continue;
        if (entering < 0 || FColumnVariable[j] < FColumnVariable[entering]) entering = static_cast<int>(j);
      }
      if (entering < 0) return true;
      const TRationals& column = FColumns[entering];
      int leaving = -1;
      mpq_class best;
      for (size_t i = 1; i < column.size(); ++i) {
        if (sgn(column[i]) >= 0) continue;
        const mpq_class ratio = FColumns[0][i] / -column[i];
        if (leaving < 0 || ratio < best || (ratio == best && FRowVariable[i] < FRowVariable[leaving])) {
          leaving = static_cast<int>(i);
          best = ratio;
        }
      }
      // A lexicographically negative column has a negative entry: its first non-zero one.
      Pivot(leaving, entering);
    }
  }

  // The first row, in the lexicographic order, whose value is not whole; -1 when all are.
  int FractionalRow() const {
    for (size_t i = 0; i < FColumns[0].size(); ++i)
      if (FColumns[0][i].get_den() != 1) return static_cast<int>(i);
    return -1;
  }

  // Gomory's cut from Row: with v = a_0 + sum a_j t_j whole, sum frac(a_j) t_j >= frac(-a_0); its slack
  // becomes a new row.
  void AddCut(int Row) {
    const int variable = FNextCut++;
    FRowVariable.push_back(variable);
    FColumns[0].push_back(-FractionalPart(-FColumns[0][Row]));
    for (size_t j = 1; j < FColumns.size(); ++j) FColumns[j].push_back(FractionalPart(FColumns[j][Row]));
  }

  enum class TDual { Feasible, Infeasible, OutOfTime };

  // The lexicographic dual simplex: the first row with a negative value leaves; of the columns with a
  // positive entry there, the one whose column divided by that entry is lexicographically smallest enters.
  TDual RestoreFeasibility(const TSolveDeadline& Deadline) {
    for (;;) {
      if (Deadline.Passed()) return TDual::OutOfTime;
      const TRationals& values = FColumns[0];
      int row = -1;
      for (size_t i = 1; i < values.size() && row < 0; ++i)
        if (sgn(values[i]) < 0) row = static_cast<int>(i);
      if (row < 0) return TDual::Feasible;
      int entering = -1;
      for (size_t j = 1; j < FColumns.size(); ++j) {
        if (sgn(FColumns[j][row]) <= 0) continue;
        if (entering < 0 || LexicographicallyBelow(j, entering, row)) entering = static_cast<int>(j);
      }
      if (entering < 0) return TDual::Infeasible;
      Pivot(row, entering);
    }
  }

  mpq_class Value(size_t Variable) const { return FColumns[0][Variable + 1]; }

 private:
  int FirstSign(size_t Column) const {
    for (const mpq_class& a : FColumns[Column])
      if (sgn(a) != 0) return sgn(a);
    return 0;
  }

  // Column A / its entry in Row below column B / its entry in Row (both entries positive).
  bool LexicographicallyBelow(size_t A, size_t B, int Row) const {
    const mpq_class& pa = FColumns[A][Row];
    const mpq_class& pb = FColumns[B][Row];
    for (size_t i = 0; i < FColumns[A].size(); ++i) {
      const int order = cmp(FColumns[A][i] * pb, FColumns[B][i] * pa);
      if (order != 0) return order < 0;
    }
    return false;
  }

  // The variable of Row leaves the basis and becomes the non-basic one of Column; the variable that was
  // non-basic there becomes basic, and its row is dropped when it is a cut's slack.
  void Pivot(int Row, int Column) {
    TRationals& pivotColumn = FColumns[Column];
    const mpq_class pivot = pivotColumn[Row];
    for (mpq_class& a : pivotColumn) a /= pivot;
    for (size_t j = 0; j < FColumns.size(); ++j) {
      if (static_cast<int>(j) == Column) continue;
      TRationals& column = FColumns[j];
      const mpq_class factor = column[Row];
      if (sgn(factor) == 0) continue;
      for (size_t i = 0; i < column.size(); ++i)
        if (sgn(pivotColumn[i]) != 0) column[i] -= pivotColumn[i] * factor;
    }
    const int entering = FColumnVariable[Column];
    FColumnVariable[Column] = FRowVariable[Row];
    if (entering >= FFirstCut) {
      const auto at = std::find(FRowVariable.begin(), FRowVariable.end(), entering) - FRowVariable.begin();
      FRowVariable.erase(FRowVariable.begin() + at);
      for (TRationals& column : FColumns) column.erase(column.begin() + at);
    }
  }

  int FFirstCut;
  int FNextCut;
  std::vector<TRationals> FColumns;  // FColumns[j][i]: row i's entry in column j; column 0 the values
  std::vector<int> FRowVariable;     // -1 for the criterion row
  std::vector<int> FColumnVariable;  // -1 for the value column
};

}  // namespace

TExactResult SolveExactGomory(const TExactTask& Task, const TSolveDeadline& Deadline,
                              const std::vector<int>& Basis) {
  TExactLinear linear = SolveExactLinear(Task, Deadline, Basis);
  switch (linear.End) {
    case TExactLinear::TEnd::OutOfTime:
      return {TExactOutcome::OutOfTime, {}};
    case TExactLinear::TEnd::NoSolution:
    case TExactLinear::TEnd::Unbounded:
      return {TExactOutcome::NoSolution, {}};
    case TExactLinear::TEnd::Optimal:
      break;
  }
  TColumnTableau tableau(std::move(linear));
  if (!tableau.MakeLexicographic(Deadline)) return {TExactOutcome::OutOfTime, {}};
  for (;;) {
    const int row = tableau.FractionalRow();
    if (row < 0) break;
    tableau.AddCut(row);
    switch (tableau.RestoreFeasibility(Deadline)) {
      case TColumnTableau::TDual::OutOfTime:
        return {TExactOutcome::OutOfTime, {}};
      case TColumnTableau::TDual::Infeasible:
        return {TExactOutcome::NoSolution, {}};
      case TColumnTableau::TDual::Feasible:
        break;
    }
  }
  TExactResult result{TExactOutcome::Solved, {}};
  for (size_t v = 0; v < Task.Criterion.size(); ++v) result.Point.push_back(tableau.Value(v));
  return result;
}
