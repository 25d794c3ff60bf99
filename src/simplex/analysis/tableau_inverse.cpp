#include "tableau_inverse.h"

#include <algorithm>
#include <cmath>

namespace {

long double ScaleAt(const std::vector<long double>& Scales, size_t Index) {
  return Index < Scales.size() ? Scales[Index] : 1.0L;
}

// Solves X Y = Z for X (Rows x Y's size) by Gauss-Jordan steps on Y's transpose with partial pivoting;
// false when Y is singular.
bool SolveFromRight(std::vector<TExtArray> Y, std::vector<TExtArray> Z, std::vector<TExtArray>& X) {
  const size_t size = Y.size();
  const size_t rows = Z.size();
  // Transposed: Y^T X^T = Z^T, one equation per column of Y, one right-hand side per row of Z.
  std::vector<TExtArray> a(size, TExtArray(size));
  std::vector<TExtArray> rhs(size, TExtArray(rows));
  for (size_t e = 0; e < size; ++e)
    for (size_t t = 0; t < size; ++t) a[t][e] = Y[e][t];
  for (size_t r = 0; r < rows; ++r)
    for (size_t t = 0; t < size; ++t) rhs[t][r] = Z[r][t];
  for (size_t k = 0; k < size; ++k) {
    size_t best = k;
    for (size_t i = k + 1; i < size; ++i)
      if (std::fabs(a[i][k]) > std::fabs(a[best][k])) best = i;
    if (!(a[best][k] != 0)) return false;
    std::swap(a[k], a[best]);
    std::swap(rhs[k], rhs[best]);
    const long double pivot = a[k][k];
    for (long double& v : a[k]) v /= pivot;
    for (long double& v : rhs[k]) v /= pivot;
    for (size_t i = 0; i < size; ++i) {
      const long double factor = a[i][k];
      if (i == k || factor == 0) continue;
      for (size_t j = k; j < size; ++j) a[i][j] -= factor * a[k][j];
      for (size_t r = 0; r < rows; ++r) rhs[i][r] -= factor * rhs[k][r];
    }
  }
  X.assign(rows, TExtArray(size));
  for (size_t r = 0; r < rows; ++r)
    for (size_t e = 0; e < size; ++e) X[r][e] = rhs[e][r];
  return true;
}

// Size basic variables whose coefficients in the "=" rows Equal make a square block that can be inverted,
// chosen by elimination with the largest entry of each row in turn; nothing when there are none.
std::optional<std::vector<size_t>> EqualBlock(const std::vector<TExtArray>& Equal) {
  std::vector<TExtArray> x = Equal;
  const size_t width = x.empty() ? 0 : x[0].size();
  std::vector<bool> chosen(width, false);
  std::vector<size_t> block;
  for (size_t e = 0; e < x.size(); ++e) {
    size_t best = width;
    for (size_t q = 0; q < width; ++q)
      if (!chosen[q] && x[e][q] != 0 && (best == width || std::fabs(x[e][q]) > std::fabs(x[e][best])))
        best = q;
    if (best == width) return std::nullopt;
    chosen[best] = true;
    block.push_back(best);
    for (size_t f = e + 1; f < x.size(); ++f) {
      const long double factor = x[f][best] / x[e][best];
      if (factor == 0) continue;
      for (size_t q = 0; q < width; ++q) x[f][q] -= factor * x[e][q];
    }
  }
  return block;
}

}  // namespace

std::optional<TBasisInverse<long double>> TableauInverse(const TSimplex& Solved,
                                                         const TTaskOf<long double>& Task,
                                                         const std::vector<int32_t>& Basis) {
  const size_t rows = Task.Rows.size();
  const size_t variables = Task.Criterion.size();
  std::vector<size_t> slackRow;
  for (size_t i = 0; i < rows; ++i)
    if (Task.Rows[i].Sign != rcEqual) slackRow.push_back(i);
  const size_t width = variables + slackRow.size();
  if (static_cast<size_t>(Solved.GetLimitsCount()) != rows ||
      static_cast<size_t>(Solved.GetVarCount()) != width)
    return std::nullopt;
  const std::vector<int32_t> tableauBasis = Solved.GetBasis();
  std::vector<int32_t> wanted, held = tableauBasis;
  for (const int32_t k : Basis)
    if (k >= 0 && static_cast<size_t>(k) < width) wanted.push_back(k);
  std::sort(wanted.begin(), wanted.end());
  std::sort(held.begin(), held.end());
  if (wanted != held || held.empty() || held.front() < 0) return std::nullopt;

  const std::vector<long double>& rowScale = Solved.GetRowScale();
  const std::vector<long double>& columnScale = Solved.GetColumnScale();
  TBasisInverse<long double> inverse;
  inverse.Basic.assign(tableauBasis.begin(), tableauBasis.end());
  inverse.Rows.assign(rows, TExtArray(rows, 0.0L));
  // The tableau's variables are the task's divided by their column scale, and a slack is the task's slack
  // times its row's scale: position r of the task's inverse is the tableau's row r times that factor.
  const auto positionScale = [&](size_t Column) {
    return Column < variables ? ScaleAt(columnScale, Column)
                              : 1.0L / ScaleAt(rowScale, slackRow[Column - variables]);
  };
  for (size_t r = 0; r < rows; ++r) {
    const long double scale = positionScale(inverse.Basic[r]);
    for (size_t k = 0; k < slackRow.size(); ++k) {
      const size_t i = slackRow[k];
      const long double sign = Task.Rows[i].Sign == rcGreaterEqual ? -1.0L : 1.0L;
      inverse.Rows[r][i] = scale *
                           Solved.GetCoef(static_cast<int32_t>(r), static_cast<int32_t>(variables + k)) *
                           sign * ScaleAt(rowScale, i);
    }
  }

  // The "=" rows' columns X of the inverse: from inverse times B = I on a block Q of basic variables whose
  // "=" rows' entries B[E,Q] can be inverted, X = (I[:,Q] - inverse[:,S] B[S,Q]) B[E,Q]^-1.
  std::vector<size_t> equal, variablePosition;
  for (size_t i = 0; i < rows; ++i)
    if (Task.Rows[i].Sign == rcEqual) equal.push_back(i);
  if (equal.empty()) return inverse;
  for (size_t r = 0; r < rows; ++r)
    if (inverse.Basic[r] < variables) variablePosition.push_back(r);
  const auto entry = [&](size_t Row, size_t Position) {
    return Task.Rows[Row].Coefs[inverse.Basic[Position]];
  };
  std::vector<TExtArray> equalEntries(equal.size(), TExtArray(variablePosition.size()));
  for (size_t e = 0; e < equal.size(); ++e)
    for (size_t q = 0; q < variablePosition.size(); ++q)
      equalEntries[e][q] = entry(equal[e], variablePosition[q]);
  const std::optional<std::vector<size_t>> block = EqualBlock(equalEntries);
  if (!block) return std::nullopt;
  std::vector<TExtArray> y(equal.size(), TExtArray(equal.size()));
  for (size_t e = 0; e < equal.size(); ++e)
    for (size_t t = 0; t < block->size(); ++t) y[e][t] = equalEntries[e][(*block)[t]];
  std::vector<TExtArray> z(rows, TExtArray(block->size(), 0.0L));
  for (size_t t = 0; t < block->size(); ++t) {
    const size_t position = variablePosition[(*block)[t]];
    z[position][t] = 1;
    for (const size_t i : slackRow) {
      const long double b = entry(i, position);
      if (b == 0) continue;
      for (size_t r = 0; r < rows; ++r) z[r][t] -= inverse.Rows[r][i] * b;
    }
  }
  std::vector<TExtArray> x;
  if (!SolveFromRight(std::move(y), std::move(z), x)) return std::nullopt;
  for (size_t r = 0; r < rows; ++r)
    for (size_t e = 0; e < equal.size(); ++e) inverse.Rows[r][equal[e]] = x[r][e];
  return inverse;
}
