#include "answer_check.h"

#include <gtest/gtest.h>

#include "task_builder.h"

namespace {

struct TCheckCase {
  const char* Name;
  TExtArray Point;
  long double Value;
  bool Holds;
};

// max 3 x1 + 5 x2 with x1 <= 4, 2 x2 = 12, 3 x1 + 2 x2 >= 18e9 / 1e9; optimum (2; 6), value 36.
const TExtArray kCriterion = {3, 5};
const std::vector<TTaskRow> kRows = {
    {{1, 0}, rcLessEqual, 4}, {{0, 2}, rcEqual, 12}, {{3e9L, 2e9L}, rcGreaterEqual, 18e9L}};

class AnswerCheck : public testing::TestWithParam<TCheckCase> {};

TEST_P(AnswerCheck, JudgesEachRowByItsOwnSize) {
  const TCheckCase& c = GetParam();
  EXPECT_EQ(AnswerHolds(kCriterion, kRows, c.Point, c.Value), c.Holds);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnswerCheck,
    testing::Values(TCheckCase{"Optimum", {2, 6}, 36, true},
                    // 1e-9 relative to 1.8e10 is 18: a miss of 1 in the large row is within it.
                    TCheckCase{"LargeRowMissedByRounding", {2 - 1e-10L, 6}, 36 - 3e-10L, true},
                    TCheckCase{"LargeRowMissedByMore", {2 - 1e-8L, 6}, 36 - 3e-8L, false},
                    TCheckCase{"EqualityMissed", {2, 6 + 1e-7L}, 36 + 5e-7L, false},
                    TCheckCase{"BoundBroken", {4.5L, 6}, 43.5L, false},
                    TCheckCase{"NegativeVariable", {2, -1e-3L}, 6 - 5e-3L, false},
                    TCheckCase{"ValueNotThePoints", {2, 6}, 36.001L, false}),
    [](const testing::TestParamInfo<TCheckCase>& info) { return info.param.Name; });

// A solved tableau that has drifted from the task (here by a row multiplied by a little more than 1) is
// refused, and solving on from its basis with rows fresh from the task gives the optimum again.
class TDriftedSimplex : public TSimplex {
 public:
  using TSimplex::CheckedAnswer;
  using TSimplex::TSimplex;
};

TEST(CheckedAnswer, RecoversFromADriftedTableau) {
  TDriftedSimplex s({2, 3}, false);
  for (const TTaskRow& row : std::vector<TTaskRow>{
           {{1, 1}, rcGreaterEqual, 4}, {{1, 3}, rcGreaterEqual, 6}, {{1, 0}, rcLessEqual, 5}})
    s.AddConstrain(row.Coefs, row.Sign, row.B);
  ASSERT_EQ(s.Solve(), srSolved);
  const int32_t x1Row = s.FindBasisRow(0);
  ASSERT_GE(x1Row, 0);
  s.MulRow(x1Row, 1 + 1e-6L);
  EXPECT_FALSE(AnswerHolds(s.GetTaskCriterion(), s.GetTaskRows(), s.GetSolution(), s.GetCriterionValue()));
  ASSERT_EQ(s.CheckedAnswer(), srSolved);
  EXPECT_NEAR(s.GetCriterionValue(), 9, 1e-15L);
  EXPECT_NEAR(s.GetSolution()[0], 3, 1e-15L);
  EXPECT_NEAR(s.GetSolution()[1], 1, 1e-15L);
}

}  // namespace
