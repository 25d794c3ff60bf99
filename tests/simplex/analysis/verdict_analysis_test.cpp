// What the analysis says beyond a plain optimum: degenerate and tied optima, the conflicting rows of a
// task with no solution, the ray of an unbounded one, and an integer answer.
#include <gtest/gtest.h>

#include <random>

#include "solve_analysis.h"
#include "task_builder.h"

namespace {

TSolveAnalysis Analysed(const TExtArray& Criterion, bool Maximize, const std::vector<TTaskRow>& Rows,
                        bool Integer = false) {
  TIntSimplex simplex = MakeTask<TIntSimplex>(Criterion, Maximize, Rows);
  const int32_t code = RunSolve(simplex, Integer);
  return AnalyseSolve(simplex, code, Integer, true);
}

TEST(OptimumAnalysis, SaysWhenTheBasisOrThePointIsOneOfSeveral) {
  const TSolveAnalysis degenerate =
      Analysed({1, 1}, true, {{{1, 0}, rcLessEqual, 1}, {{0, 1}, rcLessEqual, 1}, {{1, 1}, rcLessEqual, 2}});
  ASSERT_TRUE(degenerate.Optimum && degenerate.Exact);
  EXPECT_TRUE(degenerate.Optimum->Degenerate);
  EXPECT_TRUE(degenerate.Exact->Degenerate);
  EXPECT_FALSE(degenerate.Exact->AlternativeOptima);

  const TSolveAnalysis tied = Analysed({1, 1}, true, {{{1, 1}, rcLessEqual, 1}});
  ASSERT_TRUE(tied.Optimum && tied.Exact);
  EXPECT_TRUE(tied.Exact->AlternativeOptima);
  EXPECT_FALSE(tied.Exact->Degenerate);
}

TEST(OptimumAnalysis, RepeatedRowsStillGiveAnAnalysis) {
  // The second row repeats the first: the basis needs a column of its own for it.
  const TSolveAnalysis analysis =
      Analysed({2, 3}, true, {{{1, 1}, rcEqual, 4}, {{2, 2}, rcEqual, 8}, {{1, 0}, rcLessEqual, 3}});
  ASSERT_TRUE(analysis.Exact);
  EXPECT_EQ(analysis.Exact->Value, 12);
  EXPECT_EQ(analysis.Exact->DualValue, 12);
}

// Every row of Conflict is needed: without any one of them the rest has a solution.
void ExpectIrreducible(const TTaskOf<long double>& Task, const TConflict& Conflict) {
  TIntSimplex simplex(TExtArray(Task.Criterion.size(), 0.0L), true);
  EXPECT_EQ(SolveRows(Task, Conflict.Rows, false, simplex), srNoBasis);
  for (size_t k = 0; k < Conflict.Rows.size(); ++k) {
    std::vector<int32_t> without = Conflict.Rows;
    without.erase(without.begin() + static_cast<std::ptrdiff_t>(k));
    if (without.empty()) continue;
    EXPECT_EQ(SolveRows(Task, without, false, simplex), srSolved) << "without row " << Conflict.Rows[k];
  }
  // The multipliers prove it: y A >= 0 and y b < 0 over the conflict's rows.
  ASSERT_EQ(Conflict.Multipliers.size(), Conflict.Rows.size());
  long double yb = 0;
  for (size_t j = 0; j < Task.Criterion.size(); ++j) {
    long double yA = 0;
    for (size_t k = 0; k < Conflict.Rows.size(); ++k)
      yA += Conflict.Multipliers[k] * Task.Rows[Conflict.Rows[k]].Coefs[j];
    EXPECT_GE(yA, -1e-12L);
  }
  for (size_t k = 0; k < Conflict.Rows.size(); ++k)
    yb += Conflict.Multipliers[k] * Task.Rows[Conflict.Rows[k]].B;
  EXPECT_LT(yb, 0);
}

TEST(ConflictAnalysis, FindsAnIrreducibleSetWithItsCombination) {
  const TSolveAnalysis analysis = Analysed({1, 1}, true,
                                           {{{1, 1}, rcLessEqual, 2},
                                            {{0, 1}, rcLessEqual, 10},
                                            {{1, 0}, rcGreaterEqual, 3},
                                            {{1, 1}, rcGreaterEqual, 1},
                                            {{0, 1}, rcGreaterEqual, 5}});
  ASSERT_EQ(analysis.Code, srNoBasis);
  ASSERT_TRUE(analysis.Conflict);
  EXPECT_TRUE(analysis.Conflict->Irreducible);
  EXPECT_EQ(analysis.Conflict->Rows.size(), 2U);
  EXPECT_EQ(analysis.Conflict->Rows.front(), 0);
  ExpectIrreducible(analysis.Task, *analysis.Conflict);
  // Exact: "g1·1 + g3·(-1)" (or with g5) gives 0 <= -1, or -3.
  ASSERT_EQ(analysis.Conflict->ExactMultipliers.size(), 2U);
  EXPECT_GT(analysis.Conflict->ExactMultipliers[0], 0);
  EXPECT_LT(analysis.Conflict->ExactMultipliers[1], 0);
}

TEST(ConflictAnalysis, RandomInfeasibleTasksGiveIrreducibleSets) {
  int infeasible = 0;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> coefficient(0, 6);
    const int n = 4 + static_cast<int>(seed % 4);
    std::vector<TTaskRow> rows;
    for (int i = 0; i < 10; ++i) {
      TExtArray coefs(n);
      for (long double& a : coefs) a = coefficient(random);
      const bool atLeast = i % 3 == 2;
      rows.push_back({coefs, atLeast ? rcGreaterEqual : rcLessEqual,
                      atLeast ? 40.0L + coefficient(random) * 10 : 5.0L + coefficient(random)});
    }
    TIntSimplex simplex = MakeTask<TIntSimplex>(TExtArray(n, 1.0L), true, rows);
    const int32_t code = simplex.SolveLinear();
    if (code != srNoBasis) continue;
    ++infeasible;
    const TSolveAnalysis analysis = AnalyseSolve(simplex, code, false, false);
    ASSERT_TRUE(analysis.Conflict);
    ExpectIrreducible(analysis.Task, *analysis.Conflict);
  }
  EXPECT_GE(infeasible, 8);  // the seeds give tasks with no solution, mostly
}

TEST(RayAnalysis, GivesAFeasibleDirectionAndTheCriterionsRate) {
  const TSolveAnalysis analysis =
      Analysed({1, 2}, true, {{{1, -1}, rcLessEqual, 1}, {{1, 0}, rcGreaterEqual, 1}});
  ASSERT_EQ(analysis.Code, srUnbounded);
  ASSERT_TRUE(analysis.Ray);
  const TRayAnalysis& ray = *analysis.Ray;
  ASSERT_EQ(ray.Direction.size(), 2U);
  EXPECT_GE(ray.Direction[0], 0);
  EXPECT_GE(ray.Direction[1], 0);
  EXPECT_LE(ray.Direction[0] - ray.Direction[1], 1e-15L);  // keeps the first row
  EXPECT_NEAR(static_cast<double>(ray.Rate), static_cast<double>(ray.Direction[0] + 2 * ray.Direction[1]),
              1e-15);
  EXPECT_GT(ray.Rate, 0);
  ASSERT_TRUE(ray.ExactRate);
  EXPECT_GT(*ray.ExactRate, 0);
}

TEST(IntegerAnalysis, AnalysesTheFixedTaskAndGivesTheRelaxationsOptimum) {
  // max 5x1 + 4x2: x1 + x2 <= 5, 10x1 + 6x2 <= 45; the relaxation gives 23.75 at (3.75, 1.25), the
  // integer optimum is 23 at (3, 2).
  const TSolveAnalysis analysis =
      Analysed({5, 4}, true, {{{1, 1}, rcLessEqual, 5}, {{10, 6}, rcLessEqual, 45}}, true);
  ASSERT_EQ(analysis.Code, srSolved);
  ASSERT_TRUE(analysis.LinearValue);
  EXPECT_NEAR(static_cast<double>(*analysis.LinearValue), 23.75, 1e-12);
  ASSERT_TRUE(analysis.Exact);
  EXPECT_EQ(analysis.Exact->Value, 23);
  ASSERT_EQ(analysis.Exact->Rows.size(), 2U);
  EXPECT_EQ(analysis.Exact->Rows[1].Slack, 3);
  EXPECT_EQ(analysis.Exact->Columns[0].Value, 3);
  EXPECT_EQ(analysis.Exact->Columns[1].Value, 2);
}

// Two depots that may open (y1, y2 whole, fixed costs 10 and 12, 20 units each) serve two customers (8 and
// 6 units) through continuous flows x11, x12, x21, x22 at costs 1, 4, 3, 1: both open, cost 36. Only the
// whole variables are fixed, so the demand rows are priced by the flows that serve them (1 and 1, as glpsol
// gives for the task with y fixed), and the flows left at 0 keep their own reduced costs (3 and 2).
TEST(IntegerAnalysis, AMixedTaskFixesOnlyItsWholeVariables) {
  TIntSimplex simplex = MakeTask<TIntSimplex>({1, 4, 3, 1, 10, 12}, false,
                                              {{{1, 1, 0, 0, -20, 0}, rcLessEqual, 0},
                                               {{0, 0, 1, 1, 0, -20}, rcLessEqual, 0},
                                               {{1, 0, 1, 0, 0, 0}, rcGreaterEqual, 8},
                                               {{0, 1, 0, 1, 0, 0}, rcGreaterEqual, 6},
                                               {{0, 0, 0, 0, 1, 0}, rcLessEqual, 1},
                                               {{0, 0, 0, 0, 0, 1}, rcLessEqual, 1}});
  simplex.SetMarked({false, false, false, false, true, true});
  const int32_t code = RunSolve(simplex, true);
  const TSolveAnalysis analysis = AnalyseSolve(simplex, code, true, true);
  ASSERT_EQ(analysis.Code, srSolved);
  ASSERT_TRUE(analysis.Exact);
  const TOptimumAnalysis<mpq_class>& exact = *analysis.Exact;
  EXPECT_EQ(exact.Value, 36);
  ASSERT_EQ(exact.Rows.size(), 6U);
  EXPECT_EQ(exact.Rows[2].Dual, 1);
  EXPECT_EQ(exact.Rows[3].Dual, 1);
  EXPECT_EQ(exact.Rows[0].Slack, 12);
  ASSERT_EQ(exact.Columns.size(), 6U);
  const mpq_class values[] = {8, 0, 0, 6, 1, 1};
  const mpq_class reducedCosts[] = {0, 3, 2, 0, 10, 12};
  for (size_t j = 0; j < 6; ++j) {
    EXPECT_EQ(exact.Columns[j].Value, values[j]) << j;
    EXPECT_EQ(exact.Columns[j].ReducedCost, reducedCosts[j]) << j;
  }
  ASSERT_TRUE(analysis.ExactLinearValue);
  EXPECT_EQ(*analysis.ExactLinearValue, mpq_class(108, 5));  // 8 * 1.5 + 6 * 1.6
}

}  // namespace
