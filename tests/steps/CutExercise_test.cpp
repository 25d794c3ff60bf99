// The exercise's Gomory step on the three cuts of max 5 x1 + 8 x2; x1 + x2 <= 6; 5 x1 + 9 x2 <= 45, whose
// cuts all come from x1's row: the source rows a student might pick, the cut each gives, and the verdict.
#include <gtest/gtest.h>

#include "CutChoice.h"
#include "PivotExercise.h"
#include "int_simplex.h"
#include "recorded_solve.h"
#include "task_builder.h"

namespace {

const TSolveRecord& GomoryRecord() {
  static const TSolveRecord record = [] {
    TIntSimplex simplex =
        MakeTask<TIntSimplex>({5, 8}, true, {{{1, 1}, rcLessEqual, 6}, {{5, 9}, rcLessEqual, 45}});
    TSolveRecord made;
    SolveRecorded(simplex, true, {}, nullptr, made);
    return made;
  }();
  return record;
}

// The record's step of cut Number (from 0).
std::size_t CutStep(const TSolveRecord& Record, int Number) {
  for (std::size_t i = 0; i < Record.Steps.size(); ++i)
    if (Record.Steps[i].Kind == TStepKind::Cut && Record.Steps[i].Cuts == Number) return i;
  ADD_FAILURE() << "no cut " << Number;
  return 0;
}

struct TCutCase {
  const char* Name;
  int Cut;  // which of the three cuts
  int Row;  // the tableau row picked; the criterion row is the one after the last
  TPivotMark Mark;
  TCutFault Fault;
  std::vector<int> TaskCoefs;  // the picked row's cut as a . x <= b in the task's variables; empty: none
  int TaskB;
  const char* Says;  // a part of the answer, in exact fractions
};

void PrintTo(const TCutCase& Case, std::ostream* Out) { *Out << Case.Name; }

class CutExercise : public testing::TestWithParam<TCutCase> {};

TEST_P(CutExercise, Verdict) {
  const TCutCase& c = GetParam();
  const TSolveRecord& record = GomoryRecord();
  ASSERT_EQ(record.Replay, TReplayEnd::Complete);
  const std::size_t step = CutStep(record, c.Cut);
  const TStepTableau* optimal = TableauBeforeCut(record, step);
  ASSERT_NE(optimal, nullptr);
  const TCutChoice choice =
      JudgeCutRow(*optimal, ColumnTermsBefore(record, step), 2, record.Steps[step].SourceRow, c.Row);
  EXPECT_EQ(choice.Mark, c.Mark);
  EXPECT_EQ(choice.Fault, c.Fault);
  if (c.TaskCoefs.empty()) {
    EXPECT_FALSE(choice.Cut);
  } else {
    ASSERT_TRUE(choice.Cut && choice.Cut->InTask);
    const TTaskCut<mpq_class>& cut = *choice.Cut->InTask;
    EXPECT_EQ(cut.Sign, rcLessEqual);
    EXPECT_EQ(cut.Coefs, std::vector<mpq_class>(c.TaskCoefs.begin(), c.TaskCoefs.end()));
    EXPECT_EQ(cut.B, c.TaskB);
  }
  // The method's own cut is the one the record holds, whatever the pick.
  ASSERT_TRUE(choice.RuleCut.InTask);
  for (std::size_t j = 0; j < 2; ++j)
    EXPECT_EQ(choice.RuleCut.InTask->Coefs[j], ExactValue(record.Steps[step].TaskCoefs[j]));
  EXPECT_EQ(choice.RuleCut.InTask->B, ExactValue(record.Steps[step].TaskB));

  const TPivotVerdict verdict = JudgeCut(record, step, c.Row, {TNumberView::Exact, u'.'});
  EXPECT_EQ(verdict.Mark, c.Mark);
  EXPECT_TRUE(verdict.Text.contains(QString::fromUtf8(c.Says))) << verdict.Text.toStdString();
}

// Before the first cut x1 = 9/4, x2 = 15/4; before the second x1 = 7/3, x2 = 11/3, s2 = 1/3; before the
// third x1 = 5/2, x2 = 7/2, s2 = 1, s3 = 1/2.
INSTANTIATE_TEST_SUITE_P(
    GomoryExample, CutExercise,
    testing::Values(
        TCutCase{"FirstRulesRow",
                 0,
                 0,
                 TPivotMark::Rule,
                 TCutFault::None,
                 {4, 7},
                 35,
                 "Отсечение: 1/4·s1 + 3/4·s2 ≥ 1/4, в переменных задачи: 4·x1 + 7·x2 ≤ 35"},
        // x2's row cuts straight down to the whole optimum: its fractional part 3/4 beats 1/4.
        TCutCase{"FirstStrongerRow",
                 0,
                 1,
                 TPivotMark::Valid,
                 TCutFault::None,
                 {2, 3},
                 15,
                 "3/4·s1 + 1/4·s2 ≥ 3/4, в переменных задачи: 2·x1 + 3·x2 ≤ 15. Его дробная часть 3/4 "
                 "больше, чем 1/4"},
        TCutCase{
            "FirstCriterionRow", 0, 2, TPivotMark::Wrong, TCutFault::CriterionRow, {}, 0, "строка критерия"},
        TCutCase{"OutsideTheTableau", 0, 3, TPivotMark::Wrong, TCutFault::NotARow, {}, 0, "Выберите строку"},
        TCutCase{"SecondRulesRow", 1, 0, TPivotMark::Rule, TCutFault::None, {3, 5}, 25, "x1 = 7/3"},
        // A slack's row: its cut is the rule's own, written over other columns.
        TCutCase{"SecondSlackRow",
                 1,
                 2,
                 TPivotMark::Valid,
                 TCutFault::None,
                 {3, 5},
                 25,
                 "та же, что у строки правила (1/3)"},
        TCutCase{"SecondStrongerRow", 1, 1, TPivotMark::Valid, TCutFault::None, {2, 3}, 15, "2/3 больше"},
        TCutCase{
            "ThirdWholeRow", 2, 2, TPivotMark::Wrong, TCutFault::WholeValue, {}, 0, "значение s2 = 1 целое"},
        TCutCase{
            "ThirdRulesRow", 2, 0, TPivotMark::Rule, TCutFault::None, {2, 3}, 15, "1/2·s1 + 1/2·s4 ≥ 1/2"}),
    [](const testing::TestParamInfo<TCutCase>& Info) { return std::string(Info.param.Name); });

// A long run keeps few tableaux: a cut whose optimal tableau was not kept is not judged on an older one.
TEST(CutExercise, OptimumNotKept) {
  TSolveRecord record = GomoryRecord();
  const std::size_t step = CutStep(record, 0);
  ASSERT_NE(TableauBeforeCut(record, step), nullptr);
  for (std::size_t i = step; i-- > 0;)
    if (record.Steps[i].Tableau) {
      record.Steps[i].Tableau.reset();
      break;
    }
  ASSERT_NE(TableauBefore(record, step), nullptr);  // the tableau before the last pivot, of the same shape
  EXPECT_EQ(TableauBeforeCut(record, step), nullptr);
  EXPECT_EQ(JudgeCut(record, step, 0, {}).Mark, TPivotMark::Wrong);
}

}  // namespace
