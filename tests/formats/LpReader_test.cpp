// CPLEX LP files: each supported construct solved to its known optimum, and broken files refused with the
// file, the line and what is wrong.

#include <gtest/gtest.h>

#include "ModelSolve.h"
#include "simplex.h"

namespace {

class LpSolved : public testing::TestWithParam<TSolvedCase> {};

TEST_P(LpSolved, GivesTheKnownOptimum) { ExpectSolved(SolveLp(GetParam().Text), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Constructs, LpSolved, testing::ValuesIn(LpSolvedCases()),
                         [](const testing::TestParamInfo<TSolvedCase>& info) { return info.param.Name; });

TEST(LpReader, ReportsNoSolutionAsTheSolverDoes) {
  EXPECT_EQ(SolveLp("Maximize\n obj: x\nSubject To\n c: x >= 1\nEnd\n").Code, srUnbounded);
  EXPECT_EQ(SolveLp("Maximize\n obj: x\nSubject To\n c: x <= 1\nBounds\n x >= 2\nEnd\n").Code, srNoBasis);
  EXPECT_EQ(SolveLp("Maximize\n obj: x\nSubject To\n c: 5 <= x <= 1\nEnd\n").Code, srNoBasis);
  // A right-hand side of 1e20 or more is no limit at all.
  EXPECT_EQ(SolveLp("Maximize\n obj: x\nSubject To\n c: x <= 1e25\nEnd\n").Code, srUnbounded);
  EXPECT_EQ(SolveLp("Maximize\n obj: x\nSubject To\n c: x - 1e25 <= 1\nEnd\n").Code, srUnbounded);
}

class LpBroken : public testing::TestWithParam<TBrokenCase> {};

TEST_P(LpBroken, IsRefusedWithTheLineAndTheReason) { ExpectRefused(SolveLp(GetParam().Text), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Files, LpBroken, testing::ValuesIn(LpBrokenCases()),
                         [](const testing::TestParamInfo<TBrokenCase>& info) { return info.param.Name; });

}  // namespace
