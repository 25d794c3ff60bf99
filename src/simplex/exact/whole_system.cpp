#include "whole_system.h"

#include <flint/fmpq_mat.h>
#include <flint/fmpz.h>
#include <flint/fmpz_mat.h>
#include <flint/nmod_mat.h>
#include <flint/ulong_extras.h>

#include <vector>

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
  const TStruct* Get() const { return FValue; }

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

using TModularMatrix = TOwned<nmod_mat_struct, nmod_mat_clear>;

// M = P^-1 L U modulo a prime, which solves M x = r and M^T y = c modulo it at the cost of one product
// with the inverse, for a third of the inverse's work. LU holds L below its unit diagonal and U on and
// above it; its transpose holds U^T and L^T the same way, for the transposed solves.
class TModularFactors {
 public:
  explicit TModularFactors(slong Size)
      : FLU([Size](nmod_mat_struct* m) { nmod_mat_init(m, Size, Size, 2); }),
        FTransposed([Size](nmod_mat_struct* m) { nmod_mat_init(m, Size, Size, 2); }),
        FPermutation(static_cast<size_t>(Size)) {}

  // Factors M modulo the primes after 2^(FLINT_BITS - 5) in turn: false once the primes tried multiply
  // past DeterminantBound, when M is singular.
  bool Factor(const fmpz_mat_struct* M, const fmpz* DeterminantBound) {
    const slong n = fmpz_mat_nrows(M);
    TFlintWhole tested(InitWhole);
    fmpz_one(tested.Get());
    for (mp_limb_t prime = UWORD(1) << NMOD_MAT_OPTIMAL_MODULUS_BITS;;) {
      prime = n_nextprime(prime, 0);
      _nmod_mat_set_mod(FLU.Get(), prime);
      fmpz_mat_get_nmod_mat(FLU.Get(), M);
      for (slong i = 0; i < n; ++i) FPermutation[static_cast<size_t>(i)] = i;
      if (nmod_mat_lu(FPermutation.data(), FLU.Get(), 1) == n) {
        FPrime = prime;
        _nmod_mat_set_mod(FTransposed.Get(), prime);
        nmod_mat_transpose(FTransposed.Get(), FLU.Get());
        return true;
      }
      fmpz_mul_ui(tested.Get(), tested.Get(), prime);
      if (fmpz_cmp(tested.Get(), DeterminantBound) > 0) return false;
    }
  }

  mp_limb_t Prime() const { return FPrime; }

  // X = M^-1 B (Transposed: M^-T B) modulo the prime; B is overwritten.
  void Solve(bool Transposed, nmod_mat_struct* X, nmod_mat_struct* B) const {
    const slong n = nmod_mat_nrows(B);
    if (!Transposed) {
      // P M = L U: L U x = P b.
      for (slong i = 0; i < n; ++i)
        for (slong k = 0; k < nmod_mat_ncols(B); ++k)
          nmod_mat_entry(X, i, k) = nmod_mat_entry(B, FPermutation[static_cast<size_t>(i)], k);
      nmod_mat_solve_tril(X, FLU.Get(), X, 1);
      nmod_mat_solve_triu(X, FLU.Get(), X, 0);
      return;
    }
    // M^T = U^T L^T P: U^T w = c, L^T v = w, y = P^T v.
    nmod_mat_solve_tril(B, FTransposed.Get(), B, 0);
    nmod_mat_solve_triu(B, FTransposed.Get(), B, 1);
    for (slong i = 0; i < n; ++i)
      for (slong k = 0; k < nmod_mat_ncols(B); ++k)
        nmod_mat_entry(X, FPermutation[static_cast<size_t>(i)], k) = nmod_mat_entry(B, i, k);
  }

 private:
  TModularMatrix FLU;
  TModularMatrix FTransposed;
  std::vector<slong> FPermutation;
  mp_limb_t FPrime = 0;
};

// X over one common denominator from Sum, its residues modulo Modulus: each entry times the denominator
// found so far mostly is its numerator already, small enough to stand, and only where it is not is its
// fraction reconstructed (a greatest common divisor's work) and the part of its denominator the common one
// lacks joins it. Whether X is the answer is for the caller to check. False when an entry does not
// reconstruct, or the common denominator passes DenominatorBound (a bound on the answer's).
bool Reconstruct(const fmpz_mat_struct* Sum, const fmpz* Modulus, const fmpz* DenominatorBound,
                 TFlintMatrix& X, fmpz* Denominator) {
  TFlintWhole bound(InitWhole), residue(InitWhole), numerator(InitWhole), denominator(InitWhole),
      factor(InitWhole);
  // A numerator and a denominator of at most the root of half the modulus reconstruct uniquely.
  fmpz_fdiv_q_2exp(bound.Get(), Modulus, 1);
  fmpz_sqrt(bound.Get(), bound.Get());
  fmpz_one(Denominator);
  for (slong i = 0; i < fmpz_mat_nrows(Sum); ++i)
    for (slong k = 0; k < fmpz_mat_ncols(Sum); ++k) {
      const fmpz* entry = fmpz_mat_entry(Sum, i, k);
      fmpz* x = X.At(static_cast<size_t>(i), static_cast<size_t>(k));
      fmpz_mul(residue.Get(), entry, Denominator);
      fmpz_smod(residue.Get(), residue.Get(), Modulus);
      if (fmpz_cmpabs(residue.Get(), bound.Get()) <= 0) {
        fmpz_swap(x, residue.Get());
        continue;
      }
      if (!_fmpq_reconstruct_fmpz(numerator.Get(), denominator.Get(), entry, Modulus)) return false;
      fmpz_gcd(factor.Get(), denominator.Get(), Denominator);
      fmpz_divexact(factor.Get(), denominator.Get(), factor.Get());
      if (!fmpz_is_one(factor.Get())) {
        fmpz_mul(Denominator, Denominator, factor.Get());
        if (fmpz_cmp(Denominator, DenominatorBound) > 0) return false;
        fmpz_mat_scalar_mul_fmpz(X.Get(), X.Get(), factor.Get());
      }
      fmpz_divexact(factor.Get(), Denominator, denominator.Get());
      fmpz_mul(x, numerator.Get(), factor.Get());
    }
  return true;
}

// The p-adic lift of M X = R (Dixon): with x_k = M^-1 d_k mod p and d_k+1 = (d_k - M x_k) / p, the sum of
// x_k p^k is the answer modulo p^k, from which each fraction is reconstructed once p^k passes twice the
// square of the larger of the bounds on numerators and denominators. The answer's own size is mostly far
// below those (Hadamard's) bounds, so a reconstruction is tried at steps growing by a quarter each time and
// kept once M X = R Denominator holds exactly. False when no fraction reconstructs at the end.
bool Lift(TFlintMatrix& M, TFlintMatrix& R, const TModularFactors& Factors, bool Transposed,
          const fmpz* NumeratorBound, const fmpz* DenominatorBound, TFlintMatrix& X, fmpz* Denominator) {
  const slong n = fmpz_mat_nrows(M.Get());
  const slong columns = fmpz_mat_ncols(R.Get());
  const mp_limb_t prime = Factors.Prime();
  const auto init = [n, columns](fmpz_mat_struct* m) { fmpz_mat_init(m, n, columns); };
  TOwned<fmpz_mat_struct, fmpz_mat_clear> sum(init), residue(init), step(init), product(init), scaled(init);
  const auto initModular = [n, columns, prime](nmod_mat_struct* m) { nmod_mat_init(m, n, columns, prime); };
  TModularMatrix residueModP(initModular), stepModP(initModular);
  TOwned<fmpq_mat_struct, fmpq_mat_clear> fractions(
      [n, columns](fmpq_mat_struct* m) { fmpq_mat_init(m, n, columns); });
  TFlintWhole bound(InitWhole), power(InitWhole);
  // The reconstruction bounds numerator and denominator alike, by the root of half the modulus.
  const fmpz* larger = fmpz_cmpabs(NumeratorBound, DenominatorBound) < 0 ? DenominatorBound : NumeratorBound;
  fmpz_mul(bound.Get(), larger, larger);
  fmpz_mul_ui(bound.Get(), bound.Get(), 2);
  fmpz_one(power.Get());
  fmpz_mat_set(residue.Get(), R.Get());
  // Past the bound, each fraction reconstructed on its own is the answer.
  const auto reconstructed = [&]() {
    if (!fmpq_mat_set_fmpz_mat_mod_fmpz(fractions.Get(), sum.Get(), power.Get())) return false;
    fmpq_mat_get_fmpz_mat_matwise(X.Get(), Denominator, fractions.Get());
    return true;
  };
  for (slong k = 1, nextTry = 1;; ++k) {
    fmpz_mat_get_nmod_mat(residueModP.Get(), residue.Get());
    Factors.Solve(Transposed, stepModP.Get(), residueModP.Get());
    fmpz_mat_scalar_addmul_nmod_mat_fmpz(sum.Get(), stepModP.Get(), power.Get());
    fmpz_mul_ui(power.Get(), power.Get(), prime);
    if (fmpz_cmp(power.Get(), bound.Get()) > 0) return reconstructed();
    if (k == nextTry) {
      nextTry = k + 1 + k / 4;
      if (Reconstruct(sum.Get(), power.Get(), DenominatorBound, X, Denominator)) {
        fmpz_mat_mul(product.Get(), M.Get(), X.Get());
        fmpz_mat_scalar_mul_fmpz(scaled.Get(), R.Get(), Denominator);
        if (fmpz_mat_equal(product.Get(), scaled.Get())) return true;
      }
    }
    fmpz_mat_set_nmod_mat_unsigned(step.Get(), stepModP.Get());
    fmpz_mat_mul(product.Get(), M.Get(), step.Get());
    fmpz_mat_sub(residue.Get(), residue.Get(), product.Get());
    fmpz_mat_scalar_divexact_ui(residue.Get(), residue.Get(), prime);
  }
}

}  // namespace

struct TWholeSystem::TFlint {
  explicit TFlint(size_t Size)
      : Matrix(Size, Size), Transposed(Size, Size), Factors(static_cast<slong>(Size)) {}

  TFlintMatrix Matrix;
  TFlintMatrix Transposed;
  // M factored modulo a prime with the first solve; Singular once no prime would do.
  TModularFactors Factors;
  bool Factored = false;
  bool Singular = false;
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
  if (!FFlint->Factored) {
    // The denominator bound is one on |det M|, the same for M and its transpose.
    FFlint->Singular = !FFlint->Factors.Factor(FFlint->Matrix.Get(), denominatorBound.Get());
    FFlint->Factored = true;
  }
  if (FFlint->Singular) return std::nullopt;
  TFlintMatrix u(n, RightHandSides.size());
  TFlintWhole denominator(InitWhole);
  if (!Lift(matrix, rhs, FFlint->Factors, Transposed, numeratorBound.Get(), denominatorBound.Get(), u,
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
