#include "whole_system.h"

#include <flint/fmpz.h>
#include <flint/fmpz_mat.h>

namespace {

// An fmpz_mat_t owned for its scope.
class TFlintMatrix {
 public:
  TFlintMatrix(size_t Rows, size_t Columns) {
    fmpz_mat_init(FMatrix, static_cast<slong>(Rows), static_cast<slong>(Columns));
  }
  ~TFlintMatrix() { fmpz_mat_clear(FMatrix); }
  TFlintMatrix(const TFlintMatrix&) = delete;
  TFlintMatrix& operator=(const TFlintMatrix&) = delete;

  fmpz* At(size_t Row, size_t Column) {
    return fmpz_mat_entry(FMatrix, static_cast<slong>(Row), static_cast<slong>(Column));
  }
  fmpz_mat_struct* Get() { return FMatrix; }

 private:
  fmpz_mat_t FMatrix;
};

class TFlintWhole {
 public:
  TFlintWhole() { fmpz_init(FValue); }
  ~TFlintWhole() { fmpz_clear(FValue); }
  TFlintWhole(const TFlintWhole&) = delete;
  TFlintWhole& operator=(const TFlintWhole&) = delete;

  fmpz* Get() { return FValue; }

 private:
  fmpz_t FValue;
};

mpz_class ToMpz(const fmpz* Value) {
  mpz_class result;
  fmpz_get_mpz(result.get_mpz_t(), Value);
  return result;
}

}  // namespace

std::optional<TWholeSolution> SolveWhole(const TWholeMatrix& M, bool Transposed,
                                         const TWholeMatrix& RightHandSides) {
  const size_t n = M.size();
  TWholeSolution solution;
  if (n == 0) {
    solution.Numerators.assign(RightHandSides.size(), {});
    return solution;
  }
  TFlintMatrix matrix(n, n);
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < n; ++j)
      fmpz_set_mpz(Transposed ? matrix.At(j, i) : matrix.At(i, j), M[i][j].get_mpz_t());
  TFlintMatrix rhs(n, RightHandSides.size());
  for (size_t k = 0; k < RightHandSides.size(); ++k)
    for (size_t i = 0; i < n; ++i) fmpz_set_mpz(rhs.At(i, k), RightHandSides[k][i].get_mpz_t());
  TFlintMatrix u(n, RightHandSides.size());
  TFlintWhole denominator;
  if (!fmpz_mat_solve_dixon_den(u.Get(), denominator.Get(), matrix.Get(), rhs.Get())) return std::nullopt;
  solution.Denominator = ToMpz(denominator.Get());
  if (sgn(solution.Denominator) == 0) return std::nullopt;
  const bool negate = sgn(solution.Denominator) < 0;
  if (negate) solution.Denominator = -solution.Denominator;
  solution.Numerators.assign(RightHandSides.size(), TWholes(n));
  for (size_t k = 0; k < RightHandSides.size(); ++k)
    for (size_t i = 0; i < n; ++i) {
      mpz_class& value = solution.Numerators[k][i];
      value = ToMpz(u.At(i, k));
      if (negate) value = -value;
    }
  return solution;
}
