// The integer rescue's stages on generated integer tasks: the exact linear solve from the slacks against
// the same solve started from the 80-bit solve's basis (that solve included, since the rescue pays for
// it), and branch and bound to its end.
#include <benchmark/benchmark.h>

#include "branch_bound.h"
#include "exact_linear.h"
#include "exact_task.h"
#include "task_generator.h"

namespace {

// Range 0: variables, range 1: seed, range 2: 1 to start from the 80-bit basis.
void ExactLinear(benchmark::State& state) {
  const TIntSimplex root =
      MakeSimplex(GenerateTask(TTaskFamily::Integer, static_cast<int>(state.range(0)), state.range(1)));
  const TExactTask whole = WholeTask(*ExactTask(root));
  for (auto _ : state) {
    const std::vector<int> basis = state.range(2) != 0 ? LinearBasis(root) : std::vector<int>{};
    benchmark::DoNotOptimize(SolveExactLinear(whole, TSolveDeadline{}, basis));
  }
}

// Range 0: variables, range 1: seed.
void BranchAndBoundToTheEnd(benchmark::State& state) {
  const TIntSimplex root =
      MakeSimplex(GenerateTask(TTaskFamily::Integer, static_cast<int>(state.range(0)), state.range(1)));
  const TExactTask task = *ExactTask(root);
  const std::vector<int> basis = LinearBasis(root);
  for (auto _ : state) {
    const TBranchResult result = BranchAndBound(task, TSolveDeadline{}, basis);
    if (!result.Complete) state.SkipWithError("the search did not end");
    benchmark::DoNotOptimize(result);
  }
}

}  // namespace

BENCHMARK(ExactLinear)
    ->ArgNames({"vars", "seed", "from80bit"})
    ->ArgsProduct({{20, 50}, {1, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
// Seeds 1 to 4: the knapsack, assignment, "=" rows and dense kinds; 8 another of "=" rows, with the most
// nodes.
BENCHMARK(BranchAndBoundToTheEnd)
    ->ArgNames({"vars", "seed"})
    ->ArgsProduct({{20}, {1, 2, 3, 4, 8}})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
