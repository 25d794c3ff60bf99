// Whole solves of generated tasks in the process, without reading a file: the solver's share of what
// compare.sh measures end to end, bare, watched by the window's progress observer, and recorded step by step.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "SolveProgress.h"
#include "int_simplex.h"
#include "row_pool.h"
#include "solve_recorder.h"
#include "task_generator.h"

namespace {

// Whole solves of a generated task, input reading aside (range 0: family, range 1: size, range 2: threads,
// 0 for the solve's own choice), told to Observer when there is one, through a fresh recorder each time
// when Record is set.
void RunSolves(benchmark::State& state, TSolveObserver* observer, bool record = false) {
  const auto family = static_cast<TTaskFamily>(state.range(0));
  const TGeneratedTask task = GenerateTask(family, static_cast<int>(state.range(1)), 1);
  std::optional<TRowPool> pool;
  if (state.range(2) > 0) pool.emplace(static_cast<int32_t>(state.range(2)));
  int64_t steps = 0;
  std::optional<TSolveRecorder> recorder;
  for (auto _ : state) {
    state.PauseTiming();
    TIntSimplex s = MakeSimplex(task);
    if (pool) s.SetRowPool(&*pool);
    if (record) recorder.emplace(observer);
    s.SetObserver(record ? &*recorder : observer);
    state.ResumeTiming();
    benchmark::DoNotOptimize(task.Integer ? s.SolveInteger() : s.Solve());
    steps = s.GetStepCount();
  }
  state.SetLabel(std::string(FamilyName(family)));
  state.counters["steps"] = static_cast<double>(steps);
}

void Solve(benchmark::State& state) { RunSolves(state, nullptr); }

// The same solves watched as the window watches them: every step reported and a stop asked for in every
// pivot. Against Solve with the same arguments this shows what the progress line costs.
void SolveWatched(benchmark::State& state) {
  TSolveProgress progress;
  RunSolves(state, &progress);
}

// Watched and recorded as the step window records them: against SolveWatched this is what the record
// costs; Solve itself shows that without an observer nothing is told.
void SolveRecorded(benchmark::State& state) {
  TSolveProgress progress;
  RunSolves(state, &progress, true);
}

// All over the same tasks; the integer ones make many short solves, where a report per step weighs most.
void Tasks(benchmark::internal::Benchmark* bench) {
  bench
      ->ArgsProduct({{static_cast<int>(TTaskFamily::Dense), static_cast<int>(TTaskFamily::Mixed),
                      static_cast<int>(TTaskFamily::Transport)},
                     {100, 200},
                     {0, 1}})
      ->Args({static_cast<int>(TTaskFamily::Integer), 25, 1})
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
}

}  // namespace

BENCHMARK(Solve)->Apply(Tasks);
BENCHMARK(SolveWatched)->Apply(Tasks);
BENCHMARK(SolveRecorded)->Apply(Tasks);

BENCHMARK_MAIN();
