// Whole solves of generated tasks in the process, without reading a file: the solver's share of what
// compare.sh measures end to end.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "row_pool.h"
#include "simplex.h"
#include "task_generator.h"

namespace {

// A whole solve of a generated task, input reading aside (range 0: family, range 1: size, range 2: threads,
// 0 for the solve's own choice).
void Solve(benchmark::State& state) {
  const auto family = static_cast<TTaskFamily>(state.range(0));
  const TGeneratedTask task = GenerateTask(family, static_cast<int>(state.range(1)), 1);
  std::optional<TRowPool> pool;
  if (state.range(2) > 0) pool.emplace(static_cast<int32_t>(state.range(2)));
  int64_t steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TIntSimplex s = MakeSimplex(task);
    if (pool) s.SetRowPool(&*pool);
    state.ResumeTiming();
    benchmark::DoNotOptimize(task.Integer ? s.SolveInteger() : s.Solve());
    steps = s.GetStepCount();
  }
  state.SetLabel(std::string(FamilyName(family)));
  state.counters["steps"] = static_cast<double>(steps);
}

}  // namespace

BENCHMARK(Solve)
    ->ArgsProduct({{static_cast<int>(TTaskFamily::Dense), static_cast<int>(TTaskFamily::Mixed),
                    static_cast<int>(TTaskFamily::Transport)},
                   {100, 200},
                   {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
