#include "answer_check.h"

#include <gtest/gtest.h>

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

}  // namespace
