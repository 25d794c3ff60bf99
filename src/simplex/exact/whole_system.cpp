#include "whole_system.h"

#include <flint/fmpq_mat.h>
#include <flint/fmpz.h>
#include <flint/fmpz_mat.h>
#include <flint/nmod_mat.h>

namespace {

// One of FLINT's values, initialised by Init and cleared at the end of its scope.
template <typename TStruct, void (*Clear)(TStruct*)>
class TOwned {
 public:
  template <typename TInit>
  explicit TOwned(TInit Init) {
    Init(FValue);
  }
  ~TOwned() { Clear(FValue); }
  TOwned(const TOwned&) = delete;
  TOwned& operator=(const TOwned&) = delete;

  TStruct* Get() { return FValue; }

 private:
  TStruct FValue[1];
};

class TFlintMatrix : public TOwned<fmpz_mat_struct, fmpz_mat_clear> {
 public:
  TFlintMatrix(size_t Rows, size_t Columns)
      : TOwned([=](fmpz_mat_struct* m) {
          fmpz_mat_init(m, static_cast<slong>(Rows), static_cast<slong>(Columns));
        }) {}

  fmpz* At(size_t Row, size_t Column) {
    return fmpz_mat_entry(Get(), static_cast<slong>(Row), static_cast<slong>(Column));
  }
};

void ClearWhole(fmpz* Value) { fmpz_clear(Value); }
using TFlintWhole = TOwned<fmpz, ClearWhole>;
void InitWhole(fmpz* Value) { fmpz_init(Value); }

mpz_class ToMpz(const fmpz* Value) {
  mpz_class result;
  fmpz_get_mpz(result.get_mpz_t(), Value);
  return result;
}

// The p-adic lift of M X = R (Dixon): with x_k = M^-1 d_k mod p and d_k+1 = (d_k - M x_k) / p, the sum of
// x_k p^k is the answer modulo p^k, from which each fraction is reconstructed once p^k passes twice the
// square of the larger of the bounds on numerators and denominators. The answer's own size is mostly far
// below those (Hadamard's) bounds, so a reconstruction is tried at steps growing by a quarter each time and
// kept once M X = R Denominator holds exactly. False when no fraction reconstructs at the end.
bool Lift(TFlintMatrix& M, TFlintMatrix& R, const nmod_mat_struct* Inverse, mp_limb_t Prime,
          const fmpz* NumeratorBound, const fmpz* DenominatorBound, TFlintMatrix& X, fmpz* Denominator) {
  const slong n = fmpz_mat_nrows(M.Get());
  const slong columns = fmpz_mat_ncols(R.Get());
  const auto init = [n, columns](fmpz_mat_struct* m) { fmpz_mat_init(m, n, columns); };
  TOwned<fmpz_mat_struct, fmpz_mat_clear> sum(init), residue(init), step(init), product(init), scaled(init);
  const auto initModular = [n, columns, Prime](nmod_mat_struct* m) { nmod_mat_init(m, n, columns, Prime); };
  TOwned<nmod_mat_struct, nmod_mat_clear> residueModP(initModular), stepModP(initModular);
  TOwned<fmpq_mat_struct, fmpq_mat_clear> fractions(
      [n, columns](fmpq_mat_struct* m) { fmpq_mat_init(m, n, columns); });
  TFlintWhole bound(InitWhole), power(InitWhole);
  // The reconstruction bounds numerator and denominator alike, by the root of half the modulus.
  const fmpz* larger = fmpz_cmpabs(NumeratorBound, DenominatorBound) < 0 ? DenominatorBound : NumeratorBound;
  fmpz_mul(bound.Get(), larger, larger);
  fmpz_mul_ui(bound.Get(), bound.Get(), 2);
  fmpz_one(power.Get());
  fmpz_mat_set(residue.Get(), R.Get());
  const auto reconstructed = [&]() {
    if (!fmpq_mat_set_fmpz_mat_mod_fmpz(fractions.Get(), sum.Get(), power.Get())) return false;
    fmpq_mat_get_fmpz_mat_matwise(X.Get(), Denominator, fractions.Get());
    return true;
  };
  for (slong k = 1, nextTry = 1;; ++k) {
    fmpz_mat_get_nmod_mat(residueModP.Get(), residue.Get());
    nmod_mat_mul(stepModP.Get(), Inverse, residueModP.Get());
    fmpz_mat_scalar_addmul_nmod_mat_fmpz(sum.Get(), stepModP.Get(), power.Get());
    fmpz_mul_ui(power.Get(), power.Get(), Prime);
    if (fmpz_cmp(power.Get(), bound.Get()) > 0) return reconstructed();
    if (k == nextTry) {
      nextTry = k + 1 + k / 4;
      if (reconstructed()) {
        fmpz_mat_mul(product.Get(), M.Get(), X.Get());
        fmpz_mat_scalar_mul_fmpz(scaled.Get(), R.Get(), Denominator);
        if (fmpz_mat_equal(product.Get(), scaled.Get())) return true;
      }
    }
    fmpz_mat_set_nmod_mat_unsigned(step.Get(), stepModP.Get());
    fmpz_mat_mul(product.Get(), M.Get(), step.Get());
    fmpz_mat_sub(residue.Get(), residue.Get(), product.Get());
    fmpz_mat_scalar_divexact_ui(residue.Get(), residue.Get(), Prime);
  }
}

}  // namespace

struct TWholeSystem::TFlint {
  explicit TFlint(size_t Size)
      : Matrix(Size, Size), Transposed(Size, Size), Inverse([Size](nmod_mat_struct* m) {
          nmod_mat_init(m, static_cast<slong>(Size), static_cast<slong>(Size), 1);
        }) {}

  TFlintMatrix Matrix;
  TFlintMatrix Transposed;
  // M^-1 modulo Prime, found with the first solve; Prime 0 once M is found singular.
  TOwned<nmod_mat_struct, nmod_mat_clear> Inverse;
  mp_limb_t Prime = 0;
  bool Inverted = false;
};

TWholeSystem::TWholeSystem(const TWholeMatrix& M) : FFlint(std::make_unique<TFlint>(M.size())) {
  for (size_t i = 0; i < M.size(); ++i)
    for (size_t j = 0; j < M.size(); ++j) {
      fmpz_set_mpz(FFlint->Matrix.At(i, j), M[i][j].get_mpz_t());
      fmpz_set(FFlint->Transposed.At(j, i), FFlint->Matrix.At(i, j));
    }
}

TWholeSystem::~TWholeSystem() = default;

std::optional<TWholeSolution> TWholeSystem::Solve(bool Transposed, const TWholeMatrix& RightHandSides) {
  const auto n = static_cast<size_t>(fmpz_mat_nrows(FFlint->Matrix.Get()));
  TWholeSolution solution;
  if (n == 0) {
    solution.Numerators.assign(RightHandSides.size(), {});
    return solution;
  }
  TFlintMatrix& matrix = Transposed ? FFlint->Transposed : FFlint->Matrix;
  TFlintMatrix rhs(n, RightHandSides.size());
  for (size_t k = 0; k < RightHandSides.size(); ++k)
    for (size_t i = 0; i < n; ++i) fmpz_set_mpz(rhs.At(i, k), RightHandSides[k][i].get_mpz_t());
  // Bounds on the numerators and the denominator of the answer (Hadamard's), which say how far to lift.
  TFlintWhole numeratorBound(InitWhole), denominatorBound(InitWhole);
  fmpz_mat_solve_bound(numeratorBound.Get(), denominatorBound.Get(), matrix.Get(), rhs.Get());
  if (!FFlint->Inverted) {
    FFlint->Prime = fmpz_mat_find_good_prime_and_invert(FFlint->Inverse.Get(), FFlint->Matrix.Get(),
                                                        denominatorBound.Get());
    FFlint->Inverted = true;
  }
  if (FFlint->Prime == 0) return std::nullopt;
  // The inverse of M^T is that of M transposed.
  TOwned<nmod_mat_struct, nmod_mat_clear> inverse([&](nmod_mat_struct* m) {
    nmod_mat_init(m, static_cast<slong>(n), static_cast<slong>(n), FFlint->Prime);
  });
  if (Transposed) {
    nmod_mat_transpose(inverse.Get(), FFlint->Inverse.Get());
  } else {
    nmod_mat_set(inverse.Get(), FFlint->Inverse.Get());
  }
  TFlintMatrix u(n, RightHandSides.size());
  TFlintWhole denominator(InitWhole);
  if (!Lift(matrix, rhs, inverse.Get(), FFlint->Prime, numeratorBound.Get(), denominatorBound.Get(), u,
            denominator.Get()))
    return std::nullopt;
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
