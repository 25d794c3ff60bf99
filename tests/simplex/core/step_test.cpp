/*
 * Checks the simplex step through a worked example, the choice of entering column or stop code,
 * the tie rules of the ratio test, and a random comparison with a plain copy-based pivot. The
 * tests see the tableau through public getters and recognise a pivot by the change it makes to the
 * basis. FindBasis has to run before Step, and one test expects the exception when it has not.
 * Many comparisons are exact to the last bit, so the expected values repeat the arithmetic in the
 * same order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <stdexcept>

#include "simplex.h"
#include "task_builder.h"

namespace {

void ExpectRows(const TSimplex& s, const std::vector<TTaskRow>& rows) {
  ASSERT_EQ(s.GetLimitsCount(), static_cast<int32_t>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    const int32_t row = static_cast<int32_t>(i);
    const TExtArray coefs = s.GetCoefs(row);
    ASSERT_EQ(coefs.size(), rows[i].Coefs.size());
    for (size_t j = 0; j < coefs.size(); ++j) {
      EXPECT_TRUE(SameBits(coefs[j], rows[i].Coefs[j])) << "row " << i << " column " << j;
    }
    EXPECT_TRUE(SameBits(s.GetB(row), rows[i].B)) << "row " << i;
  }
}

TEST(Step, WorkedExampleTableauByTableau) {
  // max 3 x1 + 5 x2; x1 <= 4; 2 x2 <= 12; 3 x1 + 2 x2 <= 18.
  TSimplex s = MakeTask({3, 5}, true,
                        {{{1, 0}, rcLessEqual, 4}, {{0, 2}, rcLessEqual, 12}, {{3, 2}, rcLessEqual, 18}});
  s.AddSlackVars();
  ASSERT_TRUE(s.FindBasis());
  ASSERT_EQ(s.GetBasis(), (std::vector<int32_t>{2, 3, 4}));

  // Column 1 enters with the largest criterion entry, 5. Row 0 has a zero there, and the ratios 12
  // / 2 = 6 and 18 / 2 = 9 make row 1 the pivot row, so x2 replaces the slack in column 3.
  ASSERT_EQ(s.Step(), srContinue);
  ExpectRows(s, {{{1, 0, 1, 0, 0}, 0, 4}, {{0, 1, 0, 0.5L, 0}, 0, 6}, {{3, 0, 0, -1, 1}, 0, 6}});
  EXPECT_EQ(s.GetCriterion(), (TExtArray{3, 0, 0, -2.5L, 0}));
  EXPECT_EQ(s.GetCriterionTerm(), -30);
  EXPECT_EQ(s.GetBasis(), (std::vector<int32_t>{2, 1, 4}));

  // Now column 0 enters: the ratios 4 / 1 = 4 and 6 / 3 = 2 make row 2 the pivot row.
  ASSERT_EQ(s.Step(), srContinue);
  // Other rows divide by the old pivot 3; the pivot row is multiplied by the rounded 1/3.
  const long double third = 0.0L - (1.0L * -1.0L) / 3.0L;
  const long double reciprocal = 1.0L / 3.0L;
  ExpectRows(s, {{{0, 0, 1, third, 0.0L - (1.0L * 1.0L) / 3.0L}, 0, 2},
                 {{0, 1, 0, 0.5L, 0}, 0, 6},
                 {{3.0L * reciprocal, 0, 0, -1.0L * reciprocal, 1.0L * reciprocal}, 0, 6.0L * reciprocal}});
  // The table calls these exact.
  EXPECT_EQ(s.GetCoefs(2)[0], 1);
  EXPECT_EQ(s.GetB(2), 2);
  EXPECT_EQ(s.GetCriterion(), (TExtArray{0, 0, 0, -1.5L, -1}));
  EXPECT_EQ(s.GetCriterionTerm(), -36);
  EXPECT_EQ(s.GetBasis(), (std::vector<int32_t>{2, 1, 0}));

  const TExtArray criterion = s.GetCriterion();
  EXPECT_EQ(s.Step(), srSolved);
  EXPECT_EQ(s.GetCriterion(), criterion);
  EXPECT_EQ(s.GetCriterionValue(), 36);
  EXPECT_EQ(s.GetSolution(), (TExtArray{2, 6}));
  EXPECT_EQ(s.GetStepCount(), 2);
}

struct TVerdictCase {
  const char* Name;
  TExtArray Criterion;
  std::vector<TTaskRow> Rows;
  int32_t Code;
  int32_t EnteringColumn;  // for srContinue
};

class StepVerdict : public testing::TestWithParam<TVerdictCase> {};

TEST_P(StepVerdict, ChoosesColumnOrStopsWithTableauUntouched) {
  const TVerdictCase& c = GetParam();
  TSimplex s = MakeTask(c.Criterion, true, c.Rows);
  // The result is ignored because a row may lack a unit column: Step accepts -1 as a basis entry,
  // as long as the entry exists.
  s.FindBasis();
  const TSimplex before = s;
  ASSERT_EQ(s.Step(), c.Code);
  if (c.Code == srContinue) {
    EXPECT_GE(s.FindBasisRow(c.EnteringColumn), 0);
    return;
  }
  EXPECT_EQ(s.GetCriterion(), before.GetCriterion());
  EXPECT_EQ(s.GetBasis(), before.GetBasis());
  for (int32_t i = 0; i < s.GetLimitsCount(); ++i) {
    EXPECT_EQ(s.GetCoefs(i), before.GetCoefs(i));
    EXPECT_EQ(s.GetB(i), before.GetB(i));
  }
  EXPECT_EQ(s.GetStepCount(), 0);
}

// In the unbounded case with rows, column 1 has the largest criterion entry, 9, and positive
// coefficients. The verdict comes from column 0, whose entry 1 also improves and whose
// coefficients -1 and 0 set no limit, so Step must look beyond the column that would enter.
INSTANTIATE_TEST_SUITE_P(
    Cases, StepVerdict,
    testing::Values(
        TVerdictCase{"NoPositiveEntryIsOptimal", {-1, 0, -3}, {{{1, 1, 1}, rcEqual, 1}}, srSolved, -1},
        TVerdictCase{"FirstOfTheLargestEnters", {2, 5, 5, 0}, {{{1, 1, 1, 1}, rcEqual, 1}}, srContinue, 1},
        TVerdictCase{"ImprovingColumnWithoutPositiveEntryIsUnbounded",
                     {1, 9, 0},
                     {{{-1, 1, 1}, rcEqual, 1}, {{0, 1, 0}, rcEqual, 1}},
                     srUnbounded,
                     -1},
        TVerdictCase{"NoRowsWithAnImprovingColumnIsUnbounded", {0, 2}, {}, srUnbounded, -1},
        // 1e-11 next to 5e3 is rounding residue: it proves nothing.
        TVerdictCase{"ResidueWithoutPositiveEntryIsNotUnbounded",
                     {-5e3L, 1e-11L},
                     {{{1, -1}, rcEqual, 1}},
                     srSolved,
                     -1}),
    [](const testing::TestParamInfo<TVerdictCase>& info) { return info.param.Name; });

// A is the row's coefficient in column 0 and B its right-hand side, so B / A is the ratio under
// test.
struct TRatioRow {
  long double A, B;
  bool Artificial;
};

// The row that Step pivots on in a tableau whose column 0 is the only improving one. Artificial rows get
// their flag the only way there is, from a phase-one tableau; the other rows bring their own unit column.
int32_t PivotRow(const std::vector<TRatioRow>& rows) {
  const size_t count = rows.size();
  TExtArray criterion(1 + count, 0.0L);
  criterion[0] = 1;
  TSimplex source(criterion, true);
  bool anyArtificial = false;
  for (size_t i = 0; i < count; ++i) {
    TExtArray coefs(1 + count, 0.0L);
    coefs[0] = rows[i].A;
    // A flagged row gets no unit column, so FindBasis leaves it at -1 and CreateArtificial adds an
    // artificial column for it.
    if (!rows[i].Artificial) coefs[1 + i] = 1;
    anyArtificial = anyArtificial || rows[i].Artificial;
    source.AddConstrain(coefs, rcEqual, rows[i].B);
  }
  source.FindBasis();
  // In phase one the criterion entry of column 0 becomes the sum of A over the flagged rows. A
  // case with flagged rows needs that sum positive to pivot at all: 0 - 1 + 3 = 2 in the one with
  // zero and negative entries.
  TSimplex s = anyArtificial ? TSimplex::CreateArtificial(source) : source;
  // CreateArtificial leaves its new columns out of the basis, so the basis has to be found again.
  s.FindBasis();
  if (s.Step() != srContinue) return -1;
  return s.FindBasisRow(0);
}

// A flagged row may displace an earlier best even with a slightly larger ratio: 5e-14 above is
// accepted, 2e-13 is not. An unflagged row needs a strictly smaller ratio, but then 1e-18 is
// enough, even against a flagged one. That case relies on extended precision: in double, 2 - 1e-18
// rounds to 2 and would be a tie.
TEST(Step, RatioTestTieRules) {
  struct TCase {
    const char* Name;
    std::vector<TRatioRow> Rows;
    int32_t PivotRow;
  } const cases[] = {
      {"unflagged tie: the earlier row", {{1, 2, false}, {2, 4, false}}, 0},
      {"a flagged row wins the tie", {{1, 2, false}, {1, 2, true}, {1, 2, false}}, 1},
      {"of two flagged rows the later", {{1, 2, true}, {1, 2, false}, {1, 2, true}}, 2},
      {"flagged, 5e-14 above the best", {{1, 2, false}, {1, 2 + 5e-14L, true}}, 1},
      {"flagged, 2e-13 above the best", {{1, 2, false}, {1, 2 + 2e-13L, true}}, 0},
      {"a smaller ratio wins unflagged", {{1, 2, true}, {1, 2 - 1e-18L, false}}, 1},
      {"zero and negative entries never pivot", {{0, 0, true}, {-1, 0, true}, {3, 5, true}}, 2},
      {"a negative right-hand side wins", {{1, 0, false}, {1, -3, false}, {2, 1, false}}, 1},
  };
  for (const TCase& c : cases) EXPECT_EQ(PivotRow(c.Rows), c.PivotRow) << c.Name;
}

// FindBasis has not been called, so the row has no basis entry at all, not even -1.
TEST(Step, NeedsABasisEntryPerRow) {
  TSimplex s = MakeTask({1}, true, {{{1}, rcLessEqual, 1}});
  EXPECT_THROW(s.Step(), std::logic_error);
}

// The pivot written the plain way: a full copy of the tableau, every new value from the copy.
struct TTableauCopy {
  std::vector<TExtArray> Rows;
  TExtArray B, Criterion;
  long double Value;

  explicit TTableauCopy(const TSimplex& s) : Criterion(s.GetCriterion()), Value(s.GetCriterionTerm()) {
    for (int32_t i = 0; i < s.GetLimitsCount(); ++i) {
      Rows.push_back(s.GetCoefs(i));
      B.push_back(s.GetB(i));
    }
  }

  // r is the pivot row and q the entering column. Reads go to this object and writes to next, so
  // no updated entry feeds a later one. The product is formed before the division by p; dividing
  // first could round differently and break the bitwise comparison.
  TTableauCopy Pivoted(size_t r, size_t q) const {
    TTableauCopy next = *this;
    const long double p = Rows[r][q];
    for (size_t i = 0; i < Rows.size(); ++i) {
      if (i == r) continue;
      for (size_t j = 0; j < Criterion.size(); ++j) {
        next.Rows[i][j] = TSimplex::Chop(Rows[i][j] - (Rows[i][q] * Rows[r][j]) / p);
      }
      next.B[i] = TSimplex::Chop(B[i] - (Rows[i][q] * B[r]) / p);
    }
    for (size_t j = 0; j < Criterion.size(); ++j) {
      next.Criterion[j] = TSimplex::Chop(Criterion[j] - (Criterion[q] * Rows[r][j]) / p);
    }
    next.Value = TSimplex::Chop(Value - (Criterion[q] * B[r]) / p);
    const long double f = 1.0L / p;
    for (size_t j = 0; j < Criterion.size(); ++j) next.Rows[r][j] = TSimplex::Chop(Rows[r][j] * f);
    // Unlike the coefficients, the pivot row's right-hand side is not chopped: with p = 1, 1e-14
    // stays as it is here, while a coefficient of that size becomes 0.
    next.B[r] = B[r] * f;
    return next;
  }
};

TEST(Step, InPlacePivotIsBitForBitTheCopyBasedOne) {
  std::mt19937_64 random(20240601);
  std::uniform_real_distribution<double> uniform(-10, 10);
  std::uniform_int_distribution<int> kind(0, 9);
  auto entry = [&]() -> long double {
    switch (kind(random)) {
      case 0:
        return 0;
      case 1:
        // Sizes reach 3e-13, so with Chop's bound at 1e-13 these fall on both sides of it.
        return 3e-14L * uniform(random);  // residue that Chop may take
      case 2:
        return std::round(uniform(random));
      default:
        return static_cast<long double>(uniform(random)) / 7.0L;
    }
  };
  int pivots = 0;
  for (int task = 0; task < 40; ++task) {
    const int rows = 1 + task % 6, columns = 2 + task % 5;
    TExtArray criterion(columns);
    for (long double& c : criterion) c = entry();
    TSimplex s(criterion, true);
    for (int i = 0; i < rows; ++i) {
      TExtArray coefs(columns);
      for (long double& a : coefs) a = entry();
      s.AddConstrain(coefs, rcEqual, entry());
    }
    // Without unit columns every basis entry that a pivot sets is new, which names its row and column.
    if (s.FindBasis() || s.GetBasis() != std::vector<int32_t>(rows, -1)) continue;
    for (int step = 0; step < 4; ++step) {
      const TTableauCopy before(s);
      const std::vector<int32_t> basis = s.GetBasis();
      if (s.Step() != srContinue) break;
      const std::vector<int32_t> after = s.GetBasis();
      // A pivot changes one basis entry: its index is the pivot row and its new value the entering
      // column.
      size_t r = 0;
      while (r < after.size() && after[r] == basis[r]) ++r;
      ASSERT_LT(r, after.size()) << "the pivot must name its column in the basis";
      const TTableauCopy expected = before.Pivoted(r, after[r]);
      const TTableauCopy actual(s);
      for (size_t i = 0; i < expected.Rows.size(); ++i) {
        for (size_t j = 0; j < expected.Criterion.size(); ++j) {
          ASSERT_TRUE(SameBits(actual.Rows[i][j], expected.Rows[i][j])) << task << ": " << i << "," << j;
        }
        ASSERT_TRUE(SameBits(actual.B[i], expected.B[i])) << task << ": B " << i;
      }
      for (size_t j = 0; j < expected.Criterion.size(); ++j) {
        ASSERT_TRUE(SameBits(actual.Criterion[j], expected.Criterion[j])) << task << ": c " << j;
      }
      ASSERT_TRUE(SameBits(actual.Value, expected.Value)) << task;
      ++pivots;
    }
  }
  // Tasks may be skipped or stop early, so this catches a run that compared too little to mean
  // anything.
  EXPECT_GT(pivots, 40);
}

}  // namespace
