#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <utility>

#include "int_simplex.h"
#include "task_builder.h"

namespace {

// What every optimal tableau must satisfy: no artificial row left, each row's basic column a unit column
// with criterion entry 0, and no improving column.
void ExpectOptimalTableau(const TSimplex& s) {
  const std::vector<int32_t> basis = s.GetBasis();
  const TExtArray criterion = s.GetCriterion();
  ASSERT_EQ(basis.size(), static_cast<size_t>(s.GetLimitsCount()));
  for (const long double c : criterion) EXPECT_LE(c, 0);
  for (int32_t i = 0; i < s.GetLimitsCount(); ++i) {
    EXPECT_FALSE(s.GetArtificial(i));
    ASSERT_GE(basis[i], 0);
    ASSERT_LT(basis[i], s.GetVarCount());
    EXPECT_EQ(criterion[basis[i]], 0) << "row " << i;
    for (int32_t k = 0; k < s.GetLimitsCount(); ++k) {
      EXPECT_NEAR(s.GetCoefs(k)[basis[i]], k == i ? 1 : 0, 1e-12L) << "rows " << i << ", " << k;
    }
  }
}

class Solve : public testing::TestWithParam<TTaskCase> {};

TEST_P(Solve, ReachesTheKnownOutcome) {
  const TTaskCase& c = GetParam();
  TIntSimplex s = MakeTask<TIntSimplex>(c.Criterion, c.Maximize, c.Rows);
  ASSERT_EQ(s.Solve(), c.Code);
  if (c.Count >= 0) {
    EXPECT_EQ(s.GetStepCount(), c.Count);
  }
  if (c.Code != srSolved) return;
  ExpectAnswer(s, c);
  ExpectOptimalTableau(s);
}

const TTaskCase kCases[] = {
    {"AllLessEqualNeedsNoPhaseOne",
     {3, 5},
     true,
     {{{1, 0}, rcLessEqual, 4}, {{0, 2}, rcLessEqual, 12}, {{3, 2}, rcLessEqual, 18}},
     srSolved,
     {2, 6},
     36,
     2},
    {"TwoPhasesCountingPhaseOneSteps",
     {2, 3},
     false,
     {{{1, 1}, rcGreaterEqual, 4}, {{1, 3}, rcGreaterEqual, 6}, {{1, 0}, rcLessEqual, 5}},
     srSolved,
     {3, 1},
     9,
     2},
    {"TaskColumnIsTheBasisAtOnce", {2}, false, {{{1}, rcGreaterEqual, 1}}, srSolved, {1}, 2, 0},
    {"PricedOutCriterionIsAlreadyOptimal",
     {-3, 3},
     false,
     {{{-1, 1}, rcGreaterEqual, 2}},
     srSolved,
     {0, 2},
     6,
     0},
    {"InfeasibleRows", {1, 0}, true, {{{1, 1}, rcGreaterEqual, 5}, {{1, 1}, rcLessEqual, 2}}, srNoBasis},
    {"UnboundedAfterPhaseOne", {1, 0}, true, {{{1, -1}, rcGreaterEqual, 1}}, srUnbounded},
    {"NoRowsUnbounded", {1}, true, {}, srUnbounded},
    {"NoRowsOptimal", {-1, 0}, true, {}, srSolved, {0, 0}, 0, 0},
    {"PhaseOneResidueBelowChopIsFeasible",
     {1, 1},
     true,
     {{{1, 1}, rcEqual, 1}, {{1, 1}, rcEqual, 1 + 5e-14L}},
     srSolved,
     {1 + 5e-14L, 0},
     1},
    {"PhaseOneResidueAtChopIsInfeasible",
     {1, 1},
     true,
     {{{1, 1}, rcEqual, 1}, {{1, 1}, rcEqual, 1 + 2e-13L}},
     srNoBasis},
    {"LargeSidesInfeasibleByOne",
     {1, 1},
     true,
     {{{1, 1}, rcEqual, 1e6L}, {{1, 1}, rcEqual, 1e6L + 1}},
     srNoBasis},
    // Negative right-hand sides: the row is multiplied by -1 before slack columns are added.
    {"NegativeLessEqualIsInfeasible", {1}, false, {{{1}, rcLessEqual, -1}}, srNoBasis},
    {"NegativeEqualIsInfeasible", {1}, true, {{{1}, rcEqual, -2}}, srNoBasis},
    {"NegativeGreaterEqualBecomesLessEqual", {1}, true, {{{-1}, rcGreaterEqual, -3}}, srSolved, {3}, 3, 1},
    // Flipped, row 1 reads (1, -0) <= 5, which leaves x2 a unit column: the basis is there at once.
    {"NegativeRowsKeepTheirMeaning",
     {1, 1},
     false,
     {{{-1, -1}, rcLessEqual, -2}, {{-1, 0}, rcGreaterEqual, -5}},
     srSolved,
     {0, 2},
     2,
     0},
    // An artificial column still basic at zero is pivoted out, or its row dropped as redundant.
    {"ArtificialPivotedOutOnNegativeEntry", {1}, true, {{{-1}, rcEqual, 0}}, srSolved, {0}, 0},
    {"ArtificialPivotedOutBeforePhaseTwo",
     {0, 1},
     true,
     {{{-1, 0}, rcEqual, 0}, {{1, 1}, rcLessEqual, 4}},
     srSolved,
     {0, 4},
     4},
    {"DuplicateEqualityIsDropped",
     {1, 2},
     true,
     {{{1, 1}, rcEqual, 2}, {{1, 1}, rcEqual, 2}},
     srSolved,
     {0, 2},
     4},
    // Beale's example cycles under Dantzig's rule alone.
    {"BealeCycling",
     {0.75L, -20, 0.5L, -6},
     true,
     {{{0.25L, -8, -1, 9}, rcLessEqual, 0},
      {{0.5L, -12, -0.5L, 3}, rcLessEqual, 0},
      {{0, 0, 1}, rcLessEqual, 1}},
     srSolved,
     {1, 0, 1, 0},
     1.25L},
    // Numbers far from 1. One row's large right-hand side must not loosen phase one's test of the others.
    {"LargeRowKeepsOthersInfeasible",
     {0, 1},
     true,
     {{{2, 0}, rcGreaterEqual, 2e14L}, {{0, 1}, rcGreaterEqual, 5}, {{0, 1}, rcLessEqual, 0}},
     srNoBasis},
    {"CriterionInHundredMillionsStaysBounded",
     {2e8L, 3e8L},
     false,
     {{{1, 1}, rcGreaterEqual, 4}, {{1, 3}, rcGreaterEqual, 6}, {{1, 0}, rcLessEqual, 5}},
     srSolved,
     {3, 1},
     9e8L},
    {"TinyCoefficientIsScaledIntoReach",
     {1},
     true,
     {{{std::numeric_limits<long double>::denorm_min() * 1024}, rcLessEqual, 0}},
     srSolved,
     {0},
     0},
};

INSTANTIATE_TEST_SUITE_P(Cases, Solve, testing::ValuesIn(kCases), CaseName);

TEST(Solve, RedundantRowLeavesTheTableau) {
  TSimplex s = MakeTask({1, 2}, true, {{{1, 1}, rcEqual, 2}, {{1, 1}, rcEqual, 2}, {{1, 0}, rcLessEqual, 1}});
  ASSERT_EQ(s.Solve(), srSolved);
  EXPECT_EQ(s.GetLimitsCount(), 2);
  EXPECT_EQ(s.GetBasis().size(), 2u);
  EXPECT_EQ(s.GetCriterionValue(), 4);
}

TEST(Solve, NoBasisLeavesTheTaskTableauAsItsSlackColumnsLeftIt) {
  TSimplex s = MakeTask({1, 0}, true, {{{1, 1}, rcGreaterEqual, 5}, {{1, 1}, rcLessEqual, 2}});
  ASSERT_EQ(s.Solve(), srNoBasis);
  EXPECT_EQ(s.GetVarCount(), 4);
  EXPECT_EQ(s.GetCoefs(0), (TExtArray{1, 1, -1, 0}));
  EXPECT_EQ(s.GetCoefs(1), (TExtArray{1, 1, 0, 1}));
  EXPECT_EQ(s.GetSign(0), rcEqual);
  EXPECT_EQ(s.GetBasis(), (std::vector<int32_t>{-1, 3}));
  EXPECT_EQ(s.GetCriterion(), (TExtArray{1, 0, 0, 0}));
}

TEST(Solve, BealesExampleCyclesUnderDantzigsRuleAlone) {
  TSimplex s = MakeTask({0.75L, -20, 0.5L, -6}, true,
                        {{{0.25L, -8, -1, 9}, rcLessEqual, 0},
                         {{0.5L, -12, -0.5L, 3}, rcLessEqual, 0},
                         {{0, 0, 1}, rcLessEqual, 1}});
  s.AddSlackVars();
  ASSERT_TRUE(s.FindBasis());
  const std::vector<int32_t> start = s.GetBasis();
  for (int step = 0; step < 6; ++step) ASSERT_EQ(s.Step(), srContinue);
  EXPECT_EQ(s.GetBasis(), start);
  EXPECT_EQ(s.GetCriterionTerm(), 0);
}

// Klee and Minty's cube: max sum 2^(n-j) x_j with sum_{j<i} 2^(i-j+1) x_j + x_i <= 5^i takes 2^n - 1
// pivots under Dantzig's rule.
TSimplex KleeMinty(int n) {
  TExtArray criterion(n);
  for (int j = 0; j < n; ++j) criterion[j] = std::ldexp(1.0L, n - 1 - j);
  TSimplex s(criterion, true);
  for (int i = 0; i < n; ++i) {
    TExtArray coefs(n, 0.0L);
    for (int j = 0; j < i; ++j) coefs[j] = std::ldexp(1.0L, i - j + 1);
    coefs[i] = 1;
    s.AddConstrain(coefs, rcLessEqual, std::pow(5.0L, i + 1));
  }
  return s;
}

// Phase one on this task ends with every artificial variable gone but a running value of about 1.4e-13,
// the rounding of its pivots at right-hand sides near 2e4; it was once reported as having no basis, as
// were integer tasks whose running value drifted below zero after many cuts.
TEST(Solve, DenseMixedTaskWithLargeSidesIsFeasible) {
  constexpr int n = 370;
  std::mt19937 random(1);
  const auto coefficient = [&random] { return static_cast<long double>(random() % 99 + 1); };
  TExtArray criterion(n);
  for (auto& c : criterion) c = coefficient();
  TSimplex simplex(criterion, true);
  std::vector<std::pair<TExtArray, long double>> atMost, atLeast;
  for (int i = 1; i <= n; ++i) {
    TExtArray coefs(n);
    long double sum = 0;
    for (auto& a : coefs) sum += a = coefficient();
    if (i % 5 == 0) {
      atLeast.emplace_back(coefs, sum);
      simplex.AddConstrain(coefs, rcGreaterEqual, sum);
    } else {
      const long double b = sum * static_cast<long double>(2 + random() % 8);
      atMost.emplace_back(coefs, b);
      simplex.AddConstrain(coefs, rcLessEqual, b);
    }
  }
  ASSERT_EQ(simplex.Solve(), srSolved);
  const TExtArray x = simplex.GetSolution();
  const auto lhs = [&x](const TExtArray& coefs) {
    long double sum = 0;
    for (int j = 0; j < n; ++j) sum += coefs[j] * x[j];
    return sum;
  };
  for (const auto& [coefs, b] : atMost) EXPECT_LE(lhs(coefs), b * (1 + 1e-15L));
  for (const auto& [coefs, b] : atLeast) EXPECT_GE(lhs(coefs), b * (1 - 1e-15L));
  EXPECT_NEAR(static_cast<double>(simplex.GetCriterionValue()), static_cast<double>(lhs(criterion)), 1e-6);
}

TEST(Solve, CountsItsSteps) {
  TSimplex s = KleeMinty(8);
  ASSERT_EQ(s.Solve(), srSolved);
  EXPECT_EQ(s.GetStepCount(), 255);
  EXPECT_EQ(s.GetCriterionValue(), std::pow(5.0L, 8));
}

// Scaling takes the exponential path out of the cube; the Gomory cuts keep the task's numbers as they are.
TEST(Solve, StopsAtItsStepLimit) {
  TSimplex cube = KleeMinty(20);
  TIntSimplex s(cube.GetTaskCriterion(), true);
  for (const TTaskRow& row : cube.GetTaskRows()) s.AddConstrain(row.Coefs, row.Sign, row.B);
  ASSERT_EQ(s.SolveInteger(int32_t{1}), srIterationLimit);
  EXPECT_EQ(s.GetStepLimit(), 10000 + 50 * (20 + 40));
  EXPECT_EQ(s.GetStepCount(), s.GetStepLimit());
}

}  // namespace
