// CPLEX LP files: each supported construct solved to its known optimum, and broken files refused with the
// file, the line and what is wrong.

#include <gtest/gtest.h>

#include "ModelSolve.h"
#include "simplex.h"

namespace {

class LpSolved : public testing::TestWithParam<TSolvedCase> {};

TEST_P(LpSolved, GivesTheKnownOptimum) { ExpectSolved(SolveLp(GetParam().Text), GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Constructs, LpSolved,
    testing::Values(
        TSolvedCase{"Plain",
                    "\\ the worked task\nMaximize\n obj: 3 x1 + 5 x2\nSubject To\n c1: x1 <= 4\n"
                    " c2: 2 x2 <= 12\n c3: 3 x1 + 2 x2 <= 18\nEnd\n",
                    36,
                    {2, 6}},
        TSolvedCase{"KeywordsRelationsComments",
                    "MINIMIZE \\ cost\n cost: 2 x + 3y\nst\n \\* a block\n comment *\\ a: x + y => 4\n"
                    " b: x - y =< 2\n c: x + 0 y = 3\nend\n",
                    9,
                    {3, 1}},
        TSolvedCase{"BoundsShiftUpperOnlyFixed",
                    "Maximize\n obj: - 2 x - y + z + 0 w\nSubject To\n r1: x + y >= -5\n r2: z - w <= 3\n"
                    "Bounds\n x >= -2\n -inf <= y <= 1\n -4 <= z <= 10\n w = 2\nEnd\n",
                    12,
                    {-2, -3, 5, 2}},
        TSolvedCase{"FreeVariableSplit",
                    "Minimize\n obj: x\nSubject To\n c: x - y >= -3\n d: y <= 1\nBounds\n x free\nEnd\n",
                    -3,
                    {-3, 0}},
        TSolvedCase{
            "UpperBoundBelowShift",
            "Maximize\n obj: x + y\nSubject To\n c: x + y <= 100\nBounds\n -1.5 <= x <= 2.5\n y <= 3\nEnd\n",
            5.5,
            {2.5, 3}},
        TSolvedCase{"RangesConstantsRepeatedTerms",
                    "Maximize\n obj: 2 x + y + 3 - 1\nSubject To\n r: -2 <= x + y <= 4\n"
                    " s: 3 >= x - y + x >= -1\n t: x + 5 >= 1\nEnd\n",
                    25.0L / 3,
                    {7.0L / 3, 5.0L / 3}},
        TSolvedCase{"Generals",
                    "Maximize\n obj: x + y\nSubject To\n c1: 2 x + 2 y <= 7\nGenerals\n x y\nEnd\n",
                    3,
                    {}},
        TSolvedCase{
            "Binaries",
            "Maximize\n obj: 5 a + 4 b + 3 c\nSubject To\n w: 2 a + 3 b + c <= 4\nBinary\n a b c\nEnd\n",
            8,
            {1, 0, 1}},
        TSolvedCase{
            "IntegerBoundsRoundedInwards",
            "Minimize\n obj: x\nSubject To\n c: x <= 10\nBounds\n 0.5 <= x <= 2.7\nGeneral\n x\nEnd\n",
            1,
            {1}},
        // The slack of x + y <= 3.5 would not be whole, and the cuts would cut off the optimum.
        TSolvedCase{"WholeRowsRoundedTowardsTheSum",
                    "Maximize\n obj: x + 2.5 y\nSubject To\n c: x + y <= 3.5\n d: x - y >= -4.5\nGeneral\n x "
                    "y\nEnd\n",
                    7.5,
                    {0, 3}},
        TSolvedCase{"NoConstraints", "Maximize\n obj: - x\nBounds\n x >= 1.5\nEnd\n", -1.5, {1.5}}),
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
        TBrokenCase{"InfiniteRightHandSide", "Maximize\n obj: x\nSubject To\n c: x >= inf\nEnd\n",
                    "task.lp:4: бесконечная правая часть в ограничении 'c'"},
        TBrokenCase{"StrayCharacter", "Maximize\n obj: x\nSubject To\n c: x <= 1 ^ 2\nEnd\n",
                    "task.lp:4: не поддерживается: квадратичные члены"},
        TBrokenCase{"UnknownSymbol", "Maximize\n obj: x\nSubject To\n c: x \x01 <= 1\nEnd\n",
                    "task.lp:4: неожиданный символ '\x01'"}),
    [](const testing::TestParamInfo<TBrokenCase>& info) { return info.param.Name; });

}  // namespace
