#include "dual_tableau.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// max 3x + 2y; x + y <= 4; x + 3y <= 7: the optimum 12 at (4; 0). Variables x, y, s1, s2, then the branch
// row's slack s3.
TExactTask Task() { return TExactTask{{3, 2}, true, {{{1, 1}, rcLessEqual, 4}, {{1, 3}, rcLessEqual, 7}}}; }

}  // namespace

// Below x <= 3 the optimum is 11 at (3; 1), on the basis {x, y, s2} with multipliers (2; 0; 1): the tableau
// gives y A_v - w_v at the slacks, y1 at s1 and y3 at s3, and the bound read from them is 11.
TEST(DualTableau, ItsMultipliersAreTheBasisOwn) {
  const TExactTask task = Task();
  const TExactLinear linear = SolveExactLinear(task, TSolveDeadline{}, {});
  ASSERT_EQ(linear.End, TExactLinear::TEnd::Optimal);
  const TDualTableau root(linear);
  TTableauStore store;
  TDualTableau branched(root, {0, true, 3, {}}, store);
  ASSERT_EQ(branched.Restore(-INFINITY, TSolveDeadline{}), TDualTableau::TEnd::Optimal);
  EXPECT_EQ(branched.Value(), 11);
  const TExtArray reduced = branched.Duals(std::nullopt, TExtArray(5, 0.0L));
  EXPECT_NEAR(static_cast<double>(reduced[2]), 2, 1e-15);
  EXPECT_NEAR(static_cast<double>(reduced[4]), 1, 1e-15);
  // Raised by 1/4 on the basic s2, y2 = 1/4 and so y1 = 2 - 3/4, y3 = 3 - y1 - y2.
  TExtArray raise(5, 0.0L);
  raise[3] = 0.25L;
  const TExtArray raised = branched.Duals(std::nullopt, raise);
  EXPECT_NEAR(static_cast<double>(raised[2]), 1.25, 1e-15);
  EXPECT_NEAR(static_cast<double>(raised[4]), 1.5, 1e-15);

  const TNodeBounds bounds(task);
  const std::optional<TSafeBound> bound =
      bounds.Bound(branched.States(), branched.Branches(), std::nullopt, DualsOf(branched));
  ASSERT_TRUE(bound);
  EXPECT_EQ(bound->Value, 11);
}

// Above x >= 5 the rows hold no point: the dual simplex stops at the branch row's slack, and the tableau's
// row of it gives the multipliers (1; 0; -1) that prove s3 = x - 5 below zero.
TEST(DualTableau, AnEmptyNodeIsProvenFromItsTableau) {
  const TExactTask task = Task();
  const TExactLinear linear = SolveExactLinear(task, TSolveDeadline{}, {});
  const TDualTableau root(linear);
  TTableauStore store;
  TDualTableau branched(root, {0, false, 5, {}}, store);
  ASSERT_EQ(branched.Restore(-INFINITY, TSolveDeadline{}), TDualTableau::TEnd::Infeasible);
  ASSERT_EQ(branched.InfeasibleVariable(), 4u);
  const TExtArray reduced = branched.Duals(4, TExtArray(5, 0.0L));
  EXPECT_NEAR(static_cast<double>(reduced[2]), 1, 1e-15);

  const TNodeBounds bounds(task);
  const std::optional<TSafeBound> proof =
      bounds.Bound(branched.States(), branched.Branches(), 4, DualsOf(branched));
  ASSERT_TRUE(proof);
  EXPECT_EQ(proof->Value, -1);
}
