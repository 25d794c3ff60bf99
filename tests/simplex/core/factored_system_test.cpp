// The elimination factored once for several right-hand sides gives, to the bit, what eliminating each
// right-hand side along with its rows gives: the safe node bounds' search depends on those bits.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "certificate.h"

namespace {

// Gaussian elimination with partial pivoting on the rows and the right-hand side together, written out
// for the test; a column whose best entry is within the rounding of the largest gets no pivot.
TExtArray EliminatedTogether(std::vector<TExtArray> System, TExtArray Rhs, size_t Unknowns) {
  long double largest = 0;
  for (const TExtArray& row : System)
    for (const long double a : row) largest = std::max(largest, std::fabs(a));
  std::vector<size_t> pivotColumn;
  size_t k = 0;
  for (size_t column = 0; column < Unknowns && k < System.size(); ++column) {
    size_t best = k;
    for (size_t i = k + 1; i < System.size(); ++i)
      if (std::fabs(System[i][column]) > std::fabs(System[best][column])) best = i;
    if (!(std::fabs(System[best][column]) > 0x1p-64L * largest)) continue;
    std::swap(System[k], System[best]);
    std::swap(Rhs[k], Rhs[best]);
    for (size_t i = k + 1; i < System.size(); ++i) {
      const long double factor = System[i][column] / System[k][column];
      if (factor == 0) continue;
      for (size_t j = column + 1; j < Unknowns; ++j) System[i][j] -= factor * System[k][j];
      Rhs[i] -= factor * Rhs[k];
    }
    pivotColumn.push_back(column);
    ++k;
  }
  TExtArray y(Unknowns, 0.0L);
  for (size_t p = pivotColumn.size(); p-- > 0;) {
    long double sum = Rhs[p];
    for (size_t j = pivotColumn[p] + 1; j < Unknowns; ++j) sum -= System[p][j] * y[j];
    y[pivotColumn[p]] = sum / System[p][pivotColumn[p]];
  }
  return y;
}

TEST(FactoredSystem, SameBitsAsEliminatingEachRightHandSide) {
  std::mt19937_64 random(27);
  std::uniform_int_distribution<int> entry(-9, 9), zero(0, 3);
  // Sizes with many row swaps, sparse rows, and a column left without a pivot (a repeated column).
  for (const size_t size : {1, 2, 5, 12, 30}) {
    std::vector<TExtArray> system(size, TExtArray(size));
    for (TExtArray& row : system)
      for (long double& a : row) a = zero(random) == 0 ? 0.0L : static_cast<long double>(entry(random)) / 7;
    if (size > 2)
      for (TExtArray& row : system) row[size - 1] = row[0];
    const TFactoredSystem factored(system, size);
    for (int r = 0; r < 3; ++r) {
      TExtArray rhs(size);
      for (long double& b : rhs) b = static_cast<long double>(entry(random)) / 3;
      const TExtArray expected = EliminatedTogether(system, rhs, size);
      const TExtArray solved = factored.Solve(rhs);
      ASSERT_EQ(solved.size(), expected.size());
      for (size_t j = 0; j < size; ++j) EXPECT_EQ(solved[j], expected[j]) << size << " " << j;
      EXPECT_EQ(SolveSystem(system, rhs, size), solved);
    }
  }
}

}  // namespace
