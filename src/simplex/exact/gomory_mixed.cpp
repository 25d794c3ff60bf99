#include "gomory_mixed.h"

#include <algorithm>
#include <optional>

#include "flint_whole.h"
#include "whole_form.h"
#include "whole_system.h"

namespace {

mpq_class Fraction(const mpz_class& Numerator, const mpz_class& Denominator) {
  mpq_class fraction(Numerator, Denominator);
  fraction.canonicalize();
  return fraction;
}

// The multiple of a row's slack that is whole at every point whose marked variables are whole: the row's
// whole form divided by the greatest common divisor of its entries; 0 when the row has an unmarked variable.
mpq_class WholeSlackUnit(const TWholeForm& Form, size_t Row, const std::vector<bool>& Marked) {
  TFmpz divisor = Form.RightHandSide(Row);
  for (size_t j = 0; j < Form.TaskColumns(); ++j) {
    const TFmpz& entry = Form.Entry(Row, j);
    if (entry.IsZero()) continue;
    if (!Marked.empty() && !Marked[j]) return 0;
    fmpz_gcd(divisor.Get(), divisor.Get(), entry.Get());
  }
  if (divisor.IsZero()) return 0;
  return Fraction(Form.RowScale(Row).Mpz(), abs(divisor.Mpz()));
}

// The cut's coefficient of a non-basic variable whose entry in the row is A, F being the fractional part
// of the row's value; Unit > 0 when Unit times the variable is whole at every point, 0 when it need not be.
mpq_class CutCoefficient(const mpq_class& A, const mpq_class& F, const mpq_class& Unit) {
  if (sgn(Unit) == 0) return sgn(A) >= 0 ? mpq_class(A / F) : mpq_class(-A / (1 - F));
  const mpq_class f = FractionalPart(A / Unit);
  return Unit * (f <= F ? mpq_class(f / F) : mpq_class((1 - f) / (1 - F)));
}

struct TSource {
  size_t Position;  // in the basis
  mpq_class Fraction;
  mpq_class FromHalf;
};

}  // namespace

TMixedCuts GomoryMixedCuts(const TExactTask& Task, const std::vector<bool>& Marked, const std::vector<int>& Basis,
                           size_t MaxCuts) {
  const TWholeForm form(Task);
  const size_t m = form.Rows();
  const size_t n = form.TaskColumns();
  const auto marked = [&](size_t j) { return j < n && (Marked.empty() || Marked[j]); };
  if (m == 0 || Basis.size() != m) return {};
  std::vector<bool> basic(form.Columns(), false);
  TWholeMatrix matrix(m, TWholes(m));
  for (size_t k = 0; k < m; ++k) {
    if (Basis[k] < 0 || static_cast<size_t>(Basis[k]) >= form.Columns() || basic[Basis[k]]) return {};
    basic[Basis[k]] = true;
    const std::vector<TFmpz> column = form.Column(static_cast<size_t>(Basis[k]));
    for (size_t i = 0; i < m; ++i) matrix[i][k] = column[i].Mpz();
  }
  TWholeSystem system(matrix);
  TWholes rightHandSides(m);
  for (size_t i = 0; i < m; ++i) rightHandSides[i] = form.RightHandSide(i).Mpz();
  const std::optional<TWholeSolution> values = system.Solve(false, {rightHandSides});
  if (!values) return {};

  TMixedCuts result;
  result.Point.assign(n, 0);
  std::vector<TSource> sources;
  const mpq_class half(1, 2);
  for (size_t k = 0; k < m; ++k) {
    const auto v = static_cast<size_t>(Basis[k]);
    const mpq_class beta = Fraction(values->Numerators[0][k], values->Denominator);
    if (v < n) result.Point[v] = beta;
    if (!marked(v)) continue;
    mpq_class f = FractionalPart(beta);
    if (sgn(f) != 0) sources.push_back({k, f, abs(f - half)});
  }
  std::stable_sort(sources.begin(), sources.end(),
                   [](const TSource& A, const TSource& B) { return A.FromHalf < B.FromHalf; });
  if (sources.size() > MaxCuts) sources.resize(MaxCuts);
  if (sources.empty()) return result;

  // Row k of the basis's inverse: the transposed system with the k-th unit vector.
  TWholeMatrix units(sources.size(), TWholes(m, 0));
  for (size_t s = 0; s < sources.size(); ++s) units[s][sources[s].Position] = 1;
  const std::optional<TWholeSolution> inverse = system.Solve(true, units);
  if (!inverse) return result;
  std::vector<mpq_class> slackUnit(form.Columns() - n);
  for (size_t j = n; j < form.Columns(); ++j) slackUnit[j - n] = WholeSlackUnit(form, form.UnitRow(j), Marked);

  for (size_t s = 0; s < sources.size(); ++s) {
    const TWholes& u = inverse->Numerators[s];
    const mpq_class& f = sources[s].Fraction;
    std::vector<TFmpz> combined(n);  // u A over the task's columns, times the denominator
    for (size_t i = 0; i < m; ++i) {
      if (sgn(u[i]) == 0) continue;
      TFmpz multiplier;
      fmpz_set_mpz(multiplier.Get(), u[i].get_mpz_t());
      for (size_t j = 0; j < n; ++j)
        if (!form.Entry(i, j).IsZero()) fmpz_addmul(combined[j].Get(), multiplier.Get(), form.Entry(i, j).Get());
    }
    TExactRow cut{std::vector<mpq_class>(n, 0), rcGreaterEqual, 1};
    for (size_t j = 0; j < n; ++j) {
      if (basic[j] || combined[j].IsZero()) continue;
      cut.Coefs[j] = CutCoefficient(Fraction(combined[j].Mpz(), inverse->Denominator), f, marked(j) ? 1 : 0);
    }
    for (size_t j = n; j < form.Columns(); ++j) {
      const size_t i = form.UnitRow(j);
      if (basic[j] || sgn(u[i]) == 0) continue;
      // The slack's column is its row's scale, negated for a ">=" row (whose slack is subtracted).
      const bool less = form.Sign(i) == rcLessEqual;
      const mpz_class entry = less ? form.RowScale(i).Mpz() : mpz_class(-form.RowScale(i).Mpz());
      const mpq_class g = CutCoefficient(Fraction(u[i] * entry, inverse->Denominator), f, slackUnit[j - n]);
      // The slack is b - a x on a "<=" row, a x - b on a ">=" row.
      const TExactRow& row = Task.Rows[i];
      const mpq_class sign = less ? -1 : 1;
      for (size_t k = 0; k < n; ++k)
        if (sgn(row.Coefs[k]) != 0) cut.Coefs[k] += sign * g * row.Coefs[k];
      cut.B += sign * g * row.B;
    }
    result.Cuts.push_back(std::move(cut));
  }
  return result;
}
