// Free MPS files: each supported construct solved to its known optimum, and broken files refused with the
// file, the line and what is wrong.

#include <gtest/gtest.h>

#include "ModelSolve.h"
#include "simplex.h"

namespace {

class MpsSolved : public testing::TestWithParam<TSolvedCase> {};

TEST_P(MpsSolved, GivesTheKnownOptimum) { ExpectSolved(SolveMps(GetParam().Text), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Constructs, MpsSolved, testing::ValuesIn(MpsSolvedCases()),
                         [](const testing::TestParamInfo<TSolvedCase>& info) { return info.param.Name; });

class MpsBroken : public testing::TestWithParam<TBrokenCase> {};

TEST_P(MpsBroken, IsRefusedWithTheLineAndTheReason) { ExpectRefused(SolveMps(GetParam().Text), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Files, MpsBroken, testing::ValuesIn(MpsBrokenCases()),
                         [](const testing::TestParamInfo<TBrokenCase>& info) { return info.param.Name; });

}  // namespace
