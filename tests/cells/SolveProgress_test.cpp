/*
 * Checks how a running solve is reported and stopped. Solver events enter through OnSolveEvent,
 * which keeps their latest figures for Snapshot and answers in Interrupt whether the solve should
 * end. ProgressText turns such a snapshot and the elapsed time into one line, and
 * AnalysisProgressText does the same for the analysis of an answer.
 */
#include "SolveProgress.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

struct TProgressCase {
  const char* Name;
  TProgressSnapshot Progress;
  bool Integer;
  // Shown as minutes and seconds with the fraction cut off, so 7400 ms is 0:07 and 600 ms is 0:00.
  // Minutes don't roll over into hours: 3725 s is 62:05.
  std::chrono::milliseconds Elapsed;
  const char16_t* Text;
};

class ProgressLine : public testing::TestWithParam<TProgressCase> {};

TEST_P(ProgressLine, SaysWhatTheSolverDoes) {
  const TProgressCase& param = GetParam();
  EXPECT_EQ(ProgressText(param.Progress, param.Integer, param.Elapsed, u','), QString::fromUtf16(param.Text));
}

// Once a rescue stage is set, its own line replaces the phase, steps and cuts, though the snapshot
// still holds them. The best value shows only when there is one, and the gap needs a bound too:
// (46.25 - 45.7) / 45.7 is 1.20 %.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressLine,
    testing::Values(
        TProgressCase{"BeforeTheFirstStep", {}, false, 600ms, u"Подготовка задачи, время 0:00"},
        TProgressCase{"PhaseOne",
                      {true, TSolvePhase::PhaseOne, 1520, 12.5L, 0},
                      false,
                      7400ms,
                      u"Этап 1 (поиск опорного базиса): шагов 1520, невязка 12,5, время 0:07"},
        TProgressCase{"PhaseTwoAfterAnHour",
                      {true, TSolvePhase::PhaseTwo, 98765, -2.5e-7L, 0},
                      false,
                      3725s,
                      u"Этап 2 (улучшение критерия): шагов 98765, критерий -2,5E-7, время 62:05"},
        TProgressCase{"IntegerCountsCuts",
                      {true, TSolvePhase::PhaseTwo, 40, 36, 3},
                      true,
                      61s,
                      u"Этап 2 (улучшение критерия): шагов 40, критерий 36, отсечений 3, время 1:01"},
        TProgressCase{"BranchAndBoundBeforeAPoint",
                      {true, TSolvePhase::PhaseTwo, 40, 36, 3, TRescueStage::BranchAndBound, 0},
                      true,
                      2s,
                      u"Ветвление: узлов 0, время 0:02"},
        TProgressCase{
            "BranchAndBoundWithItsGap",
            {true, TSolvePhase::PhaseTwo, 40, 36, 3, TRescueStage::BranchAndBound, 640, 45.7L, 46.25L},
            true,
            12s,
            u"Ветвление: узлов 640, лучшее значение 45,7, разрыв 1,20 %, время 0:12"},
        TProgressCase{
            "ExactMethod",
            {true, TSolvePhase::PhaseTwo, 40, 36, 3, TRescueStage::ExactGomory, 0, -3, std::nullopt},
            true,
            31s,
            u"Точный метод Гомори (рациональные числа), лучшее значение -3, время 0:31"}),
    [](const testing::TestParamInfo<TProgressCase>& info) { return info.param.Name; });

TEST(SolveProgress, KeepsTheLatestEvent) {
  TSolveProgress progress;
  EXPECT_FALSE(progress.Snapshot().Started);
  TSolveEventIn in;
  progress.OnSolveEvent(TSolveEvent::Progress, {TSolvePhase::PhaseOne, 4, 10, 0, nullptr}, in);
  // PhaseTwo and 99 differ from the event before on purpose, so copying them by mistake would show
  // in the checks below.
  progress.OnSolveEvent(TSolveEvent::Cut, {TSolvePhase::PhaseTwo, 6, 99, 2, nullptr}, in);
  // With no stop asked for and no time limit set, an event leaves the solve running.
  EXPECT_FALSE(in.Interrupt);
  const TProgressSnapshot snapshot = progress.Snapshot();
  EXPECT_TRUE(snapshot.Started);
  EXPECT_EQ(snapshot.Pivots, 6);
  EXPECT_EQ(snapshot.Cuts, 2);
  // A cut event says nothing of the phase or the value.
  EXPECT_EQ(snapshot.Phase, TSolvePhase::PhaseOne);
  EXPECT_EQ(snapshot.Value, 10);
  EXPECT_FALSE(snapshot.Stage);
  TSolveEventOut search;
  search.Stage = TRescueStage::BranchAndBound;
  search.Nodes = 128;
  search.Best = 7;
  progress.OnSolveEvent(TSolveEvent::Search, search, in);
  EXPECT_EQ(progress.Snapshot().Stage, TRescueStage::BranchAndBound);
  EXPECT_EQ(progress.Snapshot().Nodes, 128);
  EXPECT_EQ(progress.Snapshot().Best, 7);
  // The search event above left its bound unset, and the snapshot must keep it so rather than make
  // up a number.
  EXPECT_FALSE(progress.Snapshot().Bound);
}

TEST(SolveProgress, StopsWhenAskedOrWhenTimeIsUp) {
  for (const bool byDeadline : {false, true}) {
    TSolveProgress progress;
    // A limit of 0 s is up as soon as Start is called, while 1 h can't run out during the test, so
    // there only RequestStop can cause the stop.
    progress.SetTimeLimit(byDeadline ? 0s : 1h);
    EXPECT_FALSE(progress.StopRequested());  // the clock runs from Start on
    progress.Start();
    if (!byDeadline) {
      EXPECT_FALSE(progress.StopRequested());
      progress.RequestStop();
    }
    EXPECT_TRUE(progress.StopRequested()) << byDeadline;
    // Both ways end the solve, and this tells them apart: it stays false after a stop by request.
    EXPECT_EQ(progress.DeadlinePassed(), byDeadline);
    TSolveEventIn in;
    // The solver learns of the stop only here, when it next reports an event.
    progress.OnSolveEvent(TSolveEvent::Progress, {}, in);
    EXPECT_TRUE(in.Interrupt) << byDeadline;
  }
}

TEST(AnalysisProgressLine, SaysWhetherItLooksForConflictingRows) {
  // The flag adds the search for conflicting rows to the text; 3500 ms is again cut to 0:03.
  EXPECT_EQ(AnalysisProgressText(true, 3500ms),
            QStringLiteral("Анализ решения: поиск несовместных ограничений, время 0:03"));
  EXPECT_EQ(AnalysisProgressText(false, 61s), QStringLiteral("Анализ решения, время 1:01"));
}

}  // namespace
