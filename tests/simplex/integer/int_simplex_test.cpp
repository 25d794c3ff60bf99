/*
 * Checks the whole-number solve of small tasks with known answers: its verdict, point and value,
 * and how many rows its cuts add. Each case solves the continuous relaxation first and then adds a
 * cut for a fractional basic variable until the point is whole, the cut limit is met or no
 * solution is left. Solving rewrites the tableau in place, so tests that compare two solves build
 * or copy a solver for each. Other tests call the steps by hand, in the order Solve, FindCutRow,
 * MakeCut, since a cut is read from a solved tableau.
 */
#include "int_simplex.h"

#include <gtest/gtest.h>

#include <cmath>

#include "task_builder.h"

namespace {

class SolveInteger : public testing::TestWithParam<TTaskCase> {};

TEST_P(SolveInteger, ReachesTheKnownOutcome) {
  const TTaskCase& c = GetParam();
  TIntSimplex s = MakeTask<TIntSimplex>(c.Criterion, c.Maximize, c.Rows);
  // Copied before any solve, so that both start from the same rows; the copy supplies the column
  // count expected after the cuts.
  TIntSimplex relaxation = s;
  const int32_t relaxed = relaxation.Solve();
  ASSERT_EQ(s.SolveInteger(), c.Code);
  // Without an optimum there is no point to compare, and the relaxation may itself be infeasible
  // or unbounded, so its code is checked further down.
  if (c.Code != srSolved) return;
  ExpectAnswer(s, c);
  // Every cut stays as a row; the columns go back to those of the first solve.
  ASSERT_EQ(relaxed, srSolved);
  EXPECT_EQ(s.GetLimitsCount(), static_cast<int32_t>(c.Rows.size() + c.Count));
  EXPECT_EQ(s.GetVarCount(), relaxation.GetVarCount());
  for (int32_t i = 0; i < s.GetLimitsCount(); ++i)
    EXPECT_EQ(std::ssize(s.GetCoefs(i)), relaxation.GetVarCount());
}

// The last two fields of a solved case are the optimum and the number of cuts. ThreeCuts starts
// from 41.25 at (2.25, 3.75) and ends at 40 at (0, 5). UnboundedWithoutWholePoint grows without
// limit in x1, but 2 x2 = 1 admits no whole x2, so the verdict is no solution.
const TTaskCase kCases[] = {
    {"OneCut", {1, 1}, true, {{{2, 2}, rcLessEqual, 3}}, srSolved, {0, 1}, 1, 1},
    {"TwoCuts", {0, 1}, true, {{{3, 2}, rcLessEqual, 6}, {{-3, 2}, rcLessEqual, 0}}, srSolved, {1, 1}, 1, 2},
    {"ThreeCuts",
     {5, 8},
     true,
     {{{1, 1}, rcLessEqual, 6}, {{5, 9}, rcLessEqual, 45}},
     srSolved,
     {0, 5},
     40,
     3},
    {"WholeAtOnce",
     {1, 2},
     true,
     {{{1, 1}, rcLessEqual, 4}, {{1, 3}, rcLessEqual, 6}},
     srSolved,
     {3, 1},
     5,
     0},
    {"CutMakesItInfeasible", {1}, true, {{{2}, rcEqual, 1}}, srNoBasis},
    {"UnboundedWithWholePoint", {1, 0}, true, {{{1, -1}, rcGreaterEqual, 1}}, srUnbounded},
    {"UnboundedWithoutWholePoint", {1, 0}, true, {{{0, 2}, rcEqual, 1}}, srNoBasis},
    {"InfeasibleRelaxation", {1}, true, {{{1}, rcGreaterEqual, 3}, {{1}, rcLessEqual, 2}}, srNoBasis},
    {"NoTaskVariables", {}, true, {}, srSolved, {}, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, SolveInteger, testing::ValuesIn(kCases), CaseName);

// Halving the row gives x1 + x2 + 0.5 s = 1.5. The fractions of its coefficients and bound make
// the cut 0.5 s >= 0.5, so s >= 1, which means 2 x1 + 2 x2 <= 2. Halves are exact in binary, so
// equality is a fair check.
TEST(SolveInteger, FirstCutOfTheWorkedTask) {
  TIntSimplex s = MakeTask<TIntSimplex>({1, 1}, true, {{{2, 2}, rcLessEqual, 3}});
  ASSERT_EQ(s.Solve(), srSolved);
  ASSERT_EQ(s.GetSolution(), (TExtArray{1.5L, 0}));
  const int32_t row = s.FindCutRow();
  ASSERT_EQ(row, 0);
  const TConstrain cut = s.MakeCut(row);
  EXPECT_EQ(cut.Coefs, (TExtArray{0, 0, 0.5L}));
  EXPECT_EQ(cut.B, 0.5L);
  EXPECT_EQ(cut.Sign, rcGreaterEqual);
  EXPECT_FALSE(cut.Artificial);
}

TEST(SolveInteger, TheFirstFractionalVariableChoosesTheRow) {
  // x1 = 1.1 in row 0, x2 = 1.9 in row 1: x1 decides although x2's fraction is larger.
  TIntSimplex s =
      MakeTask<TIntSimplex>({1, 1}, true, {{{10, 0}, rcLessEqual, 11}, {{0, 10}, rcLessEqual, 19}});
  ASSERT_EQ(s.Solve(), srSolved);
  // Pins x1 to row 0 and x2 to row 1; in another order the row number would not show which
  // variable was chosen.
  ASSERT_EQ(s.GetBasis(), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(s.FindCutRow(), 0);
  const TConstrain cut = s.MakeCut(0);
  EXPECT_EQ(cut.B, s.GetB(0) - 1);
}

// The relaxation's optimum (3, 1) is already whole, so the two tableaus must match exactly, not
// within a tolerance.
TEST(SolveInteger, NoCutLeavesTheTableauAsTheLinearSolveDid) {
  const std::vector<TTaskRow> rows = {{{1, 1}, rcLessEqual, 4}, {{1, 3}, rcLessEqual, 6}};
  TIntSimplex integer = MakeTask<TIntSimplex>({1, 2}, true, rows);
  TIntSimplex linear = MakeTask<TIntSimplex>({1, 2}, true, rows);
  ASSERT_EQ(integer.SolveInteger(), srSolved);
  ASSERT_EQ(linear.Solve(), srSolved);
  EXPECT_EQ(integer.GetCriterion(), linear.GetCriterion());
  EXPECT_EQ(integer.GetBasis(), linear.GetBasis());
  for (int32_t i = 0; i < 2; ++i) EXPECT_EQ(integer.GetCoefs(i), linear.GetCoefs(i));
  EXPECT_EQ(integer.GetCriterionTerm(), linear.GetCriterionTerm());
}

// This task needs three cuts, so a limit of 3 is enough and 2 is not. Stopping at 2 keeps both
// cuts as rows, 2 + 2 = 4, while the columns stay at two variables and two slacks.
TEST(SolveInteger, StopsAtTheCutLimit) {
  const TExtArray criterion = {5, 8};
  const std::vector<TTaskRow> rows = {{{1, 1}, rcLessEqual, 6}, {{5, 9}, rcLessEqual, 45}};
  TIntSimplex limited = MakeTask<TIntSimplex>(criterion, true, rows);
  EXPECT_EQ(limited.SolveInteger(2), srCutLimit);
  EXPECT_EQ(limited.GetLimitsCount(), 4);
  EXPECT_EQ(limited.GetVarCount(), 4);
  TIntSimplex enough = MakeTask<TIntSimplex>(criterion, true, rows);
  EXPECT_EQ(enough.SolveInteger(3), srSolved);
  TIntSimplex none = MakeTask<TIntSimplex>(criterion, true, rows);
  EXPECT_EQ(none.SolveInteger(0), srCutLimit);
}

TEST(SolveInteger, RoundingResidueIsNoReasonForACut) {
  // max x1; 41 x1 <= 41. The pivot row is scaled by the rounded 1/41, which leaves x1 = 1 - 5.4e-20.
  TIntSimplex s = MakeTask<TIntSimplex>({1}, true, {{{41}, rcLessEqual, 41}});
  TIntSimplex relaxation = s;
  ASSERT_EQ(relaxation.Solve(), srSolved);
  ASSERT_NE(relaxation.GetSolution()[0], 1) << "the task no longer shows the residue";
  // A bare floor gives 0 here and so a fraction of almost 1, which would call for a cut; the row
  // count of 1 below shows that none was made.
  ASSERT_LT(std::floor(relaxation.GetSolution()[0]), 1);
  ASSERT_EQ(s.SolveInteger(), srSolved);
  EXPECT_EQ(s.GetLimitsCount(), 1);
  EXPECT_NEAR(s.GetSolution()[0], 1, 1e-18L);
  EXPECT_NEAR(s.GetCriterionValue(), 1, 1e-18L);
}

// The allowance grows with the value: 1e-8 off passes at 1e6, while 2e-13 off fails at 1. At 1e20
// an 80-bit number has no fraction bits left.
TEST(IsInteger, WholeUpToTheChopBoundRelativeAboveOne) {
  struct TCase {
    long double Value;
    bool Whole;
  } const cases[] = {
      {0, true},           {3, true},
      {-2, true},          {1 - 0x1p-64L, true},
      {-3 + 1e-14L, true}, {1e6L + 1e-8L, true},
      {1e20L, true},       {0x1p40L + 0.5L, false},
      {0.5L, false},       {-0.5L, false},
      {1 + 2e-13L, false}, {1e-12L, false},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(TIntSimplex::IsInteger(c.Value), c.Whole) << static_cast<double>(c.Value);
}

TEST(HasAnswer, AnOptimumOrAnUnprovenWholePoint) {
  for (const int32_t code : {srSolved, srNotProven}) EXPECT_TRUE(HasAnswer(code)) << code;
  for (const int32_t code :
       {srNoBasis, srUnbounded, srIterationLimit, srCutLimit, srPrecisionLost, srStopped})
    EXPECT_FALSE(HasAnswer(code)) << code;
}

TEST(RunSolve, IntegerFlagChoosesTheSolve) {
  // max x1 + x2; 2 x1 + 2 x2 <= 3: 1.5 continuous, 1 in whole numbers.
  for (const bool integer : {false, true}) {
    TIntSimplex simplex({1.0L, 1.0L}, true);
    simplex.AddConstrain({2.0L, 2.0L}, 1, 3.0L);
    ASSERT_EQ(RunSolve(simplex, integer), srSolved);
    EXPECT_EQ(simplex.GetCriterionValue(), integer ? 1.0L : 1.5L);
  }
}

}  // namespace
