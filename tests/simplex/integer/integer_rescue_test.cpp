#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "branch_bound.h"
#include "exact_gomory.h"
#include "exact_linear.h"
#include "exact_task.h"
#include "int_simplex.h"

namespace {

// A task with every number in tenths, so that the brute force below needs only whole arithmetic.
struct TTenthsRow {
  std::vector<int64_t> Coefs;
  uint8_t Sign;
  int64_t B;
};

struct TTenthsTask {
  const char* Name;
  std::vector<int64_t> Criterion;
  bool Maximize;
  std::vector<TTenthsRow> Rows;
  int64_t Box;  // every variable of a whole point that meets the rows is at most this
};

// As the grid reader gives a typed decimal: the nearest long double.
long double Tenths(int64_t Value) { return static_cast<long double>(Value) / 10; }

mpq_class Ratio(const mpz_class& Numerator, const mpz_class& Denominator) {
  mpq_class ratio(Numerator, Denominator);
  ratio.canonicalize();
  return ratio;
}

mpq_class ExactTenths(int64_t Value) { return Ratio(Value, 10); }

TIntSimplex MakeTask(const TTenthsTask& Task) {
  TExtArray criterion;
  for (const int64_t c : Task.Criterion) criterion.push_back(Tenths(c));
  TIntSimplex simplex(criterion, Task.Maximize);
  for (const TTenthsRow& row : Task.Rows) {
    TExtArray coefs;
    for (const int64_t a : row.Coefs) coefs.push_back(Tenths(a));
    simplex.AddConstrain(coefs, row.Sign, Tenths(row.B));
  }
  return simplex;
}

// The optimum in tenths over every whole point of the box, or nothing when no point meets the rows.
std::optional<int64_t> BruteForce(const TTenthsTask& Task) {
  const size_t n = Task.Criterion.size();
  std::vector<int64_t> x(n, 0);
  std::optional<int64_t> best;
  const std::function<void(size_t)> visit = [&](size_t j) {
    if (j == n) {
      for (const TTenthsRow& row : Task.Rows) {
        int64_t lhs = 0;
        for (size_t k = 0; k < n; ++k) lhs += row.Coefs[k] * x[k];
        if ((row.Sign == rcEqual && lhs != row.B) || (row.Sign == rcLessEqual && lhs > row.B) ||
            (row.Sign == rcGreaterEqual && lhs < row.B))
          return;
      }
      int64_t value = 0;
      for (size_t k = 0; k < n; ++k) value += Task.Criterion[k] * x[k];
      if (!best || (Task.Maximize ? value > *best : value < *best)) best = value;
      return;
    }
    for (x[j] = 0; x[j] <= Task.Box; ++x[j]) visit(j + 1);
  };
  visit(0);
  return best;
}

const TTenthsTask kTasks[] = {
    // 3 (x1 - x2) between -5 and -4: the linear task is feasible, no whole point is. The cuts alone end on
    // their limit.
    {"CommonFactorInfeasible",
     {10, 10},
     true,
     {{{30, -30}, rcGreaterEqual, -50}, {{30, -30}, rcLessEqual, -40}, {{10, 10}, rcLessEqual, 100}},
     10},
    // Decimal rows: cuts from the rows as typed once ended at 242, a whole feasible point but not the
    // optimum.
    {"DecimalRows",
     {170, 230, 300, 250, 60},
     true,
     {{{15, 66, 67, 0, 59}, rcLessEqual, 483}, {{82, 55, 70, 65, 0}, rcLessEqual, 545}},
     9},
    // The 80-bit cuts end on their limit; the exact stages find the optimum 59.
    {"CutsEndOnTheLimit",
     {60, 10, 60, 30, -20},
     true,
     {{{-30, -10, 50, -30, 70}, rcEqual, 80},
      {{91, 83, 42, 34, 84}, rcLessEqual, 820},
      {{11, 14, 15, 11, 19}, rcLessEqual, 174}},
     15},
    {"MinimisedWithEquality",
     {30, 20, 40},
     false,
     {{{20, 30, 10}, rcEqual, 130}, {{10, -10, 0}, rcLessEqual, 15}},
     13},
    {"WorkedExampleThreeCuts",
     {50, 80},
     true,
     {{{10, 10}, rcLessEqual, 60}, {{50, 90}, rcLessEqual, 450}},
     9},
    // An equality row of a knapsack: most roundings of the linear optimum break it, so the search has to
    // branch, prune on the criterion's whole steps and fix columns by their reduced costs.
    {"EqualityKnapsack",
     {70, 90, 40, 60, 50, 80},
     true,
     {{{30, 50, 20, 40, 60, 70}, rcEqual, 230}, {{10, 10, 10, 10, 10, 10}, rcLessEqual, 60}},
     6},
};

class IntegerRescue : public testing::TestWithParam<TTenthsTask> {};

TEST_P(IntegerRescue, ReachesTheOptimumOfTheBruteForce) {
  const TTenthsTask& task = GetParam();
  const std::optional<int64_t> best = BruteForce(task);
  TIntSimplex simplex = MakeTask(task);
  const int32_t code = simplex.SolveInteger();
  if (!best) {
    EXPECT_EQ(code, srNoBasis);
    return;
  }
  ASSERT_EQ(code, srSolved);
  EXPECT_EQ(simplex.GetCriterionValue(), Tenths(*best));
  // The point shown is whole and checked against the task as typed.
  const std::optional<TExactTask> exact = ExactTask(simplex);
  ASSERT_TRUE(exact);
  std::vector<mpq_class> point;
  for (const long double x : simplex.GetSolution()) {
    ASSERT_EQ(x, std::floor(x));
    point.emplace_back(mpz_class(std::to_string(static_cast<int64_t>(x))));
  }
  const std::optional<mpq_class> value = CheckIntegerPoint(*exact, point);
  ASSERT_TRUE(value);
  EXPECT_EQ(*value, ExactTenths(*best));
}

TEST_P(IntegerRescue, ExactGomoryAloneAgrees) {
  const TTenthsTask& task = GetParam();
  const std::optional<int64_t> best = BruteForce(task);
  const TIntSimplex root = MakeTask(task);
  const TExactTask exact = *ExactTask(root);
  // From the slacks and from the 80-bit solve's basis alike.
  for (const std::vector<int>& basis : {std::vector<int>{}, LinearBasis(root)}) {
    const TExactResult result = SolveExactGomory(WholeTask(exact), TSolveDeadline{}, basis);
    if (!best) {
      EXPECT_EQ(result.Outcome, TExactOutcome::NoSolution);
      continue;
    }
    ASSERT_EQ(result.Outcome, TExactOutcome::Solved);
    EXPECT_EQ(CheckIntegerPoint(exact, result.Point), ExactTenths(*best));
  }
}

TEST_P(IntegerRescue, BranchAndBoundAloneAgrees) {
  const TTenthsTask& task = GetParam();
  const std::optional<int64_t> best = BruteForce(task);
  const TIntSimplex root = MakeTask(task);
  for (const std::vector<int>& basis : {std::vector<int>{}, LinearBasis(root)}) {
    const TBranchResult result = BranchAndBound(*ExactTask(root), TSolveDeadline{}, basis);
    EXPECT_TRUE(result.Complete);
    ASSERT_EQ(result.Point.has_value(), best.has_value());
    if (!best) continue;
    EXPECT_EQ(result.Value, ExactTenths(*best));
  }
}

INSTANTIATE_TEST_SUITE_P(Tasks, IntegerRescue, testing::ValuesIn(kTasks),
                         [](const testing::TestParamInfo<TTenthsTask>& info) { return info.param.Name; });

TEST(IntegerRescue, TheCutsAloneEndOnTheLimitWhereTheRescueSolves) {
  const TTenthsTask& task = *std::find_if(std::begin(kTasks), std::end(kTasks), [](const TTenthsTask& t) {
    return std::string(t.Name) == "CutsEndOnTheLimit";
  });
  TIntSimplex cutsAlone = MakeTask(task);
  EXPECT_EQ(cutsAlone.SolveInteger(500), srCutLimit);
}

TEST(IntegerRescue, SpentBudgetsWithoutAPointEndOnTheCutLimit) {
  // The linear optimum (1.5; 0) is fractional, and every stage finds its deadline already passed.
  TIntSimplex simplex({1, 1}, true);
  simplex.AddConstrain({2, 2}, rcLessEqual, 3);
  TIntegerBudget budget;
  budget.Deadline = TSolveDeadline(TSolveDeadline::TClock::now());
  EXPECT_EQ(simplex.SolveInteger(budget), srCutLimit);
}

// What keeps branch and bound from proving: its time, a node it cannot judge in 80 bits (a whole value
// beyond 2^62), a point whole in 80 bits that the exact check refuses (1 + 1e-15 rounds to 1).
TEST(BranchAndBound, SaysWhatKeptItFromProving) {
  struct TCase {
    const char* Name;
    TExtArray Criterion;
    std::vector<std::pair<uint8_t, long double>> Bounds;  // on x1
    bool PassedDeadline;
    TNotProven Expected;
  };
  const TCase cases[] = {
      {"Time", {1}, {{rcLessEqual, 1.5L}}, true, TNotProven::Time},
      {"NodeFailed", {1}, {{rcLessEqual, 0x1p63L}}, false, TNotProven::NodeFailed},
      {"PointRefused",
       {-1},
       {{rcGreaterEqual, 1.000000000000001L}, {rcLessEqual, 3}},
       false,
       TNotProven::PointRefused},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TIntSimplex simplex(c.Criterion, true);
    for (const auto& [sign, bound] : c.Bounds) simplex.AddConstrain({1}, sign, bound);
    const TSolveDeadline deadline =
        c.PassedDeadline ? TSolveDeadline(TSolveDeadline::TClock::now()) : TSolveDeadline{};
    const TBranchResult result = BranchAndBound(*ExactTask(simplex), deadline);
    EXPECT_FALSE(result.Complete);
    EXPECT_EQ(result.NotProven, c.Expected);
  }
}

TEST(ExactTask, RowsBeyondTheTaskVariablesKeepTheCutsAlone) {
  TIntSimplex simplex({1}, true);
  simplex.AddConstrain({1, 1}, rcLessEqual, 3);
  ASSERT_FALSE(ExactTask(simplex));
  EXPECT_EQ(simplex.SolveInteger(), srSolved);
}

}  // namespace
