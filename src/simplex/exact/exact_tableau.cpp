/*
 * Row operations in exact rationals that carry the right-hand sides and the criterion's term
 * along, so a basis change needs no separate recomputation.
 */
#include "exact_tableau.h"

void TExactTableau::Pivot(size_t Row, size_t Column) {
  std::vector<mpq_class>& pivotRow = Rows[Row];
  // Copied, since the division turns this very entry into 1 midway; it must not be 0.
  const mpq_class element = pivotRow[Column];
  for (mpq_class& a : pivotRow) a /= element;
  B[Row] /= element;
  // Most entries of a sparse task's rows stay 0: skipping them spares most of the products.
  const auto eliminate = [&pivotRow, Column, this, Row](std::vector<mpq_class>& Coefs, mpq_class& Right) {
    const mpq_class factor = Coefs[Column];
    if (sgn(factor) == 0) return;
    for (size_t j = 0; j < Coefs.size(); ++j)
      if (sgn(pivotRow[j]) != 0) Coefs[j] -= factor * pivotRow[j];
    Right -= factor * B[Row];
  };
  for (size_t i = 0; i < Rows.size(); ++i)
    if (i != Row) eliminate(Rows[i], B[i]);
  // With reduced entry 3 and B[Row] 2 after the division, Term drops by 6: the value rises by 6.
  eliminate(Criterion, Term);
  Basis[Row] = static_cast<int32_t>(Column);
}

// Relies on basic columns being unit columns already, so clearing one entry leaves the others'
// zeros intact.
void TExactTableau::PriceOut() {
  for (size_t i = 0; i < Rows.size(); ++i) {
    const int32_t basic = Basis[i];
    if (basic < 0 || static_cast<size_t>(basic) >= Width()) continue;
    const mpq_class t = Criterion[static_cast<size_t>(basic)];
    if (sgn(t) == 0) continue;
    for (size_t j = 0; j < Width(); ++j) Criterion[j] -= t * Rows[i][j];
    Term -= t * B[i];
  }
}
