// The p-adic solve of whole-number systems: its answer checked by multiplying back, for a matrix and its
// transpose, and a singular matrix refused.
#include "whole_system.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TWholeMatrix RandomMatrix(std::mt19937_64& Random, size_t Rows, size_t Columns, long Range) {
  std::uniform_int_distribution<long> entry(-Range, Range);
  TWholeMatrix m(Rows, TWholes(Columns));
  for (TWholes& row : m)
    for (mpz_class& a : row) a = entry(Random);
  return m;
}

// M u = Denominator r (Transposed: M^T u = Denominator r) for every right-hand side.
bool SolvesExactly(const TWholeMatrix& M, bool Transposed, const TWholeMatrix& Rhs, const TWholeSolution& U) {
  if (sgn(U.Denominator) <= 0 || U.Numerators.size() != Rhs.size()) return false;
  for (size_t k = 0; k < Rhs.size(); ++k)
    for (size_t i = 0; i < M.size(); ++i) {
      mpz_class sum = 0;
      for (size_t j = 0; j < M.size(); ++j) sum += (Transposed ? M[j][i] : M[i][j]) * U.Numerators[k][j];
      if (sum != U.Denominator * Rhs[k][i]) return false;
    }
  return true;
}

TEST(WholeSystem, SolvesAMatrixAndItsTransposeExactly) {
  std::mt19937_64 random(7);
  // Small entries, sizes from 1 to 60, and an entry beyond a machine word (a scaled decimal of 1e30) in the
  // matrix or in the right-hand sides, where the answer's numerators outgrow its denominator.
  enum class THuge { None, Matrix, Rhs };
  const struct {
    size_t Size;
    long Range;
    THuge Huge;
  } cases[] = {{1, 5, THuge::None},       {2, 1, THuge::None},    {7, 100, THuge::None},
               {60, 999999, THuge::None}, {12, 9, THuge::Matrix}, {5, 9, THuge::Rhs}};
  const mpz_class huge("1000000000000000000000000000000");
  for (const auto& c : cases) {
    TWholeMatrix m = RandomMatrix(random, c.Size, c.Size, c.Range);
    if (c.Huge == THuge::Matrix) m[0][0] *= huge;
    TWholeSystem system(m);
    for (const bool transposed : {false, true, false}) {
      TWholeMatrix rhs = RandomMatrix(random, 2, c.Size, c.Range);
      if (c.Huge == THuge::Rhs) rhs[1][0] = huge;
      const std::optional<TWholeSolution> u = system.Solve(transposed, rhs);
      ASSERT_TRUE(u.has_value()) << c.Size;
      EXPECT_TRUE(SolvesExactly(m, transposed, rhs, *u)) << c.Size << " " << transposed;
    }
  }
}

// det M is the first prime after 2^59, where the modular factoring starts: M is singular modulo it, so the
// solve must go on to the next prime; the zero in the corner also needs a row exchange.
TEST(WholeSystem, SolvesAMatrixSingularModuloAPrime) {
  mpz_class prime = 1;
  prime <<= 59;
  mpz_nextprime(prime.get_mpz_t(), prime.get_mpz_t());
  const TWholeMatrix m = {{0, prime, 3}, {1, 0, 0}, {0, 0, 1}};
  TWholeSystem system(m);
  for (const bool transposed : {false, true}) {
    const TWholeMatrix rhs = {{5, -7, 2}, {1, 0, 0}};
    const std::optional<TWholeSolution> u = system.Solve(transposed, rhs);
    ASSERT_TRUE(u.has_value()) << transposed;
    EXPECT_TRUE(SolvesExactly(m, transposed, rhs, *u)) << transposed;
  }
}

TEST(WholeSystem, RefusesASingularMatrix) {
  TWholeMatrix m = {{1, 2, 3}, {4, 5, 6}, {5, 7, 9}};  // the third row is the sum of the first two
  TWholeSystem system(m);
  EXPECT_FALSE(system.Solve(false, {{1, 1, 1}}).has_value());
  EXPECT_FALSE(system.Solve(true, {{1, 1, 1}}).has_value());
  EXPECT_TRUE(TWholeSystem({}).Solve(false, {{}}).has_value());
}

}  // namespace
