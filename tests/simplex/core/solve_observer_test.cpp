// What a solve tells its observer, and how it stops when asked: between steps, between cuts and inside a
// long pivot.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "int_simplex.h"
#include "random_tasks.h"
#include "row_pool.h"
#include "task_builder.h"

namespace {

struct TEventRecord {
  TSolveEvent Event;
  TSolveEventOut Out;
};

// Records every event; interrupts at event number InterruptAt (from 0) and says StopRequested from its
// call number StopFrom (from 0) on. Negative numbers never stop.
class TRecordingObserver : public TSolveObserver {
 public:
  void OnSolveEvent(TSolveEvent Event, const TSolveEventOut& Out, TSolveEventIn& In) override {
    EXPECT_NE(Out.Tableau, nullptr);
    In.Interrupt = InterruptAt >= 0 && static_cast<int64_t>(Events.size()) >= InterruptAt;
    Events.push_back({Event, Out});
  }
  bool StopRequested() const override { return StopFrom >= 0 && StopCalls++ >= StopFrom; }

  int64_t InterruptAt = -1;
  int64_t StopFrom = -1;
  mutable std::atomic<int64_t> StopCalls{0};
  std::vector<TEventRecord> Events;
};

// min 2 x1 + 3 x2; x1 + x2 >= 4; x1 + 3 x2 >= 6; x1 <= 5: phase one, then phase two to (3; 1), value 9.
TIntSimplex WorkedTwoPhaseTask() {
  return MakeTask<TIntSimplex>(
      {2, 3}, false, {{{1, 1}, rcGreaterEqual, 4}, {{1, 3}, rcGreaterEqual, 6}, {{1, 0}, rcLessEqual, 5}});
}

TEST(SolveObserver, ToldEveryStepInOrderOfPhases) {
  TIntSimplex task = WorkedTwoPhaseTask();
  TRecordingObserver observer;
  task.SetObserver(&observer);
  ASSERT_EQ(task.Solve(), srSolved);

  ASSERT_FALSE(observer.Events.empty());
  EXPECT_EQ(observer.Events.front().Out.Phase, TSolvePhase::PhaseOne);
  EXPECT_EQ(observer.Events.front().Out.Value, 10);  // the sum of the artificial right-hand sides
  EXPECT_EQ(observer.Events.back().Out.Phase, TSolvePhase::PhaseTwo);
  EXPECT_EQ(observer.Events.back().Out.Value, 9);
  int64_t pivots = 0;
  for (size_t k = 0; k < observer.Events.size(); ++k) {
    const TEventRecord& record = observer.Events[k];
    EXPECT_EQ(record.Event, TSolveEvent::Progress);
    // Each step pivots once, apart from the one that finds the optimum of its phase.
    EXPECT_TRUE(record.Out.Pivots == pivots || record.Out.Pivots == pivots + 1) << k;
    pivots = record.Out.Pivots;
    if (k > 0 && observer.Events[k - 1].Out.Phase == TSolvePhase::PhaseTwo) {
      EXPECT_EQ(record.Out.Phase, TSolvePhase::PhaseTwo) << "phase one after phase two at " << k;
    }
  }
  EXPECT_EQ(pivots, task.GetStepCount());
}

TEST(SolveObserver, CutsAreCountedInIntegerMode) {
  // max x1 + x2; 2 x1 + 2 x2 <= 3: 1.5 in reals, 1 in whole numbers after cuts.
  TIntSimplex task = MakeTask<TIntSimplex>({1, 1}, true, {{{2, 2}, rcLessEqual, 3}});
  TRecordingObserver observer;
  task.SetObserver(&observer);
  ASSERT_EQ(task.SolveInteger(), srSolved);
  std::vector<int32_t> cuts;
  for (const TEventRecord& record : observer.Events)
    if (record.Event == TSolveEvent::Cut) cuts.push_back(record.Out.Cuts);
  ASSERT_FALSE(cuts.empty());
  for (size_t k = 0; k < cuts.size(); ++k) EXPECT_EQ(cuts[k], static_cast<int32_t>(k + 1));
}

// An observer that never stops changes nothing of the solve, to the bit.
TEST(SolveObserver, WatchedSolveEqualsUnwatched) {
  for (const bool integer : {false, true}) {
    for (uint32_t seed = 1; seed <= 4; ++seed) {
      const TRandomTaskShape shape{30, 25, 0.6, true, integer};
      TIntSimplex plain = RandomTask(shape, seed);
      TIntSimplex watched = RandomTask(shape, seed);
      TRecordingObserver observer;
      watched.SetObserver(&observer);
      const int32_t plainCode = integer ? plain.SolveInteger() : plain.Solve();
      const int32_t watchedCode = integer ? watched.SolveInteger() : watched.Solve();
      SCOPED_TRACE(testing::Message() << "seed " << seed << (integer ? " integer" : ""));
      ExpectSameBits(OutcomeOf(plain, plainCode), OutcomeOf(watched, watchedCode));
      EXPECT_FALSE(observer.Events.empty());
    }
  }
}

struct TStopCase {
  const char* Name;
  bool Integer;
  int64_t InterruptAt;
};

class SolveObserverStop : public testing::TestWithParam<TStopCase> {};

// Whatever the solve was doing, a stop is reported as a stop, never as a verdict on the task.
TEST_P(SolveObserverStop, EndsWithStopped) {
  const TStopCase& param = GetParam();
  TIntSimplex task = RandomTask({30, 25, 0.6, true, param.Integer}, 7);
  TRecordingObserver observer;
  observer.InterruptAt = param.InterruptAt;
  task.SetObserver(&observer);
  EXPECT_EQ(param.Integer ? task.SolveInteger() : task.Solve(), srStopped);
  EXPECT_EQ(static_cast<int64_t>(observer.Events.size()), param.InterruptAt + 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, SolveObserverStop,
                         testing::Values(TStopCase{"BeforeTheFirstStep", false, 0},
                                         TStopCase{"InPhaseOne", false, 3},
                                         TStopCase{"InIntegerMode", true, 3}),
                         [](const testing::TestParamInfo<TStopCase>& info) { return info.param.Name; });

TEST(SolveObserver, StopsAtACutInIntegerMode) {
  TIntSimplex task = MakeTask<TIntSimplex>({1, 1}, true, {{{2, 2}, rcLessEqual, 3}});
  struct TStopAtCut : TRecordingObserver {
    void OnSolveEvent(TSolveEvent Event, const TSolveEventOut& Out, TSolveEventIn& In) override {
      TRecordingObserver::OnSolveEvent(Event, Out, In);
      In.Interrupt = Event == TSolveEvent::Cut;
    }
  } observer;
  task.SetObserver(&observer);
  EXPECT_EQ(task.SolveInteger(), srStopped);
  ASSERT_FALSE(observer.Events.empty());
  EXPECT_EQ(observer.Events.back().Event, TSolveEvent::Cut);
}

// A stop asked for in the middle of a pivot ends it there, whether its rows run on one thread or several.
TEST(SolveObserver, StopsInsideAPivot) {
  for (const bool pooled : {false, true}) {
    TIntSimplex task = RandomTask({400, 300, 1.0, false, false}, 3);
    TRowPool pool(2);
    if (pooled) task.SetRowPool(&pool);
    TRecordingObserver observer;
    // Call 0 follows the first progress event; calls 1 and 2 are the checks at rows 0 and 64 of the
    // first pivot (or at the start of its first chunks).
    observer.StopFrom = 2;
    task.SetObserver(&observer);
    EXPECT_EQ(task.Solve(), srStopped) << pooled;
    EXPECT_EQ(task.GetStepCount(), 1) << pooled;
    EXPECT_EQ(observer.Events.size(), 2u) << pooled;
  }
}

}  // namespace
