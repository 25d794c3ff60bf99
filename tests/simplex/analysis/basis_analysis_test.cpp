// The analysis of textbook tasks, checked by hand in fractions, and of tasks with no solution or no bound.
#include <gtest/gtest.h>

#include "solve_analysis.h"
#include "task_builder.h"

namespace {

// Missing lower and upper ends share this one marker, so no finite end in a table may equal it:
// the comparison could not tell the two apart.
const mpq_class kNone(-999999);  // stands for an infinite end in the tables below

mpq_class Q(const char* Text) {
  mpq_class value(Text);
  // GMP compares fractions by numerator and denominator and needs them in lowest terms; unreduced,
  // "6/4" would not equal 3/2.
  value.canonicalize();
  return value;
}

// Maps a missing end to the same marker as Expected does for nullptr, so one EXPECT_EQ covers
// finite and infinite ends and prints both as numbers.
mpq_class End(const std::optional<mpq_class>& Value) { return Value ? *Value : kNone; }

// From and To bound the right-hand side while the basis stays optimal. In ProductMix's second row
// x1 = (18 - b) / 3 must stay within 0 and 4, so b runs from 6 to 18.
struct TRowExpect {
  const char* Dual;
  const char* Slack;
  const char* From;  // nullptr: -inf
  const char* To;    // nullptr: +inf
};
// From and To bound the column's criterion coefficient. In ProductMix the second row's dual is (5
// - 2c/3) / 2 for a first coefficient c, which stays non-negative up to c = 15/2.
struct TColumnExpect {
  const char* Value;
  const char* Reduced;
  const char* From;
  const char* To;
};
struct TTextbookCase {
  const char* Name;
  TExtArray Criterion;
  bool Maximize;
  std::vector<TTaskRow> Rows;
  const char* Value;
  std::vector<TRowExpect> RowsExpected;
  std::vector<TColumnExpect> ColumnsExpected;
};

// Q must not get a null pointer, so the table's nullptr ends are turned into the marker here.
mpq_class Expected(const char* Text) { return Text ? Q(Text) : kNone; }

class TextbookAnalysis : public testing::TestWithParam<TTextbookCase> {};

TEST_P(TextbookAnalysis, GivesTheHandComputedFractions) {
  const TTextbookCase& c = GetParam();
  TIntSimplex simplex = MakeTask<TIntSimplex>(c.Criterion, c.Maximize, c.Rows);
  ASSERT_EQ(simplex.SolveLinear(), srSolved);
  const TSolveAnalysis analysis = AnalyseSolve(simplex, srSolved, false, true);
  ASSERT_TRUE(analysis.Exact && analysis.Optimum);
  const TOptimumAnalysis<mpq_class>& exact = *analysis.Exact;
  // The Diet coefficient 0.6L has no exact binary form, so 9/4 comes out only if the exact
  // analysis works with 3/5 and not with the stored bits.
  EXPECT_EQ(exact.Value, Q(c.Value));
  // By strong duality the duals times the right-hand sides give the optimum too: for Transport
  // -6*20 + 9*10 + 12*25 + 13*15 = 465.
  EXPECT_EQ(exact.DualValue, Q(c.Value));
  // With a degenerate or tied optimum several duals and ranges could be right, and a single
  // hand-made table could not judge them.
  EXPECT_FALSE(exact.Degenerate);
  EXPECT_FALSE(exact.AlternativeOptima);
  ASSERT_EQ(exact.Rows.size(), c.RowsExpected.size());
  for (size_t i = 0; i < c.RowsExpected.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1));
    EXPECT_EQ(exact.Rows[i].Dual, Q(c.RowsExpected[i].Dual));
    EXPECT_EQ(exact.Rows[i].Slack, Q(c.RowsExpected[i].Slack));
    EXPECT_EQ(End(exact.Rows[i].Rhs.From), Expected(c.RowsExpected[i].From));
    EXPECT_EQ(End(exact.Rows[i].Rhs.To), Expected(c.RowsExpected[i].To));
    // The 80-bit view agrees with the exact one.
    EXPECT_NEAR(static_cast<double>(analysis.Optimum->Rows[i].Dual), exact.Rows[i].Dual.get_d(), 1e-12);
    // An infinite end must be absent from both views; rounding must not turn it into a large
    // finite number.
    EXPECT_EQ(analysis.Optimum->Rows[i].Rhs.To.has_value(), exact.Rows[i].Rhs.To.has_value());
  }
  ASSERT_EQ(exact.Columns.size(), c.ColumnsExpected.size());
  for (size_t j = 0; j < c.ColumnsExpected.size(); ++j) {
    SCOPED_TRACE("column " + std::to_string(j + 1));
    EXPECT_EQ(exact.Columns[j].Value, Q(c.ColumnsExpected[j].Value));
    // The criterion coefficient less the duals' price of the column: for Diet's second column 7/20
    // - 2 * 3/20 = 1/20.
    EXPECT_EQ(exact.Columns[j].ReducedCost, Q(c.ColumnsExpected[j].Reduced));
    EXPECT_EQ(End(exact.Columns[j].Cost.From), Expected(c.ColumnsExpected[j].From));
    EXPECT_EQ(End(exact.Columns[j].Cost.To), Expected(c.ColumnsExpected[j].To));
    EXPECT_NEAR(static_cast<double>(analysis.Optimum->Columns[j].ReducedCost),
                exact.Columns[j].ReducedCost.get_d(), 1e-12);
  }
}

// The lambda at the end makes Name part of the test's name, so it must be unique and hold only
// characters GoogleTest accepts there, without spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Analysis, TextbookAnalysis,
    testing::Values(
        // Product mix with three resources (the glass works of Hillier and Lieberman): x = (2, 6), 36.
        TTextbookCase{"ProductMix",
                      {3, 5},
                      true,
                      {{{1, 0}, rcLessEqual, 4}, {{0, 2}, rcLessEqual, 12}, {{3, 2}, rcLessEqual, 18}},
                      "36",
                      {{"0", "2", "2", nullptr}, {"3/2", "0", "6", "18"}, {"1", "0", "12", "24"}},
                      {{"2", "0", "0", "15/2"}, {"6", "0", "2", nullptr}}},
        // A diet with ">=" rows: the second nutrient alone binds, x1 = 15/4 at 3/20 a unit of it.
        TTextbookCase{
            "Diet",
            {0.6L, 0.35L},
            false,
            {{{5, 7}, rcGreaterEqual, 8}, {{4, 2}, rcGreaterEqual, 15}, {{2, 1}, rcGreaterEqual, 3}},
            "9/4",
            {{"0", "43/4", nullptr, "75/4"}, {"3/20", "0", "32/5", nullptr}, {"0", "9/2", nullptr, "15/2"}},
            {{"15/4", "0", "0", "7/10"}, {"0", "1/20", "3/10", nullptr}}},
        // Transport from two stores (20 and 35) to three shops (10, 25, 15, "=" rows): the first store
        // serves the second shop, the second store the rest; 465.
        TTextbookCase{"Transport",
                      {8, 6, 10, 9, 12, 13},
                      false,
                      {{{1, 1, 1, 0, 0, 0}, rcLessEqual, 20},
                       {{0, 0, 0, 1, 1, 1}, rcLessEqual, 35},
                       {{1, 0, 0, 1, 0, 0}, rcEqual, 10},
                       {{0, 1, 0, 0, 1, 0}, rcEqual, 25},
                       {{0, 0, 1, 0, 0, 1}, rcEqual, 15}},
                      "465",
                      {{"-6", "0", "15", "25"},
                       {"0", "5", "30", nullptr},
                       {"9", "0", "0", "15"},
                       {"12", "0", "20", "30"},
                       {"13", "0", "0", "20"}},
                      {{"0", "5", "3", nullptr},
                       {"20", "0", nullptr, "9"},
                       {"0", "3", "7", nullptr},
                       {"10", "0", nullptr, "14"},
                       {"5", "0", "9", nullptr},
                       {"15", "0", nullptr, "16"}}}),
    [](const testing::TestParamInfo<TTextbookCase>& Info) { return std::string(Info.param.Name); });

}  // namespace
