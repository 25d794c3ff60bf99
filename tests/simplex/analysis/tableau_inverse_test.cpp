// The inverse of the optimal basis read off the final tableau: on seeded random tasks with every relation,
// right-hand sides of both signs and rows whose sizes make the solve scale them, it inverts the basis, and
// the analysis from it agrees with the one from the basis factored afresh.
#include "tableau_inverse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "solve_analysis.h"

namespace {

// Feasible through a random point, bounded by a last row over every variable; Wide rows are multiplied by
// powers of ten far from 1, which the solve scales.
TIntSimplex RandomTask(uint32_t Seed, bool Wide) {
  std::mt19937 random(Seed);
  const auto draw = [&](int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(random); };
  const size_t n = static_cast<size_t>(draw(3, 8));
  const size_t m = static_cast<size_t>(draw(3, 8));
  TExtArray criterion(n);
  for (long double& c : criterion) c = draw(-3, 9);
  TIntSimplex simplex(criterion, Seed % 2 == 0);
  TExtArray point(n);
  for (long double& x : point) x = draw(0, 4);
  for (size_t i = 0; i < m; ++i) {
    TExtArray coefs(n);
    long double at = 0;
    // No row without a coefficient: the solve would drop it, and the tableau would not be read.
    for (size_t j = 0; j < n; ++j)
      at +=
          (coefs[j] = draw(0, 2) == 0 && j != i % n ? 0 : draw(1, 9) * (draw(0, 2) == 0 ? -1 : 1)) * point[j];
    const long double size = Wide ? std::pow(10.0L, draw(-5, 5)) : 1.0L;
    for (long double& a : coefs) a *= size;
    const auto sign = static_cast<uint8_t>(i % 3);
    const long double room = sign == rcEqual ? 0 : draw(1, 6);
    simplex.AddConstrain(coefs, sign, (sign == rcGreaterEqual ? at - room : at + room) * size);
  }
  long double total = 0;
  for (const long double x : point) total += x;
  simplex.AddConstrain(TExtArray(n, 1.0L), rcLessEqual, total + 10);
  return simplex;
}

bool Near(long double A, long double B) {
  return std::fabs(A - B) <= 1e-9L * std::max({1.0L, std::fabs(A), std::fabs(B)});
}

void ExpectSameEnd(const std::optional<long double>& A, const std::optional<long double>& B) {
  ASSERT_EQ(A.has_value(), B.has_value());
  if (A) {
    EXPECT_TRUE(Near(*A, *B)) << static_cast<double>(*A) << " vs " << static_cast<double>(*B);
  }
}

TEST(TableauInverse, InvertsTheOptimalBasisAndGivesTheFactoredAnalysis) {
  for (const bool wide : {false, true})
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE("seed " + std::to_string(seed) + (wide ? " wide" : ""));
      TIntSimplex simplex = RandomTask(seed, wide);
      if (simplex.SolveLinear() != srSolved) continue;
      const TTaskOf<long double> task = ExtendedTask(simplex);
      const std::vector<int32_t>& basis = simplex.GetCertificate().Basis;
      std::optional<TBasisInverse<long double>> inverse = TableauInverse(simplex, task, basis);
      ASSERT_TRUE(inverse);
      // Inverse times the basis' columns is the identity.
      const size_t rows = task.Rows.size();
      const size_t n = task.Criterion.size();
      std::vector<size_t> slackOf(rows, 0);
      for (size_t i = 0, k = n; i < rows; ++i)
        if (task.Rows[i].Sign != rcEqual) slackOf[i] = k++;
      for (size_t q = 0; q < rows; ++q)
        for (size_t r = 0; r < rows; ++r) {
          long double sum = 0, size = 0;
          for (size_t i = 0; i < rows; ++i) {
            const size_t column = inverse->Basic[q];
            const long double b = column < n                            ? task.Rows[i].Coefs[column]
                                  : slackOf[i] != column                ? 0.0L
                                  : task.Rows[i].Sign == rcGreaterEqual ? -1.0L
                                                                        : 1.0L;
            sum += inverse->Rows[r][i] * b;
            size += std::fabs(inverse->Rows[r][i] * b);
          }
          EXPECT_NEAR(static_cast<double>(sum), r == q ? 1.0 : 0.0,
                      1e-12 * static_cast<double>(std::max(size, 1.0L)));
        }
      const auto fromTableau = AnalyseBasis(task, std::move(*inverse));
      const auto factored = AnalyseBasis(task, basis);
      ASSERT_TRUE(fromTableau && factored);
      EXPECT_EQ(fromTableau->Degenerate, factored->Degenerate);
      EXPECT_EQ(fromTableau->AlternativeOptima, factored->AlternativeOptima);
      for (size_t i = 0; i < rows; ++i) {
        EXPECT_TRUE(Near(fromTableau->Rows[i].Dual, factored->Rows[i].Dual));
        EXPECT_TRUE(Near(fromTableau->Rows[i].Value, factored->Rows[i].Value));
        EXPECT_EQ(fromTableau->Rows[i].Binding, factored->Rows[i].Binding);
        ExpectSameEnd(fromTableau->Rows[i].Rhs.From, factored->Rows[i].Rhs.From);
        ExpectSameEnd(fromTableau->Rows[i].Rhs.To, factored->Rows[i].Rhs.To);
      }
      for (size_t j = 0; j < n; ++j) {
        EXPECT_TRUE(Near(fromTableau->Columns[j].ReducedCost, factored->Columns[j].ReducedCost));
        ExpectSameEnd(fromTableau->Columns[j].Cost.From, factored->Columns[j].Cost.From);
        ExpectSameEnd(fromTableau->Columns[j].Cost.To, factored->Columns[j].Cost.To);
      }
    }
}

// The tableau of another basis is not read: the caller factors the one it asked for.
TEST(TableauInverse, RefusesABasisTheTableauDoesNotHold) {
  TIntSimplex simplex = RandomTask(3, false);
  ASSERT_EQ(simplex.SolveLinear(), srSolved);
  const TTaskOf<long double> task = ExtendedTask(simplex);
  std::vector<int32_t> other = simplex.GetCertificate().Basis;
  other.front() = other.front() == 0 ? 1 : 0;
  EXPECT_FALSE(TableauInverse(simplex, task, other));
}

}  // namespace
