// CPLEX LP files: each supported construct solved to its known optimum, and broken files refused with the
// file, the line and what is wrong.

#include <gtest/gtest.h>

#include "ModelSolve.h"
#include "simplex.h"

namespace {

class LpSolved : public testing::TestWithParam<TSolvedCase> {};

TEST_P(LpSolved, GivesTheKnownOptimum) { ExpectSolved(SolveLp(GetParam().Text), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Constructs, LpSolved, testing::ValuesIn(LpCorpus()),
                         [](const testing::TestParamInfo<TSolvedCase>& info) { return info.param.Name; });

TEST(LpReader, ReportsNoSolutionAsTheSolverDoes) {
  EXPECT_EQ(SolveLp("Maximize\n obj: x\nSubject To\n c: x >= 1\nEnd\n").Code, srUnbounded);
  EXPECT_EQ(SolveLp("Maximize\n obj: x\nSubject To\n c: x <= 1\nBounds\n x >= 2\nEnd\n").Code, srNoBasis);
}

class LpBroken : public testing::TestWithParam<TBrokenCase> {};

TEST_P(LpBroken, IsRefusedWithTheLineAndTheReason) { ExpectRefused(SolveLp(GetParam().Text), GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Files, LpBroken,
    testing::Values(
        TBrokenCase{"NoCriterionSection", "Subject To\n c: x <= 1\nEnd\n",
                    "task.lp:1: ожидался раздел Maximize или Minimize в начале файла"},
        TBrokenCase{"Quadratic", "Maximize\n obj: x + [ x ^ 2 ] / 2\nEnd\n",
                    "task.lp:2: не поддерживается: квадратичные члены"},
        TBrokenCase{"Sos", "Maximize\n obj: x + y\nSubject To\n c: x + y <= 1\nSOS\n s1: S1:: x:1 y:2\nEnd\n",
                    "task.lp:5: не поддерживается: ограничения SOS (раздел SOS)"},
        TBrokenCase{"SemiContinuous", "Maximize\n obj: x\nSubject To\n c: x <= 1\nSemi-Continuous\n x\nEnd\n",
                    "task.lp:5: не поддерживается: полунепрерывные переменные (раздел Semi-Continuous)"},
        TBrokenCase{"BadNumber", "Maximize\n obj: 3.4.5 x\nEnd\n", "task.lp:2: неверное число '3.4.5'"},
        TBrokenCase{"NumberOutOfRange", "Maximize\n obj: x\nSubject To\n c: x <= 1e5000\nEnd\n",
                    "task.lp:4: неверное число '1e5000'"},
        TBrokenCase{"MissingSign", "Maximize\n obj: x\nSubject To\n c: x + y 4\nEnd\n",
                    "task.lp:4: ожидалось '+' или '-' между членами, а не '4'"},
        TBrokenCase{"MissingRightHandSide", "Maximize\n obj: x\nSubject To\n c: x + y <=\nEnd\n",
                    "task.lp:5: ожидалось число, а не 'End'"},
        TBrokenCase{"EmptyConstraint", "Maximize\n obj: x\nSubject To\n c: <= 4\nEnd\n",
                    "task.lp:4: ожидалось выражение ограничения, а не '<='"},
        TBrokenCase{"DuplicateRowName", "Maximize\n obj: x + y\nSubject To\n c: x <= 1\n c: y <= 2\nEnd\n",
                    "task.lp:5: повторное имя строки 'c'"},
        TBrokenCase{"RelationInCriterion", "Maximize\n obj: x <= 3\nEnd\n",
                    "task.lp:2: в цели не может быть знака отношения"},
        TBrokenCase{"SecondCriterion", "Maximize\n obj: x\nMinimize\n obj2: x\nEnd\n",
                    "task.lp:3: второй раздел цели 'Minimize'"},
        TBrokenCase{"MixedRange", "Maximize\n obj: x\nSubject To\n c: 1 <= x >= 0\nEnd\n",
                    "task.lp:4: в двустороннем ограничении 'c' нужны два знака <= или два знака >="},
        TBrokenCase{"CriterionOverflow", "Maximize\n obj: 1e4932 x + 1e4932 x\nEnd\n",
                    "task.lp: переполнение при замене границ переменных"},
        TBrokenCase{"InfiniteRightHandSide", "Maximize\n obj: x\nSubject To\n c: x >= inf\nEnd\n",
                    "task.lp:4: бесконечная правая часть в ограничении 'c'"},
        TBrokenCase{"StrayCharacter", "Maximize\n obj: x\nSubject To\n c: x <= 1 ^ 2\nEnd\n",
                    "task.lp:4: не поддерживается: квадратичные члены"},
        TBrokenCase{"UnknownSymbol", "Maximize\n obj: x\nSubject To\n c: x \x01 <= 1\nEnd\n",
                    "task.lp:4: неожиданный символ '\x01'"}),
    [](const testing::TestParamInfo<TBrokenCase>& info) { return info.param.Name; });

}  // namespace
