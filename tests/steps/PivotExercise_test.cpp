// The exercise's verdicts on pivots a student might pick on the first tableaux of the worked examples.
#include "PivotExercise.h"

#include <gtest/gtest.h>

#include "int_simplex.h"
#include "recorded_solve.h"
#include "task_builder.h"

namespace {

struct TPivotCase {
  const char* Name;
  TExtArray Criterion;
  std::vector<TTaskRow> Rows;
  int Column, Row;
  TPivotMark Mark;
  const char* Says;  // a part of the answer, in exact fractions
};

void PrintTo(const TPivotCase& Case, std::ostream* Out) { *Out << Case.Name; }

class PivotExercise : public testing::TestWithParam<TPivotCase> {};

TEST_P(PivotExercise, Verdict) {
  const TPivotCase& c = GetParam();
  TIntSimplex simplex = MakeTask<TIntSimplex>(c.Criterion, true, c.Rows);
  TSolveRecord record;
  SolveRecorded(simplex, false, {}, nullptr, record);
  std::size_t pivot = 0;
  while (pivot < record.Steps.size() && record.Steps[pivot].Kind != TStepKind::Pivot) ++pivot;
  ASSERT_LT(pivot, record.Steps.size());
  const TSolveStep& step = record.Steps[pivot];
  const TStepTableau* before = TableauBefore(record, pivot);
  ASSERT_NE(before, nullptr);
  const TPivotVerdict verdict =
      JudgePivot(*before, step.EnteringColumn, step.LeavingRow, c.Column, c.Row, {TNumberView::Exact, u'.'});
  EXPECT_EQ(verdict.Mark, c.Mark);
  EXPECT_TRUE(verdict.Text.contains(QString::fromUtf8(c.Says))) << verdict.Text.toStdString();
}

// max 3 x1 + 5 x2; x1 <= 4; 2 x2 <= 12; 3 x1 + 2 x2 <= 18: x2 enters (-5), s2 leaves (12/2 = 6 < 18/2).
const TExtArray kPentagon{3, 5};
const std::vector<TTaskRow> kPentagonRows{
    {{1, 0}, rcLessEqual, 4}, {{0, 2}, rcLessEqual, 12}, {{3, 2}, rcLessEqual, 18}};
// max x2; 3 x1 + 2 x2 <= 6; -3 x1 + 2 x2 <= 0: x2 enters, s2 leaves at ratio 0.
const std::vector<TTaskRow> kTriangleRows{{{3, 2}, rcLessEqual, 6}, {{-3, 2}, rcLessEqual, 0}};
// max x1 + x2; 2 x1 + 2 x2 <= 3: both columns improve alike.
const std::vector<TTaskRow> kHalfRows{{{2, 2}, rcLessEqual, 3}};
// max x1 + x2; x1 + x2 <= 2; x1 <= 2: a tie in the ratios of x1.
const std::vector<TTaskRow> kTieRows{{{1, 1}, rcLessEqual, 2}, {{1, 0}, rcLessEqual, 2}};

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, PivotExercise,
    testing::Values(
        TPivotCase{"RulesChoice", kPentagon, kPentagonRows, 1, 1, TPivotMark::Rule, "выбор правила"},
        TPivotCase{"AnotherImprovingColumn", kPentagon, kPentagonRows, 0, 0, TPivotMark::Valid,
                   "улучшит критерий на 12, шаг правила (столбец x2, строка s2) — на 30"},
        TPivotCase{"RatioNotTheLeast", kPentagon, kPentagonRows, 0, 2, TPivotMark::Wrong,
                   "отношение 6 (строка s3) не наименьшее — наименьшее 4 (строка s1)"},
        TPivotCase{"ZeroEntry", kPentagon, kPentagonRows, 1, 0, TPivotMark::Wrong,
                   "элемент 0 (строка s1, столбец x2) не положителен"},
        TPivotCase{"SlackColumnDoesNotImprove", kPentagon, kPentagonRows, 2, 0, TPivotMark::Wrong,
                   "столбец s1 не улучшает критерий — его оценка 0"},
        TPivotCase{"DegenerateRule", {0, 1}, kTriangleRows, 1, 1, TPivotMark::Rule, "отношение 0"},
        TPivotCase{
            "DegenerateSkipped", {0, 1}, kTriangleRows, 1, 0, TPivotMark::Wrong, "наименьшее 0 (строка s2)"},
        TPivotCase{"NegativeEntry",
                   {1, 0},
                   kTriangleRows,
                   0,
                   1,
                   TPivotMark::Wrong,
                   "элемент -3 (строка s2, столбец x1) не положителен"},
        TPivotCase{"EqualEstimates", {1, 1}, kHalfRows, 1, 0, TPivotMark::Valid, "на 3/2"},
        TPivotCase{"TiedRatio", {1, 1}, kTieRows, 0, 1, TPivotMark::Valid, "тоже наименьшее"}),
    [](const testing::TestParamInfo<TPivotCase>& Info) { return std::string(Info.param.Name); });

}  // namespace
