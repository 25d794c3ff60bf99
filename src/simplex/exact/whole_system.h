// Square systems of whole numbers solved exactly by a p-adic (Dixon) lift, the answer over one common
// denominator: no fraction is reduced on the way, which is what makes a basis of a hundred rows cheap.
#pragma once

#include <gmpxx.h>

#include <memory>
#include <optional>
#include <vector>

using TWholes = std::vector<mpz_class>;
using TWholeMatrix = std::vector<TWholes>;  // one entry per row

struct TWholeSolution {
  // Numerators[k][i]: unknown i of the k-th right-hand side, times Denominator (which is > 0).
  TWholeMatrix Numerators;
  mpz_class Denominator = 1;
};

// One square matrix M, factored modulo a prime once for the systems of M and of its transpose.
class TWholeSystem {
 public:
  explicit TWholeSystem(const TWholeMatrix& M);
  ~TWholeSystem();
  TWholeSystem(const TWholeSystem&) = delete;
  TWholeSystem& operator=(const TWholeSystem&) = delete;

  // Solves M u = r (Transposed: M^T u = r) for each r of RightHandSides, each of M's size. Nothing when M
  // is singular.
  std::optional<TWholeSolution> Solve(bool Transposed, const TWholeMatrix& RightHandSides);

 private:
  struct TFlint;
  std::unique_ptr<TFlint> FFlint;
};
