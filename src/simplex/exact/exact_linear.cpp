#include "exact_linear.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "exact_tableau.h"
#include "simplex.h"

namespace {

using TRationals = std::vector<mpq_class>;

// The linear task in equalities, A x = b with x >= 0, on a dense row tableau; the primal simplex with
// Dantzig's rule while the value improves, Bland's after a degenerate step, so it cannot cycle.
class TRowTableau {
 public:
  enum class TEnd { Optimal, Unbounded, OutOfTime };

  // Tableau's basis must be a basis of its rows already: each of its columns a unit column of its own row.
  explicit TRowTableau(TExactTableau Tableau) : F(std::move(Tableau)) { F.PriceOut(); }

  TEnd Maximize(const TSolveDeadline& Deadline) {
    bool degenerate = false;
    for (;;) {
      if (Deadline.Passed()) return TEnd::OutOfTime;
      int entering = -1;
      for (size_t j = 0; j < F.Width(); ++j) {
        if (sgn(F.Criterion[j]) <= 0) continue;
        if (entering < 0 || (!degenerate && F.Criterion[j] > F.Criterion[entering]))
          entering = static_cast<int>(j);
      }
      if (entering < 0) return TEnd::Optimal;
      int leaving = -1;
      mpq_class best;
      for (size_t i = 0; i < F.Rows.size(); ++i) {
        const mpq_class& a = F.Rows[i][entering];
        if (sgn(a) <= 0) continue;
        const mpq_class ratio = F.B[i] / a;
        const bool better = leaving < 0 || ratio < best || (ratio == best && F.Basis[i] < F.Basis[leaving]);
        if (better) {
          leaving = static_cast<int>(i);
          best = ratio;
        }
      }
      if (leaving < 0) {
        FEntering = entering;
        return TEnd::Unbounded;
      }
      degenerate = sgn(best) == 0;
      F.Pivot(static_cast<size_t>(leaving), static_cast<size_t>(entering));
    }
  }

  // The reduced costs of a new criterion (maximised) against the current basis.
  void SetCost(TRationals Cost) {
    F.Criterion = std::move(Cost);
    F.Term = 0;
    F.PriceOut();
  }

  // Drops the columns from Count on, and the rows whose basic column is among them after trying to pivot
  // it out on one of the first Count columns.
  void DropColumnsFrom(size_t Count) {
    for (size_t i = 0; i < F.Rows.size();) {
      if (F.Basis[i] < static_cast<int>(Count)) {
        ++i;
        continue;
      }
      size_t column = 0;
      while (column < Count && sgn(F.Rows[i][column]) == 0) ++column;
      if (column < Count) {
        F.Pivot(i, column);
        ++i;
      } else {
        // All zero in the task's columns: a combination of the other rows.
        F.Rows.erase(F.Rows.begin() + static_cast<std::ptrdiff_t>(i));
        F.B.erase(F.B.begin() + static_cast<std::ptrdiff_t>(i));
        F.Basis.erase(F.Basis.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
    for (TRationals& row : F.Rows) row.resize(Count);
    F.Criterion.resize(Count);
  }

  // The criterion's value at the basic solution, negated: cost x = -Value() + reduced terms.
  const mpq_class& Value() const { return F.Term; }
  const std::vector<int32_t>& Basis() const { return F.Basis; }
  // After Maximize ended Unbounded: the column that grows without bound.
  int Entering() const { return FEntering; }

  // The optimum in column form: each variable through the non-basic ones.
  TExactLinear ColumnForm() const {
    const size_t variables = F.Width();
    std::vector<int> basicRow(variables, -1);
    for (size_t i = 0; i < F.Basis.size(); ++i) basicRow[F.Basis[i]] = static_cast<int>(i);
    TExactLinear linear;
    linear.End = TExactLinear::TEnd::Optimal;
    linear.Variables = variables;
    linear.ColumnVariable.push_back(-1);
    for (size_t v = 0; v < variables; ++v)
      if (basicRow[v] < 0) linear.ColumnVariable.push_back(static_cast<int>(v));
    linear.Columns.assign(linear.ColumnVariable.size(), TRationals(variables + 1));
    linear.Columns[0][0] = F.Term;
    for (size_t j = 1; j < linear.ColumnVariable.size(); ++j) {
      const int t = linear.ColumnVariable[j];
      // -criterion grows by minus the reduced cost per unit of t.
      linear.Columns[j][0] = -F.Criterion[t];
      linear.Columns[j][t + 1] = 1;
      for (size_t v = 0; v < variables; ++v)
        if (basicRow[v] >= 0) linear.Columns[j][v + 1] = -F.Rows[basicRow[v]][t];
    }
    for (size_t v = 0; v < variables; ++v)
      if (basicRow[v] >= 0) linear.Columns[0][v + 1] = F.B[basicRow[v]];
    return linear;
  }

 private:
  TExactTableau F;
  int FEntering = -1;
};

struct TEqualities {
  std::vector<TRationals> Rows;  // the task's columns, then the slacks
  TRationals B;
  std::vector<int> Slack;  // each row's slack column, -1 for an equality
};

TEqualities Equalities(const TExactTask& Task) {
  size_t columns = Task.Criterion.size();
  for (const TExactRow& row : Task.Rows) columns += row.Sign == rcEqual ? 0 : 1;
  TEqualities equalities;
  size_t slack = Task.Criterion.size();
  for (const TExactRow& task : Task.Rows) {
    TRationals row(columns);
    std::copy(task.Coefs.begin(), task.Coefs.end(), row.begin());
    int column = -1;
    if (task.Sign != rcEqual) {
      row[slack] = task.Sign == rcLessEqual ? 1 : -1;
      column = static_cast<int>(slack++);
    }
    equalities.Rows.push_back(std::move(row));
    equalities.B.push_back(task.B);
    equalities.Slack.push_back(column);
  }
  return equalities;
}

TRationals Cost(const TExactTask& Task, size_t Columns) {
  TRationals cost(Columns);
  for (size_t j = 0; j < Task.Criterion.size(); ++j)
    cost[j] = Task.Maximize ? Task.Criterion[j] : mpq_class(-Task.Criterion[j]);
  return cost;
}

// A tableau of the rows with a zero criterion and no basis yet.
TExactTableau Unpriced(TEqualities Rows, size_t Columns) {
  TExactTableau tableau;
  tableau.Basis.assign(Rows.Rows.size(), -1);
  tableau.Rows = std::move(Rows.Rows);
  tableau.B = std::move(Rows.B);
  tableau.Criterion.assign(Columns, 0);
  return tableau;
}

// The rows refactored on Basis, when it is a basis whose basic solution meets them.
std::optional<TRowTableau> FromBasis(TEqualities Rows, const std::vector<int>& Basis,
                                     const TSolveDeadline& Deadline) {
  const size_t columns = Rows.Rows.empty() ? 0 : Rows.Rows[0].size();
  if (Basis.size() != Rows.Rows.size()) return std::nullopt;
  TExactTableau tableau = Unpriced(std::move(Rows), columns);
  for (const int column : Basis) {
    if (column < 0 || static_cast<size_t>(column) >= columns) return std::nullopt;
    if (Deadline.Passed()) return std::nullopt;
    int row = -1;
    for (size_t i = 0; i < tableau.Rows.size(); ++i) {
      if (tableau.Basis[i] >= 0 || sgn(tableau.Rows[i][column]) == 0) continue;
      // The row the column's entry is largest in keeps the numbers small.
      if (row < 0 || abs(tableau.Rows[i][column]) > abs(tableau.Rows[row][column])) row = static_cast<int>(i);
    }
    if (row < 0) return std::nullopt;
    tableau.Pivot(static_cast<size_t>(row), static_cast<size_t>(column));
  }
  if (std::any_of(tableau.B.begin(), tableau.B.end(), [](const mpq_class& b) { return sgn(b) < 0; }))
    return std::nullopt;
  return TRowTableau(std::move(tableau));
}

// Phase one from the slacks: one artificial column per row without a slack that can be basic; maximise
// minus their sum; then the artificial columns are dropped.
std::optional<TRowTableau> FromSlacks(TEqualities Rows, const TSolveDeadline& Deadline,
                                      TExactLinear& Linear) {
  const size_t columns = Rows.Rows.empty() ? 0 : Rows.Rows[0].size();
  TExactTableau start;
  std::vector<size_t> needArtificial;
  for (size_t i = 0; i < Rows.Rows.size(); ++i) {
    if (sgn(Rows.B[i]) < 0) {
      for (mpq_class& a : Rows.Rows[i]) a = -a;
      Rows.B[i] = -Rows.B[i];
    }
    const int slack = Rows.Slack[i];
    const bool basic = slack >= 0 && sgn(Rows.Rows[i][slack]) > 0;
    if (!basic) needArtificial.push_back(i);
    start.Basis.push_back(basic ? slack : -1);
  }
  const size_t total = columns + needArtificial.size();
  for (TRationals& row : Rows.Rows) row.resize(total);
  start.Criterion.assign(total, 0);
  for (size_t k = 0; k < needArtificial.size(); ++k) {
    const size_t i = needArtificial[k];
    Rows.Rows[i][columns + k] = 1;
    start.Basis[i] = static_cast<int>(columns + k);
    start.Criterion[columns + k] = -1;
  }
  start.Rows = std::move(Rows.Rows);
  start.B = std::move(Rows.B);
  TRowTableau tableau(std::move(start));
  if (!needArtificial.empty()) {
    if (tableau.Maximize(Deadline) == TRowTableau::TEnd::OutOfTime) return std::nullopt;
    if (sgn(tableau.Value()) != 0) {
      Linear.End = TExactLinear::TEnd::NoSolution;
      Linear.Basis = tableau.Basis();
      Linear.ArtificialRows.assign(needArtificial.begin(), needArtificial.end());
      return std::nullopt;
    }
  }
  tableau.DropColumnsFrom(columns);
  return tableau;
}

}  // namespace

TExactLinear SolveExactLinear(const TExactTask& Task, const TSolveDeadline& Deadline,
                              const std::vector<int>& Basis) {
  TEqualities rows = Equalities(Task);
  const size_t columns = rows.Rows.empty() ? Task.Criterion.size() : rows.Rows[0].size();
  TExactLinear linear;
  std::optional<TRowTableau> tableau = FromBasis(rows, Basis, Deadline);
  if (!tableau) tableau = FromSlacks(std::move(rows), Deadline, linear);
  if (!tableau) return linear;
  tableau->SetCost(Cost(Task, columns));
  switch (tableau->Maximize(Deadline)) {
    case TRowTableau::TEnd::OutOfTime:
      return linear;
    case TRowTableau::TEnd::Unbounded:
      linear.End = TExactLinear::TEnd::Unbounded;
      linear.Basis = tableau->Basis();
      linear.RayColumn = tableau->Entering();
      return linear;
    case TRowTableau::TEnd::Optimal:
      break;
  }
  return tableau->ColumnForm();
}

std::vector<int> LinearBasis(const TSimplex& Root) {
  TSimplex first = Root;
  try {
    if (first.Solve() != srSolved) return {};
  } catch (const EMathError&) {
    return {};
  }
  const std::vector<int32_t> basis = first.GetBasis();
  return std::vector<int>(basis.begin(), basis.end());
}
