// Gomory mixed-integer cuts: the exact cut of a small tableau worked out by hand, the short form the search
// reads, and on seeded mixed tasks cuts that every whole point keeps and a search that ends where it did
// without them.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "branch_bound.h"
#include "exact_task.h"
#include "gomory_mixed.h"
#include "int_simplex.h"
#include "mixed_point.h"
#include "root_cuts.h"

namespace {

using TRationals = std::vector<mpq_class>;

TExactRow Row(TRationals Coefs, uint8_t Sign, mpq_class B) { return {std::move(Coefs), Sign, std::move(B)}; }

struct THandCase {
  const char* Name;
  std::vector<TExactRow> Rows;
  std::vector<bool> Marked;
  std::vector<TExactRow> Cuts;
};

std::string HandName(const testing::TestParamInfo<THandCase>& Info) { return Info.param.Name; }

class HandCut : public testing::TestWithParam<THandCase> {};

// The basis {x, y} of 2x + y <= 3, y <= 1/2: x = 5/4 - s1/2 + s2/2, y = 1/2 - s2. With y continuous, the
// row of x gives 2 s1 + 2/3 s2 >= 1, that is 3x + 2y <= 4 (times -4/3); with y whole too, s1 is whole and so
// is 2 s2, which gives x + y <= 1 from the row of x and y <= 0 from the row of y, taken first (its
// fraction is a half).
TEST_P(HandCut, MatchesTheCutWorkedOutByHand) {
  const THandCase& c = GetParam();
  const TExactTask task{{1, 1}, true, c.Rows};
  const TMixedCuts found = GomoryMixedCuts(task, c.Marked, {0, 1}, 10);
  EXPECT_EQ(found.Point, (TRationals{mpq_class(5, 4), mpq_class(1, 2)}));
  ASSERT_EQ(found.Cuts.size(), c.Cuts.size());
  for (size_t k = 0; k < c.Cuts.size(); ++k) {
    EXPECT_EQ(found.Cuts[k].Coefs, c.Cuts[k].Coefs) << k;
    EXPECT_EQ(found.Cuts[k].Sign, rcGreaterEqual) << k;
    EXPECT_EQ(found.Cuts[k].B, c.Cuts[k].B) << k;
  }
}

const TExactRow kLimit = Row({2, 1}, rcLessEqual, 3);
const TExactRow kLimitNegated = Row({-2, -1}, rcGreaterEqual, -3);
const TExactRow kHalf = Row({0, 1}, rcLessEqual, mpq_class(1, 2));
const TExactRow kHullCut = Row({-4, mpq_class(-8, 3)}, rcGreaterEqual, mpq_class(-16, 3));

INSTANTIATE_TEST_SUITE_P(
    Tableau, HandCut,
    testing::Values(
        THandCase{"ContinuousY", {kLimit, kHalf}, {true, false}, {kHullCut}},
        // The same row written as ">=": its slack is subtracted, the cut the same.
        THandCase{"GreaterRow", {kLimitNegated, kHalf}, {true, false}, {kHullCut}},
        THandCase{"WholeSlacks",
                  {kLimit, kHalf},
                  {true, true},
                  {Row({0, -2}, rcGreaterEqual, 0),
                   Row({mpq_class(-4, 3), mpq_class(-4, 3)}, rcGreaterEqual, mpq_class(-4, 3))}}),
    HandName);

struct TShortCase {
  const char* Name;
  TExactRow Cut;
  std::optional<TExactRow> Short;
};

TEST(ShortCut, SmallWholeNumbersOrDropped) {
  const TRationals point{mpq_class(5, 4), mpq_class(1, 2)};
  const std::vector<TShortCase> cases{
      // Times 3/4: small whole numbers, the cut unchanged.
      {"Whole", kHullCut, Row({-3, -2}, rcGreaterEqual, -4)},
      {"WholeScaledDown", Row({-300, -200}, rcGreaterEqual, -400), Row({-3, -2}, rcGreaterEqual, -4)},
      // -1000000 x - 1234567 y >= -1000000 scaled to a largest coefficient of 100: -81.00006 rounds up
      // to -81 on the left, down to -82 on the right.
      {"Rounded", Row({-1, mpq_class(-1234567, 1000000)}, rcGreaterEqual, -1),
       Row({-81, -100}, rcGreaterEqual, -82)},
      {"SmallEntryRoundsToZero", Row({-1, mpq_class(-1, 100'000)}, rcGreaterEqual, -1),
       Row({-100, 0}, rcGreaterEqual, -100)},
      {"NotCutting", Row({300, 200}, rcGreaterEqual, mpq_class(1, 3)), std::nullopt},
      // Cut off by 1/202, which the rounding loses.
      {"RoundingLosesTheCut", Row({-1, mpq_class(-1, 101)}, rcGreaterEqual, mpq_class(-5, 4)), std::nullopt},
      {"BarelyCutting", Row({-1, 0}, rcGreaterEqual, mpq_class(-5, 4) + mpq_class(1, 1'000'000'000)),
       std::nullopt},
  };
  for (const TShortCase& c : cases) {
    const std::optional<TExactRow> found = ShortCut(c.Cut, point);
    ASSERT_EQ(found.has_value(), c.Short.has_value()) << c.Name;
    if (!found) continue;
    EXPECT_EQ(found->Coefs, c.Short->Coefs) << c.Name;
    EXPECT_EQ(found->B, c.Short->B) << c.Name;
  }
}

constexpr int kBox = 3;

// A mixed task with a box of kBox on every variable: criterion and rows drawn from Random.
TIntSimplex RandomMixedTask(std::mt19937& Random, size_t Variables, const std::vector<bool>& Marked) {
  std::uniform_int_distribution<int> coef(-3, 9);
  std::uniform_int_distribution<int> tenths(20, 200);
  TExtArray criterion;
  for (size_t j = 0; j < Variables; ++j) criterion.push_back(coef(Random));
  TIntSimplex solver(criterion, Random() % 3 != 0);
  for (size_t i = 0; i < 4; ++i) {
    TExtArray coefs;
    for (size_t j = 0; j < Variables; ++j) coefs.push_back(i == 3 ? coef(Random) % 4 : std::abs(coef(Random)) + 1);
    if (i == 3) {
      solver.AddConstrain(coefs, rcGreaterEqual, tenths(Random) / 40.0L);
    } else {
      solver.AddConstrain(coefs, rcLessEqual, tenths(Random) / 10.0L);
    }
  }
  for (size_t j = 0; j < Variables; ++j) {
    TExtArray box(Variables, 0);
    box[j] = 1;
    solver.AddConstrain(box, rcLessEqual, kBox);
  }
  solver.SetMarked(Marked);
  return solver;
}

// Whether every point of Task whose Marked values are whole meets Cut: for each whole choice of the
// marked values in the box, the least left-hand side the other variables can reach, solved in rationals.
bool HoldsAtEveryWholePoint(const TExactTask& Task, const std::vector<bool>& Marked, const TExactRow& Cut) {
  TExactTask least = Task;
  least.Criterion = Cut.Coefs;
  least.Maximize = false;
  std::vector<mpq_class> choice(Task.Criterion.size(), 0);
  for (;;) {
    if (const auto completed = CompleteMixedPoint(least, Marked, choice, TSolveDeadline{}))
      if (*CheckIntegerPoint(least, *completed, Marked) < Cut.B) return false;
    size_t k = 0;
    while (k < choice.size() && (!Marked[k] || choice[k] == kBox)) {
      if (Marked[k]) choice[k] = 0;
      ++k;
    }
    if (k == choice.size()) return true;
    choice[k] += 1;
  }
}

TEST(RootCuts, HoldAtWholePointsAndKeepTheOptimum) {
  std::mt19937 random(77);
  constexpr size_t kVariables = 5;
  size_t cuts = 0;
  int solved = 0;
  for (int seed = 0; seed < 40; ++seed) {
    std::vector<bool> marked(kVariables);
    for (size_t j = 0; j < kVariables; ++j) marked[j] = j == 0 || random() % 2 == 0;
    marked[kVariables - 1] = false;
    const TIntSimplex solver = RandomMixedTask(random, kVariables, marked);
    const std::optional<TExactTask> task = ExactTask(solver);
    ASSERT_TRUE(task);
    TSimplex linear = solver;
    if (linear.Solve() != srSolved) continue;
    const std::vector<int32_t> basis32 = linear.GetBasis();
    const std::vector<int> basis(basis32.begin(), basis32.end());
    // Every round's cuts kept, however little they move the bound.
    const TRootCuts root = CutRoot(*task, marked, basis, linear.GetCriterionValue(), TSolveDeadline{}, 0);
    ASSERT_EQ(root.Task.Rows.size(), task->Rows.size() + root.Cuts) << seed;
    cuts += root.Cuts;
    for (size_t i = task->Rows.size(); i < root.Task.Rows.size(); ++i)
      EXPECT_TRUE(HoldsAtEveryWholePoint(*task, marked, root.Task.Rows[i])) << seed << " cut " << i;

    const TBranchResult plain = BranchAndBound(*task, TSolveDeadline{}, basis, marked);
    const TBranchResult cut = BranchAndBound(root.Task, TSolveDeadline{}, root.Basis, marked);
    // Told which rows are cuts, the search completes its points without them.
    const TBranchResult told = BranchAndBound(root.Task, TSolveDeadline{}, root.Basis, marked, {}, root.Cuts);
    // A search that cannot prove its own answer in 80 bits has nothing to compare.
    if (!plain.Complete) continue;
    for (const TBranchResult* result : {&cut, &told}) {
      ASSERT_TRUE(result->Complete) << seed;
      ASSERT_EQ(plain.Point.has_value(), result->Point.has_value()) << seed;
      if (plain.Point) {
        EXPECT_EQ(plain.Value, result->Value) << seed;
      }
    }
    if (!plain.Point) continue;
    ++solved;
  }
  EXPECT_GT(solved, 20);
  EXPECT_GT(cuts, size_t{20}) << "the rounds add cuts on these tasks";
}

}  // namespace
