// Free MPS files: each supported construct solved to its known optimum, and broken files refused with the
// file, the line and what is wrong.

#include <gtest/gtest.h>

#include "ModelSolve.h"
#include "simplex.h"

namespace {

class MpsSolved : public testing::TestWithParam<TSolvedCase> {};

TEST_P(MpsSolved, GivesTheKnownOptimum) { ExpectSolved(SolveMps(GetParam().Text), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Constructs, MpsSolved, testing::ValuesIn(MpsCorpus()),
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
