#include "safe_bound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

TExactTask Task(std::vector<mpq_class> Criterion, std::vector<TExactRow> Rows) {
  return TExactTask{std::move(Criterion), true, std::move(Rows)};
}

// Each choice of Rows variables out of Variables as the basic ones.
std::vector<std::vector<TNodeVariable>> Bases(size_t Variables, size_t Rows) {
  std::vector<std::vector<TNodeVariable>> bases;
  for (unsigned mask = 0; mask < (1u << Variables); ++mask) {
    if (static_cast<size_t>(__builtin_popcount(mask)) != Rows) continue;
    std::vector<TNodeVariable> states(Variables, TNodeVariable::NonBasic);
    for (size_t v = 0; v < Variables; ++v)
      if ((mask >> v & 1u) != 0) states[v] = TNodeVariable::Basic;
    bases.push_back(states);
  }
  return bases;
}

constexpr TNodeVariable B = TNodeVariable::Basic;
constexpr TNodeVariable N = TNodeVariable::NonBasic;

}  // namespace

// max 3x + 2y; x + y <= 4; x + 3y <= 6: the optimum is 12 at (4, 0), 11 at (3, 1) below the branch x <= 3.
TEST(SafeBound, NoBasisBoundsBelowTheOptimumAndTheOptimalOneIsTight) {
  const TNodeBounds bounds(Task({3, 2}, {{{1, 1}, rcLessEqual, 4}, {{1, 3}, rcLessEqual, 6}}));
  int given = 0;
  for (const std::vector<TNodeVariable>& states : Bases(4, 2)) {
    const std::optional<TSafeBound> bound = bounds.Bound(states, {});
    if (!bound) continue;
    ++given;
    EXPECT_GE(bound->Value, 12);
  }
  EXPECT_GE(given, 4);  // dual infeasible bases still bound where every variable has an upper bound
  const std::optional<TSafeBound> optimal = bounds.Bound({B, N, N, B}, {});
  ASSERT_TRUE(optimal);
  EXPECT_LT(optimal->Value, mpq_class(12) + mpq_class(1, 1000000000));

  const std::vector<TBranchRow> branch{{0, true, 3, {}}};
  for (const std::vector<TNodeVariable>& states : Bases(5, 3)) {
    if (const std::optional<TSafeBound> bound = bounds.Bound(states, branch)) {
      EXPECT_GE(bound->Value, 11);
    }
  }
  const std::optional<TSafeBound> branched = bounds.Bound({B, B, N, B, N}, branch);
  ASSERT_TRUE(branched);
  EXPECT_LT(branched->Value, mpq_class(11) + mpq_class(1, 1000000000));
  for (const TNodeVariable state : {B, N})  // a basis that does not fit the rows
    EXPECT_FALSE(bounds.Bound({B, state, N, N, N}, branch));
}

TEST(SafeBound, BranchRowsWithoutAPointAreProvenEmpty) {
  // x >= 5 below x + y <= 4: the branch row's slack x - 5, basic, is at most -1 wherever the rest holds.
  const TNodeBounds bounds(Task({3, 2}, {{{1, 1}, rcLessEqual, 4}, {{1, 3}, rcLessEqual, 6}}));
  const std::optional<TSafeBound> bound = bounds.Bound({B, N, N, B, B}, {{0, false, 5, {}}}, 4);
  ASSERT_TRUE(bound);
  EXPECT_LT(bound->Value, 0);
}

TEST(SafeBound, ABranchOnTwinColumnsIsProvenEmpty) {
  // x = x+ - x- free, 2 x + z = 1, z <= 1/2: the branch x+ - x- >= 1 leaves z <= -1. Its slack (variable 4),
  // basic with x+ and z, is below zero wherever the rows hold, which neither half alone shows.
  const TNodeBounds bounds(
      Task({0, 0, 0}, {{{2, -2, 1}, rcEqual, 1}, {{0, 0, 1}, rcLessEqual, mpq_class(1, 2)}}));
  const std::optional<TSafeBound> bound = bounds.Bound({B, N, B, N, B}, {{0, false, 1, 1}}, 4);
  ASSERT_TRUE(bound);
  EXPECT_LT(bound->Value, 0);
}

TEST(SafeBound, AnUnboundedTaskHasNoBoundFromAnyBasis) {
  // max x + y; x - y <= 1: y and x grow without end together.
  const TNodeBounds bounds(Task({1, 1}, {{{1, -1}, rcLessEqual, 1}}));
  for (const std::vector<TNodeVariable>& states : Bases(3, 1)) EXPECT_FALSE(bounds.Bound(states, {}));
}

// Multipliers read from a node's tableau are checked like any others: the right ones give the optimum
// itself, wrong ones a bound that still holds (or none), never one below the optimum.
TEST(SafeBound, MultipliersFromATableauAreCheckedLikeAnyOthers) {
  // max 3x + 2y; x + y + s1 = 4; x + 3y + s2 = 6; the optimal basis {x, s2}: y1 + y2 = w_x, y2 = w_s2.
  const TNodeBounds bounds(Task({3, 2}, {{{1, 1}, rcLessEqual, 4}, {{1, 3}, rcLessEqual, 6}}));
  const auto reduced = [](long double Y1, long double Y2, const TExtArray& W) {
    return TExtArray{Y1 + Y2 - W[0], Y1 + 3 * Y2 - W[1], Y1 - W[2], Y2 - W[3]};
  };
  const TNodeDuals tableau = [&](std::optional<size_t> Unit, const TExtArray& Raise) {
    TExtArray w{3, 2, 0, 0};
    if (Unit) {
      w.assign(4, 0);
      w[*Unit] = 1;
    }
    const long double y2 = w[3] + Raise[3];
    return reduced(w[0] + Raise[0] - y2, y2, w);
  };
  const std::optional<TSafeBound> optimal = bounds.Bound({B, N, N, B}, {}, std::nullopt, tableau);
  ASSERT_TRUE(optimal);
  EXPECT_EQ(optimal->Value, 12);

  const auto fixed = [&](long double Y1, long double Y2) {
    return [=](std::optional<size_t>, const TExtArray&) { return reduced(Y1, Y2, {3, 2, 0, 0}); };
  };
  // y = (1/2; 100) is read at the slacks and bounds by 4/2 + 600, all its costs being below zero.
  const std::optional<TSafeBound> loose = bounds.Bound({B, N, N, B}, {}, std::nullopt, fixed(0.5L, 100));
  ASSERT_TRUE(loose);
  EXPECT_EQ(loose->Value, 602);
  for (const auto& [y1, y2] : {std::pair{0.0L, 0.0L}, {0.5L, 100.0L}, {-1.0L, 2.0L}, {NAN, 1.0L}}) {
    const TNodeDuals wrong = fixed(y1, y2);
    for (const std::vector<TNodeVariable>& states : Bases(4, 2))
      if (const std::optional<TSafeBound> bound = bounds.Bound(states, {}, std::nullopt, wrong)) {
        EXPECT_GE(bound->Value, 12);
      }
  }
}

// The proof that a branch row leaves no point, from the tableau too: x >= 5 below x + y <= 4, the basis
// {x, s2, s3} and w the branch row's slack s3 alone, whose multipliers are (1; 0; -1).
TEST(SafeBound, EmptyBranchRowsAreProvenFromATableauToo) {
  const TNodeBounds bounds(Task({3, 2}, {{{1, 1}, rcLessEqual, 4}, {{1, 3}, rcLessEqual, 6}}));
  const std::vector<TBranchRow> branch{{0, false, 5, {}}};
  // y A_v - w_v for the columns x, y, s1, s2 and s3 (rows: x + y + s1, x + 3y + s2, x - s3).
  const auto reduced = [](long double Y1, long double Y2, long double Y3) {
    return TExtArray{Y1 + Y2 + Y3, Y1 + 3 * Y2, Y1, Y2, -Y3 - 1};
  };
  const TNodeDuals tableau = [&](std::optional<size_t> Unit, const TExtArray& Raise) {
    EXPECT_EQ(Unit, std::optional<size_t>(4));
    // B^T y = e_s3 + Raise over x, s2, s3: y1 + y2 + y3 = Raise_x, y2 = Raise_s2, -y3 = 1 + Raise_s3.
    const long double y3 = -1 - Raise[4], y2 = Raise[3];
    return reduced(Raise[0] - y2 - y3, y2, y3);
  };
  const std::optional<TSafeBound> empty = bounds.Bound({B, N, N, B, B}, branch, 4, tableau);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->Value, -1);
  // Other multipliers, (2; 0; -1), are read as given: their bound 8 - 5 proves nothing.
  const std::optional<TSafeBound> loose = bounds.Bound(
      {B, N, N, B, B}, branch, 4, [&](std::optional<size_t>, const TExtArray&) { return reduced(2, 0, -1); });
  ASSERT_TRUE(loose);
  EXPECT_EQ(loose->Value, 3);
}
