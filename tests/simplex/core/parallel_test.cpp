// A solve shares its row updates among threads; the answer and the final tableau must not change by a bit.
#include <gtest/gtest.h>

#include "int_simplex.h"
#include "random_tasks.h"
#include "row_pool.h"

namespace {

struct TParallelCase {
  const char* Name;
  TRandomTaskShape Shape;
  bool Integer;
};

std::string ParallelCaseName(const testing::TestParamInfo<TParallelCase>& Info) { return Info.param.Name; }

// A few dozen cuts are plenty to compare; random tasks can need hundreds.
int32_t SolveWithFewCuts(TIntSimplex& S, bool Integer) { return Integer ? S.SolveInteger(40) : S.Solve(); }

class SolveOnThreads : public testing::TestWithParam<TParallelCase> {};

TEST_P(SolveOnThreads, GivesTheSameBitsOnOneTwoAndThreeThreads) {
  const TParallelCase& c = GetParam();
  TRowPool two(2);
  TRowPool three(3);
  for (uint32_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    TIntSimplex single = RandomTask(c.Shape, seed);
    TIntSimplex onTwo = single;
    TIntSimplex onThree = single;
    onTwo.SetRowPool(&two);
    onThree.SetRowPool(&three);
    const TOutcome expected = OutcomeOf(single, SolveWithFewCuts(single, c.Integer));
    EXPECT_GT(expected.Steps, 0);
    ExpectSameBits(expected, OutcomeOf(onTwo, SolveWithFewCuts(onTwo, c.Integer)));
    ExpectSameBits(expected, OutcomeOf(onThree, SolveWithFewCuts(onThree, c.Integer)));
  }
}

INSTANTIATE_TEST_SUITE_P(Tasks, SolveOnThreads,
                         testing::Values(TParallelCase{"DenseLessEqual", {40, 30, 1.0, false, false}, false},
                                         TParallelCase{"DensePhaseOne", {30, 30, 0.9, true, false}, false},
                                         TParallelCase{"SparsePhaseOne", {50, 40, 0.15, true, false}, false},
                                         TParallelCase{"Integer", {12, 10, 0.7, false, true}, true},
                                         TParallelCase{"IntegerPhaseOne", {10, 8, 0.8, true, true}, true}),
                         ParallelCaseName);

// Large enough for Solve to take a pool of its own on a machine with two cores or more.
TEST(SolveOnThreads, LargeTaskWithTheSolvesOwnPoolMatchesOneThread) {
  TIntSimplex automatic = RandomTask({180, 180, 0.9, true, false}, 7);
  TIntSimplex single = automatic;
  TRowPool one(1);
  single.SetRowPool(&one);
  const TOutcome expected = OutcomeOf(single, single.Solve());
  EXPECT_GT(expected.Steps, 180);
  ExpectSameBits(expected, OutcomeOf(automatic, automatic.Solve()));
}

}  // namespace
