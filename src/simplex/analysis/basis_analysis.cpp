#include "basis_analysis.h"

#include <algorithm>
#include <cmath>

namespace {

// Below this share of the largest magnitude around it an 80-bit entry is the pivots' residue, not a value;
// rationals need no such share.
constexpr long double kResidue = 1e-11L;

long double Magnitude(long double Value) { return std::fabs(Value); }
mpq_class Magnitude(const mpq_class& Value) { return abs(Value); }

// -1, 0 or 1; for 80-bit values, 0 within kResidue of Scale.
int SignOf(long double Value, long double Scale) {
  if (std::fabs(Value) <= kResidue * Scale) return 0;
  return Value > 0 ? 1 : -1;
}
int SignOf(const mpq_class& Value, const mpq_class&) { return sgn(Value); }

template <class T>
T Largest(const std::vector<T>& Values) {
  T largest = 1;
  for (const T& v : Values) largest = std::max<T>(largest, Magnitude(v));
  return largest;
}

// The rows' multipliers and the ratio tests of one optimal basis.
template <class T>
class TBasisAnalyser {
 public:
  explicit TBasisAnalyser(const TTaskOf<T>& Task)
      : FTask(Task), FRows(Task.Rows.size()), FVariables(Task.Criterion.size()) {
    for (size_t i = 0; i < FRows; ++i)
      if (Task.Rows[i].Sign != rcEqual) FSlackRow.push_back(i);
    FSlackOfRow.assign(FRows, -1);
    for (size_t k = 0; k < FSlackRow.size(); ++k) FSlackOfRow[FSlackRow[k]] = static_cast<int64_t>(k);
  }

  std::optional<TOptimumAnalysis<T>> Run(const std::vector<int32_t>& Basis) {
    TOptimumAnalysis<T> analysis;
    Factor(Basis, analysis.RedundantRows);
    return Analyse(std::move(analysis));
  }

  std::optional<TOptimumAnalysis<T>> Run(TBasisInverse<T> Inverse) {
    FInverse = std::move(Inverse.Rows);
    FBasic = std::move(Inverse.Basic);
    return Analyse({});
  }

 private:
  std::optional<TOptimumAnalysis<T>> Analyse(TOptimumAnalysis<T> analysis) {
    // The basic solution, and whether it is the feasible point of an optimum.
    std::vector<T> xB(FRows);
    for (size_t r = 0; r < FRows; ++r)
      for (size_t i = 0; i < FRows; ++i)
        if (SignOf(FInverse[r][i], T(0)) != 0) xB[r] += FInverse[r][i] * FTask.Rows[i].B;
    const T xScale = Largest(xB);
    for (size_t r = 0; r < FRows; ++r) {
      const int sign = SignOf(xB[r], xScale);
      if (sign < 0 || (sign > 0 && FBasic[r] >= Width())) return std::nullopt;
      if (sign == 0) analysis.Degenerate = true;
    }
    std::vector<T> y(FRows);
    for (size_t r = 0; r < FRows; ++r) {
      const T cost = Cost(FBasic[r]);
      if (SignOf(cost, T(0)) == 0) continue;
      for (size_t i = 0; i < FRows; ++i) y[i] += cost * FInverse[r][i];
    }
    std::vector<T> reduced(Width());
    for (size_t j = 0; j < FVariables; ++j) {
      reduced[j] = FTask.Criterion[j];
      for (size_t i = 0; i < FRows; ++i) reduced[j] -= y[i] * FTask.Rows[i].Coefs[j];
    }
    for (size_t k = 0; k < FSlackRow.size(); ++k) reduced[FVariables + k] = -y[FSlackRow[k]] * SlackEntry(k);
    std::vector<int64_t> positionOf(Width(), -1);
    for (size_t r = 0; r < FRows; ++r)
      if (FBasic[r] < Width()) positionOf[FBasic[r]] = static_cast<int64_t>(r);
    const T sense = FTask.Maximize ? 1 : -1;
    const T dScale = std::max(Largest(FTask.Criterion), Largest(y));
    for (size_t k = 0; k < Width(); ++k) {
      if (positionOf[k] >= 0) {
        reduced[k] = 0;
        continue;
      }
      const int sign = SignOf(T(sense * reduced[k]), dScale);
      if (sign > 0) return std::nullopt;
      if (sign == 0) analysis.AlternativeOptima = true;
    }

    std::vector<T> x(FVariables);
    for (size_t r = 0; r < FRows; ++r)
      if (FBasic[r] < FVariables) x[FBasic[r]] = xB[r];
    for (size_t i = 0; i < FRows; ++i) {
      TRowAnalysis<T> row;
      const auto& task = FTask.Rows[i];
      for (size_t j = 0; j < FVariables; ++j) row.Value += task.Coefs[j] * x[j];
      row.Slack = task.Sign == rcLessEqual      ? T(task.B - row.Value)
                  : task.Sign == rcGreaterEqual ? T(row.Value - task.B)
                                                : T(0);
      row.Dual = y[i];
      row.Binding = FSlackOfRow[i] < 0 || positionOf[FVariables + FSlackOfRow[i]] < 0;
      row.Rhs = RhsRange(i, xB, xScale);
      analysis.Rows.push_back(std::move(row));
      analysis.DualValue += task.B * y[i];
    }
    for (size_t j = 0; j < FVariables; ++j) {
      TColumnAnalysis<T> column;
      column.Value = x[j];
      column.ReducedCost = reduced[j];
      column.Basic = positionOf[j] >= 0;
      if (!column.Basic) {
        // Only its own reduced cost moves: the point stays while it keeps its sign.
        const T edge = FTask.Criterion[j] - reduced[j];
        (FTask.Maximize ? column.Cost.To : column.Cost.From) = edge;
      } else {
        column.Cost = BasicCostRange(j, static_cast<size_t>(positionOf[j]), positionOf, reduced, dScale);
      }
      analysis.Value += FTask.Criterion[j] * x[j];
      analysis.Columns.push_back(std::move(column));
    }
    return analysis;
  }

  size_t Width() const { return FVariables + FSlackRow.size(); }
  T SlackEntry(size_t Slack) const {
    return FTask.Rows[FSlackRow[Slack]].Sign == rcGreaterEqual ? T(-1) : T(1);
  }
  T Cost(size_t Column) const { return Column < FVariables ? FTask.Criterion[Column] : T(0); }

  // Column k over the rows: a variable's, a slack's, or beyond Width() the unit column of row k - Width().
  std::vector<T> Column(size_t K) const {
    std::vector<T> column(FRows);
    if (K < FVariables) {
      for (size_t i = 0; i < FRows; ++i) column[i] = FTask.Rows[i].Coefs[K];
    } else if (K < Width()) {
      column[FSlackRow[K - FVariables]] = SlackEntry(K - FVariables);
    } else {
      column[K - Width()] = 1;
    }
    return column;
  }

  // The inverse of the basis, built one column at a time by Gauss-Jordan steps on the identity: Basis's
  // columns first, skipping any the others already span, then unit columns for rows still without one.
  void Factor(const std::vector<int32_t>& Basis, bool& Redundant) {
    FInverse.assign(FRows, std::vector<T>(FRows));
    for (size_t i = 0; i < FRows; ++i) FInverse[i][i] = 1;
    FBasic.assign(FRows, Width());
    std::vector<bool> taken(Width(), false);
    size_t pivots = 0;
    const auto tryColumn = [&](size_t k) {
      const std::vector<T> a = Column(k);
      std::vector<T> v(FRows);
      for (size_t i = 0; i < FRows; ++i) {
        if (SignOf(a[i], T(0)) == 0) continue;
        for (size_t r = 0; r < FRows; ++r)
          if (SignOf(FInverse[r][i], T(0)) != 0) v[r] += FInverse[r][i] * a[i];
      }
      const T scale = Largest(a);
      size_t best = FRows;
      for (size_t r = 0; r < FRows; ++r)
        if (FBasic[r] == Width() && SignOf(v[r], scale) != 0 &&
            (best == FRows || (std::is_same_v<T, long double> && Magnitude(v[r]) > Magnitude(v[best]))))
          best = r;
      if (best == FRows) return false;
      const T pivot = v[best];
      for (T& e : FInverse[best]) e /= pivot;
      for (size_t r = 0; r < FRows; ++r) {
        if (r == best || SignOf(v[r], T(0)) == 0) continue;
        const T factor = v[r];
        for (size_t i = 0; i < FRows; ++i)
          if (SignOf(FInverse[best][i], T(0)) != 0) FInverse[r][i] -= factor * FInverse[best][i];
      }
      FBasic[best] = k;
      ++pivots;
      return true;
    };
    for (const int32_t k : Basis)
      if (k >= 0 && static_cast<size_t>(k) < Width() && !taken[k] && pivots < FRows) taken[k] = tryColumn(k);
    Redundant = pivots < FRows;
    for (size_t i = 0; i < FRows && pivots < FRows; ++i) {
      const size_t before = pivots;
      tryColumn(Width() + i);
      // The unit column took another row's place: it still stands for row i's own artificial.
      if (pivots > before)
        for (size_t r = 0; r < FRows; ++r)
          if (FBasic[r] == Width() + i) FBasic[r] = Width() + 1 + i;
    }
  }

  // The right-hand side of row i moves by delta: the basic values by delta times column i of the inverse.
  TRange<T> RhsRange(size_t I, const std::vector<T>& xB, const T& xScale) const {
    std::optional<T> lower, upper;
    for (size_t r = 0; r < FRows; ++r) {
      const T& u = FInverse[r][I];
      const int sign = SignOf(u, T(1));
      if (sign == 0) continue;
      const T limit = -xB[r] / u;
      std::optional<T>& end = sign > 0 ? lower : upper;
      if (!end || (sign > 0 ? limit > *end : limit < *end)) end = limit;
    }
    (void)xScale;
    TRange<T> range;
    if (lower) range.From = FTask.Rows[I].B + std::min<T>(*lower, T(0));
    if (upper) range.To = FTask.Rows[I].B + std::max<T>(*upper, T(0));
    return range;
  }

  // The criterion coefficient of basic variable j moves by delta: every non-basic reduced cost d_k by
  // -delta times the entry of j's tableau row in column k, and each must keep its sign.
  TRange<T> BasicCostRange(size_t J, size_t Position, const std::vector<int64_t>& PositionOf,
                           const std::vector<T>& Reduced, const T& DScale) const {
    const std::vector<T>& rho = FInverse[Position];
    std::vector<T> alpha(Width());
    for (size_t i = 0; i < FRows; ++i) {
      if (SignOf(rho[i], T(0)) == 0) continue;
      const auto& coefs = FTask.Rows[i].Coefs;
      for (size_t k = 0; k < FVariables; ++k)
        if (PositionOf[k] < 0) alpha[k] += rho[i] * coefs[k];
      if (FSlackOfRow[i] >= 0) alpha[FVariables + FSlackOfRow[i]] = rho[i] * SlackEntry(FSlackOfRow[i]);
    }
    const T sense = FTask.Maximize ? 1 : -1;
    std::optional<T> lower, upper;
    for (size_t k = 0; k < Width(); ++k) {
      if (PositionOf[k] >= 0) continue;
      const int sign = SignOf(T(sense * alpha[k]), T(1));
      if (sign == 0) continue;
      T limit = Reduced[k] / alpha[k];
      // A reduced cost that is the pivots' residue limits nothing beyond the point itself.
      if (SignOf(Reduced[k], DScale) == 0) limit = 0;
      std::optional<T>& end = sign > 0 ? lower : upper;
      if (!end || (sign > 0 ? limit > *end : limit < *end)) end = limit;
    }
    TRange<T> range;
    if (lower) range.From = FTask.Criterion[J] + std::min<T>(*lower, T(0));
    if (upper) range.To = FTask.Criterion[J] + std::max<T>(*upper, T(0));
    return range;
  }

  const TTaskOf<T>& FTask;
  size_t FRows;
  size_t FVariables;
  std::vector<size_t> FSlackRow;     // the row of each slack
  std::vector<int64_t> FSlackOfRow;  // each row's slack, -1 for "="
  std::vector<std::vector<T>> FInverse;
  std::vector<size_t> FBasic;  // each position's column, Width() + 1 + i for row i's artificial
};

}  // namespace

TTaskOf<long double> ExtendedTask(const TSimplex& Simplex) {
  TTaskOf<long double> task;
  task.Criterion = Simplex.GetTaskCriterion();
  task.Maximize = Simplex.GetMaximize();
  for (const TTaskRow& row : Simplex.GetTaskRows()) {
    TExtArray coefs = row.Coefs;
    coefs.resize(task.Criterion.size(), 0.0L);
    task.Rows.push_back({std::move(coefs), row.Sign, row.B});
  }
  return task;
}

TTaskOf<mpq_class> RationalTask(const TExactTask& Task) {
  TTaskOf<mpq_class> task;
  task.Criterion = Task.Criterion;
  task.Maximize = Task.Maximize;
  for (const TExactRow& row : Task.Rows) task.Rows.push_back({row.Coefs, row.Sign, row.B});
  return task;
}

std::optional<TOptimumAnalysis<long double>> AnalyseBasis(const TTaskOf<long double>& Task,
                                                          const std::vector<int32_t>& Basis) {
  return TBasisAnalyser<long double>(Task).Run(Basis);
}

std::optional<TOptimumAnalysis<mpq_class>> AnalyseBasis(const TTaskOf<mpq_class>& Task,
                                                        const std::vector<int32_t>& Basis) {
  return TBasisAnalyser<mpq_class>(Task).Run(Basis);
}

std::optional<TOptimumAnalysis<long double>> AnalyseBasis(const TTaskOf<long double>& Task,
                                                          TBasisInverse<long double> Inverse) {
  return TBasisAnalyser<long double>(Task).Run(std::move(Inverse));
}
