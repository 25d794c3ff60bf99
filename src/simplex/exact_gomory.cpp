#include "exact_gomory.h"

#include <algorithm>
#include <optional>

namespace {

using TRationals = std::vector<mpq_class>;

mpq_class Floor(const mpq_class& Value) {
  mpz_class floor;
  mpz_fdiv_q(floor.get_mpz_t(), Value.get_num_mpz_t(), Value.get_den_mpz_t());
  return mpq_class(floor);
}

mpq_class Fraction(const mpq_class& Value) { return Value - Floor(Value); }

// The linear task in equalities, A x = b with b >= 0 and x >= 0, solved by the primal simplex on a dense
// row tableau: Dantzig's rule while the value improves, Bland's after a degenerate step, so it cannot cycle.
class TRowTableau {
 public:
  enum class TEnd { Optimal, Unbounded, OutOfTime };

  TRowTableau(std::vector<TRationals> Rows, TRationals B, std::vector<int> Basis, TRationals Cost)
      : FRows(std::move(Rows)), FB(std::move(B)), FBasis(std::move(Basis)), FCost(std::move(Cost)) {
    PriceOut();
  }

  TEnd Maximize(const TSolveDeadline& Deadline) {
    bool degenerate = false;
    for (;;) {
      if (Deadline.Passed()) return TEnd::OutOfTime;
      int entering = -1;
      for (size_t j = 0; j < FCost.size(); ++j) {
        if (sgn(FCost[j]) <= 0) continue;
        if (entering < 0 || (!degenerate && FCost[j] > FCost[entering])) entering = static_cast<int>(j);
      }
      if (entering < 0) return TEnd::Optimal;
      int leaving = -1;
      mpq_class best;
      for (size_t i = 0; i < FRows.size(); ++i) {
        const mpq_class& a = FRows[i][entering];
        if (sgn(a) <= 0) continue;
        const mpq_class ratio = FB[i] / a;
        const bool better = leaving < 0 || ratio < best || (ratio == best && FBasis[i] < FBasis[leaving]);
        if (better) {
          leaving = static_cast<int>(i);
          best = ratio;
        }
      }
      if (leaving < 0) return TEnd::Unbounded;
      degenerate = sgn(best) == 0;
      Pivot(leaving, entering);
    }
  }

  void Pivot(int Row, int Column) {
    TRationals& pivotRow = FRows[Row];
    const mpq_class pivot = pivotRow[Column];
    for (mpq_class& a : pivotRow) a /= pivot;
    FB[Row] /= pivot;
    const auto eliminate = [&pivotRow, Column, this, Row](TRationals& row, mpq_class& b) {
      const mpq_class factor = row[Column];
      if (sgn(factor) == 0) return;
      for (size_t j = 0; j < row.size(); ++j)
        if (sgn(pivotRow[j]) != 0) row[j] -= factor * pivotRow[j];
      b -= factor * FB[Row];
    };
    for (size_t i = 0; i < FRows.size(); ++i)
      if (static_cast<int>(i) != Row) eliminate(FRows[i], FB[i]);
    eliminate(FCost, FValue);
    FBasis[Row] = Column;
  }

  // The reduced costs of a new criterion (maximised) against the current basis.
  void SetCost(TRationals Cost) {
    FCost = std::move(Cost);
    FValue = 0;
    PriceOut();
  }

  // Drops the columns from Count on, and the rows whose basic column is among them after trying to pivot
  // it out on one of the first Count columns.
  void DropColumnsFrom(size_t Count) {
    for (size_t i = 0; i < FRows.size();) {
      if (FBasis[i] < static_cast<int>(Count)) {
        ++i;
        continue;
      }
      size_t column = 0;
      while (column < Count && sgn(FRows[i][column]) == 0) ++column;
      if (column < Count) {
        Pivot(static_cast<int>(i), static_cast<int>(column));
        ++i;
      } else {
        // All zero in the task's columns: a combination of the other rows.
        FRows.erase(FRows.begin() + static_cast<std::ptrdiff_t>(i));
        FB.erase(FB.begin() + static_cast<std::ptrdiff_t>(i));
        FBasis.erase(FBasis.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
    for (TRationals& row : FRows) row.resize(Count);
    FCost.resize(Count);
  }

  // FValue is the criterion's value at the basic solution, negated: cost x = -FValue + reduced terms.
  const mpq_class& Value() const { return FValue; }
  const std::vector<TRationals>& Rows() const { return FRows; }
  const TRationals& B() const { return FB; }
  const std::vector<int>& Basis() const { return FBasis; }
  const TRationals& Cost() const { return FCost; }

 private:
  void PriceOut() {
    for (size_t i = 0; i < FRows.size(); ++i) {
      const mpq_class t = FCost[FBasis[i]];
      if (sgn(t) == 0) continue;
      for (size_t j = 0; j < FCost.size(); ++j) FCost[j] -= t * FRows[i][j];
      FValue -= t * FB[i];
    }
  }

  std::vector<TRationals> FRows;
  TRationals FB;
  std::vector<int> FBasis;
  TRationals FCost;
  mpq_class FValue = 0;
};

enum class TLinearEnd { Optimal, NoSolution, OutOfTime };

// The optimal tableau of the linear task over the task's variables and then one slack per inequality.
TLinearEnd SolveLinear(const TExactTask& Task, const TSolveDeadline& Deadline, std::optional<TRowTableau>& Out) {
  const size_t n = Task.Criterion.size();
  size_t columns = n;
  for (const TExactRow& row : Task.Rows) columns += row.Sign == rcEqual ? 0 : 1;
  const size_t structural = columns;
  std::vector<TRationals> rows;
  TRationals b;
  std::vector<int> basis;
  std::vector<size_t> needArtificial;
  size_t slack = n;
  for (const TExactRow& task : Task.Rows) {
    TRationals row(columns);
    std::copy(task.Coefs.begin(), task.Coefs.end(), row.begin());
    int basic = -1;
    if (task.Sign != rcEqual) {
      row[slack] = task.Sign == rcLessEqual ? 1 : -1;
      basic = static_cast<int>(slack++);
    }
    mpq_class rhs = task.B;
    if (sgn(rhs) < 0) {
      for (mpq_class& a : row) a = -a;
      rhs = -rhs;
    }
    if (basic >= 0 && sgn(row[basic]) < 0) basic = -1;
    if (basic < 0) needArtificial.push_back(rows.size());
    rows.push_back(std::move(row));
    b.push_back(std::move(rhs));
    basis.push_back(basic);
  }
  // Phase one: one artificial column per row without a basic slack; maximise minus their sum.
  const size_t total = columns + needArtificial.size();
  for (TRationals& row : rows) row.resize(total);
  TRationals phaseOne(total);
  for (size_t k = 0; k < needArtificial.size(); ++k) {
    const size_t i = needArtificial[k];
    rows[i][columns + k] = 1;
    basis[i] = static_cast<int>(columns + k);
    phaseOne[columns + k] = -1;
  }
  TRowTableau tableau(std::move(rows), std::move(b), std::move(basis), std::move(phaseOne));
  if (!needArtificial.empty()) {
    if (tableau.Maximize(Deadline) == TRowTableau::TEnd::OutOfTime) return TLinearEnd::OutOfTime;
    if (sgn(tableau.Value()) != 0) return TLinearEnd::NoSolution;
  }
  tableau.DropColumnsFrom(structural);
  TRationals cost(structural);
  for (size_t j = 0; j < n; ++j) cost[j] = Task.Maximize ? Task.Criterion[j] : mpq_class(-Task.Criterion[j]);
  tableau.SetCost(std::move(cost));
  switch (tableau.Maximize(Deadline)) {
    case TRowTableau::TEnd::OutOfTime:
      return TLinearEnd::OutOfTime;
    case TRowTableau::TEnd::Unbounded:
      return TLinearEnd::NoSolution;
    case TRowTableau::TEnd::Optimal:
      break;
  }
  Out.emplace(std::move(tableau));
  return TLinearEnd::Optimal;
}

// Every variable written through the non-basic ones: v = a_0 + sum a_j t_j over the columns j >= 1, for
// v = -criterion (row 0), each variable of the task's equality form, and each cut's slack. A column's
// entries are stored together, since a pivot works column by column.
class TColumnTableau {
 public:
  // Cut slacks are numbered on from Variables.
  TColumnTableau(const TRowTableau& Linear, size_t Variables)
      : FFirstCut(static_cast<int>(Variables)), FNextCut(FFirstCut) {
    const std::vector<int>& basis = Linear.Basis();
    std::vector<int> basicRow(Variables, -1);
    for (size_t i = 0; i < basis.size(); ++i) basicRow[basis[i]] = static_cast<int>(i);
    FColumnVariable.push_back(-1);
    for (size_t v = 0; v < Variables; ++v)
      if (basicRow[v] < 0) FColumnVariable.push_back(static_cast<int>(v));
    const size_t rows = Variables + 1;
    FRowVariable.push_back(-1);
    for (size_t v = 0; v < Variables; ++v) FRowVariable.push_back(static_cast<int>(v));
    FColumns.assign(FColumnVariable.size(), TRationals(rows));
    FColumns[0][0] = Linear.Value();
    for (size_t j = 1; j < FColumnVariable.size(); ++j) {
      const int t = FColumnVariable[j];
      // -criterion grows by minus the reduced cost per unit of t.
      FColumns[j][0] = -Linear.Cost()[t];
      FColumns[j][t + 1] = 1;
      for (size_t v = 0; v < Variables; ++v)
        if (basicRow[v] >= 0) FColumns[j][v + 1] = -Linear.Rows()[basicRow[v]][t];
    }
    for (size_t v = 0; v < Variables; ++v)
      if (basicRow[v] >= 0) FColumns[0][v + 1] = Linear.B()[basicRow[v]];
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
    FColumns[0].push_back(-Fraction(-FColumns[0][Row]));
    for (size_t j = 1; j < FColumns.size(); ++j) FColumns[j].push_back(Fraction(FColumns[j][Row]));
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

TExactResult SolveExactGomory(const TExactTask& Task, const TSolveDeadline& Deadline) {
  std::optional<TRowTableau> linear;
  switch (SolveLinear(Task, Deadline, linear)) {
    case TLinearEnd::OutOfTime:
      return {TExactOutcome::OutOfTime, {}};
    case TLinearEnd::NoSolution:
      return {TExactOutcome::NoSolution, {}};
    case TLinearEnd::Optimal:
      break;
  }
  const size_t variables = linear->Cost().size();
  TColumnTableau tableau(*linear, variables);
  linear.reset();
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
