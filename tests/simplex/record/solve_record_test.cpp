// The record of a solve: the worked examples step by step against tables worked out by hand in fractions,
// the exact replay against the 80-bit run, the recorder's bound on what it keeps, and that recording
// changes nothing in the solve.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "exact_replay.h"
#include "exact_task.h"
#include "int_simplex.h"
#include "random_tasks.h"
#include "recorded_solve.h"
#include "solve_recorder.h"
#include "task_builder.h"

namespace {

using TTexts = std::vector<std::string>;

TTexts Exact(const std::vector<TStepNumber>& Numbers) {
  TTexts texts;
  for (const TStepNumber& number : Numbers) texts.push_back(number.Exact);
  return texts;
}

std::vector<TStepKind> Kinds(const TSolveRecord& Record) {
  std::vector<TStepKind> kinds;
  for (const TSolveStep& step : Record.Steps) kinds.push_back(step.Kind);
  return kinds;
}

const TSolveStep& Only(const TSolveRecord& Record, TStepKind Kind, size_t Which = 0) {
  for (const TSolveStep& step : Record.Steps)
    if (step.Kind == Kind && Which-- == 0) return step;
  throw std::out_of_range("no such step");
}

// Solves Task with a recorder attached, then replays the record exactly within Budget and Deadline.
template <class TSolver>
TSolveRecord Recorded(TSolver& Task, bool Integer = false, int64_t Budget = kReplayCells,
                      const TSolveDeadline& Deadline = TSolveDeadline{}) {
  const std::optional<TExactTask> exact = ExactTask(Task);
  TSolveRecorder recorder;
  Task.SetObserver(&recorder);
  if (Integer) {
    Task.SolveInteger();
  } else {
    Task.Solve();
  }
  TSolveRecord record = recorder.Record();
  if (exact) ReplayExactly(record, *exact, Budget, Deadline);
  return record;
}

using K = TStepKind;

// max 3 x1 + 5 x2; x1 <= 4; 2 x2 <= 12; 3 x1 + 2 x2 <= 18: two pivots to the optimum 36.
TIntSimplex StepExample() {
  return MakeTask<TIntSimplex>(
      {3, 5}, true, {{{1, 0}, rcLessEqual, 4}, {{0, 2}, rcLessEqual, 12}, {{3, 2}, rcLessEqual, 18}});
}

TEST(SolveRecord, StepExampleTableauByTableau) {
  TIntSimplex task = StepExample();
  const TSolveRecord record = Recorded(task);
  ASSERT_EQ(Kinds(record), (std::vector<K>{K::Start, K::Pivot, K::Pivot, K::PhaseEnd, K::Outcome}));
  EXPECT_EQ(record.Replay, TReplayEnd::Complete);
  EXPECT_FALSE(record.Shortened);

  const TStepTableau& start = *record.Steps[0].Tableau;
  EXPECT_EQ(start.ColumnNames, (TTexts{"x1", "x2", "s1", "s2", "s3"}));
  EXPECT_EQ(start.RowBasis, (TTexts{"s1", "s2", "s3"}));
  EXPECT_EQ(Exact(start.Criterion), (TTexts{"-3", "-5", "0", "0", "0"}));

  const TSolveStep& first = record.Steps[1];
  EXPECT_EQ(first.EnteringColumn, 1);
  EXPECT_EQ(first.LeavingRow, 1);
  EXPECT_EQ(first.PivotElement.Exact, "2");
  ASSERT_EQ(first.Ratios.size(), 2u);
  EXPECT_EQ(first.Ratios[0].Row, 1);
  EXPECT_EQ(first.Ratios[0].Ratio.Exact, "6");
  EXPECT_EQ(first.Ratios[1].Row, 2);
  EXPECT_EQ(first.Ratios[1].Ratio.Exact, "9");
  EXPECT_EQ(first.Tableau->Value.Exact, "30");

  const TSolveStep& second = record.Steps[2];
  EXPECT_EQ(second.EnteringColumn, 0);
  EXPECT_EQ(second.LeavingRow, 2);
  EXPECT_EQ(second.PivotElement.Exact, "3");
  const TStepTableau& last = *second.Tableau;
  EXPECT_EQ(last.RowBasis, (TTexts{"s1", "x2", "x1"}));
  EXPECT_EQ(Exact(last.Rows[0]), (TTexts{"0", "0", "1", "1/3", "-1/3"}));
  EXPECT_EQ(Exact(last.Rows[1]), (TTexts{"0", "1", "0", "1/2", "0"}));
  EXPECT_EQ(Exact(last.Rows[2]), (TTexts{"1", "0", "0", "-1/3", "1/3"}));
  EXPECT_EQ(Exact(last.B), (TTexts{"2", "6", "2"}));
  EXPECT_EQ(Exact(last.Criterion), (TTexts{"0", "0", "0", "3/2", "1"}));
  EXPECT_EQ(last.Value.Exact, "36");
  EXPECT_NEAR(last.Rows[0][3].Value, 1.0L / 3, 1e-18L);
  EXPECT_FALSE(first.ExactDiffers || second.ExactDiffers);

  const TSolveStep& outcome = record.Steps.back();
  EXPECT_EQ(outcome.Result, srSolved);
  EXPECT_EQ(Exact(outcome.Solution), (TTexts{"2", "6"}));
  EXPECT_EQ(outcome.Value.Exact, "36");
}

TEST(SolveRecord, TwoPhaseExampleWithArtificialColumns) {
  // min 2 x1 + 3 x2; x1 + x2 >= 4; x1 + 3 x2 >= 6; x1 <= 5
  TIntSimplex task = MakeTask<TIntSimplex>(
      {2, 3}, false, {{{1, 1}, rcGreaterEqual, 4}, {{1, 3}, rcGreaterEqual, 6}, {{1, 0}, rcLessEqual, 5}});
  const TSolveRecord record = Recorded(task);
  ASSERT_EQ(Kinds(record), (std::vector<K>{K::Start, K::PhaseOneStart, K::Pivot, K::Pivot, K::PhaseEnd,
                                           K::PhaseTwoStart, K::PhaseEnd, K::Outcome}));
  const TStepTableau& start = *record.Steps[0].Tableau;
  EXPECT_EQ(Exact(start.Rows[0]), (TTexts{"1", "1", "-1", "0", "0"}));
  EXPECT_EQ(start.RowBasis, (TTexts{"", "", "s3"}));

  const TStepTableau& phaseOne = *record.Steps[1].Tableau;
  EXPECT_EQ(record.Steps[1].Phase, 1);
  EXPECT_EQ(phaseOne.ColumnNames, (TTexts{"x1", "x2", "s1", "s2", "s3", "a1", "a2"}));
  EXPECT_EQ(phaseOne.RowBasis, (TTexts{"a1", "a2", "s3"}));
  EXPECT_EQ(Exact(phaseOne.Criterion), (TTexts{"-2", "-4", "1", "1", "0", "0", "0"}));
  EXPECT_EQ(phaseOne.Value.Exact, "10");

  const TSolveStep& first = record.Steps[2];
  EXPECT_EQ(first.EnteringColumn, 1);
  EXPECT_EQ(first.LeavingRow, 1);
  EXPECT_EQ(first.PivotElement.Exact, "3");
  EXPECT_EQ(Exact(first.Tableau->Rows[0]), (TTexts{"2/3", "0", "-1", "1/3", "0", "1", "-1/3"}));
  EXPECT_EQ(first.Tableau->Value.Exact, "2");

  const TSolveStep& second = record.Steps[3];
  EXPECT_EQ(second.EnteringColumn, 0);
  EXPECT_EQ(second.LeavingRow, 0);
  EXPECT_EQ(second.PivotElement.Exact, "2/3");
  ASSERT_EQ(second.Ratios.size(), 3u);
  EXPECT_EQ(second.Ratios[0].Ratio.Exact, "3");
  EXPECT_EQ(second.Ratios[1].Ratio.Exact, "6");
  EXPECT_EQ(second.Ratios[2].Ratio.Exact, "5");
  EXPECT_EQ(Exact(second.Tableau->Criterion), (TTexts{"0", "0", "0", "0", "0", "1", "1"}));
  EXPECT_EQ(second.Tableau->Value.Exact, "0");
  EXPECT_EQ(record.Steps[4].Result, srSolved);

  const TStepTableau& phaseTwo = *record.Steps[5].Tableau;
  EXPECT_EQ(phaseTwo.ColumnNames, (TTexts{"x1", "x2", "s1", "s2", "s3"}));
  EXPECT_EQ(phaseTwo.RowBasis, (TTexts{"x1", "x2", "s3"}));
  EXPECT_EQ(Exact(phaseTwo.Rows[0]), (TTexts{"1", "0", "-3/2", "1/2", "0"}));
  EXPECT_EQ(Exact(phaseTwo.Rows[1]), (TTexts{"0", "1", "1/2", "-1/2", "0"}));
  EXPECT_EQ(Exact(phaseTwo.B), (TTexts{"3", "1", "2"}));
  EXPECT_EQ(Exact(phaseTwo.Criterion), (TTexts{"0", "0", "3/2", "1/2", "0"}));
  EXPECT_EQ(phaseTwo.Value.Exact, "9");
  EXPECT_EQ(Exact(record.Steps.back().Solution), (TTexts{"3", "1"}));
}

struct TGomoryCase {
  const char* Name;
  TExtArray Criterion;
  std::vector<TTaskRow> Rows;
  std::vector<int32_t> SourceColumns;  // the basic variable of each cut's source row
  TTexts FirstCut;                     // the first cut in x1..xn, then its right-hand side
  uint8_t FirstSign;
  TTexts Solution;
  std::string Value;
};

class GomoryRecord : public testing::TestWithParam<TGomoryCase> {};

TEST_P(GomoryRecord, CutsFromTheirSourceRows) {
  const TGomoryCase& c = GetParam();
  TIntSimplex task = MakeTask<TIntSimplex>(c.Criterion, true, c.Rows);
  const TSolveRecord record = Recorded(task, true);
  EXPECT_TRUE(record.Integer);
  std::vector<int32_t> sources;
  for (const TSolveStep& step : record.Steps) {
    if (step.Kind != K::Cut) continue;
    sources.push_back(step.SourceColumn);
    // The cut is the fractional parts of its source row in the non-basic columns, with its own surplus.
    ASSERT_TRUE(step.Tableau);
    const TStepTableau& tableau = *step.Tableau;
    const std::vector<TStepNumber>& cutRow = tableau.Rows.back();
    for (size_t j = 0; j < step.CutCoefs.size(); ++j) EXPECT_EQ(cutRow[j].Exact, step.CutCoefs[j].Exact) << j;
    EXPECT_EQ(cutRow.back().Exact, "-1");
    EXPECT_EQ(tableau.B.back().Exact, step.FractionB.Exact);
    EXPECT_EQ(step.CutCoefs[step.SourceColumn].Exact, "0");
  }
  EXPECT_EQ(sources, c.SourceColumns);
  const TSolveStep& first = Only(record, K::Cut);
  TTexts cut = Exact(first.TaskCoefs);
  cut.push_back(first.TaskB.Exact);
  EXPECT_EQ(cut, c.FirstCut);
  EXPECT_EQ(first.TaskSign, c.FirstSign);
  const TSolveStep& outcome = record.Steps.back();
  ASSERT_EQ(outcome.Kind, K::Outcome);
  EXPECT_EQ(outcome.Result, srSolved);
  EXPECT_EQ(Exact(outcome.Solution), c.Solution);
  EXPECT_EQ(outcome.Value.Exact, c.Value);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, GomoryRecord,
                         testing::Values(
                             // x1 = 3/2 - x2 - s1/2: the cut s1/2 >= 1/2 is x1 + x2 <= 1.
                             TGomoryCase{"HalfOfTwoVariables",
                                         {1, 1},
                                         {{{2, 2}, rcLessEqual, 3}},
                                         {0},
                                         {"1", "1", "1"},
                                         rcLessEqual,
                                         {"0", "1"},
                                         "1"},
                             // x2 = 3/2 - s1/4 - s2/4: the cut s1/4 + s2/4 >= 1/2 is x2 <= 1.
                             TGomoryCase{"Triangle",
                                         {0, 1},
                                         {{{3, 2}, rcLessEqual, 6}, {{-3, 2}, rcLessEqual, 0}},
                                         {1, 0},
                                         {"0", "1", "1"},
                                         rcLessEqual,
                                         {"1", "1"},
                                         "1"},
                             // x1 = 9/4 - 9/4 s1 + 1/4 s2: the cut s1/4 + 3/4 s2 >= 1/4 is 4 x1 + 7 x2 <= 35.
                             TGomoryCase{"FiveEight",
                                         {5, 8},
                                         {{{1, 1}, rcLessEqual, 6}, {{5, 9}, rcLessEqual, 45}},
                                         {0, 0, 0},
                                         {"4", "7", "35"},
                                         rcLessEqual,
                                         {"0", "5"},
                                         "40"}),
                         [](const testing::TestParamInfo<TGomoryCase>& Info) {
                           return std::string(Info.param.Name);
                         });

TEST(SolveRecord, FirstCutOfTheFiveEightExampleByHand) {
  TIntSimplex task =
      MakeTask<TIntSimplex>({5, 8}, true, {{{1, 1}, rcLessEqual, 6}, {{5, 9}, rcLessEqual, 45}});
  const TSolveRecord record = Recorded(task, true);
  const TSolveStep& cut = Only(record, K::Cut);
  EXPECT_EQ(cut.SourceRow, 0);
  EXPECT_EQ(Exact(cut.Fractions), (TTexts{"0", "0", "1/4", "3/4"}));
  EXPECT_EQ(cut.FractionB.Exact, "1/4");
  EXPECT_EQ(Exact(cut.CutCoefs), (TTexts{"0", "0", "1/4", "3/4"}));
  EXPECT_EQ(cut.BoundBefore.Exact, "165/4");  // 5 x 9/4 + 8 x 15/4
  EXPECT_NEAR(cut.TaskB.Value, 35, 1e-15L);
  EXPECT_EQ(cut.Tableau->ColumnNames.back(), "s3");
}

// 3 x1 <= 1 and 0.3 x1 <= 0.1 tie at 1/3 in truth; in 80 bits 0.1 / 0.3 comes out below 1 / 3.
TEST(SolveRecord, TieDecidedByRoundingIsMarked) {
  TIntSimplex task = MakeTask<TIntSimplex>({1}, true, {{{3}, rcLessEqual, 1}, {{0.3L}, rcLessEqual, 0.1L}});
  const TSolveRecord record = Recorded(task);
  const TSolveStep& pivot = Only(record, K::Pivot);
  EXPECT_EQ(pivot.LeavingRow, 1);
  EXPECT_TRUE(pivot.ExactDiffers);
  EXPECT_EQ(pivot.ExactLeavingRow, 0);
  EXPECT_EQ(pivot.ExactEnteringColumn, 0);
  EXPECT_EQ(pivot.Ratios[0].Ratio.Exact, pivot.Ratios[1].Ratio.Exact);
  // The replay went on with the 80-bit choice.
  EXPECT_EQ(pivot.Tableau->RowBasis[1], "x1");
  EXPECT_EQ(pivot.Tableau->B[1].Exact, "1/3");
  EXPECT_EQ(pivot.Tableau->B[0].Exact, "0");
}

// Every number the replay reached agrees with the 80-bit run's, in tasks with phase one, with cuts, and
// in a task the solve scales, whose record still shows the task's own numbers.
void ExpectReplayAgrees(const TSolveRecord& Record) {
  ASSERT_EQ(Record.Replay, TReplayEnd::Complete);
  const auto agrees = [](const TStepNumber& Number) {
    if (Number.Exact.empty()) return false;
    const long double exact = ToExtended(mpq_class(Number.Exact));
    return std::fabs(exact - Number.Value) <= 1e-9L * std::max(1.0L, std::fabs(exact));
  };
  size_t checked = 0;
  for (const TSolveStep& step : Record.Steps) {
    if (step.Kind == K::Pivot) {
      EXPECT_TRUE(agrees(step.PivotElement));
    }
    if (!step.Tableau) continue;
    const TStepTableau& t = *step.Tableau;
    for (size_t i = 0; i < t.Rows.size(); ++i) {
      for (const TStepNumber& a : t.Rows[i]) EXPECT_TRUE(agrees(a)) << a.Value << " vs " << a.Exact;
      EXPECT_TRUE(agrees(t.B[i])) << t.B[i].Value << " vs " << t.B[i].Exact;
    }
    for (const TStepNumber& c : t.Criterion) EXPECT_TRUE(agrees(c)) << c.Value << " vs " << c.Exact;
    EXPECT_TRUE(agrees(t.Value));
    ++checked;
  }
  EXPECT_GT(checked, 1u);
  const TSolveStep& outcome = Record.Steps.back();
  for (const TStepNumber& x : outcome.Solution) EXPECT_TRUE(agrees(x));
}

TEST(SolveRecord, ReplayAgreesWithTheRunOnRandomTasks) {
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    for (const bool integer : {false, true}) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << (integer ? " integer" : ""));
      TIntSimplex task = RandomTask({5, 4, 0.8, true, integer}, seed);
      ExpectReplayAgrees(Recorded(task, integer));
    }
  }
}

TEST(SolveRecord, ScaledTaskIsShownInItsOwnNumbers) {
  // Coefficients far outside [2^-6, 2^10] make the solve scale the task.
  TIntSimplex task = MakeTask<TIntSimplex>(
      {3e6L, 5}, true,
      {{{1e-4L, 0}, rcLessEqual, 4e-4L}, {{0, 2e5L}, rcGreaterEqual, 2e5L}, {{3, 2}, rcLessEqual, 18}});
  const TSolveRecord record = Recorded(task);
  ASSERT_FALSE(record.RowScale.empty());
  const TStepTableau& start = *record.Steps[0].Tableau;
  EXPECT_EQ(start.Rows[0][0].Value, 1e-4L);
  EXPECT_EQ(start.Rows[1][1].Value, 2e5L);
  EXPECT_EQ(start.B[2].Value, 18);
  EXPECT_EQ(start.Criterion[0].Value, -3e6L);
  EXPECT_EQ(Exact(record.Steps.back().Solution), (TTexts{"4", "3"}));
  ExpectReplayAgrees(record);
  for (const TSolveStep& step : record.Steps) EXPECT_FALSE(step.ExactDiffers);
}

// A tableau drifted from the task (a row multiplied by a little more than 1) fails the answer's check; the
// rows computed afresh for the same basis are a step of their own, which the replay follows exactly.
class TDriftingSimplex : public TSimplex {
 public:
  using TSimplex::CheckedAnswer;
  using TSimplex::TSimplex;
};

TEST(SolveRecord, RowsComputedAfreshAreAStep) {
  TDriftingSimplex task = MakeTask<TDriftingSimplex>(
      {2, 3}, false, {{{1, 1}, rcGreaterEqual, 4}, {{1, 3}, rcGreaterEqual, 6}, {{1, 0}, rcLessEqual, 5}});
  const std::optional<TExactTask> exact = ExactTask(task);
  TSolveRecorder recorder;
  task.SetObserver(&recorder);
  ASSERT_EQ(task.Solve(), srSolved);
  task.MulRow(task.FindBasisRow(0), 1 + 1e-6L);
  ASSERT_EQ(task.CheckedAnswer(), srSolved);
  TSolveRecord record = recorder.Record();
  ReplayExactly(record, *exact);
  const TSolveStep& refresh = Only(record, K::Refresh);
  ASSERT_TRUE(refresh.Tableau);
  const TStepTableau& t = *refresh.Tableau;
  for (size_t i = 0; i < t.RowBasis.size(); ++i) {
    const std::string expected = t.RowBasis[i] == "x1" ? "3" : t.RowBasis[i] == "x2" ? "1" : "2";
    EXPECT_EQ(t.B[i].Exact, expected) << t.RowBasis[i];
  }
  EXPECT_EQ(t.Value.Exact, "9");
  ExpectReplayAgrees(record);
}

// The replay's bounds: cells updated by the pivots it made, and its deadline. It stops before the pivot
// that would go beyond, leaving that pivot and everything after it without fractions.
TEST(SolveRecord, ReplayStopsAtItsBudget) {
  TIntSimplex task = StepExample();
  TIntSimplex late = task;
  const TSolveRecord lateRecord =
      Recorded(late, false, kReplayCells, TSolveDeadline::In(std::chrono::seconds(-1)));
  EXPECT_EQ(lateRecord.Replay, TReplayEnd::Deadline);
  EXPECT_EQ(lateRecord.ReplayStop, 1u);
  EXPECT_EQ(lateRecord.Steps[0].Tableau->Value.Exact, "0");
  EXPECT_EQ(lateRecord.Steps[1].PivotElement.Exact, "");
  // One pivot of a 3 x 5 tableau, with its B column and criterion row.
  const TSolveRecord record = Recorded(task, false, 4 * 6);
  ASSERT_EQ(Kinds(record), (std::vector<K>{K::Start, K::Pivot, K::Pivot, K::PhaseEnd, K::Outcome}));
  EXPECT_EQ(record.Replay, TReplayEnd::Budget);
  EXPECT_EQ(record.ReplayStop, 2u);
  EXPECT_EQ(record.Steps[1].Tableau->Value.Exact, "30");
  EXPECT_EQ(record.Steps[2].Tableau->Value.Exact, "");
  EXPECT_EQ(record.Steps[2].PivotElement.Exact, "");
  EXPECT_EQ(record.Steps[2].Tableau->Rows[0][3].Exact, "");
  EXPECT_TRUE(record.Steps[4].Solution[0].Exact.empty());
}

// A record the exact numbers cannot follow: its first pivot moved to a row whose entry is 0 in truth.
TEST(SolveRecord, ReplayThatCannotFollowSaysWhere) {
  TIntSimplex task = StepExample();
  const std::optional<TExactTask> exact = ExactTask(task);
  TSolveRecorder recorder;
  task.SetObserver(&recorder);
  task.Solve();
  TSolveRecord record = recorder.Record();
  ASSERT_EQ(record.Steps[1].Kind, K::Pivot);
  record.Steps[1].LeavingRow = 0;
  ReplayExactly(record, *exact);
  EXPECT_EQ(record.Replay, TReplayEnd::Diverged);
  EXPECT_EQ(record.ReplayStop, 1u);
  EXPECT_EQ(record.Steps[0].Tableau->Value.Exact, "0");
  EXPECT_EQ(record.Steps[1].PivotElement.Exact, "");
}

// The one solve with a record: each budget of the window or lintabo-solve gives the replay its end.
TEST(SolveRecorded, TheBudgetDecidesHowTheReplayEnds) {
  struct TCase {
    const char* Name;
    std::function<void(TRecordBudget&)> Set;
    TReplayEnd End;
    size_t Stop;
    bool FirstTableau;
  };
  const TCase cases[] = {
      {"Default", [](TRecordBudget&) {}, TReplayEnd::Complete, 0, true},
      {"NoReplay", [](TRecordBudget& b) { b.Replay = false; }, TReplayEnd::NotReplayed, 0, true},
      // 3 rows x 2 variables.
      {"TaskTooLarge", [](TRecordBudget& b) { b.LargestReplayed = 5; }, TReplayEnd::Budget, 0, true},
      {"OnePivot", [](TRecordBudget& b) { b.ReplayCells = 4 * 6; }, TReplayEnd::Budget, 2, true},
      {"TimeSpent", [](TRecordBudget& b) { b.ReplayTime = std::chrono::seconds(-1); }, TReplayEnd::Deadline,
       1, true},
      {"TableauxTooLarge", [](TRecordBudget& b) { b.LargestKept = 14; }, TReplayEnd::Complete, 0, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TIntSimplex task = StepExample();
    TRecordBudget budget;
    c.Set(budget);
    TSolveRecord record;
    ASSERT_EQ(SolveRecorded(task, false, budget, nullptr, record), srSolved);
    ASSERT_EQ(Kinds(record), (std::vector<K>{K::Start, K::Pivot, K::Pivot, K::PhaseEnd, K::Outcome}));
    EXPECT_EQ(record.Replay, c.End);
    if (c.End != TReplayEnd::Complete && c.End != TReplayEnd::NotReplayed) {
      EXPECT_EQ(record.ReplayStop, c.Stop);
    }
    EXPECT_EQ(record.Steps.back().Value.Exact, c.End == TReplayEnd::Complete ? "36" : "");
    EXPECT_EQ(record.Steps[0].Tableau.has_value(), c.FirstTableau);
  }
}

// A tableau past the size bound: only the first and the newest tableau are kept, the other steps are one
// line each with the ratio of their leaving row only.
TEST(SolveRecorder, LargeRunKeepsFirstAndLastTableau) {
  TIntSimplex task = RandomTask({40, 40, 0.5, false, false}, 7);
  TSolveRecorder recorder;
  task.SetObserver(&recorder);
  ASSERT_EQ(task.Solve(), srSolved);
  const TSolveRecord& record = recorder.Record();
  EXPECT_TRUE(record.Shortened);
  std::vector<size_t> kept;
  size_t pivots = 0;
  for (size_t k = 0; k < record.Steps.size(); ++k) {
    const TSolveStep& step = record.Steps[k];
    if (step.Tableau) kept.push_back(k);
    if (step.Kind != K::Pivot) continue;
    ++pivots;
    if (!step.Tableau) {
      ASSERT_EQ(step.Ratios.size(), 1u);
      EXPECT_EQ(step.Ratios[0].Row, step.LeavingRow);
    }
  }
  EXPECT_GT(pivots, 20u);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0], 0u);
  // The newest tableau is the one the solve ended on.
  size_t last = 0;
  for (size_t k = 0; k < record.Steps.size(); ++k)
    if (record.Steps[k].Kind == K::Pivot || record.Steps[k].Kind == K::PhaseTwoStart) last = k;
  EXPECT_EQ(kept[1], last);
  const TStepTableau& final = *record.Steps[last].Tableau;
  EXPECT_EQ(static_cast<int32_t>(final.Rows.size()), task.GetLimitsCount());
}

// A recorder told the largest tableau worth keeping keeps none beyond it: the run is its step lines.
TEST(SolveRecorder, TableauxBeyondTheLargestKeptAreNotKept) {
  TIntSimplex task = RandomTask({40, 40, 0.5, false, false}, 7);
  TSolveRecorder recorder(nullptr, TSolveRecorder::kKeptCells, 40 * 40);
  task.SetObserver(&recorder);
  ASSERT_EQ(task.Solve(), srSolved);
  const TSolveRecord& record = recorder.Record();
  EXPECT_TRUE(record.Shortened);
  EXPECT_GT(record.Steps.size(), 20u);
  EXPECT_TRUE(std::none_of(record.Steps.begin(), record.Steps.end(),
                           [](const TSolveStep& step) { return step.Tableau.has_value(); }));
  EXPECT_EQ(record.Steps.back().Kind, K::Outcome);
}

// Small tableaux are kept whole until together they reach the bound; from then on the same two rules.
TEST(SolveRecorder, LongRunOfSmallTableauxStaysWithinItsBound) {
  TIntSimplex task = RandomTask({12, 12, 1.0, false, false}, 3);
  constexpr size_t kBound = 1000;  // three tableaux of 13 x 25 cells
  TSolveRecorder recorder(nullptr, kBound);
  task.SetObserver(&recorder);
  ASSERT_EQ(task.Solve(), srSolved);
  const TSolveRecord& record = recorder.Record();
  EXPECT_TRUE(record.Shortened);
  size_t cells = 0;
  size_t kept = 0;
  for (const TSolveStep& step : record.Steps) {
    if (!step.Tableau) continue;
    cells += (step.Tableau->Rows.size() + 1) * (step.Tableau->Criterion.size() + 1);
    ++kept;
  }
  EXPECT_LE(cells, kBound + 2 * 13 * 25);
  EXPECT_GE(kept, 4u);  // the first steps in full, and the newest
  EXPECT_TRUE(record.Steps.front().Tableau);
  EXPECT_TRUE(record.Steps[record.Steps.size() - 3].Tableau);  // the last pivot, before the phase end
}

// The recorder passes every event and every stop on, and the solve with it attached is the solve without.
class TCountingObserver : public TSolveObserver {
 public:
  void OnSolveEvent(TSolveEvent Event, const TSolveEventOut&, TSolveEventIn& In) override {
    Progress += Event == TSolveEvent::Progress ? 1 : 0;
    // Progress, Cut and Search are told to every observer; the rest are the step events.
    Steps +=
        Event == TSolveEvent::Progress || Event == TSolveEvent::Cut || Event == TSolveEvent::Search ? 0 : 1;
    In.Interrupt = InterruptAt >= 0 && Progress > InterruptAt;
  }
  bool StopRequested() const override { return false; }
  int64_t Progress = 0;
  int64_t Steps = 0;  // events other than Progress and Cut
  int64_t InterruptAt = -1;
};

TEST(SolveRecorder, ChainsItsObserverAndChangesNothing) {
  for (const bool integer : {false, true}) {
    TIntSimplex plain = RandomTask({12, 9, 0.7, true, integer}, 5);
    TIntSimplex recorded = plain;
    TCountingObserver alone;
    plain.SetObserver(&alone);
    const int32_t code = integer ? plain.SolveInteger() : plain.Solve();
    TCountingObserver chained;
    TSolveRecorder recorder(&chained);
    recorded.SetObserver(&recorder);
    ExpectSameBits(OutcomeOf(plain, code),
                   OutcomeOf(recorded, integer ? recorded.SolveInteger() : recorded.Solve()));
    EXPECT_EQ(chained.Progress, alone.Progress);
    // An observer that does not ask for the step events is not told them.
    EXPECT_EQ(alone.Steps, 0);
    EXPECT_GT(chained.Steps, 0);
  }
  TIntSimplex stopped = RandomTask({12, 9, 0.7, true, false}, 5);
  TCountingObserver next;
  next.InterruptAt = 2;
  TSolveRecorder recorder(&next);
  stopped.SetObserver(&recorder);
  EXPECT_EQ(stopped.Solve(), srStopped);
}

}  // namespace

namespace {
// Says stop from its Count-th question on: a deadline that passes after so many looks at it.
class TStopAfter final : public TSolveObserver {
 public:
  explicit TStopAfter(int64_t Count) : FLeft(Count) {}
  void OnSolveEvent(TSolveEvent, const TSolveEventOut&, TSolveEventIn&) override {}
  bool StopRequested() const override { return --FLeft < 0; }

 private:
  mutable int64_t FLeft;
};

// Branch and bound stopped after it found a point, before it could prove it: a stop that comes later and
// later until the answer is such a point. Its stage and the outcome both say time.
TEST(SolveRecord, UnprovenPointSaysTime) {
  for (int64_t looks = 1; looks < 4000; looks += 8) {
    TIntSimplex task = MakeTask<TIntSimplex>({6, 1, 6, 3, -2}, true,
                                             {{{-3, -1, 5, -3, 7}, rcEqual, 8},
                                              {{9.1L, 8.3L, 4.2L, 3.4L, 8.4L}, rcLessEqual, 82},
                                              {{1.1L, 1.4L, 1.5L, 1.1L, 1.9L}, rcLessEqual, 17.4L}});
    TStopAfter stop(looks);
    TSolveRecorder recorder(&stop);
    task.SetObserver(&recorder);
    if (task.SolveInteger() != srNotProven) continue;
    const TSolveRecord& record = recorder.Record();
    const TSolveStep& branch = Only(record, K::Rescue);
    EXPECT_EQ(branch.Stage, TRescueStage::BranchAndBound);
    EXPECT_EQ(branch.Result, srNotProven);
    EXPECT_EQ(branch.NotProven, TNotProven::Time);
    EXPECT_EQ(Only(record, K::Rescue, 1).NotProven, TNotProven::Proven);
    EXPECT_EQ(record.Steps.back().NotProven, TNotProven::Time);
    return;
  }
  FAIL() << "no stop left an unproven point";
}

}  // namespace
