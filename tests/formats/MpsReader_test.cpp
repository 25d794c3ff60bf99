// Free MPS files: each supported construct solved to its known optimum, and broken files refused with the
// file, the line and what is wrong.

#include <gtest/gtest.h>

#include "ModelSolve.h"
#include "simplex.h"

namespace {

class MpsSolved : public testing::TestWithParam<TSolvedCase> {};

TEST_P(MpsSolved, GivesTheKnownOptimum) { ExpectSolved(SolveMps(GetParam().Text), GetParam()); }

constexpr const char* kKnapsack =
    "NAME knap\nOBJSENSE MAX\nROWS\n N v\n L w\nCOLUMNS\n MARKER 'MARKER' 'INTORG'\n a v 5 w 2\n b v 4 w 3\n"
    " c v 3 w 1\n MARKER 'MARKER' 'INTEND'\nRHS\n RHS w 4\n";

std::string Knapsack(const std::string& bounds) { return kKnapsack + bounds + "ENDATA\n"; }

const std::string kKnapsackPlain = Knapsack("");
const std::string kKnapsackUpper = Knapsack("BOUNDS\n UP BND c 3\n");
const std::string kKnapsackLowerOnly = Knapsack("BOUNDS\n LI BND c 1\n");

INSTANTIATE_TEST_SUITE_P(
    Constructs, MpsSolved,
    testing::Values(
        TSolvedCase{"Plain",
                    "* the worked task\nNAME worked\nOBJSENSE\n    MAX\nROWS\n N obj\n L c1\n L c2\n L c3\n"
                    "COLUMNS\n x1 obj 3 c1 1\n x1 c3 3\n x2 obj 5 c2 2\n x2 c3 2\nRHS\n RHS1 c1 4 c2 12\n"
                    " RHS1 c3 18\nENDATA\n",
                    36,
                    {2, 6}},
        TSolvedCase{
            "RangesOfEachRowType",
            "NAME ranges\nROWS\n N cost\n E e1\n L l1\n G g1\nCOLUMNS\n x cost 1 e1 1\n x l1 1\n"
            " y cost 1 e1 1\n y g1 1\nRHS\n e1 2 l1 5\n g1 1\nRANGES\n RNG e1 3 l1 4\n RNG g1 2\nENDATA\n",
            2,
            {1, 1}},
        TSolvedCase{"PositiveEqualRangeWidensUp",
                    "NAME r\nOBJSENSE\n MAX\nROWS\n N cost\n E e1\nCOLUMNS\n x cost 1 e1 1\n y cost 1 e1 1\n"
                    "RHS\n RHS e1 2\nRANGES\n RNG e1 3\nENDATA\n",
                    5,
                    {}},
        TSolvedCase{"NegativeEqualRangeWidensDown",
                    "NAME r\nOBJSENSE\n MAX\nROWS\n N cost\n E e1\nCOLUMNS\n x cost 1 e1 1\n y cost 1 e1 1\n"
                    "RHS\n RHS e1 2\nRANGES\n RNG e1 -1.5\nENDATA\n",
                    2,
                    {}},
        TSolvedCase{
            "BoundsAndCriterionConstant",
            "NAME bounds\nOBJSENSE\n    MIN\nROWS\n N obj\n G c\nCOLUMNS\n x obj 1 c 1\n y obj 1 c 1\n"
            " z obj -1\n w obj 1\nRHS\n RHS c -10 obj 4\nBOUNDS\n LO BND x -3\n MI BND y\n UP BND y 2\n"
            " UP BND z 7\n FX BND w 1.5\nENDATA\n",
            -19.5,
            {}},
        TSolvedCase{"FreeAndPlusInfinity",
                    "NAME f\nROWS\n N obj\n G c\nCOLUMNS\n x obj 1 c 1\n y obj 0 c -1\nRHS\n RHS c -3\n"
                    "BOUNDS\n FR BND x\n UP BND y 1\n PL BND y\nENDATA\n",
                    -3,
                    {-3, 0}},
        TSolvedCase{"IntegerMarkersMeanZeroOrOne", kKnapsackPlain.c_str(), 8, {1, 0, 1}},
        TSolvedCase{"UpperBoundOnAnIntegerColumn", kKnapsackUpper.c_str(), 11, {1, 0, 2}},
        TSolvedCase{"IntegerLowerBoundAloneDropsTheOne", kKnapsackLowerOnly.c_str(), 12, {0, 0, 4}},
        TSolvedCase{
            "BinaryBound",
            "NAME b\nOBJSENSE\n MAX\nROWS\n N v\n L w\nCOLUMNS\n a v 2 w 1\n b v 3 w 1\nRHS\n RHS w 5\n"
            "BOUNDS\n BV BND a\n BV b\nENDATA\n",
            5,
            {1, 1}}),
    [](const testing::TestParamInfo<TSolvedCase>& info) { return info.param.Name; });

class MpsBroken : public testing::TestWithParam<TBrokenCase> {};

TEST_P(MpsBroken, IsRefusedWithTheLineAndTheReason) { ExpectRefused(SolveMps(GetParam().Text), GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Files, MpsBroken,
    testing::Values(
        TBrokenCase{"NoRowsSection", "NAME a\nENDATA\n", "task.mps:2: нет раздела ROWS"},
        TBrokenCase{"NoColumnsSection", "NAME a\nROWS\n N obj\nENDATA\n", "task.mps:4: нет раздела COLUMNS"},
        TBrokenCase{"NoEndata", "NAME a\nROWS\n N obj\nCOLUMNS\n x obj 1\n",
                    "task.mps:5: нет строки ENDATA в конце файла"},
        TBrokenCase{"UnknownRowInColumns", "NAME a\nROWS\n N obj\nCOLUMNS\n x obj 1 zz 2\nENDATA\n",
                    "task.mps:5: неизвестная строка 'zz'"},
        TBrokenCase{"UnknownRowInRhs", "NAME a\nROWS\n N obj\n L c\nCOLUMNS\n x c 1\nRHS\n RHS d 2\nENDATA\n",
                    "task.mps:8: неизвестная строка 'd'"},
        TBrokenCase{"UnknownColumnInBounds",
                    "NAME a\nROWS\n N obj\n L c\nCOLUMNS\n x c 1\nBOUNDS\n UP BND y 2\nENDATA\n",
                    "task.mps:8: неизвестный столбец 'y'"},
        TBrokenCase{"BadNumber", "NAME a\nROWS\n N obj\nCOLUMNS\n x obj 1..2\nENDATA\n",
                    "task.mps:5: неверное число '1..2'"},
        TBrokenCase{"DuplicateRow", "NAME a\nROWS\n N obj\n L c\n G c\nCOLUMNS\n x c 1\nENDATA\n",
                    "task.mps:5: повторное имя строки 'c'"},
        TBrokenCase{"SplitColumn", "NAME a\nROWS\n N obj\n L c\nCOLUMNS\n x c 1\n y c 1\n x obj 1\nENDATA\n",
                    "task.mps:8: повторный столбец 'x'"},
        TBrokenCase{"DuplicateEntry", "NAME a\nROWS\n N obj\n L c\nCOLUMNS\n x c 1\n x c 2\nENDATA\n",
                    "task.mps:7: повторный элемент столбца 'x' в строке 'c'"},
        TBrokenCase{"Quadratic", "NAME a\nROWS\n N obj\nCOLUMNS\n x obj 1\nQUADOBJ\n x x 2\nENDATA\n",
                    "task.mps:6: не поддерживается: квадратичная цель (раздел QUADOBJ)"},
        TBrokenCase{"Sos", "NAME a\nROWS\n N obj\nCOLUMNS\n x obj 1\nSOS\n S1 SOS s1\nENDATA\n",
                    "task.mps:6: не поддерживается: ограничения SOS (раздел SOS)"},
        TBrokenCase{"SemiContinuous",
                    "NAME a\nROWS\n N obj\nCOLUMNS\n x obj 1\nBOUNDS\n SC BND x 4\nENDATA\n",
                    "task.mps:7: не поддерживается: полунепрерывные переменные (граница SC)"},
        TBrokenCase{"UnknownSection", "NAME a\nFOO\nENDATA\n", "task.mps:2: неизвестный раздел 'FOO'"},
        TBrokenCase{"UnknownRowType", "NAME a\nROWS\n X obj\nENDATA\n",
                    "task.mps:3: неизвестный тип строки 'X' (допустимы N, E, L, G)"},
        TBrokenCase{"UnknownBoundType",
                    "NAME a\nROWS\n N obj\nCOLUMNS\n x obj 1\nBOUNDS\n XX BND x 4\nENDATA\n",
                    "task.mps:7: неизвестный тип границы 'XX'"},
        TBrokenCase{"DataOutsideSections", " x obj 1\nENDATA\n", "task.mps:1: данные вне раздела"},
        TBrokenCase{
            "MixedIntegerMarks",
            "NAME a\nROWS\n N obj\nCOLUMNS\n MARKER 'MARKER' 'INTORG'\n x obj 1\n MARKER 'MARKER' 'INTEND'\n"
            " y obj 1\nENDATA\n",
            "task.mps:6: целочисленной помечена лишь часть переменных ('x'); решаются задачи, где "
            "целочисленны все переменные или ни одна"}),
    [](const testing::TestParamInfo<TBrokenCase>& info) { return info.param.Name; });

}  // namespace
