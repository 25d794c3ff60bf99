// Mixed tasks, some variables whole and the others not: known optima reached to the bit of their exact
// value, verdicts only from a proof, and branch and bound against a search of every whole choice.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "exact_task.h"
#include "int_simplex.h"
#include "mixed_point.h"
#include "task_builder.h"

namespace {

struct TMixedCase {
  const char* Name;
  TExtArray Criterion;
  bool Maximize;
  std::vector<TTaskRow> Rows;
  std::vector<bool> Marked;
  int32_t Code;
  const char* Value = "0";  // the exact optimum, when Code is srSolved
};

std::string MixedName(const testing::TestParamInfo<TMixedCase>& Info) { return Info.param.Name; }

TIntSimplex MakeMixed(const TMixedCase& Case) {
  TIntSimplex solver = MakeTask<TIntSimplex>(Case.Criterion, Case.Maximize, Case.Rows);
  solver.SetMarked(Case.Marked);
  return solver;
}

// Every row within rounding of the shown numbers, every marked value whole to the bit.
void ExpectPointHolds(const TIntSimplex& Solver, const TMixedCase& Case) {
  const TExtArray x = Solver.GetSolution();
  ASSERT_EQ(x.size(), Case.Criterion.size());
  for (size_t j = 0; j < x.size(); ++j) {
    EXPECT_GE(x[j], 0) << j;
    if (Case.Marked[j]) {
      EXPECT_EQ(x[j], std::round(x[j])) << j;
    }
  }
  for (const TTaskRow& row : Case.Rows) {
    long double sum = 0;
    for (size_t j = 0; j < x.size(); ++j) sum += row.Coefs[j] * x[j];
    const long double slack = 1e-12L * std::max(1.0L, std::fabs(row.B));
    if (row.Sign != rcGreaterEqual) {
      EXPECT_LE(sum, row.B + slack);
    }
    if (row.Sign != rcLessEqual) {
      EXPECT_GE(sum, row.B - slack);
    }
  }
}

class MixedSolve : public testing::TestWithParam<TMixedCase> {};

TEST_P(MixedSolve, ReachesTheKnownVerdict) {
  const TMixedCase& c = GetParam();
  TIntSimplex solver = MakeMixed(c);
  ASSERT_TRUE(solver.IsMixed());
  ASSERT_EQ(solver.SolveInteger(), c.Code);
  if (c.Code == srSolved) {
    EXPECT_EQ(solver.GetCriterionValue(), ToExtended(mpq_class(c.Value)))
        << "the exact optimum, rounded once";
    ExpectPointHolds(solver, c);
  }
  if (c.Code == srNoBasis || c.Code == srUnbounded) {
    EXPECT_NE(solver.GetCertificate().Kind, TCertificateKind::None) << "a verdict comes with its proof";
  }
  if (c.Code == srUnbounded) {
    ASSERT_EQ(solver.GetCertificate().Point.size(), c.Criterion.size());
    const TExtArray& point = solver.GetCertificate().Point;
    for (size_t j = 0; j < c.Marked.size(); ++j) {
      if (c.Marked[j]) {
        EXPECT_EQ(point[j], std::round(point[j])) << j;
      }
    }
  }
}

const std::vector<TMixedCase> kCases{
    // Plants with a setup cost (y) ship any amount (x) to two customers.
    {"FixedChargeTransport",
     {12, 15, 9, 2.5L, 3.1L, 1.7L, 2.2L, 3.3L, 1.4L},
     false,
     {{{0, 0, 0, 1, 0, 1, 0, 1, 0}, rcGreaterEqual, 7.5L},
      {{0, 0, 0, 0, 1, 0, 1, 0, 1}, rcGreaterEqual, 4.25L},
      {{-8, 0, 0, 1, 1, 0, 0, 0, 0}, rcLessEqual, 0},
      {{0, -6, 0, 0, 0, 1, 1, 0, 0}, rcLessEqual, 0},
      {{0, 0, -5, 0, 0, 0, 0, 1, 1}, rcLessEqual, 0},
      {{1, 0, 0, 0, 0, 0, 0, 0, 0}, rcLessEqual, 1},
      {{0, 1, 0, 0, 0, 0, 0, 0, 0}, rcLessEqual, 1},
      {{0, 0, 1, 0, 0, 0, 0, 0, 0}, rcLessEqual, 1}},
     {true, true, true, false, false, false, false, false, false},
     srSolved,
     "457/10"},
    // The continuous part ends on thirds, which no long double holds.
    {"ThirdsLeftOver",
     {1, 2},
     true,
     {{{3, 3}, rcLessEqual, 10}, {{0, 2}, rcLessEqual, 5}},
     {false, true},
     srSolved,
     "16/3"},
    // A criterion over whole variables alone moves in whole steps.
    {"CriterionOnWholeVariables",
     {5, 4, 0},
     true,
     {{{6, 4, 1}, rcLessEqual, 24.5L}, {{1, 2, -1}, rcLessEqual, 6}, {{0, 0, 1}, rcLessEqual, 1.5L}},
     {true, true, false},
     srSolved,
     "20"},
    // Production with setup: making any of a product (x) needs its setup (y), which costs capacity.
    {"ProductionWithSetup",
     {7, 9, -20, -30, 0},
     true,
     {{{1, 1, 3, 4, 0}, rcLessEqual, 14},
      {{1, 0, -10, 0, 0}, rcLessEqual, 0},
      {{0, 1, 0, -10, 0}, rcLessEqual, 0},
      {{0, 0, 1, 0, 0}, rcLessEqual, 1},
      {{0, 0, 0, 1, 0}, rcLessEqual, 1},
      {{1, 1, 0, 0, -1}, rcEqual, 0}},
     {false, false, true, true, false},
     srSolved,
     "60"},
    // Two jobs on one machine, their order a binary with big-M rows; the makespan minimised.
    {"BigMScheduling",
     {0, 0, 0, 1},
     false,
     {{{1, -1, 100, 0}, rcLessEqual, 97.5L},
      {{-1, 1, -100, 0}, rcLessEqual, -2.25L},
      {{1, 0, 0, -1}, rcLessEqual, -2.5L},
      {{0, 1, 0, -1}, rcLessEqual, -2.25L},
      {{0, 0, 1, 0}, rcLessEqual, 1},
      {{1, 0, 0, 0}, rcGreaterEqual, 1}},
     {false, false, true, false},
     srSolved,
     "19/4"},
    // A free whole variable as two columns, x+ and x-: the linear task can raise both halves at once, so
    // branching on either alone goes on without end; the point needs x = 0 and w = 1/2.
    {"FreeWholeVariable",
     {0, 0, 0, 1},
     false,
     {{{2, -2, 1, 1}, rcEqual, 1}, {{0, 0, 1, 0}, rcLessEqual, 0.5L}},
     {true, true, false, false},
     srSolved,
     "1/2"},
    // The rows leave no point even without the marks: proven by the linear task.
    {"InfeasibleRelaxation",
     {1, 1},
     true,
     {{{1, 1}, rcLessEqual, 1}, {{1, 1}, rcGreaterEqual, 2.5L}},
     {true, false},
     srNoBasis},
    // The linear task grows without bound and a point exists.
    {"Unbounded", {1, 1}, true, {{{1, -1}, rcLessEqual, 0.5L}}, {false, true}, srUnbounded},
};

INSTANTIATE_TEST_SUITE_P(Models, MixedSolve, testing::ValuesIn(kCases), MixedName);

// A whole value squeezed between 0.5 and 0.75 leaves no point, but the search's nodes are judged in 80 bits:
// that is no proof, and the answer says only that no point was found.
// 0.5 <= x1 <= 0.75 holds no whole x1: a search that ran to its end proves it (every node it left was shown
// empty by a safe bound); one stopped before its end proves nothing.
TEST(MixedSolve, NoPointIsProvenOnlyByACompleteSearch) {
  TIntegerBudget stopped;
  stopped.Cuts = stopped.Branch = stopped.Exact = std::chrono::milliseconds(0);
  for (const auto& [budget, expected] :
       std::vector<std::pair<TIntegerBudget, int32_t>>{{TIntegerBudget{}, srNoBasis}, {stopped, srCutLimit}}) {
    TIntSimplex solver = MakeTask<TIntSimplex>(
        {1, 1}, true, {{{2, 0}, rcGreaterEqual, 1}, {{2, 0}, rcLessEqual, 1.5L}, {{0, 1}, rcLessEqual, 3}});
    solver.SetMarked({true, false});
    EXPECT_EQ(solver.SolveInteger(budget), expected);
  }
}

TEST(MixedSolve, AllOrNoneMarkedIsNotMixed) {
  TIntSimplex solver = MakeTask<TIntSimplex>({1, 1}, true, {{{1, 1}, rcLessEqual, 1.5L}});
  solver.SetMarked({true, true});
  EXPECT_FALSE(solver.IsMixed());
  solver.SetMarked({false, false});
  EXPECT_FALSE(solver.IsMixed());
  solver.SetMarked({true});  // not one mark per variable
  EXPECT_FALSE(solver.IsMixed());
}

// The best of every whole choice of the marked variables in a box the rows enforce, each completed in
// rationals; nothing when none has a point.
std::optional<mpq_class> Enumerated(const TExactTask& Task, const std::vector<bool>& Marked, int Box) {
  std::vector<mpq_class> point(Task.Criterion.size(), 0);
  std::vector<size_t> marked;
  for (size_t j = 0; j < Marked.size(); ++j)
    if (Marked[j]) marked.push_back(j);
  std::optional<mpq_class> best;
  for (;;) {
    if (const auto completed = CompleteMixedPoint(Task, Marked, point, TSolveDeadline{})) {
      const mpq_class value = *CheckIntegerPoint(Task, *completed, Marked);
      if (!best || (Task.Maximize ? value > *best : value < *best)) best = value;
    }
    size_t k = 0;
    while (k < marked.size() && point[marked[k]] == Box) point[marked[k++]] = 0;
    if (k == marked.size()) return best;
    point[marked[k]] += 1;
  }
}

TEST(MixedSolve, AgreesWithEveryWholeChoiceOnRandomTasks) {
  std::mt19937 random(2024);
  std::uniform_int_distribution<int> coef(-4, 9);
  std::uniform_int_distribution<int> tenths(5, 150);
  constexpr int kBox = 4;
  int solved = 0;
  for (int seed = 0; seed < 60; ++seed) {
    const size_t n = 4;
    const size_t m = 3;
    TExtArray criterion;
    for (size_t j = 0; j < n; ++j) criterion.push_back(coef(random));
    std::vector<TTaskRow> rows;
    for (size_t i = 0; i < m; ++i) {
      TTaskRow row{{}, i == 2 ? rcGreaterEqual : rcLessEqual, tenths(random) / 10.0L};
      for (size_t j = 0; j < n; ++j)
        row.Coefs.push_back(i == 2 ? coef(random) % 3 : std::abs(coef(random)) + 1);
      if (i == 2) row.B = tenths(random) / 40.0L;
      rows.push_back(row);
    }
    // A box that holds every point: each variable at most kBox.
    for (size_t j = 0; j < n; ++j) {
      TTaskRow box{TExtArray(n, 0), rcLessEqual, kBox};
      box.Coefs[j] = 1;
      rows.push_back(box);
    }
    const std::vector<bool> marked{true, false, seed % 2 == 0, false};
    TIntSimplex solver = MakeTask<TIntSimplex>(criterion, seed % 3 != 0, rows);
    solver.SetMarked(marked);
    const std::optional<TExactTask> exact = ExactTask(solver);
    ASSERT_TRUE(exact);
    const std::optional<mpq_class> best = Enumerated(*exact, marked, kBox);
    const int32_t code = solver.SolveInteger();
    if (!best) {
      EXPECT_NE(code, srSolved) << seed;
      continue;
    }
    ASSERT_EQ(code, srSolved) << seed;
    EXPECT_EQ(solver.GetCriterionValue(), ToExtended(*best)) << seed;
    ++solved;
  }
  EXPECT_GT(solved, 20) << "a good share of the random tasks has a point";
}

}  // namespace
