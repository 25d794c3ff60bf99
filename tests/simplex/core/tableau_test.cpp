/*
 * Checks the operations that build, reshape and read a tableau, on small tasks whose numbers can
 * be followed by hand. The criterion is stored in maximising sense, so a minimising task shows
 * flipped signs there, and GetCriterionValue translates the result back. Where slack columns are
 * needed, AddSlackVars comes before FindBasis, because a slack with coefficient 1 can serve as a
 * row's basis column. GetSolution in turn depends on the basis that FindBasis or a solve has left
 * behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "int_simplex.h"
#include "task_builder.h"

namespace {

// The bound is 1e-13 and is itself kept: 9.9e-14 becomes 0, while 1e-13 comes back unchanged, with
// either sign.
TEST(Chop, ZeroesOnlyWhatLiesStrictlyInsideTheBound) {
  struct TCase {
    long double In, Out;
  } const cases[] = {
      {1e-13L, 1e-13L}, {-1e-13L, -1e-13L}, {9.9e-14L, 0}, {-9.9e-14L, 0}, {0, 0}, {5, 5}, {-2e-13L, -2e-13L},
  };
  for (const TCase& c : cases) EXPECT_EQ(TSimplex::Chop(c.In), c.Out) << static_cast<double>(c.In);
  // A chopped value is a plain zero, whatever the sign of the residue.
  EXPECT_FALSE(std::signbit(TSimplex::Chop(-1e-20L)));
}

TEST(Create, StoresTheCriterionInMaximisingSense) {
  const TSimplex minimise({3, -2}, false);
  EXPECT_EQ(minimise.GetCriterion(), (TExtArray{-3, 2}));
  EXPECT_FALSE(minimise.GetMaximize());
  const TSimplex maximise({3, -2}, true);
  EXPECT_EQ(maximise.GetCriterion(), (TExtArray{3, -2}));
  EXPECT_EQ(maximise.GetVarCount(), 2);
  EXPECT_EQ(maximise.GetTaskVarCount(), 2);
  EXPECT_EQ(maximise.GetLimitsCount(), 0);
  EXPECT_EQ(maximise.GetCriterionTerm(), 0);
}

TEST(GetCriterionValue, GivesTheValueInTheTasksOwnSense) {
  // max 2 x1 and min -2 x1 on x1 <= 3: the same tableau, opposite answers.
  TSimplex maximise = MakeTask({2}, true, {{{1}, rcLessEqual, 3}});
  TSimplex minimise = MakeTask({-2}, false, {{{1}, rcLessEqual, 3}});
  ASSERT_EQ(maximise.Solve(), srSolved);
  ASSERT_EQ(minimise.Solve(), srSolved);
  // The stored term is minus the maximised value, 2 * 3 = 6. A maximising task negates it on the
  // way out, and a minimising one returns it as it stands, which gives -2 * 3 = -6.
  EXPECT_EQ(maximise.GetCriterionTerm(), -6);
  EXPECT_EQ(minimise.GetCriterionTerm(), -6);
  EXPECT_EQ(maximise.GetCriterionValue(), 6);
  EXPECT_EQ(minimise.GetCriterionValue(), -6);
}

TEST(AddConstrain, WidensOrPadsRowsToOneColumnCount) {
  TSimplex s({1, 2}, true);
  s.AddConstrain({4, 5}, rcLessEqual, 6);
  // Three coefficients against two columns: the criterion and the row already stored each gain a
  // trailing zero. The task's own variable count stays at 2, and that count sets the length of
  // GetSolution.
  s.AddConstrain({7, 8, 9}, rcGreaterEqual, 10);
  s.AddConstrain({11}, rcEqual, 12);
  EXPECT_EQ(s.GetVarCount(), 3);
  EXPECT_EQ(s.GetTaskVarCount(), 2);
  EXPECT_EQ(s.GetCriterion(), (TExtArray{1, 2, 0}));
  EXPECT_EQ(s.GetCoefs(0), (TExtArray{4, 5, 0}));
  EXPECT_EQ(s.GetCoefs(1), (TExtArray{7, 8, 9}));
  EXPECT_EQ(s.GetCoefs(2), (TExtArray{11, 0, 0}));
  EXPECT_EQ(s.GetB(1), 10);
  EXPECT_EQ(s.GetSign(1), rcGreaterEqual);
  EXPECT_FALSE(s.GetArtificial(1));
  s.FindBasis();
  EXPECT_EQ(s.GetSolution().size(), 2u);
}

TEST(AddConstrain, RejectsAnUnknownRelation) {
  TSimplex s({1}, true);
  EXPECT_THROW(s.AddConstrain({1}, 3, 1), std::invalid_argument);
  // The relation is refused before anything is stored, so no half-added row remains.
  EXPECT_EQ(s.GetLimitsCount(), 0);
}

TEST(SetVarCount, CutsEveryRowAndTheCriterionAndNothingElse) {
  TSimplex s = MakeTask({1, 2, 3}, true, {{{4, 5, 6}, rcLessEqual, 7}, {{8, 9, 10}, rcGreaterEqual, 11}});
  s.FindBasis();
  const std::vector<int32_t> basis = s.GetBasis();
  s.SetVarCount(1);
  EXPECT_EQ(s.GetCriterion(), (TExtArray{1}));
  EXPECT_EQ(s.GetCoefs(0), (TExtArray{4}));
  EXPECT_EQ(s.GetCoefs(1), (TExtArray{8}));
  EXPECT_EQ(s.GetB(1), 11);
  EXPECT_EQ(s.GetSign(1), rcGreaterEqual);
  EXPECT_EQ(s.GetBasis(), basis);
  EXPECT_EQ(s.GetTaskVarCount(), 3);
  // Widening again fills with zeros: the 5 that the cut removed from row 0 does not return.
  s.SetVarCount(2);
  EXPECT_EQ(s.GetCoefs(0), (TExtArray{4, 0}));
  EXPECT_THROW(s.SetVarCount(-1), std::invalid_argument);
}

TEST(MulRow, ScalesCoefficientsAndRightHandSideOfOneRow) {
  TSimplex s = MakeTask({1, 1}, true, {{{2, -4}, rcLessEqual, 6}, {{1, 1}, rcLessEqual, 1}});
  s.MulRow(0, -0.5L);
  EXPECT_EQ(s.GetCoefs(0), (TExtArray{-1, 2}));
  EXPECT_EQ(s.GetB(0), -3);
  EXPECT_EQ(s.GetCoefs(1), (TExtArray{1, 1}));
  // Two rows exist, so 2 is the first index past the end; a negative index is refused the same
  // way.
  EXPECT_THROW(s.MulRow(2, 1), std::out_of_range);
  EXPECT_THROW(s.MulRow(-1, 1), std::out_of_range);
}

TEST(AddSlackVars, GivesEachInequalityItsOwnColumnOnce) {
  TSimplex s =
      MakeTask({1, 1, 1}, true,
               {{{1, 2, 3}, rcLessEqual, 1}, {{4, 5, 6}, rcEqual, 2}, {{7, 8, 9}, rcGreaterEqual, 3}});
  // A <= row gets +1 and a >= row -1, each in a new column taken in row order; the equality in
  // between takes none. Row 0 therefore owns column 3 and row 2 column 4.
  s.AddSlackVars();
  EXPECT_EQ(s.GetVarCount(), 5);
  EXPECT_EQ(s.GetCoefs(0), (TExtArray{1, 2, 3, 1, 0}));
  EXPECT_EQ(s.GetCoefs(1), (TExtArray{4, 5, 6, 0, 0}));
  EXPECT_EQ(s.GetCoefs(2), (TExtArray{7, 8, 9, 0, -1}));
  EXPECT_EQ(s.GetCriterion(), (TExtArray{1, 1, 1, 0, 0}));
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(s.GetSign(i), rcEqual);
  // The first call turned the inequalities into equalities, so a second call finds nothing to
  // extend.
  s.AddSlackVars();
  EXPECT_EQ(s.GetVarCount(), 5);
}

TEST(FindBasis, TakesOnlyExactUnitColumnsAndTheLastOnePerRow) {
  // Columns: (1,0,0.5) no; (1,1,0) no; (0,0,0) no; (0,1,0) row 1; (1,0,0) and later (1,0,0) row 0.
  TSimplex s = MakeTask({0, 0, 0, 0, 0, 0}, true,
                        {{{1, 1, 0, 0, 1, 1}, rcEqual, 1},
                         {{0, 1, 0, 1, 0, 0}, rcEqual, 1},
                         {{0.5L, 0, 0, 0, 0, 0}, rcEqual, 1}});
  // A false result still leaves the rows that were found filled in, with -1 marking the row
  // without a unit column. Column 4 lost row 0 to column 5, so it counts as not basic.
  EXPECT_FALSE(s.FindBasis());
  EXPECT_EQ(s.GetBasis(), (std::vector<int32_t>{5, 3, -1}));
  EXPECT_EQ(s.FindBasisRow(3), 1);
  EXPECT_EQ(s.FindBasisRow(4), -1);

  TSimplex noRows({1, 2}, true);
  // With no rows there is nothing left uncovered, so an empty basis is complete.
  EXPECT_TRUE(noRows.FindBasis());
  EXPECT_TRUE(noRows.GetBasis().empty());
}

TEST(GetSolution, ReportsBasicTaskVariablesAndZeroForTheRest) {
  // x2 is basic in row 0 (its column is a unit column), x1 in no row.
  TSimplex s = MakeTask({1, 1}, true, {{{3, 1}, rcEqual, 7}});
  // GetSolution reads the basis, so it has to be found first; x2 then takes its row's right-hand
  // side, 7.
  s.FindBasis();
  EXPECT_EQ(s.GetSolution(), (TExtArray{0, 7}));
}

TEST(CreateArtificial, BuildsThePhaseOneTableau) {
  // min 2 x1 + 3 x2; x1 + x2 >= 4; x1 + 3 x2 >= 6; x1 <= 5.
  TIntSimplex task = MakeTask<TIntSimplex>(
      {2, 3}, false, {{{1, 1}, rcGreaterEqual, 4}, {{1, 3}, rcGreaterEqual, 6}, {{1, 0}, rcLessEqual, 5}});
  task.AddSlackVars();
  ASSERT_FALSE(task.FindBasis());
  // The >= rows have -1 in their slack columns, which is no unit column, so only the <= row has a
  // basis column of its own.
  ASSERT_EQ(task.GetBasis(), (std::vector<int32_t>{-1, -1, 4}));

  const TSimplex p = TSimplex::CreateArtificial(task);
  EXPECT_EQ(p.GetVarCount(), 7);
  EXPECT_EQ(p.GetTaskVarCount(), 2);
  EXPECT_FALSE(p.GetMaximize());
  // Phase one minimises the sum of the artificial variables, written here in terms of the other
  // columns. The entries are the sums of the two flagged rows: 1 + 1 = 2, 1 + 3 = 4, then -1 and
  // -1. The term is 4 + 6 = 10, the amount by which the start misses the constraints, and the
  // artificial columns themselves stand at 0.
  EXPECT_EQ(p.GetCriterion(), (TExtArray{2, 4, -1, -1, 0, 0, 0}));
  EXPECT_EQ(p.GetCriterionTerm(), 10);
  EXPECT_EQ(p.GetCriterionValue(), 10);
  EXPECT_EQ(p.GetCoefs(0), (TExtArray{1, 1, -1, 0, 0, 1, 0}));
  EXPECT_EQ(p.GetCoefs(1), (TExtArray{1, 3, 0, -1, 0, 0, 1}));
  EXPECT_EQ(p.GetCoefs(2), (TExtArray{1, 0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(p.GetB(1), 6);
  EXPECT_TRUE(p.GetArtificial(0));
  EXPECT_TRUE(p.GetArtificial(1));
  EXPECT_FALSE(p.GetArtificial(2));
  // The artificial columns are not entered in the basis here; FindBasis must be called on the
  // result before it can be stepped from them.
  EXPECT_EQ(p.GetBasis(), (std::vector<int32_t>{-1, -1, 4}));
  // The source is only read.
  EXPECT_EQ(task.GetVarCount(), 5);
  EXPECT_EQ(task.GetCriterion(), (TExtArray{-2, -3, 0, 0, 0}));
}

}  // namespace
